#include "Exception.h"
#include "LegendFakeOwner.h"
#include "PersistentProperties.h"
#include "PixelImage.h"
#include "TLxChartLabel.h"
#include "TLxChartLabelMetaData.h"
#include "TLxChartLegend.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace lx;
using lx::test::LegendFakeOwner;

namespace {

// Extreme values for a property: every member of an enumeration, the ends of int and a few
// ordinary numbers, both booleans, an empty and a very long text.
std::vector<QVariant> ExtremeValues(const QMetaProperty &Property)
{
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    if (Property.isEnumType() && !Property.isFlagType()) {
        std::vector<QVariant> members;
        const QMetaEnum enumerator = Property.enumerator();
        for (int i = enumerator.keyCount() - 1; i >= 0; --i)
            members.emplace_back(enumerator.value(i));
        return members;
    }
    switch (Property.metaType().id()) {
    case QMetaType::Int:
        return {QVariant(lo), QVariant(-1), QVariant(0), QVariant(hi), QVariant(hi / 3), QVariant(1),
                QVariant(5)};
    case QMetaType::Bool:
        return {QVariant(true), QVariant(false)};
    case QMetaType::QString:
        return {QVariant(QString()), QVariant(QString(5000, QLatin1Char('W')))};
    default:
        return {};
    }
}

// Writes the extreme values into every plain property of Instance and of its nested
// persistents, calling Draw after each write.
void SetExtremes(TPersistent &Instance, const std::function<void()> &Draw, int Depth = 0)
{
    for (const QMetaProperty &property : StreamedProperties(Instance)) {
        if (TPersistent *nested = NestedPersistent(ReadProperty(Instance, property))) {
            if (Depth < 2)
                SetExtremes(*nested, Draw, Depth + 1);
            continue;
        }
        for (const QVariant &value : ExtremeValues(property)) {
            try {
                WriteProperty(Instance, property, value);
            } catch (const Exception &) {
                // a clear refusal is fine
            }
            Draw();
        }
    }
}

void SurvivesExtremeSettings(TLxChartGraphic &Graphic)
{
    TPixelImage image(120, 90);
    const TRect rects[] = {TRect(0, 0, 120, 90), TRect(10, 10, 10, 10), TRect(60, 60, 5, 5),
                           TRect(-100000, -100000, 100000, 100000),
                           TRect(std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 90)};
    int draws = 0;
    SetExtremes(Graphic, [&] {
        for (const TRect &r : rects)
            Graphic.Draw(image.Canvas(), r);
        ++draws;
    });
    EXPECT_GT(draws, 10);
}

} // namespace

TEST(LabelRobustness, EverySetterTakesAnyValueAndDrawingSurvivesIt)
{
    auto label = CreateUnique<TLxChartLabel>();
    label->SetText(QStringLiteral("Extreme"));
    SurvivesExtremeSettings(*label);
    auto style = CreateUnique<TLxChartLabelMetaData>();
    SurvivesExtremeSettings(*style);
}

TEST(LabelRobustness, ALegendTakesAnyValueAndDrawingSurvivesIt)
{
    LegendFakeOwner owner;
    // The font's height at the ends of int is the delta font's own matter; the legend's font
    // stands alone here.
    owner.GiveFont = false;
    owner.AddChart(QStringLiteral("Sales"), clRed, {{1, QStringLiteral("a"), clRed, true}});
    owner.AddChart(QStringLiteral("Costs"), clBlue, {{2, QStringLiteral("b"), clBlue, true}});
    owner.OwnerLines = [](TStrings *Strings) {
        Strings->AddObject(QString(300, QLatin1Char('M')), TLxChartLegend::ColorObject(clLime));
    };
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    SurvivesExtremeSettings(*legend);
    auto alone = CreateUnique<TLxChartLegend>();
    SurvivesExtremeSettings(*alone);
}
