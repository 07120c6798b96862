#pragma once

#include "LxPlatformExport.h"

#include <QColor>

#include <cstdint>

namespace lx {

// A colour as 0x00BBGGRR. A value whose high byte is 0xFF names a system colour by the index in
// its low byte; it takes the application palette's colour when it is converted.
using TColor = std::int32_t;

constexpr TColor TColorFromBits(std::uint32_t Bits)
{
    return static_cast<TColor>(Bits);
}

constexpr TColor clSystemColor = TColorFromBits(0xFF000000);

constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;
constexpr TColor clHotLight = clSystemColor | 26;
constexpr TColor clGradientActiveCaption = clSystemColor | 27;
constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
constexpr TColor clMenuHighlight = clSystemColor | 29;
constexpr TColor clMenuBar = clSystemColor | 30;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

// No colour: drawing with it paints nothing.
constexpr TColor clNone = 0x1FFFFFFF;
// The default colour of whatever uses it; the canvas paints it as the palette's window colour.
constexpr TColor clDefault = 0x20000000;

constexpr TColor RGB(int R, int G, int B)
{
    return static_cast<TColor>((static_cast<std::uint32_t>(R) & 0xFF)
                               | ((static_cast<std::uint32_t>(G) & 0xFF) << 8)
                               | ((static_cast<std::uint32_t>(B) & 0xFF) << 16));
}
constexpr std::uint8_t GetRValue(TColor Color)
{
    return static_cast<std::uint8_t>(Color & 0xFF);
}
constexpr std::uint8_t GetGValue(TColor Color)
{
    return static_cast<std::uint8_t>((Color >> 8) & 0xFF);
}
constexpr std::uint8_t GetBValue(TColor Color)
{
    return static_cast<std::uint8_t>((Color >> 16) & 0xFF);
}

constexpr bool IsSystemColor(TColor Color)
{
    return (static_cast<std::uint32_t>(Color) & 0xFF000000u) == 0xFF000000u;
}

// The RGB value of Color: system colours are looked up in the application palette (a
// classic fixed table without an application); clNone and clDefault come back unchanged;
// anything else keeps its low 24 bits.
LX_PLATFORM_EXPORT TColor ColorToRGB(TColor Color);

// Qt's colour for Color. clNone is transparent; clDefault is the palette's window colour.
LX_PLATFORM_EXPORT QColor ColorToQColor(TColor Color);

// The TColor of a Qt colour, opaque; the alpha channel is dropped.
LX_PLATFORM_EXPORT TColor QColorToColor(const QColor &Color);

} // namespace lx
