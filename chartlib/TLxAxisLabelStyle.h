#pragma once

// The style of an axis's text parts: font, angle, alignment and visibility, and the drawing of
// a text in that style. The value labels of an axis use it as it is (it has no text of its
// own); the title (TLxAxisTitle) adds its text. Made with Create<T> or CreateUnique, like
// every decoration.

#include "TAlignment.h"
#include "TLxDeltaFont.h"
#include "TLxChartGraphic.h"

#include <memory>

namespace lx {

class TLxAxisLabelStyle : public TLxChartGraphic
{
    Q_GADGET
    LX_PERSISTENT
public:
    Q_PROPERTY(lx::Classes::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(lx::TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)

    TLxAxisLabelStyle() = default;
    ~TLxAxisLabelStyle() override;

    void Assign(const TPersistent *Source) override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // A font that follows the owner's font (its base) while keeping its own differences.
    TLxDeltaFont *Font() const { return FFont.get(); }
    // Copies Value into the owned font and turns it to Angle.
    void SetFont(const TFont *Value);
    // Takes Base as the font's base: a copy of it, with no differences yet.
    void SetFontBase(const TFont *Base);
    // The base font changed: the font follows it, keeping its differences and its angle.
    void FontBaseChanged(const TFont *Base);
    // Degrees counter-clockwise, kept in 0..359; the font follows.
    int Angle() const { return FAngle; }
    void SetAngle(int Value);

    // The text drawn by Draw; none for the style of value labels.
    virtual QString GetText() const { return QString(); }

protected:
    void Initialize() override;
    void InitializeEvents() override;
    // Writes GetText turned by Angle inside Rect: at the top-left corner when left justified,
    // at the top-right corner when right justified, centred otherwise.
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;

private:
    void ApplyAngleToFont();

    TAlignment FAlignment = taCenter;
    std::unique_ptr<TLxDeltaFont> FFont;
    int FAngle = 0;
    bool FRotating = false;
};

} // namespace lx
