// ierun: runs knowledge-base files through the inference engine, like `clips -f2 FILE`
// (only what the programs print) or, with --transcript, like `clips -f FILE`; without a file,
// or with "-", it is the CLIPS prompt.
#include <TIECommandBuffer.h>
#include <TInferenceEngine.h>

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include <unistd.h>

#if defined(LX_HAVE_READLINE)
#include <readline/history.h>
#include <readline/readline.h>
#endif

namespace {

const char Banner[] = "         ierun (CLIPS-compatible inference engine)\n";

void PrintUsage(std::FILE *To)
{
    std::fputs("Usage: ierun [--transcript] [FILE | -]...\n"
               "Runs each FILE of constructs and commands through the inference engine; without a\n"
               "FILE, or where FILE is -, reads commands at the CLIPS> prompt from standard input\n"
               "(with line editing and history when it is a terminal) and prints their values.\n"
               "  --transcript  echo each command of a FILE after a prompt and print its value\n"
               "  --help        show this text\n",
               To);
}

// Reads the whole file (with the C library: it is all that is needed here).
bool ReadFile(const QString &Name, std::string &Text)
{
    std::FILE *file = std::fopen(QFile::encodeName(Name).constData(), "rb");
    if (!file)
        return false;
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        Text.append(buffer, count);
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

// Lines of standard input: through the line editor when it is a terminal, else plainly.
class TLineSource
{
public:
    TLineSource() : FTerminal(isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {}

    // Shows Prompt and reads a line; false at the end of the input.
    bool Read(const char *Prompt, std::string &Line)
    {
#if defined(LX_HAVE_READLINE)
        if (FTerminal) {
            char *text = readline(Prompt);
            if (!text)
                return false;
            Line = text;
            if (!Line.empty())
                add_history(text);
            std::free(text);
            return true;
        }
#endif
        std::fputs(Prompt, stdout);
        std::fflush(stdout);
        return bool(std::getline(std::cin, Line));
    }

private:
    bool FTerminal;
};

void RunPrompt(lx::TInferenceEngine &Engine, TLineSource &Lines)
{
    std::fputs(Banner, stdout);
    lx::TIECommandBuffer buffer;
    bool prompted = false;
    std::string line;
    while (!Engine.ExitRequested()) {
        // A prompt for each new command; lines that continue one, or only hold blanks, get none.
        const char *prompt = prompted ? "" : "CLIPS> ";
        if (!Lines.Read(prompt, line))
            break;
        prompted = true;
        buffer.AppendLine(QString::fromStdString(line));
        QString command;
        if (!buffer.TakeCommand(command))
            continue;
        Engine.ExecutePromptCommand(command);
        std::fflush(stdout);
        prompted = false;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // No application object: the engine needs none, and leaving it out keeps the start small.
    QStringList files;
    bool transcript = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            PrintUsage(stdout);
            return 0;
        }
        if (argument == QLatin1String("--transcript")) {
            transcript = true;
        } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            std::fprintf(stderr, "ierun: unknown option %s\n", argv[i]);
            PrintUsage(stderr);
            return 2;
        } else {
            files << argument;
        }
    }
    if (files.isEmpty())
        files << QStringLiteral("-");

    auto owned = std::make_unique<lx::TInferenceEngine>();
    lx::TInferenceEngine &engine = *owned;
    TLineSource lines;
    engine.OnPrintOut = [](lx::TObject *, const QString &, const QString &Text) {
        QByteArray bytes = Text.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    };
    engine.OnReadLine = [&lines](lx::TObject *, const QString &, QString &Line) {
        std::fflush(stdout);
        std::string line;
        if (!lines.Read("", line))
            return false;
        Line = QString::fromStdString(line);
        return true;
    };
    if (transcript)
        std::fputs(Banner, stdout);

    int status = 0;
    bool prompted = false;
    for (const QString &name : files) {
        if (name == QLatin1String("-")) {
            RunPrompt(engine, lines);
            prompted = true;
        } else {
            std::string text;
            if (!ReadFile(name, text)) {
                std::fprintf(stderr, "ierun: cannot read %s\n", qPrintable(name));
                status = 1;
                continue;
            }
            const QString program = QString::fromUtf8(text.data(), qsizetype(text.size()));
            std::string().swap(text);
            engine.ExecuteCommand(program, transcript, name);
        }
        if (engine.ExitRequested())
            break;
    }
    // Like the reference engine, a transcript ends at the prompt when no program exited.
    if (transcript && !prompted && !engine.ExitRequested())
        std::fputs("CLIPS> ", stdout);
    std::fflush(stdout);
    // The engine goes (closing the files the program left open); the rest of the process
    // is not taken apart piece by piece, which only touches memory the system frees anyway.
    owned.reset();
#if defined(__SANITIZE_ADDRESS__)
    return status;   // the leak check runs at exit
#else
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}
