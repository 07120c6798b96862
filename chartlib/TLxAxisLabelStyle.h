#pragma once

// The style of an axis's text parts: font, angle, alignment and visibility. The value labels
// of an axis use it as it is; the title (TLxAxisTitle) adds its text.

#include "TAlignment.h"
#include "TFont.h"
#include "TPersistent.h"

#include <memory>

namespace lx {

class TLxAxisLabelStyle : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
public:
    Q_PROPERTY(lx::Classes::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(lx::TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

    TLxAxisLabelStyle();
    ~TLxAxisLabelStyle() override;

    void Assign(const TPersistent *Source) override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TFont *Font() const { return FFont.get(); }
    // Copies Value into the owned font and turns it to Angle.
    void SetFont(const TFont *Value);
    // Degrees counter-clockwise, kept in 0..359; the font follows.
    int Angle() const { return FAngle; }
    void SetAngle(int Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    void Changed();

private:
    void ApplyAngleToFont();

    TAlignment FAlignment = taCenter;
    std::unique_ptr<TFont> FFont;
    int FAngle = 0;
    bool FVisible = true;
    TNotifyEvent FOnChange;
    bool FRotating = false;
};

} // namespace lx
