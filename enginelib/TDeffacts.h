#pragma once

#include "TIEExpression.h"

#include <memory>

namespace lx {

// A deffacts construct: facts asserted on every reset.
class TDeffacts
{
public:
    QString Name;
    QString Comment;
    TIEExpressionList Facts;   // fact specifications, evaluated on reset
    QString Text;
};

using IDeffacts = std::shared_ptr<TDeffacts>;

} // namespace lx
