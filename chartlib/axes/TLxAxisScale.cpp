/*
 * Keeps the full range, the zoom window and the settings of an axis consistent with each other.
 * The setters drop a value that changes nothing, store the new one, correct the fields that depend
 * on it and then notify. Range setters call one another to keep the ends in order, so a single
 * call can raise several notifications. ApplyAutomaticRange, AssignFrom and ValueChanged write the
 * fields directly and stay silent.
 */
#include "TLxAxisScale.h"

#include "LxAxisMath.h"

#include <algorithm>
#include <cmath>

namespace lx {

bool AxisValuesNearlyEqual(double A, double B)
{
    // The tolerance is relative for large numbers and has a fixed floor near zero. Around 1e6 it
    // is 1e-6, so a difference of 1e-7 counts as equal.
    const double tolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
    return std::fabs(A - B) <= tolerance;
}

void TLxAxisScale::AssignFrom(const TLxAxisScale &Source)
{
    // Location, Dimension, LogarithmicType, SnapGrid, LabelIncrement, the pending-update flag and
    // both handlers keep the values they have in this object.
    FMinSeparationPct = Source.FMinSeparationPct;
    FMinStepIncrement = Source.FMinStepIncrement;
    FLogBase = Source.FLogBase;
    FLogCycles = Source.FLogCycles;
    FOptions = Source.FOptions;
    FMinimum = Source.FMinimum;
    FMaximum = Source.FMaximum;
    FZoomMinimum = Source.FZoomMinimum;
    FZoomMaximum = Source.FZoomMaximum;
    FZooming = Source.FZooming;
    FEndPosition = Source.FEndPosition;
    FStartPosition = Source.FStartPosition;
}

void TLxAxisScale::Changed()
{
    if (FOnChange)
        FOnChange();
}

void TLxAxisScale::UpdateZooming()
{
    FZooming = !(AxisValuesNearlyEqual(FZoomMaximum, FMaximum)
                 && AxisValuesNearlyEqual(FZoomMinimum, FMinimum));
}

void TLxAxisScale::SetMaximum(double Value)
{
    if (std::isnan(Value))
        return;
    Value = AxisClampInfinite(Value);
    if (Value == FMaximum)
        return;
    // Stored before the other end is adjusted, so the nested SetMinimum finds the ends equal and
    // does not call back. With a range of 10 to 20, setting the maximum to 5 leaves both ends at
    // 5.
    FMaximum = Value;
    if (FMinimum > FMaximum)
        SetMinimum(Value);
    // An unzoomed axis keeps its window equal to the full range. A zoomed one is touched only when
    // the new maximum cuts into the window.
    if (FMaximum < FZoomMaximum || !FZooming)
        SetZoomMaximum(FMaximum);
    // Ends automatic mode for this end, since ApplyAutomaticRange would otherwise replace the
    // value. Setting the value already stored returns earlier and leaves the option as it was.
    SetOptions(FOptions - axAutomaticMaximum);
    Changed();
}

void TLxAxisScale::SetMinimum(double Value)
{
    if (std::isnan(Value))
        return;
    Value = AxisClampInfinite(Value);
    if (Value == FMinimum)
        return;
    FMinimum = Value;
    if (FMaximum < FMinimum)
        SetMaximum(Value);
    if (FMinimum > FZoomMinimum || !FZooming)
        SetZoomMinimum(FMinimum);
    SetOptions(FOptions - axAutomaticMinimum);
    Changed();
}

// The lower end is moved to the stored (clamped) upper end, not to the requested value, so
// that ZoomMinimum <= ZoomMaximum also holds when the request lay beyond Maximum.
void TLxAxisScale::SetZoomMaximum(double Value)
{
    if (std::isnan(Value))
        return;
    Value = AxisClampInfinite(Value);
    if (Value == FZoomMaximum) {
        // The full range may have moved since the flag was computed, so it is refreshed even when
        // the window stays the same.
        UpdateZooming();
        return;
    }
    FZoomMaximum = std::min(Value, FMaximum);
    if (FZoomMinimum > FZoomMaximum)
        SetZoomMinimum(FZoomMaximum);
    UpdateZooming();
    Changed();
}

void TLxAxisScale::SetZoomMinimum(double Value)
{
    if (std::isnan(Value))
        return;
    Value = AxisClampInfinite(Value);
    if (Value == FZoomMinimum) {
        UpdateZooming();
        return;
    }
    FZoomMinimum = std::max(Value, FMinimum);
    // Pushes the upper end along: in a range of 0 to 100 with a window of 40 to 60, a minimum of
    // 80 gives 80 to 80.
    if (FZoomMinimum > FZoomMaximum)
        SetZoomMaximum(FZoomMinimum);
    UpdateZooming();
    Changed();
}

void TLxAxisScale::Zoom(double A, double B)
{
    if (std::isnan(A) || std::isnan(B))
        return;
    const auto finiteEnd = [this](double V) {
        if (V == INFINITY)
            return FMaximum;
        if (V == -INFINITY)
            return FMinimum;
        return V;
    };
    A = finiteEnd(A);
    B = finiteEnd(B);
    // Stored first so that SetZoomMinimum compares with the new upper end. Going from 0 to 10 to a
    // window of 20 to 30, the minimum 20 would otherwise exceed the old end of 10 and push it.
    FZoomMaximum = std::max(A, B);
    SetZoomMinimum(std::min(A, B));
    // SetZoomMinimum does not notify when the lower end is unchanged, so a move of the upper end
    // alone is reported here.
    Changed();
}

void TLxAxisScale::UnZoom()
{
    FZoomMaximum = FMaximum;
    SetZoomMinimum(FMinimum);
    Changed();
}

// The end in the direction of the move goes first, so that the other end never has to push
// it and the window keeps its width.
void TLxAxisScale::Pan(double Delta)
{
    if (std::isnan(Delta))
        return;
    // Shortens the move instead of the window: with a range of 0 to 100 and a window of 70 to 90,
    // a Delta of 30 becomes 10 and the window ends at 80 to 100.
    if (FZoomMinimum + Delta < FMinimum)
        Delta = FMinimum - FZoomMinimum;
    else if (FZoomMaximum + Delta > FMaximum)
        Delta = FMaximum - FZoomMaximum;
    const double newMinimum = FZoomMinimum + Delta;
    const double newMaximum = FZoomMaximum + Delta;
    if (Delta > 0) {
        SetZoomMaximum(newMaximum);
        SetZoomMinimum(newMinimum);
    } else {
        SetZoomMinimum(newMinimum);
        SetZoomMaximum(newMaximum);
    }
    Changed();
}

bool TLxAxisScale::HasAutomaticEnd() const
{
    return FOptions.Contains(axAutomaticMinimum) || FOptions.Contains(axAutomaticMaximum);
}

void TLxAxisScale::SetOptions(TAxisOptions Value)
{
    if (Value == FOptions)
        return;
    FOptions = Value;
    if (FOnOptionsChange)
        FOnOptionsChange(Value);
    // Any change of options requests a new automatic range while an automatic end is set, even if
    // the option that changed was a different one.
    if (HasAutomaticEnd())
        FNeedAxisUpdate = true;
    Changed();
}

void TLxAxisScale::SetLogBase(int Value)
{
    if (Value == FLogBase)
        return;
    FLogBase = Value;
    Changed();
}

void TLxAxisScale::SetLogCycles(bool Value)
{
    if (Value == FLogCycles)
        return;
    FLogCycles = Value;
    Changed();
}

void TLxAxisScale::SetLogarithmicType(TLxLogarithmicType Value)
{
    if (Value == FLogarithmicType)
        return;
    FLogarithmicType = Value;
    Changed();
}

void TLxAxisScale::SetStartPosition(int Value)
{
    if (Value == FStartPosition)
        return;
    FStartPosition = Value;
    // Pushes the other position along by writing its field, which keeps this to one notification.
    // With positions 0 and 50, a start of 70 makes both 70.
    if (FEndPosition < FStartPosition)
        FEndPosition = FStartPosition;
    Changed();
}

void TLxAxisScale::SetEndPosition(int Value)
{
    if (Value == FEndPosition)
        return;
    FEndPosition = Value;
    if (FStartPosition > FEndPosition)
        FStartPosition = FEndPosition;
    Changed();
}

void TLxAxisScale::SetMinSeparationPct(int Value)
{
    if (Value == FMinSeparationPct)
        return;
    FMinSeparationPct = std::max(Value, 0);
    Changed();
}

void TLxAxisScale::SetMinStepIncrement(double Value)
{
    // NaN compares unequal even to itself, so without its own test it would be stored and reported
    // as a change each time.
    if (Value == FMinStepIncrement || std::isnan(Value))
        return;
    FMinStepIncrement = Value < 0 ? 0 : Value;
    Changed();
}

void TLxAxisScale::SetLabelIncrement(double Value)
{
    if (Value == FLabelIncrement || std::isnan(Value))
        return;
    FLabelIncrement = Value;
    Changed();
}

void TLxAxisScale::SetSnapGrid(bool Value)
{
    if (Value == FSnapGrid)
        return;
    FSnapGrid = Value;
    Changed();
}

void TLxAxisScale::SetLocation(TLxChartAxisLocation Value)
{
    if (Value == FLocation)
        return;
    FLocation = Value;
    // Overwrites a Dimension set earlier, so a caller that wants another one must call
    // SetDimension after the location changes.
    FDimension = VerticalAxes.Contains(Value) ? 1 : 0;
    Changed();
}

void TLxAxisScale::SetDimension(int Value)
{
    if (Value == FDimension)
        return;
    FDimension = Value;
    Changed();
}

void TLxAxisScale::ValueChanged()
{
    if (HasAutomaticEnd())
        FNeedAxisUpdate = true;
}

void TLxAxisScale::ApplyAutomaticRange(double Minimum, double Maximum)
{
    // Written to the field, because SetMinimum would clear the very option that makes this end
    // automatic.
    if (FOptions.Contains(axAutomaticMinimum) && !std::isnan(Minimum))
        FMinimum = AxisClampInfinite(Minimum);
    if (FOptions.Contains(axAutomaticMaximum) && !std::isnan(Maximum))
        FMaximum = AxisClampInfinite(Maximum);
    // A zoom window kept inside the new range; one that falls outside it (it would cross
    // itself) gives way to the full range.
    const double zoomMinimum = std::max(FZoomMinimum, FMinimum);
    const double zoomMaximum = std::min(FZoomMaximum, FMaximum);
    // A window of 20 to 60 in a new range of 50 to 100 is cut to 50 to 60. In a range of 70 to 100
    // it would become 70 to 60, so the full range is shown instead.
    if (!FZooming || zoomMinimum >= zoomMaximum) {
        FZoomMinimum = FMinimum;
        FZoomMaximum = FMaximum;
    } else {
        FZoomMinimum = zoomMinimum;
        FZoomMaximum = zoomMaximum;
    }
    // The cut window can now cover the whole new range, in which case the axis no longer counts as
    // zoomed.
    UpdateZooming();
    FNeedAxisUpdate = false;
}

} // namespace lx
