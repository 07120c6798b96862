#pragma once

#include "LxChartlibExport.h"

#include "TAlignment.h"
#include "TLxChartGraphic.h"
#include "TLxDeltaFont.h"

#include <QString>

namespace lx {

// A small text decoration: a text in its own font, turned by an angle and placed inside the
// rectangle it is drawn in by its alignment. The font is black after creation. Nothing is
// published here; TLxChartLabelMetaData and TLxChartLabel publish the settings.
class LX_CHARTLIB_EXPORT TLxCustomChartLabel : public TLxChartGraphic
{
    Q_GADGET
    LX_PERSISTENT

public:
    explicit TLxCustomChartLabel(const TConstruction &Construction = {}) : TLxChartGraphic(Construction) { }
    ~TLxCustomChartLabel() override;

    // From another label: alignment, angle, text and font, then the graphic's settings.
    void Assign(const TPersistent *Source) override;

    QString Text() const { return GetText(); }
    virtual QString GetText() const;
    virtual void SetText(const QString &Value);
    // Degrees counter-clockwise, kept within 0 to 359; the font is turned to it.
    int Angle() const { return FAngle; }
    void SetAngle(int Value);
    TLxDeltaFont *Font() { return &FFont; }
    const TLxDeltaFont *Font() const { return &FFont; }
    // Copies Value into the font and turns it to the label's angle.
    virtual void SetFont(const TFont *Value);
    // Takes Base (the owner's font) as the font's base: a copy of it with no differences yet.
    void SetFontBase(const TFont *Base);
    // The base font changed: the font follows it, keeping its own differences and its angle.
    void FontBaseChanged(const TFont *Base);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    // Where the top-left corner of the box that holds the turned text goes inside Rect.
    TPoint TextBoxOrigin(const TRect &Rect, const TSize &Box) const;

protected:
    void Initialize() override;
    void InitializeEvents() override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;

    // Turns the font to the label's angle.
    void ApplyAngle();

private:
    int FAngle = 0;
    QString FText;
    TLxDeltaFont FFont;
    TAlignment FAlignment = taCenter;
};

} // namespace lx
