#pragma once

#include "LxChartlibExport.h"

#include "TLxChartValue.h"
#include "TLxGraphChartLinks.h"

#include <memory>

namespace lx {

class TLxGraphChartValues;

// One node of a graph chart: a rectangle in value space (X, Y, Width, Height: numbers 0 to 3)
// on a level (number 4), with the links that leave it.
class LX_CHARTLIB_EXPORT TLxGraphChartValue : public TLxChartValue
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(int Level READ Level WRITE SetLevel)
    Q_PROPERTY(lx::TLxGraphChartLinks *Links READ Links WRITE SetLinks)
public:
    static constexpr int XDim = 0;
    static constexpr int YDim = 1;
    static constexpr int WidthDim = 2;
    static constexpr int HeightDim = 3;
    static constexpr int LevelDim = 4;
    static constexpr double DefaultSize = 25;

    TLxGraphChartValue();
    ~TLxGraphChartValue() override;

    TLxGraphChartValues *Collection() const;

    double X() const { return GetValue(XDim); }
    void SetX(double Value) { SetValue(XDim, Value); }
    double Y() const { return GetValue(YDim); }
    void SetY(double Value) { SetValue(YDim, Value); }
    double Width() const { return GetValue(WidthDim); }
    void SetWidth(double Value) { SetValue(WidthDim, Value); }
    double Height() const { return GetValue(HeightDim); }
    void SetHeight(double Value) { SetValue(HeightDim, Value); }
    // Number 4 truncated toward zero.
    int Level() const;
    void SetLevel(int Value) { SetValue(LevelDim, Value); }
    TLxGraphChartLinks *Links() const { return FLinks.get(); }
    void SetLinks(const TLxGraphChartLinks *Value);
    // The rectangle X, Y, X + Width, Y + Height; false when a number is NaN or infinite.
    bool ShapeRect(TLxRect &Rect) const;

    // A new node one level below this one, with a link to it; nullptr (and nothing changed)
    // when this node is in no collection.
    virtual TLxGraphChartValue *AddChild(const QString &Caption);

    double GetDefValue() const override { return GetValue(LevelDim); }
    void SetDefValue(double Value) override { SetValue(LevelDim, Value); }
    using TLxChartValue::Selectable;
    // The node's rectangle overlaps Rect.
    bool Selectable(const TLxRect &Rect, TLxChartSelectionAction Action) const override;
    void Assign(const TPersistent *Source) override;
    void Loaded() override;

    // From the links collection.
    virtual void LinksNotify(TLxGraphChartLink *Link, TCollectionNotification Action);
    virtual void LinksUpdate(TLxGraphChartLink *Link);

protected:
    void ValueChanged(int Index) override;
    // Drops the links to nodes whose level is not below this one's.
    virtual void LevelChanged();

private:
    std::unique_ptr<TLxGraphChartLinks> FLinks;
};

} // namespace lx
