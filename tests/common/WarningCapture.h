#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the Qt messages of one block instead of printing them (and instead of the test
// main's check for construction warnings).
class TWarningCapture
{
public:
    TWarningCapture() { FPrevious = qInstallMessageHandler(&TWarningCapture::Record); }
    ~TWarningCapture()
    {
        qInstallMessageHandler(FPrevious);
        Captured().clear();
    }
    TWarningCapture(const TWarningCapture &) = delete;
    TWarningCapture &operator=(const TWarningCapture &) = delete;

    static QStringList &Captured()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void Record(QtMsgType, const QMessageLogContext &, const QString &Message) { Captured() << Message; }
    QtMessageHandler FPrevious;
};
