#pragma once

#include "LxPlatformExport.h"

#include <QColor>
#include <QDebug>

#include <cstdint>
#include <type_traits>

namespace lx {

// A colour. Its integer value is 0x00BBGGRR (red in the low byte), as documents store it; a value
// whose high byte is 0xFF names a system colour by the index in its low byte and takes the
// application palette's colour when it is converted; clNone paints nothing and clDefault is the
// default colour of whatever uses it.
//
// Qt colours convert implicitly and mean what they say: Qt::red and QColor(255, 0, 0) are red.
// An integer converts only explicitly, TColor(0x0000FF) being red in the integer form, so that a
// Qt-style 0xRRGGBB literal cannot silently become another colour. A fully transparent Qt colour
// is clNone. An invalid QColor makes an invalid TColor, which every colour setter refuses with a
// warning, leaving the colour as it was. A TColor converts back to QColor (the palette's colour
// for a system colour, transparent for clNone).
class LX_PLATFORM_EXPORT TColor
{
public:
    constexpr TColor() noexcept = default;
    constexpr explicit TColor(std::int32_t Value) noexcept : FValue(Value) { }
    // An integer never becomes a colour implicitly (SetColor(0xFF0000) does not compile), nor
    // through Qt's 0xRRGGBB or name constructors of QColor.
    template<class T>
        requires std::is_integral_v<T>
    TColor(T) = delete;
    TColor(Qt::GlobalColor Color);
    TColor(const QColor &Color);

    // The integer form, 0x00BBGGRR.
    constexpr std::int32_t Value() const noexcept { return FValue; }
    constexpr std::uint32_t Bits() const noexcept { return static_cast<std::uint32_t>(FValue); }
    // False only for the colour of an invalid QColor.
    constexpr bool IsValid() const noexcept { return FValue != InvalidValue; }
    QColor ToQColor() const;
    operator QColor() const { return ToQColor(); }

    friend constexpr bool operator==(TColor A, TColor B) noexcept = default;
    friend constexpr auto operator<=>(TColor A, TColor B) noexcept = default;

private:
    // No colour value uses the high byte 0x7F.
    static constexpr std::int32_t InvalidValue = 0x7F000000;
    std::int32_t FValue = 0;
};

LX_PLATFORM_EXPORT QDebug operator<<(QDebug Debug, TColor Color);

// Whether a setter may take Color: an invalid colour is refused with a warning naming Where
// (Qt's way with invalid arguments), and the setter keeps its colour.
LX_PLATFORM_EXPORT bool AcceptColor(TColor Color, const char *Where);

constexpr TColor TColorFromBits(std::uint32_t Bits)
{
    return TColor(static_cast<std::int32_t>(Bits));
}

constexpr TColor SystemColor(int Index)
{
    return TColorFromBits(0xFF000000u | static_cast<std::uint32_t>(Index & 0xFF));
}

constexpr TColor clSystemColor = SystemColor(0);

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);
constexpr TColor clHotLight = SystemColor(26);
constexpr TColor clGradientActiveCaption = SystemColor(27);
constexpr TColor clGradientInactiveCaption = SystemColor(28);
constexpr TColor clMenuHighlight = SystemColor(29);
constexpr TColor clMenuBar = SystemColor(30);

constexpr TColor clBlack{0x000000};
constexpr TColor clMaroon{0x000080};
constexpr TColor clGreen{0x008000};
constexpr TColor clOlive{0x008080};
constexpr TColor clNavy{0x800000};
constexpr TColor clPurple{0x800080};
constexpr TColor clTeal{0x808000};
constexpr TColor clGray{0x808080};
constexpr TColor clSilver{0xC0C0C0};
constexpr TColor clRed{0x0000FF};
constexpr TColor clLime{0x00FF00};
constexpr TColor clYellow{0x00FFFF};
constexpr TColor clBlue{0xFF0000};
constexpr TColor clFuchsia{0xFF00FF};
constexpr TColor clAqua{0xFFFF00};
constexpr TColor clLtGray{0xC0C0C0};
constexpr TColor clDkGray{0x808080};
constexpr TColor clWhite{0xFFFFFF};
constexpr TColor clMoneyGreen{0xC0DCC0};
constexpr TColor clSkyBlue{0xF0CAA6};
constexpr TColor clCream{0xF0FBFF};
constexpr TColor clMedGray{0xA4A0A0};

// No colour: drawing with it paints nothing.
constexpr TColor clNone{0x1FFFFFFF};
// The default colour of whatever uses it; the canvas paints it as the palette's window colour.
constexpr TColor clDefault{0x20000000};

constexpr TColor RGB(int R, int G, int B)
{
    return TColorFromBits((static_cast<std::uint32_t>(R) & 0xFF)
                          | ((static_cast<std::uint32_t>(G) & 0xFF) << 8)
                          | ((static_cast<std::uint32_t>(B) & 0xFF) << 16));
}
constexpr std::uint8_t GetRValue(TColor Color)
{
    return static_cast<std::uint8_t>(Color.Bits() & 0xFF);
}
constexpr std::uint8_t GetGValue(TColor Color)
{
    return static_cast<std::uint8_t>((Color.Bits() >> 8) & 0xFF);
}
constexpr std::uint8_t GetBValue(TColor Color)
{
    return static_cast<std::uint8_t>((Color.Bits() >> 16) & 0xFF);
}

constexpr bool IsSystemColor(TColor Color)
{
    return (Color.Bits() & 0xFF000000u) == 0xFF000000u;
}

// The RGB value of Color: system colours are looked up in the application palette (a
// classic fixed table without an application); clNone and clDefault come back unchanged;
// anything else keeps its low 24 bits.
LX_PLATFORM_EXPORT TColor ColorToRGB(TColor Color);

// Qt's colour for Color. clNone is transparent; clDefault is the palette's window colour.
LX_PLATFORM_EXPORT QColor ColorToQColor(TColor Color);

// The TColor of a Qt colour's red, green and blue; the alpha channel is dropped.
LX_PLATFORM_EXPORT TColor QColorToColor(const QColor &Color);

} // namespace lx
