#include "EReadError.h"
#include "JsonStreaming.h"
#include "TLxChartGradient.h"
#include "TLxChartHeader.h"
#include "TLxChartLayer.h"
#include "DecorationTestSupport.h"
#include "StreamingTestSupport.h"
#include "TBitmap.h"
#include "TLxChartShadow.h"
#include "TSvgGraphic.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace lx;
using decorationtest::SetSolidPicture;
using lx::test::ExpectBadDocumentsRefused;
using lx::test::Parse;

TEST(DecorationStreaming, NewDecorationsWriteOnlyTheirAlwaysStoredVisibleFlag)
{
    const QJsonObject visible = Parse(R"({"Visible": true})");
    EXPECT_EQ(SaveToJsonObject(*CreateUnique<TLxChartLayer>()), visible);
    EXPECT_EQ(SaveToJsonObject(*CreateUnique<TLxChartGradient>()), visible);
    EXPECT_EQ(SaveToJsonObject(*CreateUnique<TLxChartShadow>()), visible);
    EXPECT_EQ(SaveToJsonObject(*CreateUnique<TLxChartHeader>()), visible)
        << SaveToJson(*CreateUnique<TLxChartHeader>()).toStdString();
}

TEST(DecorationStreaming, ChangedSettingsAreWrittenByNameAndLoadBack)
{
    auto header = CreateUnique<TLxChartHeader>();
    header->SetText(QStringLiteral("Quarterly sales"));
    header->SetAlignment(taRightJustify);
    header->SetAngle(90);
    header->SetHeight(48);
    header->Font()->SetStyle(TFontStyles{fsBold});
    header->Brush()->SetColor(clYellow);
    header->SetImageOptions(TImageOptions{ioTiled, ioTransparent});
    header->SetVisible(false);

    const QJsonObject saved = SaveToJsonObject(*header);
    EXPECT_EQ(saved.value(QStringLiteral("Alignment")).toString(), QStringLiteral("taRightJustify"));
    EXPECT_EQ(saved.value(QStringLiteral("ImageOptions")).toVariant().toStringList(),
              (QStringList{QStringLiteral("ioTiled"), QStringLiteral("ioTransparent")}));
    EXPECT_EQ(saved.value(QStringLiteral("Visible")).toBool(true), false);
    EXPECT_FALSE(saved.contains(QStringLiteral("Width")));

    auto loaded = CreateUnique<TLxChartHeader>();
    LoadFromJsonObject(*loaded, saved);
    EXPECT_EQ(loaded->Text(), QStringLiteral("Quarterly sales"));
    EXPECT_EQ(loaded->Alignment(), taRightJustify);
    EXPECT_EQ(loaded->Angle(), 90);
    EXPECT_EQ(loaded->Font()->Orientation(), 900);
    EXPECT_EQ(loaded->Height(), 48);
    EXPECT_EQ(loaded->Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(loaded->Brush()->Color(), clYellow);
    EXPECT_EQ(loaded->Brush()->Style(), bsSolid);
    EXPECT_EQ(loaded->ImageOptions(), (TImageOptions{ioTiled, ioTransparent}));
    EXPECT_FALSE(loaded->Visible());
    EXPECT_EQ(SaveToJsonObject(*loaded), saved);
}

TEST(DecorationStreaming, LayerGradientAndShadowRoundTrip)
{
    auto layer = CreateUnique<TLxChartLayer>();
    layer->SetImageMode(imProportionalCenter);
    layer->SetTransparent(true);
    layer->SetZoomable(false);
    layer->Brush()->SetColor(clNavy);
    auto gradient = CreateUnique<TLxChartGradient>();
    gradient->SetDirection(gdCenterOut);
    gradient->SetCoarseness(6);
    gradient->SetStartColor(clAqua);
    auto shadow = CreateUnique<TLxChartShadow>();
    shadow->SetDirection(sdTopLeft);
    shadow->SetSize(8);

    auto layer2 = CreateUnique<TLxChartLayer>();
    LoadFromJson(*layer2, SaveToJson(*layer));
    EXPECT_EQ(layer2->ImageMode(), imProportionalCenter);
    EXPECT_TRUE(layer2->Transparent());
    EXPECT_FALSE(layer2->Zoomable());
    EXPECT_EQ(layer2->Brush()->Color(), clNavy);

    auto gradient2 = CreateUnique<TLxChartGradient>();
    LoadFromJson(*gradient2, SaveToJson(*gradient));
    EXPECT_EQ(gradient2->Direction(), gdCenterOut);
    EXPECT_EQ(gradient2->Coarseness(), 6);
    EXPECT_EQ(gradient2->StartColor(), clAqua);
    EXPECT_EQ(SaveToJsonObject(*gradient).value(QStringLiteral("Direction")).toString(),
              QStringLiteral("gdCenterOut"));

    auto shadow2 = CreateUnique<TLxChartShadow>();
    LoadFromJson(*shadow2, SaveToJson(*shadow));
    EXPECT_EQ(shadow2->Direction(), sdTopLeft);
    EXPECT_EQ(shadow2->Size(), 8);
}

TEST(DecorationStreaming, ABadDocumentNamesThePlaceAndChangesNothing)
{
    ExpectBadDocumentsRefused<TLxChartHeader>({
        {R"({"Text": "ok", "Alignment": "taMiddle"})", "Alignment"},
        {R"({"Font": {"Style": ["fsBold", "fsShiny"]}})", "Font.Style"},
        {R"({"Brush": {"Color": "red"}})", "Brush.Color"},
        {R"({"Angle": 1.5})", "Angle"},
        {R"({"Colour": 3})", "Colour"},
        {R"({"ImageOptions": "ioTiled"})", "ImageOptions"},
        {R"({"Visible": "yes"})", "Visible"},
    });
    auto header = CreateUnique<TLxChartHeader>();
    EXPECT_THROW(LoadFromJson(*header, QByteArray("{\"Text\": ")), EReadError);
}

TEST(DecorationStreaming, PicturesTravelInsideTheDocument)
{
    auto layer = CreateUnique<TLxChartLayer>();
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixel(5, 3, qRgb(255, 0, 0));
    const TBitmap bitmap(image);
    layer->Image()->SetGraphic(&bitmap);
    const QByteArray json = SaveToJson(*layer);

    auto loaded = CreateUnique<TLxChartLayer>();
    LoadFromJson(*loaded, json);
    auto *copy = dynamic_cast<TBitmap *>(loaded->Image()->Graphic());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Image().convertToFormat(QImage::Format_RGB32), image);

    const char svg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"><rect width="30" height="20" fill="blue"/></svg>)";
    TSvgGraphic vector;
    vector.SetData(QByteArray(svg));
    layer->Image()->SetGraphic(&vector);
    LoadFromJson(*loaded, SaveToJson(*layer));
    auto *svgCopy = dynamic_cast<TSvgGraphic *>(loaded->Image()->Graphic());
    ASSERT_NE(svgCopy, nullptr);
    EXPECT_EQ(svgCopy->Data(), QByteArray(svg));
    EXPECT_EQ(loaded->Image()->Width(), 30);
}

TEST(DecorationStreaming, BadPictureDataIsRefusedWithItsPlace)
{
    for (const char *json : {R"({"Image": {"Data": "data:image/png;base64,AAAA"}})",
                             R"({"Image": {"Data": "data:image/png;base64,***"}})",
                             R"({"Image": {"Data": "data:image/svg+xml;base64,PHN2Zz4="}})",
                             R"({"Image": {"Data": "file:///etc/passwd"}})"}) {
        auto layer = CreateUnique<TLxChartLayer>();
        SetSolidPicture(layer->Image(), clRed, 3, 3);
        try {
            LoadFromJson(*layer, QByteArray(json));
            ADD_FAILURE() << json;
        } catch (const EReadError &e) {
            EXPECT_EQ(e.Path(), QStringLiteral("Image.Data")) << json;
        }
        EXPECT_EQ(layer->Image()->Width(), 3) << json;
    }
}
