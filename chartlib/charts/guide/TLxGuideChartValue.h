#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TLx2DChartValue.h"

namespace lx {

class TLxGuideChartValues;

// One guide: a horizontal line at Y, a vertical line at X, or both (a cross-hair), across the
// whole chart area. A guide without orientation draws nothing and is never selected.
class LX_CHARTLIB_EXPORT TLxGuideChartValue : public TLx2DChartValue
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(lx::TLineOrientations Orientation READ Orientation WRITE SetOrientation)
public:
    static constexpr TLineOrientations DefaultOrientation{lnHorizontal};

    TLxGuideChartValue() = default;

    TLineOrientations Orientation() const { return FOrientation; }
    void SetOrientation(TLineOrientations Value);

    // Which of Orientations a guide through Point has in Rect: all of them when Point lies in
    // Rect, none otherwise.
    static TLineOrientations SelectGuide(const TLxPoint &Point, TLineOrientations Orientations,
                                         const TLxRect &Rect);
    // Which of this guide's lines meet Rect (in axis units): all of them when Point lies in
    // Rect, else the horizontal line when it crosses Rect, else the vertical one.
    TLineOrientations SelectGuide(const TLxPoint &Point, const TLxRect &Rect) const;

    using TLx2DChartValue::Selectable;
    // A guide is hit when one of its lines meets Rect; the action then decides as for any
    // value.
    bool Selectable(const TLxRect &Rect, TLxChartSelectionAction Action) const override;

    void Assign(const TPersistent *Source) override;

    TLxGuideChartValues *Collection() const;

private:
    TLineOrientations FOrientation = DefaultOrientation;
};

} // namespace lx
