// Saving and loading chart values: the items' compact form, the collection's settings, and
// documents that are refused.

#include "EReadError.h"
#include "JsonStreaming.h"
#include "LxChartClasses.h"
#include "LxCharts.h"
#include "TJsonReader.h"
#include "TJsonWriter.h"
#include "TLx2DImageChartValues.h"
#include "TLx3DChartValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace lx;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

template<class T>
QJsonObject Save(const T &Values)
{
    RegisterChartClasses();
    const T defaults;
    return TJsonWriter().Write(Values, &defaults);
}

template<class T>
std::unique_ptr<T> RoundTrip(const T &Source)
{
    auto target = std::make_unique<T>();
    TJsonReader().Read(*target, Save(Source));
    return target;
}

// JSON keeps no sign of zero, so -0 comes back as 0, which compares equal.
bool SameNumber(double A, double B)
{
    return (std::isnan(A) && std::isnan(B)) || A == B;
}

// Every number, caption, tag and flag of the two collections agree.
void ExpectSameValues(const TLxChartValues &Expected, const TLxChartValues &Actual)
{
    ASSERT_EQ(Actual.Count(), Expected.Count());
    for (int i = 0; i < Expected.Count(); ++i) {
        SCOPED_TRACE(i);
        const TLxChartValue *e = Expected.Items(i);
        const TLxChartValue *a = Actual.Items(i);
        ASSERT_EQ(a->ValueCount(), e->ValueCount());
        for (int d = 0; d < e->ValueCount(); ++d) {
            EXPECT_TRUE(SameNumber(a->GetValue(d), e->GetValue(d))) << d << ": " << a->GetValue(d);
        }
        EXPECT_EQ(a->Caption(), e->Caption());
        EXPECT_EQ(a->Tag(), e->Tag());
        EXPECT_EQ(a->Visible(), e->Visible());
        EXPECT_EQ(a->Selected(), e->Selected());
    }
    EXPECT_EQ(Actual.SelCount(), Expected.SelCount());
}

// Flags and tags on some of the values, so that both states are written and read.
void Decorate(TLxChartValues &Values)
{
    Values.Items(0)->SetTag(-7);
    Values.Items(1)->SetVisible(false);
    Values.Items(Values.Count() - 1)->SetSelected(true);
}

QJsonArray ItemsOf(const QJsonObject &Saved)
{
    return Saved.value(QStringLiteral("Items")).toArray();
}

std::unique_ptr<TLxLineChart> NewLineChart()
{
    RegisterChartClasses();
    return CreateUnique<TLxLineChart>(nullptr);
}

// Counts the calls of Loaded.
class TCountingValues : public TLx2DChartValues
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TCountingValues(const TConstruction &Construction = {})
        : TLx2DChartValues(nullptr, TLxChartValueClass::Of<TLx2DChartValue>(), Construction)
    {
    }
    void Loaded() override
    {
        ++LoadedCount;
        TLx2DChartValues::Loaded();
    }
    int LoadedCount = 0;
};

} // namespace

TEST(ValuesStreaming, OneDimensionalValuesMakeTheRoundTrip)
{
    TLxChartValues source;
    source.Add(1.5, QStringLiteral("First"));
    source.Add(-0.0, QString());
    source.Add(1e-300, QStringLiteral("Ünïcode ✓"));
    source.Add(123456789.123456789, QString());
    Decorate(source);
    ExpectSameValues(source, *RoundTrip(source));
}

TEST(ValuesStreaming, TwoDimensionalValuesKeepBothNumbers)
{
    TLx2DChartValues source;
    source.Add(1, 10, QStringLiteral("a"));
    source.Add(2, -25.25);
    source.Add(3, 0.1 + 0.2, QStringLiteral("c"));
    Decorate(source);
    const QJsonObject saved = Save(source);
    EXPECT_EQ(ItemsOf(saved).at(1).toObject().value(QStringLiteral("Numbers")).toArray(),
              (QJsonArray{2, -25.25}));
    ExpectSameValues(source, *RoundTrip(source));
}

