#include "EReadError.h"
#include "JsonStreaming.h"
#include "StreamingTestSupport.h"
#include "TLxChartLabel.h"
#include "TLxChartLabelMetaData.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace lx;
using lx::test::ExpectBadDocumentsRefused;
using lx::test::Parse;

TEST(LabelStreaming, NewLabelsWriteOnlyTheirVisibleFlag)
{
    const QJsonObject visible = Parse(R"({"Visible": true})");
    EXPECT_EQ(SaveToJsonObject(*CreateUnique<TLxChartLabel>()), visible)
        << SaveToJson(*CreateUnique<TLxChartLabel>()).toStdString();
    EXPECT_EQ(SaveToJsonObject(*CreateUnique<TLxChartLabelMetaData>()), visible);
}

TEST(LabelStreaming, ChangedSettingsAreWrittenByNameAndLoadBack)
{
    auto label = CreateUnique<TLxChartLabel>();
    label->SetText(QStringLiteral("Turnover"));
    label->SetAlignment(taLeftJustify);
    label->SetAngle(270);
    label->Font()->SetStyle(TFontStyles{fsItalic});
    label->Font()->SetColor(clMaroon);
    label->SetVisible(false);

    const QJsonObject saved = SaveToJsonObject(*label);
    EXPECT_EQ(saved.value(QStringLiteral("Text")).toString(), QStringLiteral("Turnover"));
    EXPECT_EQ(saved.value(QStringLiteral("Alignment")).toString(), QStringLiteral("taLeftJustify"));
    EXPECT_EQ(saved.value(QStringLiteral("Angle")).toInt(), 270);

    auto loaded = CreateUnique<TLxChartLabel>();
    LoadFromJsonObject(*loaded, saved);
    EXPECT_EQ(loaded->Text(), QStringLiteral("Turnover"));
    EXPECT_EQ(loaded->Alignment(), taLeftJustify);
    EXPECT_EQ(loaded->Angle(), 270);
    EXPECT_EQ(loaded->Font()->Orientation(), 2700);
    EXPECT_EQ(loaded->Font()->Style(), TFontStyles{fsItalic});
    EXPECT_EQ(loaded->Font()->Color(), clMaroon);
    EXPECT_FALSE(loaded->Visible());
    EXPECT_EQ(SaveToJsonObject(*loaded), saved);
}

TEST(LabelStreaming, AStyleHasNoText)
{
    auto style = CreateUnique<TLxChartLabelMetaData>();
    style->SetText(QStringLiteral("not streamed"));
    style->SetAngle(90);
    const QJsonObject saved = SaveToJsonObject(*style);
    EXPECT_FALSE(saved.contains(QStringLiteral("Text")));
    EXPECT_EQ(saved.value(QStringLiteral("Angle")).toInt(), 90);
    try {
        LoadFromJson(*style, QByteArray(R"({"Text": "x"})"));
        ADD_FAILURE() << "a style took a text";
    } catch (const EReadError &e) {
        EXPECT_EQ(e.Path(), QStringLiteral("Text"));
    }
}

TEST(LabelStreaming, ABadDocumentNamesThePlaceAndChangesNothing)
{
    ExpectBadDocumentsRefused<TLxChartLabel>({
        {R"({"Text": "ok", "Alignment": "taMiddle"})", "Alignment"},
        {R"({"Font": {"Style": ["fsBold", "fsShiny"]}})", "Font.Style"},
        {R"({"Font": {"Colour": 1}})", "Font.Colour"},
        {R"({"Angle": "ninety"})", "Angle"},
        {R"({"Text": 12})", "Text"},
        {R"({"Visible": 1})", "Visible"},
    });
}
