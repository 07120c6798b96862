#pragma once

#include "LxChartlibExport.h"

#include "LxCommonConsts.h"
#include "LxChartConsts.h"
#include "LxGeometry.h"
#include "TGCollectionItem.h"
#include "TPen.h"

#include <memory>

namespace lx {

class TLxGraphChartValue;
class TLxGraphChartLinks;

// An arrow from the node that owns the link to another node of the same chart. The link does
// not own its target: it registers for the target's free notification and forgets the target
// when the target is destroyed. In streams the target is its index in the chart's values
// ("ValueIndex"), resolved when loading ends.
class LX_CHARTLIB_EXPORT TLxGraphChartLink : public TGCollectionItem
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(lx::LxCommonConsts::TConnectionPoint ConnectionPoint READ ConnectionPoint WRITE
                   SetConnectionPoint)
    Q_PROPERTY(lx::LxCommonConsts::TConnectionPoint ValueConnectionPoint READ
                   ValueConnectionPoint WRITE SetValueConnectionPoint)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(lx::TPen *Pen READ Pen WRITE SetPen)
    Q_PROPERTY(int ValueIndex READ ValueIndex WRITE SetValueIndex)
public:
    static constexpr TConnectionPoint DefaultConnectionPoint = LxCommonConsts::cpBottom;
    static constexpr TConnectionPoint DefaultValueConnectionPoint = LxCommonConsts::cpTop;

    TLxGraphChartLink();
    ~TLxGraphChartLink() override;

    TLxGraphChartLinks *Collection() const;
    // The node that owns the link, or nullptr outside a node's links.
    TLxGraphChartValue *Owner() const;

    TConnectionPoint ConnectionPoint() const { return FConnectionPoint; }
    void SetConnectionPoint(TConnectionPoint Value);
    Q_INVOKABLE bool ConnectionPointIsStored() const { return FConnectionPoint != DefaultConnectionPoint; }
    TConnectionPoint ValueConnectionPoint() const { return FValueConnectionPoint; }
    void SetValueConnectionPoint(TConnectionPoint Value);
    Q_INVOKABLE bool ValueConnectionPointIsStored() const
    {
        return FValueConnectionPoint != DefaultValueConnectionPoint;
    }
    // The target node. A node of another chart's values, or the owning node itself, is
    // refused with EArgumentException.
    TLxGraphChartValue *Value() const { return FValue; }
    void SetValue(TLxGraphChartValue *Value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    TPen *Pen() const { return FPen.get(); }
    void SetPen(const TPen *Value);
    // Intermediate points in axis units; not streamed.
    TLxPoints &LinePoints() { return FLinePoints; }
    const TLxPoints &LinePoints() const { return FLinePoints; }

    // The target's index in its values (-1 without target); written to streams.
    int ValueIndex() const;
    // Read from streams: kept until Loaded resolves it.
    void SetValueIndex(int Index) { FPendingValueIndex = Index; }
    Q_INVOKABLE bool ValueIndexIsStored() const { return FValue != nullptr; }
    int PendingValueIndex() const { return FPendingValueIndex; }

    // The connection points for links of a graph laid out in Orientation.
    void ArrangeConnection(TLxChartOrientation Orientation);

    void Assign(const TPersistent *Source) override;
    // Resolves the index read from a stream against the owning node's values; an index
    // outside them raises the collection's index error.
    virtual void Loaded();

protected:
    QString GetDisplayName() const override;
    void Notification(TGCollectionItem *Item) override;
    virtual void PenChanged(TObject *Sender);

private:
    void CheckTarget(const TLxGraphChartValue *Value) const;

    TLxGraphChartValue *FValue = nullptr;
    QString FCaption;
    std::unique_ptr<TPen> FPen;
    TLxPoints FLinePoints;
    TConnectionPoint FConnectionPoint = DefaultConnectionPoint;
    TConnectionPoint FValueConnectionPoint = DefaultValueConnectionPoint;
    int FPendingValueIndex = -1;
};

} // namespace lx