// A value is written with one number per dimension of its collection: a number it lacks (after
// Assign from a shorter value) as the gap it is drawn as, none beyond the dimensions.
TEST(ValuesStreaming, AValueIsWrittenWithOneNumberPerDimension)
{
    TLx2DChartValues source;
    source.Add(1, 10);
    source.Add(2, 20);
    TLxChartValues one;
    source.Items(0)->Assign(one.Add(5, QString()));
    TLx3DChartValues three;
    source.Items(1)->Assign(three.Add(7, 8, 9));
    ASSERT_EQ(source.Items(1)->ValueCount(), 3);
    const QJsonArray items = ItemsOf(Save(source));
    EXPECT_EQ(items.at(0).toObject().value(QStringLiteral("Numbers")).toArray(),
              (QJsonArray{5, QStringLiteral("NaN")}));
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("Numbers")).toArray(), (QJsonArray{7, 8}));
    const auto loaded = RoundTrip(source);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->Items(1)->ValueCount(), 2);
    EXPECT_TRUE(std::isnan(loaded->Items(0)->GetValue(1)));
}

TEST(ValuesStreaming, ThreeDimensionalValuesKeepAllNumbers)
{
    TLx3DChartValues source;
    source.Add(1, 2, 3, QStringLiteral("p"));
    source.Add(-4, 5.5, 1e10);
    source.Add(7, 8, -9);
    Decorate(source);
    auto target = RoundTrip(source);
    ASSERT_EQ(target->DimensionCount(), 3);
    ExpectSameValues(source, *target);
    EXPECT_EQ(target->Items(1)->Z(), 1e10);
    TLx3DChartValues tooFew;
    EXPECT_THROW(TJsonReader().Read(tooFew, QJsonDocument::fromJson(R"({"Items":[{"Numbers":[1,2]}]})").object()),
                 EReadError);
}

TEST(ValuesStreaming, ImageValuesKeepTheirImageIndex)
{
    TLx2DImageChartValues source;
    source.Add(1, 2, QStringLiteral("pic"), TColor(-1), 4);
    source.Add(3, 4, QString(), TColor(-1), -1);
    source.Add(5, 6, QString(), TColor(-1), 0);
    Decorate(source);
    const QJsonArray items = ItemsOf(Save(source));
    EXPECT_EQ(items.at(0).toObject().value(QStringLiteral("ImageIndex")).toInt(), 4);
    EXPECT_FALSE(items.at(1).toObject().contains(QStringLiteral("ImageIndex")));
    auto target = RoundTrip(source);
    ExpectSameValues(source, *target);
    EXPECT_EQ(target->Items(0)->ImageIndex(), 4);
    EXPECT_EQ(target->Items(1)->ImageIndex(), -1);
    EXPECT_EQ(target->Items(2)->ImageIndex(), 0);
}

TEST(ValuesStreaming, NaNAndInfinitiesAreWrittenAsNamesAndComeBack)
{
    TLx2DChartValues source;
    source.Add(NaN, Inf);
    source.Add(-Inf, std::numeric_limits<double>::max());
    source.Add(std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::lowest());
    const QJsonObject saved = Save(source);
    EXPECT_EQ(ItemsOf(saved).at(0).toObject().value(QStringLiteral("Numbers")).toArray(),
              (QJsonArray{QStringLiteral("NaN"), QStringLiteral("Infinity")}));
    EXPECT_EQ(ItemsOf(saved).at(1).toObject().value(QStringLiteral("Numbers")).toArray().at(0),
              QJsonValue(QStringLiteral("-Infinity")));
    // The text form of the document keeps them too.
    const QJsonDocument reparsed = QJsonDocument::fromJson(QJsonDocument(saved).toJson());
    TLx2DChartValues target;
    TJsonReader().Read(target, reparsed.object());
    ExpectSameValues(source, target);
}

