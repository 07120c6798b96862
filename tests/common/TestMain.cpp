#include <QApplication>
#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QtMessageHandler gPreviousHandler = nullptr;

// A class whose constructors do not pass the construction token on gets its set-up run on a
// part-built object; the library says so in a warning, which fails the running test here.
void FailOnConstructionWarnings(QtMsgType Type, const QMessageLogContext &Context, const QString &Message)
{
    if (Message.startsWith(QLatin1String("lx::Create<"))
        || Message.startsWith(QLatin1String("lx::TConstruction:")))
        ADD_FAILURE() << Message.toStdString();
    gPreviousHandler(Type, Context, Message);
}

} // namespace

// Every test executable runs with an offscreen QApplication, also when a test runner
// starts it without the test environment.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gPreviousHandler = qInstallMessageHandler(FailOnConstructionWarnings);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
