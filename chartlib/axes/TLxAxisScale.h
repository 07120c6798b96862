#pragma once

#include "LxChartlibExport.h"

// The numerical state of an axis: full range, zoom range, switches and spacing settings, with
// the range setters, zoom, unzoom and pan. The axis component forwards its properties here and
// receives every change notification through OnChange.

#include "LxChartConsts.h"

#include <functional>

namespace lx {

class LX_CHARTLIB_EXPORT TLxAxisScale
{
public:
    using TNotifyEvent = std::function<void()>;
    using TOptionsEvent = std::function<void(TAxisOptions NewOptions)>;

    static constexpr TAxisOptions DefaultOptions{axAutomaticMinimum, axAutomaticMaximum,
                                                 axShowLabels, axShowGrid, axShowTitle};

    TLxAxisScale() = default;

    // Copies the settings the axis's Assign copies: MinSeparationPct, MinStepIncrement,
    // LogBase, LogCycles, Options (the field), the four range ends, Zooming, EndPosition and
    // StartPosition. No notification.
    void AssignFrom(const TLxAxisScale &Source);

    // Raised for every change notification (the axis's Changed).
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
    // Raised by the Options setter after storing, before its change notification, so that the
    // axis can make its title, labels and grid visible or not.
    void SetOnOptionsChange(TOptionsEvent Handler) { FOnOptionsChange = std::move(Handler); }

    double Minimum() const { return FMinimum; }
    double Maximum() const { return FMaximum; }
    double ZoomMinimum() const { return FZoomMinimum; }
    double ZoomMaximum() const { return FZoomMaximum; }
    bool Zooming() const { return FZooming; }
    // NaN is ignored; infinities become the largest finite double of their sign.
    void SetMinimum(double Value);
    void SetMaximum(double Value);
    void SetZoomMinimum(double Value);
    void SetZoomMaximum(double Value);
    double SizeUnzoomed() const { return FMaximum - FMinimum; }
    double SizeZoomed() const { return FZoomMaximum - FZoomMinimum; }

    // Zoom to the value range between A and B (either order): the larger end is stored as
    // ZoomMaximum as it is, the smaller goes through SetZoomMinimum. NaN leaves the zoom
    // unchanged; an infinite end is replaced by that end of the full range.
    void Zoom(double A, double B);
    void UnZoom();
    // Moves the zoom window by Delta, keeping its width and stopping at the ends of the full
    // range. NaN is ignored.
    void Pan(double Delta);

    TAxisOptions Options() const { return FOptions; }
    void SetOptions(TAxisOptions Value);
    // Stores the options without side effects or notification (the axis's visibility
    // synchronisation and Assign use it).
    void SetOptionsField(TAxisOptions Value) { FOptions = Value; }
    bool IsInverted() const { return FOptions.Contains(axInverted); }
    bool IsLogarithmic() const { return FOptions.Contains(axLogarithmic); }
    bool HasAutomaticEnd() const;

    int LogBase() const { return FLogBase; }
    void SetLogBase(int Value);
    bool LogCycles() const { return FLogCycles; }
    void SetLogCycles(bool Value);
    TLxLogarithmicType LogarithmicType() const { return FLogarithmicType; }
    void SetLogarithmicType(TLxLogarithmicType Value);

    int StartPosition() const { return FStartPosition; }
    void SetStartPosition(int Value);
    int EndPosition() const { return FEndPosition; }
    void SetEndPosition(int Value);

    int MinSeparationPct() const { return FMinSeparationPct; }
    void SetMinSeparationPct(int Value);
    double MinStepIncrement() const { return FMinStepIncrement; }
    void SetMinStepIncrement(double Value);
    double LabelIncrement() const { return FLabelIncrement; }
    void SetLabelIncrement(double Value);
    bool SnapGrid() const { return FSnapGrid; }
    void SetSnapGrid(bool Value);

    TLxChartAxisLocation Location() const { return FLocation; }
    // Also sets Dimension: 1 for left and right axes, 0 for bottom and top axes.
    void SetLocation(TLxChartAxisLocation Value);
    bool IsHorizontal() const { return HorizontalAxes.Contains(FLocation); }
    bool IsVertical() const { return VerticalAxes.Contains(FLocation); }
    int Dimension() const { return FDimension; }
    void SetDimension(int Value);

    bool NeedAxisUpdate() const { return FNeedAxisUpdate; }
    // A chart's values or visibility changed: the automatic range is due (only while an
    // automatic end is set). No notification.
    void ValueChanged();

    // Stores an automatically computed range: the ends whose automatic flag is set take
    // Minimum and Maximum, the zoom range follows (kept inside the new range while zooming),
    // Zooming is recomputed and NeedAxisUpdate cleared. No notification.
    void ApplyAutomaticRange(double Minimum, double Maximum);

private:
    void Changed();
    void UpdateZooming();

    TNotifyEvent FOnChange;
    TOptionsEvent FOnOptionsChange;
    int FLogBase = 10;
    TAxisOptions FOptions = DefaultOptions;
    double FMinimum = 0;
    double FMaximum = 0;
    int FEndPosition = 100;
    int FStartPosition = 0;
    TLxChartAxisLocation FLocation = caLeft;
    int FMinSeparationPct = 10;
    double FMinStepIncrement = 0;
    int FDimension = 1;
    bool FNeedAxisUpdate = false;
    bool FZooming = false;
    double FZoomMaximum = 0;
    double FZoomMinimum = 0;
    bool FSnapGrid = true;
    double FLabelIncrement = 0;
    TLxLogarithmicType FLogarithmicType = ltCompressRight;
    bool FLogCycles = false;
};

// a ~ b: |a - b| <= max(min(|a|, |b|) * 1e-12, 1e-12).
LX_CHARTLIB_EXPORT bool AxisValuesNearlyEqual(double A, double B);

} // namespace lx