TEST(ValuesStreaming, AValueWritesOnlyWhatDiffersFromANewOne)
{
    TLxChartValues source;
    source.Add(5, QString());
    const QJsonObject item = ItemsOf(Save(source)).at(0).toObject();
    EXPECT_EQ(item, (QJsonObject{{QStringLiteral("Numbers"), QJsonArray{5}}}));
}

TEST(ValuesStreaming, AnEmptyCollectionWritesNoItems)
{
    TLx2DChartValues values;
    EXPECT_TRUE(Save(values).isEmpty());
    values.Add(1, 2);
    values.Clear();
    EXPECT_FALSE(Save(values).contains(QStringLiteral("Items")));
}

TEST(ValuesStreaming, CollectionSettingsStreamByName)
{
    TLx2DChartValues source;
    source.SetLimit(50);
    source.SetSortOrder(LxCommonConsts::soDescending);
    source.SetSortByDimension(1);
    source.SetSorted(true);
    source.SetDateTimeAxes(TXYSet{xyX});
    source.Add(1, 30);
    source.Add(2, 20);
    const QJsonObject saved = Save(source);
    EXPECT_EQ(saved.value(QStringLiteral("Limit")).toInt(), 50);
    EXPECT_EQ(saved.value(QStringLiteral("SortOrder")).toString(), QStringLiteral("soDescending"));
    EXPECT_EQ(saved.value(QStringLiteral("SortByDimension")).toInt(), 1);
    EXPECT_EQ(saved.value(QStringLiteral("DateTimeAxes")).toArray(), QJsonArray{QStringLiteral("xyX")});
    auto target = RoundTrip(source);
    EXPECT_EQ(target->Limit(), 50);
    EXPECT_TRUE(target->Sorted());
    EXPECT_EQ(target->SortOrder(), LxCommonConsts::soDescending);
    EXPECT_EQ(target->SortByDimension(), 1);
    EXPECT_EQ(target->DateTimeAxes(), source.DateTimeAxes());
    ExpectSameValues(source, *target);
    EXPECT_EQ(target->MaxValue(1), 30);
}

TEST(ValuesStreaming, ColoursAreWrittenOnlyWhenTheChartKeepsThem)
{
    auto source = NewLineChart();
    source->SetOptions(source->Options() - TChartOptions{coColorEachPoint});
    source->Values()->Add(1, 2, QStringLiteral("red"), clRed);
    source->Values()->Add(3, 4, QString(), clBlue);
    // A system colour is a negative number.
    source->Values()->Add(5, 6, QString(), TColorFromBits(0xFF00000A));
    const QJsonObject saved = SaveToJsonObject(*source);
    const QJsonArray items = ItemsOf(saved.value(QStringLiteral("Values")).toObject());
    ASSERT_EQ(items.size(), 3) << QJsonDocument(saved).toJson().toStdString();
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("Color")).toDouble(), double(clBlue.Value()));

    auto target = NewLineChart();
    LoadFromJsonObject(*target, saved);
    ASSERT_EQ(target->Values()->Count(), 3);
    EXPECT_EQ(target->Values()->Items(0)->Color(), clRed);
    EXPECT_EQ(target->Values()->Items(1)->Color(), clBlue);
    EXPECT_EQ(target->Values()->Items(2)->Color(), TColorFromBits(0xFF00000A));
    ExpectSameValues(*source->Values(), *target->Values());

    source->SetOptions(source->Options() + coColorEachPoint);
    const QJsonArray perPoint = ItemsOf(SaveToJsonObject(*source).value(QStringLiteral("Values")).toObject());
    EXPECT_FALSE(perPoint.at(0).toObject().contains(QStringLiteral("Color")));
}

