#include "TLxGraphChartLinks.h"

#include "TLxGraphChartValue.h"

namespace lx {

TLxGraphChartLinks::TLxGraphChartLinks(TLxGraphChartValue *Owner, const TConstruction &Construction)
    : TGCollection(Owner, Construction), FNode(Owner)
{
}

std::unique_ptr<TGCollectionItem> TLxGraphChartLinks::CreateItem()
{
    return std::make_unique<TLxGraphChartLink>();
}

void TLxGraphChartLinks::ArrangeConnections(TLxChartOrientation Orientation)
{
    for (int i = 0; i < Count(); ++i)
        Items(i)->ArrangeConnection(Orientation);
}

void TLxGraphChartLinks::Loaded()
{
    for (int i = 0; i < Count(); ++i)
        Items(i)->Loaded();
}

void TLxGraphChartLinks::Notify(TGCollectionItem *Item, TCollectionNotification Action)
{
    TGCollection::Notify(Item, Action);
    if (FNode)
        FNode->LinksNotify(static_cast<TLxGraphChartLink *>(Item), Action);
}

void TLxGraphChartLinks::Update(TGCollectionItem *Item)
{
    TGCollection::Update(Item);
    if (FNode)
        FNode->LinksUpdate(static_cast<TLxGraphChartLink *>(Item));
}

} // namespace lx
