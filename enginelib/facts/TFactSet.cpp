#include "TFactSet.h"

#include "EIEException.h"
#include "TInferenceEngine.h"

namespace lx {

TInferenceEngine *TFactSet::InferenceEngine() const
{
    return dynamic_cast<TInferenceEngine *>(FEngine.data());
}

const IFact &TFactSet::GetFact(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EIEException(QStringLiteral("Fact index %1 out of bounds").arg(Index));
    return FFacts[Index];
}

void TFactSet::Delete(int Index)
{
    GetFact(Index);
    FFacts.erase(FFacts.begin() + Index);
}

QString TFactSet::Text() const
{
    QString text;
    for (const IFact &fact : FFacts)
        text += fact->ToString(true) + QLatin1Char('\n');
    return text;
}

} // namespace lx
