#include "GalleryPage.h"

#include "LxGraphics.h"
#include "TBitmap.h"
#include "TCanvas.h"
#include "TLxChartGradient.h"
#include "TLxChartHeader.h"
#include "TLxChartLayer.h"
#include "TLxChartShadow.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <memory>

using namespace lx;

namespace {

constexpr int CellWidth = 100;
constexpr int CellHeight = 92;
constexpr int Gap = 8;
constexpr int Left = 12;
constexpr int CaptionHeight = 16;

// A small landscape (sky, sun, hills) that makes the placement of a picture easy to see.
QImage LandscapeImage()
{
    QImage image(48, 32, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 32);
    sky.setColorAt(0, QColor(70, 130, 210));
    sky.setColorAt(1, QColor(190, 220, 250));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(36, 9), 5, 5);
    QPainterPath hills;
    hills.moveTo(0, 32);
    hills.cubicTo(10, 14, 22, 30, 30, 22);
    hills.cubicTo(38, 16, 44, 20, 48, 24);
    hills.lineTo(48, 32);
    p.setBrush(QColor(60, 150, 70));
    p.drawPath(hills);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 47, 31);
    return image;
}

// Draws every decoration kind in a grid of labelled cells.
class DecorationsPage : public QWidget
{
public:
    DecorationsPage() { setAutoFillBackground(false); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QImage image(size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TCanvas canvas(&image);
            try {
                DrawAll(&canvas);
            } catch (const std::exception &e) {
                canvas.TextOut(10, 10, QString::fromUtf8(e.what()));
            }
        }
        QPainter(this).drawImage(0, 0, image);
    }

private:
    static TRect Cell(int Row, int Column, int Top)
    {
        const int left = Left + Column * (CellWidth + Gap);
        const int top = Top + Row * (CellHeight + CaptionHeight + Gap);
        return TRect(left, top + CaptionHeight, left + CellWidth, top + CaptionHeight + CellHeight);
    }

    static void Caption(TCanvas *Canvas, const TRect &CellRect, const QString &Text)
    {
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->Font()->SetColor(clBlack);
        Canvas->Font()->SetSize(8);
        Canvas->Font()->SetOrientation(0);
        Canvas->TextOut(CellRect.Left, CellRect.Top - CaptionHeight + 1, Text);
    }

    static void Frame(TCanvas *Canvas, const TRect &R)
    {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(clGray);
        Canvas->FrameRect(R.Inflate(1, 1));
    }

    static void Heading(TCanvas *Canvas, int Y, const QString &Text)
    {
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->Font()->SetColor(clNavy);
        Canvas->Font()->SetSize(10);
        Canvas->Font()->SetStyle(TFontStyles{fsBold});
        Canvas->Font()->SetOrientation(0);
        Canvas->TextOut(Left, Y, Text);
        Canvas->Font()->SetStyle(TFontStyles{});
    }

    void DrawAll(TCanvas *Canvas)
    {
        int y = 6;
        Heading(Canvas, y, QStringLiteral("Layers: a picture in each image mode"));
        DrawLayers(Canvas, y + 18);
        y += 18 + CellHeight + CaptionHeight + Gap + 4;
        Heading(Canvas, y, QStringLiteral("Gradients: each direction"));
        DrawGradients(Canvas, y + 18);
        y += 18 + CellHeight + CaptionHeight + Gap + 4;
        Heading(Canvas, y, QStringLiteral("Headers and footers: alignments and angles"));
        DrawHeaders(Canvas, y + 18);
        y += 18 + 2 * (CellHeight + CaptionHeight + Gap) + 4;
        Heading(Canvas, y, QStringLiteral("Shadows: each direction, under several shapes"));
        DrawShadows(Canvas, y + 18);
    }

    void DrawLayers(TCanvas *Canvas, int Top)
    {
        const TBitmap picture(LandscapeImage());
        const struct
        {
            TImageMode Mode;
            const char *Name;
        } modes[] = {{imCenter, "imCenter"},   {imLeft, "imLeft"},
                     {imRight, "imRight"},     {imTop, "imTop"},
                     {imBottom, "imBottom"},   {imStretch, "imStretch"},
                     {imTile, "imTile"},       {imProportional, "imProportional"},
                     {imProportionalCenter, "imProportionalCenter"}};
        int column = 0;
        for (const auto &mode : modes) {
            auto layer = CreateUnique<TLxChartLayer>();
            layer->Brush()->SetColor(RGB(255, 250, 230));
            layer->Image()->SetGraphic(&picture);
            layer->SetImageMode(mode.Mode);
            const TRect r = Cell(0, column++, Top);
            Frame(Canvas, r);
            layer->Draw(Canvas, r);
            Caption(Canvas, r, QString::fromLatin1(mode.Name).mid(2));
        }
    }

