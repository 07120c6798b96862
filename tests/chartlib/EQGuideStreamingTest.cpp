/*
 * Checks that EQ and guide charts survive being saved to JSON and loaded again, and that settings
 * left at their defaults are mostly left out of the JSON. The tests save a whole panel, look at
 * the object of its first chart, then load the result into a new panel and compare. A last test
 * checks that the class registry can create both kinds from their type.
 */
#include "JsonStreaming.h"
#include "LxCharts.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

using namespace lx;

namespace {

// With a missing key or an empty list Qt returns an undefined value, which turns into an empty
// object, so a failed save shows up as failed expectations.
QJsonObject FirstChart(const QJsonObject &Panel)
{
    return Panel.value(QStringLiteral("Charts")).toArray().at(0).toObject();
}

// The first save has only defaults: Min and Max must be there all the same, the other settings
// must not. The second save follows after changes and is used for the round trip.
TEST(EQGuideStreaming, EQChartWritesItsRangeAlwaysAndOtherSettingsWhenChanged)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxEQChart>(panel.get());
    chart->Values()->Add(30, 70);
    QJsonObject json = FirstChart(SaveToJsonObject(*panel));
    EXPECT_EQ(json.value(QStringLiteral("Class")).toString(), QStringLiteral("TLxEQChart"));
    EXPECT_EQ(json.value(QStringLiteral("Max")).toDouble(), 100);
    EXPECT_TRUE(json.contains(QStringLiteral("Min")));
    for (const char *name : {"Subdivisions", "Spacing", "EQOptions", "EQSizePct", "Style",
                             "MaxColor", "MinColor", "Orientation"})
        EXPECT_FALSE(json.contains(QLatin1String(name))) << name;

    chart->SetSubdivisions(12);
    chart->SetStyle(eqSmooth);
    chart->SetEQOptions({eqoPartial});
    chart->SetOrientation(boHorizontal);
    chart->SetMinColor(clYellow);
    const QJsonObject saved = SaveToJsonObject(*panel);
    auto target = CreateUnique<TLxChartPanel>(nullptr);
    LoadFromJsonObject(*target, saved);
    ASSERT_EQ(target->Charts()->Count(), 1);
    // The cast checks that loading created the right class from the saved name.
    auto *loaded = dynamic_cast<TLxEQChart *>(target->Charts()->Items(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Subdivisions(), 12);
    EXPECT_EQ(loaded->Style(), eqSmooth);
    EXPECT_EQ(loaded->EQOptions(), TEQOptions{eqoPartial});
    EXPECT_EQ(loaded->Orientation(), boHorizontal);
    EXPECT_EQ(loaded->MinColor(), clYellow);
    ASSERT_EQ(loaded->Values()->Count(), 1);
    // Loading stores the numbers as written: the peak is not brought into step.
    EXPECT_EQ(loaded->Values()->Items(0)->Value(), 30);
    EXPECT_EQ(loaded->Values()->Items(0)->High(), 70);
}

// The pen style is left out of the JSON, yet the loaded chart has psDashDot, so it must come from
// the new chart's own default. The clear brush is written although nothing here sets it.
TEST(EQGuideStreaming, GuideChartWritesOrientationAndPenStyleOnlyWhenChangedAndKeepsTheClearBrush)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxGuideChart>(panel.get());
    chart->Values()->Add(10, 20, QString(), TColor(-1), {lnHorizontal});
    chart->Values()->Add(30, 40, QString(), TColor(-1), {lnHorizontal, lnVertical});
    const QJsonObject saved = SaveToJsonObject(*panel);
    const QJsonObject json = FirstChart(saved);
    EXPECT_EQ(json.value(QStringLiteral("Class")).toString(), QStringLiteral("TLxGuideChart"));
    const QJsonObject pen = json.value(QStringLiteral("Pen")).toObject();
    EXPECT_FALSE(pen.contains(QStringLiteral("Style")));
    EXPECT_EQ(json.value(QStringLiteral("Brush")).toObject().value(QStringLiteral("Style")).toString(),
              QStringLiteral("bsClear"));
    const QJsonArray items = json.value(QStringLiteral("Values")).toObject().value(QStringLiteral("Items")).toArray();
    ASSERT_EQ(items.size(), 2);
    // A lone lnHorizontal is the default of a value and is omitted; the pair of orientations
    // differs from it and is written.
    EXPECT_FALSE(items.at(0).toObject().contains(QStringLiteral("Orientation")));
    EXPECT_TRUE(items.at(1).toObject().contains(QStringLiteral("Orientation")));

    auto target = CreateUnique<TLxChartPanel>(nullptr);
    LoadFromJsonObject(*target, saved);
    auto *loaded = dynamic_cast<TLxGuideChart *>(target->Charts()->Items(0));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Values()->Count(), 2);
    EXPECT_EQ(loaded->Values()->Items(1)->Orientation(), (TLineOrientations{lnHorizontal, lnVertical}));
    EXPECT_EQ(loaded->Pen()->Style(), psDashDot);
    EXPECT_EQ(loaded->Brush()->Style(), bsClear);
}

// Goes full circle: type to class, class to object, and object back to type.
TEST(EQGuideStreaming, ChartClassRegistryKnowsBothKinds)
{
    struct Case
    {
        TLxChartType Type;
        const QMetaObject *Meta;
    };
    const Case cases[] = {{ctEQChart, &TLxEQChart::staticMetaObject},
                          {ctGuideChart, &TLxGuideChart::staticMetaObject}};
    for (const Case &c : cases) {
        const TPersistentClass *chartClass = GetChartClass(c.Type);
        ASSERT_NE(chartClass, nullptr);
        EXPECT_EQ(chartClass->MetaObject, c.Meta);
        // Created without an owner, so the unique_ptr has to free it.
        std::unique_ptr<TPersistent> made(chartClass->Create(nullptr));
        auto *chart = dynamic_cast<TLxCustomChart *>(made.get());
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(GetChartType(chart), c.Type);
    }
}

} // namespace
