#include "TPropertyCopier.h"

#include "IStreamableCollection.h"
#include "IStreamedState.h"
#include "PersistentProperties.h"
#include "TComponent.h"
#include "EReadError.h"
#include "TPersistent.h"
#include "TStrings.h"

#include <algorithm>

namespace lx {

void TPropertyCopier::Copy(const TPersistent &Source, TPersistent &Dest)
{
    if (auto component = dynamic_cast<TComponent *>(&Dest)) {
        if (FLoadingSet.insert(component).second) {
            component->Loading();
            FLoading.push_back(component);
        }
        auto source = dynamic_cast<const TComponent *>(&Source);
        if (source && !source->Name().isEmpty())
            component->SetName(source->Name());
    }
    for (const QMetaProperty &property : StreamedProperties(Source)) {
        const QVariant value = ReadProperty(Source, property);
        if (!IsNestedProperty(property)) {
            WriteProperty(Dest, property, value);
            continue;
        }
        TPersistent *from = NestedPersistent(value);
        TPersistent *to = NestedPersistent(ReadProperty(Dest, property));
        if (!from || !to)
            continue;
        IStreamableCollection *fromItems = AsCollection(from);
        IStreamableCollection *toItems = AsCollection(to);
        if (fromItems && toItems)
            CopyCollection(*fromItems, *toItems);
        else if (AsStrings(from) && AsStrings(to))
            to->Assign(from);
        else
            CopyNested(*from, *to);
    }
    auto fromState = dynamic_cast<const IStreamedState *>(&Source);
    auto toState = dynamic_cast<IStreamedState *>(&Dest);
    if (fromState && toState)
        toState->CopyStreamedState(Source);
}

void TPropertyCopier::CopyNested(const TPersistent &Source, TPersistent &Dest)
{
    if (++FDepth > MaxDepth)
        throw EConvertError(QStringLiteral("the objects nest too deep (do they form a cycle?)"));
    Copy(Source, Dest);
    --FDepth;
}

void TPropertyCopier::CopyCollection(const IStreamableCollection &Source, IStreamableCollection &Dest)
{
    Dest.StreamBeginUpdate();
    try {
        Dest.StreamClear();
        for (int i = 0; i < Source.StreamItemCount(); ++i) {
            const TPersistent *item = Source.StreamItem(i);
            Copy(*item, *Dest.StreamAddItem(item->ClassName()));
        }
    } catch (...) {
        Dest.StreamEndUpdate();
        throw;
    }
    Dest.StreamEndUpdate();
}

void TPropertyCopier::FinishLoading()
{
    std::vector<TComponent *> loading;
    loading.swap(FLoading);
    FLoadingSet.clear();
    for (TComponent *component : loading)
        component->Loaded();
}

} // namespace lx