TEST(ValuesStreaming, ABadValueDocumentIsRefusedWithItsPathAndTheChartIsUnchanged)
{
    const struct
    {
        const char *Values;
        const char *Path;
    } cases[] = {
        {R"({"Items":{}})", "Values.Items"},
        {R"({"Items":[{"Numbers":[1,2]},5]})", "Values.Items[1]"},
        {R"({"Items":[{"Numbers":[1,2]},{"Numbers":[1,2]},{"Numbers":[1,2]},{"Numbers":"1"}]})", "Values.Items[3].Numbers"},
        {R"({"Items":[{"Numbers":[1,"nan"]}]})", "Values.Items[0].Numbers[1]"},
        {R"({"Items":[{"Numbers":[]}]})", "Values.Items[0].Numbers"},
        {R"({"Items":[{"Numbers":[1]}]})", "Values.Items[0].Numbers"},
        {R"({"Items":[{"Numbers":[1,2]},{"Numbers":[1,2,3,4,5,6,7]}]})", "Values.Items[1].Numbers"},
        {R"({"Items":[{"Numbers":[1,2],"Caption":3}]})", "Values.Items[0].Caption"},
        {R"({"Items":[{"Numbers":[1,2],"Color":"red"}]})", "Values.Items[0].Color"},
        {R"({"Items":[{"Numbers":[1,2],"Color":4294967296}]})", "Values.Items[0].Color"},
        {R"({"Items":[{"Numbers":[1,2],"Tag":1.5}]})", "Values.Items[0].Tag"},
        {R"({"Items":[{"Numbers":[1,2],"Visible":"no"}]})", "Values.Items[0].Visible"},
        {R"({"Items":[{"Numbers":[1,2],"Selected":1}]})", "Values.Items[0].Selected"},
        {R"({"Items":[{"Numbers":[1,2],"Size":3}]})", "Values.Items[0].Size"},
        {R"({"Limit":"many","Items":[{"Numbers":[1,2]}]})", "Values.Limit"},
        {R"({"Elements":[]})", "Values.Elements"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Values);
        auto chart = NewLineChart();
        chart->Values()->Add(1, 2, QStringLiteral("kept"));
        const QJsonObject before = SaveToJsonObject(*chart);
        QJsonObject document = before;
        document.insert(QStringLiteral("Values"), QJsonDocument::fromJson(c.Values).object());
        try {
            LoadFromJsonObject(*chart, document);
            ADD_FAILURE() << "loaded";
        } catch (const EReadError &e) {
            EXPECT_EQ(e.Path(), QString::fromLatin1(c.Path)) << e.Message().toStdString();
        }
        EXPECT_EQ(SaveToJsonObject(*chart), before);
    }
}

TEST(ValuesStreaming, PreviewValuesAreNotWritten)
{
    auto chart = NewLineChart();
    chart->SetPreview(true);
    ASSERT_GT(chart->Values()->Count(), 0);
    EXPECT_FALSE(SaveToJsonObject(*chart).contains(QStringLiteral("Values")));
}

TEST(ValuesStreaming, LoadingAChartReplacesItsValues)
{
    auto source = NewLineChart();
    source->Values()->Add(1, 2, QStringLiteral("new"));
    auto target = NewLineChart();
    target->Values()->Add(7, 8);
    target->Values()->Add(9, 10);
    LoadFromJsonObject(*target, SaveToJsonObject(*source));
    ExpectSameValues(*source->Values(), *target->Values());
    EXPECT_TRUE(target->Values()->HasCaptions());
}

TEST(ValuesStreaming, ACollectionOfNoChartIsToldWhenItHasBeenLoaded)
{
    RegisterChartClasses();
    RegisterClass<TCountingValues>();
    TCountingValues source;
    source.Add(1, 2, QStringLiteral("a"));
    TCountingValues target;
    LoadFromJsonObject(target, SaveToJsonObject(source));
    EXPECT_EQ(target.LoadedCount, 1);
    ExpectSameValues(source, target);

    TCountingValues refused;
    EXPECT_THROW(LoadFromJson(refused, R"({"Items":[{"Numbers":["x"]}]})"), EReadError);
    EXPECT_EQ(refused.LoadedCount, 0);
    EXPECT_EQ(refused.Count(), 0);
}

#include "ValuesStreamingTest.moc"
