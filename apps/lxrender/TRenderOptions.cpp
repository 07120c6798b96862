#include "TRenderOptions.h"

#include "Exception.h"

#include <QFileInfo>

namespace lx {

namespace {

const QStringList &Formats()
{
    static const QStringList formats{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")};
    return formats;
}

int ParseExtent(const QString &Option, const QString &Text)
{
    bool ok = false;
    const int value = Text.toInt(&ok);
    if (!ok || value < TRenderOptions::MinExtent || value > TRenderOptions::MaxExtent)
        throw Exception(QStringLiteral("--%1 must be a whole number from %2 to %3, not \"%4\"")
                            .arg(Option)
                            .arg(TRenderOptions::MinExtent)
                            .arg(TRenderOptions::MaxExtent)
                            .arg(Text));
    return value;
}

QString CheckedFormat(const QString &Text, const QString &Origin)
{
    const QString format = Text.toLower();
    if (!Formats().contains(format))
        throw Exception(QStringLiteral("%1 \"%2\" is not one of png, svg, pdf").arg(Origin, Text));
    return format;
}

// "--width=800" and "--width 800" both give the value; Index moves past what was used.
QString OptionValue(const QStringList &Arguments, qsizetype &Index, const QString &Option)
{
    const QString &argument = Arguments.at(Index);
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals >= 0)
        return argument.mid(equals + 1);
    if (Index + 1 >= Arguments.size())
        throw Exception(QStringLiteral("--%1 needs a value").arg(Option));
    return Arguments.at(++Index);
}

QString OptionName(const QString &Argument)
{
    QString name = Argument.mid(2);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    return equals >= 0 ? name.left(equals) : name;
}

void ApplyOption(TRenderOptions &Options, const QStringList &Arguments, qsizetype &Index)
{
    const QString name = OptionName(Arguments.at(Index));
    if (name == QLatin1String("help"))
        Options.Action = TRenderOptions::raHelp;
    else if (name == QLatin1String("width"))
        Options.Size.setWidth(ParseExtent(name, OptionValue(Arguments, Index, name)));
    else if (name == QLatin1String("height"))
        Options.Size.setHeight(ParseExtent(name, OptionValue(Arguments, Index, name)));
    else if (name == QLatin1String("format"))
        Options.Format = CheckedFormat(OptionValue(Arguments, Index, name), QStringLiteral("--format"));
    else
        throw Exception(QStringLiteral("unknown option \"%1\" (see --help)").arg(Arguments.at(Index)));
}

bool IsOption(const QString &Argument)
{
    return Argument.startsWith(QLatin1String("--")) || Argument == QLatin1String("-h");
}

} // namespace

TRenderOptions TRenderOptions::Parse(const QStringList &Arguments)
{
    TRenderOptions options;
    QStringList files;
    for (qsizetype i = 0; i < Arguments.size(); ++i) {
        const QString &argument = Arguments.at(i);
        if (argument == QLatin1String("-h"))
            options.Action = raHelp;
        else if (IsOption(argument))
            ApplyOption(options, Arguments, i);
        else
            files << argument;
    }
    if (options.Action == raHelp)
        return options;
    if (files.size() != 2)
        throw Exception(QStringLiteral("expected INPUT.json and OUTPUT (see --help)"));
    options.Input = files.at(0);
    options.Output = files.at(1);
    if (options.Format.isEmpty())
        options.Format = CheckedFormat(QFileInfo(options.Output).suffix(), QStringLiteral("the output's extension"));
    return options;
}

QString TRenderOptions::HelpText()
{
    return QStringLiteral(
        "Usage: lxrender [--width W] [--height H] [--format png|svg|pdf] INPUT.json OUTPUT\n"
        "\n"
        "Loads a chart panel with its charts from the JSON document INPUT.json and draws it\n"
        "into OUTPUT as a PNG picture, an SVG drawing or a one-page PDF document.\n"
        "\n"
        "Options:\n"
        "  --width W       width of the picture in pixels, 1 to 20000 (default 800)\n"
        "  --height H      height of the picture in pixels, 1 to 20000 (default 600)\n"
        "  --format F      png, svg or pdf; by default taken from OUTPUT's extension\n"
        "  -h, --help      show this text\n"
        "\n"
        "A PDF page measures W x H pixels of 96 dots per inch.\n"
        "Exit status: 0 when OUTPUT was written; 1 when the document cannot be read or\n"
        "loaded (the message names the place in the document) or OUTPUT cannot be written;\n"
        "2 when the command line is wrong.\n");
}

} // namespace lx
