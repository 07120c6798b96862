// lxrender: draws a chart panel stored as a JSON document into a PNG, SVG or PDF file.

#include "TRenderOptions.h"

#include "EReadError.h"
#include "JsonStreaming.h"
#include "LxChartClasses.h"
#include "LxChartExport.h"
#include "TLxChartPanel.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <memory>

using namespace lx;

namespace {

enum TExitCode { ecSuccess = 0, ecFailure = 1, ecUsage = 2 };

// Thrown for a failure that is already worded for the person at the terminal.
struct TFailure
{
    QString Message;
};

void PrintError(const QString &Message)
{
    QString line = Message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "lxrender: %s\n", line.toLocal8Bit().constData());
}

// A command-line tool needs no window system: without a display it draws offscreen.
void ChooseOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Qt's own notes (fonts, platform plug-in) would break the one-line error rule; only its
// critical messages get through.
void QuietMessages(QtMsgType Type, const QMessageLogContext &, const QString &Message)
{
    if (Type == QtCriticalMsg || Type == QtFatalMsg)
        PrintError(Message);
}

QByteArray ReadInput(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TFailure{QStringLiteral("%1: cannot read: %2").arg(FileName, file.errorString())};
    return file.readAll();
}

std::unique_ptr<TLxChartPanel> LoadPanel(const QString &FileName)
{
    const QByteArray json = ReadInput(FileName);
    RegisterChartClasses();
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    try {
        LoadFromJson(*panel, json);
    } catch (const EReadError &Error) {
        throw TFailure{FileName + QStringLiteral(": ") + Error.Message()};
    }
    return panel;
}

void WriteOutput(TLxChartPanel *Panel, const TRenderOptions &Options)
{
    if (Options.Format == QLatin1String("svg"))
        SavePanelToSvg(Panel, Options.Output, Options.Size);
    else if (Options.Format == QLatin1String("pdf"))
        SavePanelToPdf(Panel, Options.Output, Options.Size);
    else
        SavePanelToPng(Panel, Options.Output, Options.Size);
}

int Render(const TRenderOptions &Options)
{
    try {
        std::unique_ptr<TLxChartPanel> panel = LoadPanel(Options.Input);
        WriteOutput(panel.get(), Options);
        return ecSuccess;
    } catch (const TFailure &Failure) {
        PrintError(Failure.Message);
    } catch (const Exception &Error) {
        PrintError(Error.Message());
    } catch (const std::exception &Error) {
        PrintError(QString::fromLocal8Bit(Error.what()));
    }
    return ecFailure;
}

int Run(const QStringList &Arguments)
{
    TRenderOptions options;
    try {
        options = TRenderOptions::Parse(Arguments);
    } catch (const Exception &Error) {
        PrintError(Error.Message());
        return ecUsage;
    }
    if (options.Action == TRenderOptions::raHelp) {
        std::fputs(TRenderOptions::HelpText().toLocal8Bit().constData(), stdout);
        return ecSuccess;
    }
    return Render(options);
}

} // namespace

int main(int argc, char **argv)
{
    ChooseOffscreenWithoutDisplay();
    qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    return Run(arguments);
}
