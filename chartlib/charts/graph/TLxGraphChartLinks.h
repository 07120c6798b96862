#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TGCollection.h"
#include "TLxGraphChartLink.h"

namespace lx {

class TLxGraphChartValue;

// The links of one graph node. Additions and changes are passed on to the node, which passes
// them to its chart.
class LX_CHARTLIB_EXPORT TLxGraphChartLinks : public TGCollection
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TLxGraphChartLinks(TLxGraphChartValue *Owner = nullptr,
                                const TConstruction &Construction = {});

    TLxGraphChartValue *Node() const { return FNode; }

    TLxGraphChartLink *Add() { return static_cast<TLxGraphChartLink *>(TGCollection::Add()); }
    TLxGraphChartLink *Insert(int Index)
    {
        return static_cast<TLxGraphChartLink *>(TGCollection::Insert(Index));
    }
    TLxGraphChartLink *Items(int Index) const
    {
        return static_cast<TLxGraphChartLink *>(GetItem(Index));
    }
    TLxGraphChartLink *operator[](int Index) const { return Items(Index); }
    TLxGraphChartLink *FindItemID(int ID) const
    {
        return static_cast<TLxGraphChartLink *>(TGCollection::FindItemID(ID));
    }

    // ArrangeConnection on every link in index order.
    virtual void ArrangeConnections(TLxChartOrientation Orientation);
    virtual void Loaded();

protected:
    std::unique_ptr<TGCollectionItem> CreateItem() override;
    void Notify(TGCollectionItem *Item, TCollectionNotification Action) override;
    void Update(TGCollectionItem *Item) override;

private:
    TLxGraphChartValue *FNode = nullptr;
};

} // namespace lx
