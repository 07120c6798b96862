#pragma once

#include "LxEnginelibExport.h"

#include "TIEValue.h"

#include <functional>

namespace lx {

class TIEArguments;
class TUserFunction;

using TIEFunctionHandler = std::function<TIEValue(TIEArguments &)>;

// A function the engine's language can call: a system function or a deffunction.
// ArgTypes holds one code per argument position, the last repeating:
//   n integer or float, i integer, m multifield, s string, y symbol,
//   k symbol/string/instance name, l any single lexeme or number, q multifield/symbol/string,
//   f fact address or integer, u anything.
// ReturnType uses the same codes plus b (boolean symbol), v (nothing) and d (float).
class LX_ENGINELIB_EXPORT TIEFunction
{
public:
    QString Name;
    int MinArgs = 0;
    int MaxArgs = -1;
    QString ArgTypes;
    QChar ReturnType = QLatin1Char('u');
    TIEFunctionHandler Handler;
    bool RawArgs = false;           // the handler evaluates its own arguments
    bool SplicesResult = false;     // as an argument its fields become arguments (expand$)
    TIEValue ErrorValue;            // what a failed call typed at the prompt shows; void: nothing
    bool IsUserFunction = false;    // a deffunction (defined, or declared while it is parsed)
    TUserFunction *UserFunction = nullptr;

    QChar ArgType(int Index) const;
    // The types a code stands for.
    static TIETypeSet TypeMask(QChar Code);
    static bool Accepts(QChar Code, const TIEValue &Value);
    static QString ExpectedText(QChar Code);
    // The argument-count message, or empty when Count is allowed.
    QString CountError(int Count) const;
};

} // namespace lx
