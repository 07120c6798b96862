#include "TModuleParser.h"

#include "TIEParser.h"
#include "TInferenceEngine.h"

namespace lx {

TModuleParser::TModuleParser(TIEParser &Parser) : FParser(Parser), FEngine(Parser.Engine())
{
}

void TModuleParser::ParseDefmodule()
{
    FParser.StartText(QStringLiteral("(defmodule "));
    FParser.Glue();
    TIEStreamToken name = FParser.Next();
    if (name.Kind != tkSymbol)
        FParser.Error(QStringLiteral("CSTRCPSR2"), QStringLiteral("Missing name for defmodule construct"));
    if (name.Text != QLatin1String("MAIN"))
        FParser.Error(QStringLiteral("MODULDEF3"),
                      QStringLiteral("Module %1 cannot be defined: this engine has the MAIN module only.").arg(name.Text));
    if (!FEngine.MainModuleText().isEmpty())
        FParser.Error(QStringLiteral("CSTRCPSR4"), QStringLiteral("Cannot redefine defmodule MAIN while it is in use."));
    if (FParser.Peek().Kind == tkString)
        FParser.Next();   // the comment
    while (FParser.Peek().Kind != tkRightParen) {
        FParser.NewLine();
        ParseSpecification();
    }
    FParser.Next();
    FParser.StopText();
    FEngine.SetMainModuleText(FParser.Text());
}

// (export ?ALL), (export ?NONE), (export deftemplate name...), and the same with import
// and a module name, which can only be MAIN itself.
void TModuleParser::ParseSpecification()
{
    if (FParser.Next().Kind != tkLeftParen)
        FParser.SyntaxError(QStringLiteral("defmodule"));
    TIEStreamToken kind = FParser.Next();
    const bool import = kind.Text == QLatin1String("import");
    if (kind.Kind != tkSymbol || (!import && kind.Text != QLatin1String("export")))
        FParser.SyntaxError(QStringLiteral("defmodule"));
    if (import) {
        TIEStreamToken module = FParser.Next();
        if (module.Kind != tkSymbol)
            FParser.SyntaxError(QStringLiteral("defmodule"));
        FParser.Error(QStringLiteral("MODULPSR1"), QStringLiteral("Module %1 was not found.").arg(module.Text));
    }
    int items = 0;
    while (FParser.Peek().Kind != tkRightParen) {
        TIEStreamToken item = FParser.Next();
        if (item.Kind == tkEndOfInput || item.Kind == tkLeftParen)
            FParser.SyntaxError(QStringLiteral("defmodule"));
        ++items;
    }
    FParser.Next();
    if (items == 0)
        FParser.SyntaxError(QStringLiteral("defmodule"));
}

} // namespace lx
