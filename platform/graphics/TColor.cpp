#include "TColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtDebug>

#include <array>

namespace lx {

namespace {

struct SystemColorRole
{
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
    std::uint32_t Classic; // 0x00BBGGRR, used without an application
};

constexpr QPalette::ColorGroup Active = QPalette::Active;
constexpr QPalette::ColorGroup Inactive = QPalette::Inactive;
constexpr QPalette::ColorGroup Disabled = QPalette::Disabled;

// Indexed by the low byte of a system colour.
constexpr std::array<SystemColorRole, 31> SystemColors = {{
    {Active, QPalette::Button, 0xC8C8C8}, // clScrollBar
    {Active, QPalette::Window, 0x000000}, // clBackground
    {Active, QPalette::Highlight, 0xD1B499}, // clActiveCaption
    {Inactive, QPalette::Highlight, 0xDBCDBF}, // clInactiveCaption
    {Active, QPalette::Window, 0xF0F0F0}, // clMenu
    {Active, QPalette::Base, 0xFFFFFF}, // clWindow
    {Active, QPalette::Shadow, 0x646464}, // clWindowFrame
    {Active, QPalette::WindowText, 0x000000}, // clMenuText
    {Active, QPalette::Text, 0x000000}, // clWindowText
    {Active, QPalette::HighlightedText, 0x000000}, // clCaptionText
    {Active, QPalette::Window, 0xB4B4B4}, // clActiveBorder
    {Inactive, QPalette::Window, 0xFCF7F4}, // clInactiveBorder
    {Active, QPalette::Dark, 0xABABAB}, // clAppWorkSpace
    {Active, QPalette::Highlight, 0xFF9933}, // clHighlight
    {Active, QPalette::HighlightedText, 0xFFFFFF}, // clHighlightText
    {Active, QPalette::Button, 0xF0F0F0}, // clBtnFace
    {Active, QPalette::Dark, 0xA0A0A0}, // clBtnShadow
    {Disabled, QPalette::Text, 0x6D6D6D}, // clGrayText
    {Active, QPalette::ButtonText, 0x000000}, // clBtnText
    {Inactive, QPalette::HighlightedText, 0x000000}, // clInactiveCaptionText
    {Active, QPalette::Light, 0xFFFFFF}, // clBtnHighlight
    {Active, QPalette::Shadow, 0x696969}, // cl3DDkShadow
    {Active, QPalette::Midlight, 0xE3E3E3}, // cl3DLight
    {Active, QPalette::ToolTipText, 0x000000}, // clInfoText
    {Active, QPalette::ToolTipBase, 0xE1FFFF}, // clInfoBk
    {Active, QPalette::Window, 0xF0F0F0}, // index 25 has no name
    {Active, QPalette::Link, 0xCC6600}, // clHotLight
    {Active, QPalette::Highlight, 0xEAD1B9}, // clGradientActiveCaption
    {Inactive, QPalette::Highlight, 0xF2E4D7}, // clGradientInactiveCaption
    {Active, QPalette::Highlight, 0xFF9933}, // clMenuHighlight
    {Active, QPalette::Window, 0xF0F0F0}, // clMenuBar
}};

TColor PaletteColor(QPalette::ColorGroup Group, QPalette::ColorRole Role)
{
    return QColorToColor(QGuiApplication::palette().color(Group, Role));
}

TColor SystemColorToRGB(TColor Color)
{
    const auto index = static_cast<std::size_t>(Color.Bits() & 0xFF);
    if (index >= SystemColors.size())
        return qGuiApp ? PaletteColor(Active, QPalette::WindowText) : clBlack;
    const SystemColorRole &entry = SystemColors[index];
    return qGuiApp ? PaletteColor(entry.Group, entry.Role) : TColorFromBits(entry.Classic);
}

} // namespace

TColor::TColor(Qt::GlobalColor Color) : TColor(QColor(Color)) { }

TColor::TColor(const QColor &Color)
{
    if (!Color.isValid())
        FValue = InvalidValue;
    else if (Color.alpha() == 0)
        FValue = clNone.Value();
    else
        FValue = QColorToColor(Color).Value();
}

QColor TColor::ToQColor() const
{
    return ColorToQColor(*this);
}

QDebug operator<<(QDebug Debug, TColor Color)
{
    QDebugStateSaver saver(Debug);
    Debug.nospace() << "TColor(0x" << Qt::hex << Color.Bits() << ')';
    return Debug;
}

bool AcceptColor(TColor Color, const char *Where)
{
    if (Color.IsValid())
        return true;
    qWarning("%s: an invalid colour is ignored", Where);
    return false;
}

TColor ColorToRGB(TColor Color)
{
    if (IsSystemColor(Color))
        return SystemColorToRGB(Color);
    if (Color == clNone || Color == clDefault)
        return Color;
    return TColorFromBits(Color.Bits() & 0x00FFFFFFu);
}

QColor ColorToQColor(TColor Color)
{
    if (!Color.IsValid())
        return QColor();
    if (Color == clNone)
        return QColor(Qt::transparent);
    const TColor rgb = ColorToRGB(Color == clDefault ? clWindow : Color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor QColorToColor(const QColor &Color)
{
    const QColor rgb = Color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace lx
