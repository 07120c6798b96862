#include "EReadError.h"
#include "JsonStreaming.h"
#include "LegendFakeOwner.h"
#include "StreamingTestSupport.h"
#include "TLxChartLegend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace lx;
using lx::test::LegendFakeOwner;
using lx::test::Parse;

TEST(LegendStreaming, ANewLegendWritesOnlyItsAlwaysStoredVisibleFlag)
{
    auto legend = CreateUnique<TLxChartLegend>();
    EXPECT_EQ(SaveToJsonObject(*legend), Parse(R"({"Visible": true})"))
        << SaveToJson(*legend).toStdString();
}

TEST(LegendStreaming, LinesAreWrittenOnlyWhenFixedAndNotEmpty)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("A"), clRed);
    owner.AddChart(QStringLiteral("B"), clRed);
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    EXPECT_FALSE(SaveToJsonObject(*legend).contains(QStringLiteral("Lines")));
    EXPECT_EQ(owner.OwnerLinesCalls, 0); // saving does not rebuild the lines
    ASSERT_EQ(legend->Lines()->Count(), 2);
    EXPECT_FALSE(SaveToJsonObject(*legend).contains(QStringLiteral("Lines")));
    legend->SetFixed(true);
    const QJsonObject saved = SaveToJsonObject(*legend);
    EXPECT_EQ(saved.value(QStringLiteral("Lines")).toArray(),
              (QJsonArray{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(saved.value(QStringLiteral("Fixed")).toBool());
    TStringList none;
    legend->SetLines(&none);
    EXPECT_FALSE(SaveToJsonObject(*legend).contains(QStringLiteral("Lines")));
}

TEST(LegendStreaming, MarginsAreWrittenOnlyWhenTheyDiffer)
{
    auto legend = CreateUnique<TLxChartLegend>();
    legend->Margins()->SetRect(TRect(3, 4, 3, 5));
    EXPECT_EQ(SaveToJsonObject(*legend).value(QStringLiteral("Margins")).toObject(),
              Parse(R"({"Bottom": 5})"));
    legend->Margins()->SetRect(TLxChartLegend::DefaultMargins());
    EXPECT_FALSE(SaveToJsonObject(*legend).contains(QStringLiteral("Margins")));
}

TEST(LegendStreaming, EverySettingTravelsAndLoadsBack)
{
    auto legend = CreateUnique<TLxChartLegend>();
    legend->SetAlign(laTop);
    legend->SetBoxSize(12);
    legend->SetMaxRows(4);
    legend->SetFirstIndex(2);
    legend->SetLegendStyle(lsChartNameAndLastValue);
    legend->SetTextStyle(ltsCaptionNPercent);
    legend->SetRectStyle(rsRoundedRect);
    legend->SetOverlay(true);
    legend->SetMaxWidthPct(60);
    legend->Margins()->SetRect(TRect(1, 2, 3, 4));
    legend->Brush()->SetColor(clYellow);
    legend->Pen()->SetColor(clNavy);
    legend->Shadow()->SetSize(5);
    legend->Shadow()->SetDirection(sdTopLeft);
    legend->SetAlignment(taCenter);
    legend->Font()->SetStyle(TFontStyles{fsBold});
    TStringList lines;
    lines.Add(QStringLiteral("First"));
    lines.Add(QStringLiteral("Second"));
    legend->SetLines(&lines);
    legend->SetFixed(true);

    const QJsonObject saved = SaveToJsonObject(*legend);
    EXPECT_EQ(saved.value(QStringLiteral("Align")).toString(), QStringLiteral("laTop"));
    EXPECT_EQ(saved.value(QStringLiteral("LegendStyle")).toString(),
              QStringLiteral("lsChartNameAndLastValue"));
    EXPECT_EQ(saved.value(QStringLiteral("RectStyle")).toString(), QStringLiteral("rsRoundedRect"));

    auto loaded = CreateUnique<TLxChartLegend>();
    LoadFromJsonObject(*loaded, saved);
    EXPECT_EQ(loaded->Align(), laTop);
    EXPECT_EQ(loaded->BoxSize(), 12);
    EXPECT_EQ(loaded->MaxRows(), 4);
    EXPECT_EQ(loaded->FirstIndex(), 2);
    EXPECT_EQ(loaded->LegendStyle(), lsChartNameAndLastValue);
    EXPECT_EQ(loaded->TextStyle(), ltsCaptionNPercent);
    EXPECT_EQ(loaded->RectStyle(), rsRoundedRect);
    EXPECT_EQ(loaded->Shadow()->Style(), ssRoundRect);
    EXPECT_TRUE(loaded->Overlay());
    EXPECT_EQ(loaded->MaxWidthPct(), 60);
    EXPECT_EQ(loaded->Margins()->Rect(), TRect(1, 2, 3, 4));
    EXPECT_EQ(loaded->Brush()->Color(), clYellow);
    EXPECT_EQ(loaded->Pen()->Color(), clNavy);
    EXPECT_EQ(loaded->Shadow()->Size(), 5);
    EXPECT_EQ(loaded->Shadow()->Direction(), sdTopLeft);
    EXPECT_EQ(loaded->Alignment(), taCenter);
    EXPECT_EQ(loaded->Font()->Style(), TFontStyles{fsBold});
    EXPECT_TRUE(loaded->Fixed());
    EXPECT_EQ(loaded->Lines()->ToStringList(),
              (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    EXPECT_EQ(SaveToJsonObject(*loaded), saved);
}

TEST(LegendStreaming, LoadedValuesKeepTheSettersRules)
{
    auto legend = CreateUnique<TLxChartLegend>();
    LoadFromJson(*legend, QByteArray(R"({"BoxSize": 1, "MaxRows": 0, "MaxWidthPct": 900,
                                         "FirstIndex": -4, "Margins": {"Left": -6}})"));
    EXPECT_EQ(legend->BoxSize(), 4);
    EXPECT_EQ(legend->MaxRows(), 1);
    EXPECT_EQ(legend->MaxWidthPct(), 100);
    EXPECT_EQ(legend->FirstIndex(), 0);
    EXPECT_EQ(legend->Margins()->Left(), 0);
}

TEST(LegendStreaming, ABadDocumentNamesThePlaceAndChangesNothing)
{
    struct TCase
    {
        const char *Json;
        const char *Path;
    };
    const TCase cases[] = {
        {R"({"Align": "laMiddle"})", "Align"},
        {R"({"LegendStyle": "lsEverything"})", "LegendStyle"},
        {R"({"BoxSize": "big"})", "BoxSize"},
        {R"({"Margins": {"Left": "wide"}})", "Margins.Left"},
        {R"({"Margins": {"Centre": 2}})", "Margins.Centre"},
        {R"({"Shadow": {"Direction": "sdDown"}})", "Shadow.Direction"},
        {R"({"Shadow": 3})", "Shadow"},
        {R"({"Lines": "one line"})", "Lines"},
        {R"({"Fixed": true, "Lines": ["ok", 4]})", "Lines"},
        {R"({"Brush": {"Style": "bsPolkaDots"}})", "Brush.Style"},
        {R"({"Text": "legends have no text"})", "Text"},
    };
    for (const TCase &c : cases) {
        auto legend = CreateUnique<TLxChartLegend>();
        legend->SetAlign(laLeft);
        legend->SetOverlay(true);
        const QByteArray before = SaveToJson(*legend);
        try {
            LoadFromJson(*legend, QByteArray(c.Json));
            ADD_FAILURE() << c.Json << ": no error";
        } catch (const EReadError &e) {
            EXPECT_EQ(e.Path(), QString::fromLatin1(c.Path)) << c.Json;
        }
        EXPECT_EQ(SaveToJson(*legend), before) << c.Json;
    }
}
