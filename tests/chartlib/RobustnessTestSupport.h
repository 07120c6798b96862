#pragma once

#include "Exception.h"
#include "PersistentProperties.h"
#include "PixelImage.h"
#include "TLxChartGraphic.h"
#include "TPersistent.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace lx::test {

// Writes extreme values into every int, enumeration, bool and text property of Instance and of
// its nested persistents (brush, pen, font), calling Draw after each write.
class TExtremeSetter
{
public:
    TExtremeSetter(std::function<void()> Draw, unsigned Seed) : FDraw(std::move(Draw)), FRandom(Seed)
    {
    }

    void Run(TPersistent &Instance, int Depth = 0)
    {
        for (const QMetaProperty &property : StreamedProperties(Instance)) {
            if (TPersistent *nested = NestedPersistent(ReadProperty(Instance, property))) {
                if (Depth < 2)
                    Run(*nested, Depth + 1);
                continue;
            }
            for (const QVariant &value : ValuesFor(property)) {
                try {
                    WriteProperty(Instance, property, value);
                } catch (const Exception &) {
                    // a clear refusal (picture data that is no picture) is fine
                }
                FDraw();
            }
        }
    }

private:
    // Every member of an enumeration, the ends of int, a random and a few ordinary numbers,
    // both booleans, an empty and a very long text.
    std::vector<QVariant> ValuesFor(const QMetaProperty &Property)
    {
        constexpr int lo = std::numeric_limits<int>::min();
        constexpr int hi = std::numeric_limits<int>::max();
        std::uniform_int_distribution<int> any(lo, hi);
        if (Property.isEnumType() && !Property.isFlagType()) {
            // every member (a number outside the enumeration is no value of its type)
            std::vector<QVariant> members;
            const QMetaEnum enumerator = Property.enumerator();
            for (int i = enumerator.keyCount() - 1; i >= 0; --i)
                members.emplace_back(enumerator.value(i));
            return members;
        }
        switch (Property.metaType().id()) {
        case QMetaType::Int:
            return {QVariant(lo),           QVariant(-1),     QVariant(0), QVariant(hi),
                    QVariant(any(FRandom)), QVariant(hi / 3), QVariant(1), QVariant(5)};
        case QMetaType::Bool:
            return {QVariant(true), QVariant(false)};
        case QMetaType::QString:
            return {QVariant(QString()), QVariant(QString(5000, QLatin1Char('W')))};
        default:
            return {};
        }
    }

    std::function<void()> FDraw;
    std::mt19937 FRandom;
};

// Ordinary, tiny and far-off rectangles to draw into.
inline std::vector<TRect> DrawRects()
{
    return {TRect(0, 0, 120, 90), TRect(10, 10, 10, 10), TRect(60, 60, 5, 5),
            TRect(-100000, -100000, 100000, 100000)};
}

// Sets every property of Graphic to extreme values, drawing it into each of Rects after each
// write: nothing may crash or hang.
inline void SurvivesExtremeSettings(TLxChartGraphic &Graphic,
                                    const std::vector<TRect> &Rects = DrawRects())
{
    TPixelImage image(120, 90);
    int draws = 0;
    TExtremeSetter setter(
        [&] {
            for (const TRect &r : Rects)
                Graphic.Draw(image.Canvas(), r);
            ++draws;
        },
        1234);
    setter.Run(Graphic);
    EXPECT_GT(draws, 10);
}

} // namespace lx::test
