#pragma once

#include "LxChartlibExport.h"

#include "TAlignment.h"
#include "TLxChartImageArea.h"
#include "TLxDeltaFont.h"

namespace lx {

// The panel's header (a band at the top of the panel) or footer (at its bottom): a text with
// its own font, alignment and angle over the image area's brush and picture.
class LX_CHARTLIB_EXPORT TLxChartHeader : public TLxChartImageArea
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(lx::Classes::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(lx::TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(lx::TBrush *Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(lx::TPen *Pen READ Pen WRITE SetPen)
    Q_PROPERTY(lx::TPicture *Image READ Image WRITE SetImage)
    Q_PROPERTY(lx::TImageOptions ImageOptions READ ImageOptions WRITE SetImageOptions)

public:
    // A header ("Chart", blue) or a footer ("Footer", red) whose font follows PanelFont.
    explicit TLxChartHeader(bool IsHeader = true, const TFont *PanelFont = nullptr,
                            const TConstruction &Construction = {});
    ~TLxChartHeader() override;

    void Assign(const TPersistent *Source) override;

    bool IsHeader() const { return FIsHeader; }
    // The band of R the header or footer occupies.
    TRect BandRect(const TRect &R) const;

    QString Text() const { return FText; }
    void SetText(const QString &Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // Degrees, kept within 0 to 359.
    int Angle() const { return FAngle; }
    void SetAngle(int Value);
    TLxDeltaFont *Font() { return &FFont; }
    const TLxDeltaFont *Font() const { return &FFont; }
    void SetFont(const TFont *Value);
    // Never smaller than the font's height.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);

protected:
    void Initialize() override;
    void InitializeEvents() override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;

private:
    // Where the top-left corner of the box holding the (turned) text goes in the band.
    TPoint TextBoxOrigin(const TRect &Band, const TSize &Box) const;
    int FontPixelHeight() const;

    bool FIsHeader;
    QString FText;
    TAlignment FAlignment = taCenter;
    int FAngle = 0;
    TLxDeltaFont FFont;
    int FHeight = 0;
    int FWidth = 0;
};

} // namespace lx
