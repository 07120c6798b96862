#include "GalleryCanvasPage.h"
#include "GalleryGrid.h"
#include "GalleryLandscape.h"
#include "GalleryPage.h"

#include "LxGraphics.h"
#include "TBitmap.h"
#include "TCanvas.h"
#include "TLxChartGradient.h"
#include "TLxChartHeader.h"
#include "TLxChartLayer.h"
#include "TLxChartShadow.h"

#include <memory>

using namespace lx;

namespace {

// Small enough for every image mode to show in a cell.
const gallery::GalleryLandscape Landscape{
    QSize(48, 32),     QColor(70, 130, 210),  QColor(190, 220, 250),
    QPointF(36, 9),    5,                     QColor(250, 200, 40),
    {QPointF(10, 14), QPointF(22, 30), QPointF(30, 22), QPointF(38, 16), QPointF(44, 20),
     QPointF(48, 24)},
    QColor(60, 150, 70), true};

// Draws every decoration kind in a grid of labelled cells.
class DecorationsPage : public gallery::GalleryCanvasPage
{
protected:
    void DrawPage(TCanvas *Canvas) override
    {
        int y = 6;
        DrawLayers(Canvas, Heading(Canvas, y, QStringLiteral("Layers: a picture in each image mode")));
        y += HeadingHeight + SectionHeight(1);
        DrawGradients(Canvas, Heading(Canvas, y, QStringLiteral("Gradients: each direction")));
        y += HeadingHeight + SectionHeight(1);
        DrawHeaders(Canvas, Heading(Canvas, y, QStringLiteral("Headers and footers: alignments and angles")));
        y += HeadingHeight + SectionHeight(2);
        DrawShadows(Canvas, Heading(Canvas, y, QStringLiteral("Shadows: each direction, under several shapes")));
    }

private:
    static gallery::GalleryGrid Grid(int Top) { return {PageLeft, Top, 100, 92, 8, CaptionHeight}; }
    static int SectionHeight(int Rows) { return Rows * Grid(0).RowHeight() + 4; }

    void DrawLayers(TCanvas *Canvas, int Top)
    {
        const TBitmap picture(Landscape.Paint());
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
            const TRect r = Grid(Top).Cell(0, column++);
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
            const TRect r = Grid(Top).Cell(0, direction);
            Frame(Canvas, r);
            gradient->Draw(Canvas, r);
            Caption(Canvas, r, QString::fromLatin1(names[direction]));
        }
        auto coarse = CreateUnique<TLxChartGradient>();
        coarse->SetCoarseness(12);
        const TRect r = Grid(Top).Cell(0, 7);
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
        const TBitmap picture(Landscape.Paint());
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
            const TRect r = Grid(Top).CellAt(index, 8);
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
                const TRect r = Grid(Top).Cell(0, column * 2 + s);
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
