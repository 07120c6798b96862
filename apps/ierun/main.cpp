// ierun: runs knowledge-base files through the inference engine, like `clips -f2 FILE`
// (only what the programs print) or, with --transcript, like `clips -f FILE`.
#include <TInferenceEngine.h>

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

void PrintUsage()
{
    std::fputs("Usage: ierun [--transcript] FILE...\n"
               "Runs each FILE of constructs and commands through the inference engine.\n"
               "  --transcript  echo each command after a prompt and print its value\n"
               "  --help        show this text\n",
               stdout);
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

} // namespace

int main(int argc, char *argv[])
{
    // No application object: the engine needs none, and leaving it out keeps the start small.
    QStringList files;
    bool transcript = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            PrintUsage();
            return 0;
        }
        if (argument == QLatin1String("--transcript"))
            transcript = true;
        else
            files << argument;
    }

    auto owned = std::make_unique<lx::TInferenceEngine>();
    lx::TInferenceEngine &engine = *owned;
    engine.OnPrintOut = [](lx::TObject *, const QString &, const QString &Text) {
        QByteArray bytes = Text.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    };
    engine.OnReadLine = [](lx::TObject *, const QString &, QString &Line) {
        std::fflush(stdout);
        std::string line;
        if (!std::getline(std::cin, line))
            return false;
        Line = QString::fromStdString(line);
        return true;
    };
    if (transcript)
        std::fputs("         ierun (CLIPS-compatible inference engine)\n", stdout);

    int status = 0;
    for (const QString &name : files) {
        std::string text;
        if (!ReadFile(name, text)) {
            std::fprintf(stderr, "ierun: cannot read %s\n", qPrintable(name));
            status = 1;
            continue;
        }
        engine.ExecuteCommand(QString::fromUtf8(text.data(), qsizetype(text.size())), transcript, name);
        if (engine.ExitRequested())
            break;
    }
    // Like the reference engine, a transcript ends at the prompt when no program exited.
    if (transcript && !engine.ExitRequested())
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
