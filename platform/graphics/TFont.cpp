#include "TFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace lx {

namespace {

constexpr TFont::TFontStyles AllStyles {TFont::fsBold, TFont::fsItalic, TFont::fsUnderline,
                                        TFont::fsStrikeOut};

constexpr double MaxPointSize = 4000.0;

} // namespace

int MulDiv(int A, int B, int C)
{
    if (C == 0)
        return -1;
    const long long product = static_cast<long long>(A) * B;
    const long long half = std::llabs(static_cast<long long>(C)) / 2;
    long long q = (std::llabs(product) + half) / std::llabs(static_cast<long long>(C));
    if ((product < 0) != (C < 0))
        q = -q;
    q = std::clamp<long long>(q, -std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    return static_cast<int>(q);
}

TFont::TFont(const TConstruction &Construction)
    : TGraphicsObject(Construction), FHeight(-MulDiv(DefaultSize, PixelsPerInch, 72)), FName(DefaultName())
{
    // Font styles stream as the names of their members.
    static const bool stylesRegistered = (RegisterSetType<TFontStyles>(), true);
    (void)stylesRegistered;
}

TFont::~TFont() = default;

void TFont::SetCharset(int Value)
{
    Value = std::clamp(Value, 0, 255);
    if (Value == FCharset)
        return;
    FCharset = Value;
    Changed();
}

void TFont::SetPitch(TFontPitch Value)
{
    if (Value < fpDefault || Value > fpFixed)
        Value = fpDefault;
    if (Value == FPitch)
        return;
    FPitch = Value;
    Changed();
}

void TFont::SetColor(TColor Value)
{
    if (!AcceptColor(Value, "lx::TFont::SetColor"))
        return;
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TFont::SetHeight(int Value)
{
    if (Value == FHeight)
        return;
    FHeight = Value;
    Changed();
}

void TFont::SetName(const QString &Value)
{
    if (Value == FName)
        return;
    FName = Value;
    Changed();
}

void TFont::SetOrientation(int Value)
{
    if (Value == FOrientation)
        return;
    FOrientation = Value;
    Changed();
}

int TFont::Size() const
{
    return -MulDiv(FHeight, 72, PixelsPerInch);
}

void TFont::SetSize(int Value)
{
    SetHeight(-MulDiv(Value, PixelsPerInch, 72));
}

void TFont::SetStyle(TFontStyles Value)
{
    Value = Value * AllStyles;
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

QFont TFont::ToQFont() const
{
    QFont font(FName.isEmpty() ? DefaultName() : FName);
    double points = std::abs(static_cast<double>(FHeight)) * 72.0 / PixelsPerInch;
    if (FHeight == 0)
        points = DefaultSize;
    font.setPointSizeF(std::clamp(points, 0.5, MaxPointSize));
    font.setBold(FStyle.Contains(fsBold));
    font.setItalic(FStyle.Contains(fsItalic));
    font.setUnderline(FStyle.Contains(fsUnderline));
    font.setStrikeOut(FStyle.Contains(fsStrikeOut));
    if (FPitch == fpFixed) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::Monospace);
    }
    return font;
}

void TFont::Assign(const TPersistent *Source)
{
    if (auto font = dynamic_cast<const TFont *>(Source)) {
        Batch([&] {
            SetCharset(font->FCharset);
            SetColor(font->FColor);
            SetHeight(font->FHeight);
            SetName(font->FName);
            SetOrientation(font->FOrientation);
            SetPitch(font->FPitch);
            SetStyle(font->FStyle);
        });
        return;
    }
    TGraphicsObject::Assign(Source);
}

} // namespace lx
