#include "TActivation.h"

#include "TReteNode.h"
#include "TReteToken.h"
#include "TRule.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace lx {

QString TActivation::Basis() const
{
    return TokenBasis(Token);
}

QString TActivation::TokenBasis(const TReteToken *Match)
{
    QStringList parts;
    for (const TReteToken *token = Match; token && token->Node; token = token->Parent) {
        if (token->Fact && token->Node->Pattern && token->Node->Pattern->Implicit)
            continue;
        if (token->Fact)
            parts.prepend(QStringLiteral("f-%1").arg(token->Fact->ID()));
        else if (token->Node->IsGate())
            parts.prepend(QStringLiteral("*"));
    }
    return parts.isEmpty() ? QStringLiteral("*") : parts.join(QLatin1Char(','));
}

void TActivation::CollectTimeTags()
{
    TimeTags.clear();
    FirstTimeTag = 0;
    for (const TReteToken *token = Token; token && token->Node; token = token->Parent) {
        if (token->Fact) {
            TimeTags.push_back(token->Fact->ID());
            if (!token->Node->Pattern || !token->Node->Pattern->Implicit)
                FirstTimeTag = token->Fact->ID();   // the walk ends at the first condition
        } else if (token->Node->IsGate()) {
            TimeTags.push_back(0);
        }
    }
    std::sort(TimeTags.begin(), TimeTags.end(), std::greater<qint64>());
}

QString TActivation::ToString() const
{
    return QStringLiteral("%1 %2: %3").arg(Salience, -6).arg(Rule->Name, Basis());
}

} // namespace lx