    void DrawGradients(TCanvas *Canvas, int Top)
    {
        const char *names[] = {"LeftToRight",  "RightToLeft",  "TopToBottom", "BottomToTop",
                               "CenterOut",    "DiagonalDown", "DiagonalUp"};
        for (int direction = gdLeftToRight; direction <= gdDiagonalUp; ++direction) {
            auto gradient = CreateUnique<TLxChartGradient>();
            gradient->SetStartColor(RGB(30, 60, 160));
            gradient->SetDirection(TGradientDirection(direction));
            const TRect r = Cell(0, direction, Top);
            Frame(Canvas, r);
            gradient->Draw(Canvas, r);
            Caption(Canvas, r, QString::fromLatin1(names[direction]));
        }
        auto coarse = CreateUnique<TLxChartGradient>();
        coarse->SetCoarseness(12);
        const TRect r = Cell(0, 7, Top);
        Frame(Canvas, r);
        coarse->Draw(Canvas, r);
        Caption(Canvas, r, QStringLiteral("default, coarse 12"));
    }

    void DrawHeaders(TCanvas *Canvas, int Top)
    {
        const struct
        {
            bool IsHeader;
            TAlignment Alignment;
            int Angle;
            const char *Name;
        } cases[] = {
            {true, taLeftJustify, 0, "header left"},     {true, taCenter, 0, "header centre"},
            {true, taRightJustify, 0, "header right"},   {false, taLeftJustify, 0, "footer left"},
            {false, taCenter, 0, "footer centre"},       {false, taRightJustify, 0, "footer right"},
            {true, taCenter, 45, "header 45°"},          {true, taCenter, 90, "header 90°"},
            {true, taLeftJustify, 90, "header 90° left"}, {true, taRightJustify, 90, "header 90° right"},
            {true, taCenter, 180, "header 180°"},       {false, taCenter, 270, "footer 270°"},
            {false, taCenter, 330, "footer 330°"},
            {true, taCenter, 0, "header, picture"},      {true, taCenter, 0, "header 0 high"},
            {true, taLeftJustify, 0, "long text clipped"},
        };
        const TBitmap picture(LandscapeImage());
        int index = 0;
        for (const auto &c : cases) {
            auto header = CreateUnique<TLxChartHeader>(c.IsHeader);
            header->SetText(c.IsHeader ? QStringLiteral("Header") : QStringLiteral("Footer"));
            header->SetAlignment(c.Alignment);
            header->SetAngle(c.Angle);
            header->SetHeight(c.Angle % 180 == 0 ? 30 : 70);
            header->Brush()->SetColor(c.IsHeader ? RGB(225, 235, 255) : RGB(255, 230, 225));
            if (index == 13)
                header->Image()->SetGraphic(&picture);
            if (index == 14)
                header->SetHeight(0);
            if (index == 15)
                header->SetText(QStringLiteral("A header longer than its band"));
            const TRect r = Cell(index / 8, index % 8, Top);
            Frame(Canvas, r);
            header->Draw(Canvas, r);
            Caption(Canvas, r, QString::fromUtf8(c.Name));
            ++index;
        }
    }

    void DrawShadows(TCanvas *Canvas, int Top)
    {
        const struct
        {
            TLxShadowDirection Direction;
            const char *Name;
        } directions[] = {{sdBottomRight, "BottomRight"},
                          {sdBottomLeft, "BottomLeft"},
                          {sdTopRight, "TopRight"},
                          {sdTopLeft, "TopLeft"}};
        const TLxShapeStyle shapes[] = {ssRectangle, ssEllipse, ssDiamond, ssUpTriangle};
        int column = 0;
        for (const auto &direction : directions) {
            for (int s = 0; s < 2; ++s) {
                const TLxShapeStyle shape = shapes[(column + s) % 4];
                auto shadow = CreateUnique<TLxChartShadow>();
                shadow->SetDirection(direction.Direction);
                shadow->SetSize(6);
                shadow->Brush()->SetColor(RGB(120, 120, 120));
                const TRect r = Cell(0, column * 2 + s, Top);
                Frame(Canvas, r);
                const TRect object = r.Inflate(-18, -18);
                shadow->Draw(Canvas, object, shape);
                Canvas->Brush()->SetStyle(bsSolid);
                Canvas->Brush()->SetColor(RGB(250, 190, 60));
                Canvas->Pen()->SetColor(clBlack);
                DrawShape(Canvas, shadow->NonShadowRect(object), nullptr, shape, false,
                          clBtnHighlight, clBtnShadow, 1);
                Caption(Canvas, r, QString::fromLatin1(direction.Name));
            }
            ++column;
        }
    }
};

} // namespace

GALLERY_PAGE(DecorationsPage, "01-decorations", "Decorations");
