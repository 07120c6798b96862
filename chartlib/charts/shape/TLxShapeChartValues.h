#pragma once

#include "LxChartlibExport.h"

#include "TLx2DImageChartValues.h"
#include "TLxShapeChartValue.h"

namespace lx {

using TLxShapeChartValuesEnumerator = TLxTypedChartValuesEnumerator<TLxShapeChartValue>;

// The values of a shape chart: four numbers each (X, Y, Width, Height). A value's extent
// along X and Y runs from its corner to its far edge (the summaries record both ends), so
// automatic axis ranges enclose whole shapes; a negative size reaches the other way.
class LX_CHARTLIB_EXPORT TLxShapeChartValues : public TLx2DImageChartValues
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TLxShapeChartValues(TPersistent *Owner = nullptr,
                                 const TLxChartValueClass &ItemClass =
                                     TLxChartValueClass::Of<TLxShapeChartValue>(),
                                 const TConstruction &Construction = {});

    int WidthDim() const { return 2; }
    int HeightDim() const { return 3; }

    TLxShapeChartValue *Add() { return static_cast<TLxShapeChartValue *>(TLx2DChartValues::Add()); }
    TLxShapeChartValue *Add(double Value, const QString &Caption, TColor Color, int ImageIndex)
    {
        return static_cast<TLxShapeChartValue *>(
            TLx2DImageChartValues::Add(Value, Caption, Color, ImageIndex));
    }
    // The point (X, Y); the size stays the one the new value took from the chart.
    TLxShapeChartValue *Add(double X, double Y, const QString &Caption = QString(),
                            TColor Color = TColor(-1), int ImageIndex = -1);
    // Rect's four numbers in their stored order are X, Y, Width and Height: the first pair is
    // the corner, the second the size (not a second corner).
    TLxShapeChartValue *Add(const TLxRect &Rect, TLxShapeStyle Style,
                            const QString &Caption = QString(), TColor Color = TColor(-1),
                            int ImageIndex = -1);

    TLxShapeChartValue *Items(int Index) const
    {
        return static_cast<TLxShapeChartValue *>(TLxChartValues::Items(Index));
    }
    TLxShapeChartValue *operator[](int Index) const { return Items(Index); }
    TLxShapeChartValue *Insert(int Index)
    {
        return static_cast<TLxShapeChartValue *>(TLxChartValues::Insert(Index));
    }
    TLxShapeChartValue *FindItemID(int ID) const
    {
        return static_cast<TLxShapeChartValue *>(TLxChartValues::FindItemID(ID));
    }
    TLxShapeChartValuesEnumerator GetEnumerator() const { return TLxShapeChartValuesEnumerator(this); }
    TLxShapeChartValuesEnumerator begin() const { return TLxShapeChartValuesEnumerator(this).begin(); }

    double GetValueDimMaximum(const TLxChartValue *Item, int Dim) const override;
    double GetValueDimMinimum(const TLxChartValue *Item, int Dim) const override;
    std::unique_ptr<TLxChartValues> Create(TPersistent *Owner,
                                           const TLxChartValueClass &ItemClass) const override;

    // True while values are read from a document: they keep the look of a new value, which
    // the document's own values then change, and take nothing from the chart.
    bool ReadingItems() const { return FReadingItems; }

protected:
    void ReadStreamedItem(const QJsonValue &Value, const QString &Path) override;
    // A new value takes its look from the owning chart before anything else sees it.
    void Notify(TGCollectionItem *Item, TCollectionNotification Action) override;

private:
    template<class TAdd>
    TLxShapeChartValue *AddInBracket(TAdd &&AddValue);
    // The far edge of Item along Dim (XDim or YDim).
    double FarEdge(const TLxChartValue *Item, int Dim) const;

    bool FReadingItems = false;
};

} // namespace lx
