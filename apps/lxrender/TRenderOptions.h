#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace lx {

// What the command line asks lxrender to do: read Input, write Output as Format at Size.
// Parse raises Exception with a one-line message when the command line cannot be used.
struct TRenderOptions
{
    enum TAction { raRender, raHelp };

    static constexpr int MinExtent = 1;
    static constexpr int MaxExtent = 20000;

    static TRenderOptions Parse(const QStringList &Arguments);
    static QString HelpText();

    TAction Action = raRender;
    QString Input;
    QString Output;
    QString Format;
    QSize Size{800, 600};
};

} // namespace lx
