#pragma once

#include "TBitmap.h"
#include "TCanvas.h"
#include "TGraphic.h"
#include "TPicture.h"

#include <QImage>

#include <memory>

namespace decorationtest {

// A vector-like graphic (not a bitmap) that fills what it is drawn into with one colour.
class TSolidGraphic : public lx::TGraphic
{
public:
    TSolidGraphic(lx::TColor Color, int Width, int Height, const lx::TConstruction &Construction = {})
        : TGraphic(Construction), FColor(Color), FWidth(Width), FHeight(Height)
    {
    }
    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    bool Empty() const override { return FWidth <= 0 || FHeight <= 0; }
    void Draw(lx::TCanvas *Canvas, const lx::TRect &Rect) const override
    {
        const lx::TColor old = Canvas->Brush()->Color();
        Canvas->Brush()->SetColor(FColor);
        Canvas->FillRect(Rect);
        Canvas->Brush()->SetColor(old);
    }
    std::unique_ptr<lx::TGraphic> Clone() const override
    {
        return std::make_unique<TSolidGraphic>(FColor, FWidth, FHeight);
    }
    void LoadFromFile(const QString &) override { }
    void SaveToFile(const QString &) const override { }

private:
    lx::TColor FColor;
    int FWidth;
    int FHeight;
};

// A picture holding a bitmap of one colour.
inline void SetSolidPicture(lx::TPicture *Picture, lx::TColor Color, int Width, int Height)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(lx::ColorToQColor(Color));
    const lx::TBitmap bitmap(image);
    Picture->SetGraphic(&bitmap);
}

} // namespace decorationtest
