#pragma once

#include "TIEExpression.h"

#include <QStringList>

namespace lx {

class TIEFunction;

// A deffunction: parameters (the last may be a $? wildcard), the body and its text.
class TUserFunction
{
public:
    QString Name;
    QString Comment;
    QStringList Parameters;
    QString Wildcard;          // name of the $? parameter, empty when there is none
    TIEExpressionList Body;
    int LocalCount = 0;        // parameters plus the variables the body binds
    QString Text;
    TIEFunction *Function = nullptr;
    mutable int Executing = 0;  // calls now running; a running deffunction is not deleted

    TIEValue Call(TIEContext &Caller, const TIEValueList &Arguments) const;
};

using IUserFunction = std::shared_ptr<TUserFunction>;

} // namespace lx
