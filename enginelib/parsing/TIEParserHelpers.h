#pragma once

#include "LxEnginelibExport.h"

#include "TFactTemplate.h"
#include "TUserFunction.h"

#include <QStringList>

namespace lx {

// Texts the editors build conditions and actions from: variables that stand for templates
// and slots, and a call to a function with its parameters.
class LX_ENGINELIB_EXPORT TIEParserHelpers
{
public:
    // The variable (a value of type variable) for Template, or for its slot Slot when Slot is
    // given. Its name is the template's name, followed by the slot's, followed by a number:
    // with New the smallest from 1 that Bindings does not hold (the caller adds it), otherwise
    // the latest such name in Bindings (the first number when there is none).
    static TIEValue GetVariable(const QStringList &Bindings, const IFactTemplate &Template, const QString &Slot, bool New);
    // The same with the name of the pattern that binds the slot in place of the template's.
    static TIEValue GetVariable(const QStringList &Bindings, const IFactTemplate &Template, const QString &Pattern,
                                const QString &Slot, bool New);
    // A call of Function with a variable for each parameter: "(name ?x ?y $?rest)".
    static QString FunctionText(const TUserFunction &Function);

private:
    static TIEValue VariableFor(const QStringList &Bindings, const QString &Base, bool New);
    static QString SymbolPart(const QString &Name);
};

} // namespace lx
