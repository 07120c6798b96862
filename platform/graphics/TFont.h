#pragma once

#include "LxPlatformExport.h"

#include "TColor.h"
#include "TGraphicsObject.h"
#include "TSet.h"

#include <QFont>
#include <QString>

namespace lx {

// The font of text drawn on a canvas. "DejaVu Sans", 8 points, black, upright.
//
// Height is what the font stores: pixels at 96 pixels per inch, negative for the height of
// the characters without internal leading (the usual form), positive for the cell height.
// Size (points) is derived from it and converts with the host's rounding, so Size 8 gives
// Height -11 and back. A canvas scales the font to its device's resolution.
class LX_PLATFORM_EXPORT TFont : public TGraphicsObject
{
    Q_GADGET
    LX_PERSISTENT
public:
    enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
    Q_ENUM(TFontStyle)
    using TFontStyles = TSet<TFontStyle>;

    enum TFontPitch { fpDefault, fpVariable, fpFixed };
    Q_ENUM(TFontPitch)

    Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(TFontPitch Pitch READ Pitch WRITE SetPitch)
    Q_PROPERTY(int Size READ Size WRITE SetSize STORED false)
    Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)

    static constexpr int PixelsPerInch = 96;
    static QString DefaultName() { return QStringLiteral("DejaVu Sans"); }
    static constexpr int DefaultSize = 8;
    static constexpr int DEFAULT_CHARSET = 1;

    explicit TFont(const TConstruction &Construction = {});
    ~TFont() override;

    // The character set the host would select glyphs by (0 to 255, DEFAULT_CHARSET 1); kept
    // and copied, since Qt picks glyphs by the characters themselves.
    int Charset() const { return FCharset; }
    // Values outside 0 to 255 are cut into that range.
    void SetCharset(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    // An empty name draws with the default family.
    QString Name() const { return FName; }
    void SetName(const QString &Value);
    // Angle of the text's base line in tenths of a degree, counter-clockwise.
    int Orientation() const { return FOrientation; }
    void SetOrientation(int Value);
    TFontPitch Pitch() const { return FPitch; }
    // A value outside the enumeration is taken as fpDefault.
    void SetPitch(TFontPitch Value);
    int Size() const;
    void SetSize(int Value);
    TFontStyles Style() const { return FStyle; }
    // Members outside the four styles are dropped.
    void SetStyle(TFontStyles Value);

    // Qt's font: family, point size from |Height| (0 gives the default size; kept within
    // 0.5 to 4000 points), weight, slant, underline, strike-out and fixed pitch. The orientation is
    // applied by the canvas when it draws.
    QFont ToQFont() const;

    void Assign(const TPersistent *Source) override;

private:
    int FCharset = DEFAULT_CHARSET;
    TColor FColor = clBlack;
    int FHeight;
    QString FName;
    int FOrientation = 0;
    TFontPitch FPitch = fpDefault;
    TFontStyles FStyle;
};

using TFontStyle = TFont::TFontStyle;
using TFontStyles = TFont::TFontStyles;
using TFontPitch = TFont::TFontPitch;
using enum TFont::TFontStyle;
using enum TFont::TFontPitch;

// A * B / C rounded half away from zero, as the host's MulDiv; saturates at +-INT_MAX instead
// of overflowing and gives -1 for C = 0.
LX_PLATFORM_EXPORT int MulDiv(int A, int B, int C);

} // namespace lx
