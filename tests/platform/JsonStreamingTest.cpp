#include "EReadError.h"
#include "Exception.h"
#include "JsonStreaming.h"
#include "TCollection.h"
#include "TColor.h"
#include "TComponent.h"
#include "TPersistentClass.h"
#include "TSet.h"
#include "TStringList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>

using lx::TColor;

namespace {

class TGradient : public lx::TPersistent
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TGradient(const lx::TConstruction &Construction = {}) : TPersistent(Construction) { }
    enum TDirection { gdUp, gdDown, gdLeft, gdRight };
    Q_ENUM(TDirection)

private:
    Q_PROPERTY(TDirection Direction READ Direction WRITE SetDirection)
    Q_PROPERTY(TColor StartColor READ StartColor WRITE SetStartColor)

public:
    TDirection Direction() const { return FDirection; }
    void SetDirection(TDirection Value) { FDirection = Value; }
    TColor StartColor() const { return FStartColor; }
    void SetStartColor(TColor Value) { FStartColor = Value; }

    void Assign(const lx::TPersistent *Source) override
    {
        if (auto gradient = dynamic_cast<const TGradient *>(Source)) {
            FDirection = gradient->FDirection;
            FStartColor = gradient->FStartColor;
            return;
        }
        TPersistent::Assign(Source);
    }

private:
    TDirection FDirection = gdUp;
    TColor FStartColor {0x00FFFFFF};
};

class TLayer : public lx::TCollectionItem
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TGradient *Gradient READ Gradient WRITE SetGradient)
public:
    explicit TLayer(const lx::TConstruction &Construction = {}) : TCollectionItem(Construction) { }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    TGradient *Gradient() const { return FGradient.get(); }
    void SetGradient(TGradient *Value) { FGradient->Assign(Value); }

private:
    bool FVisible = true;
    std::unique_ptr<TGradient> FGradient = std::make_unique<TGradient>();
};

class TImageLayer : public TLayer
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
public:
    explicit TImageLayer(const lx::TConstruction &Construction = {}) : TLayer(Construction) { }
    QString FileName() const { return FFileName; }
    void SetFileName(const QString &Value) { FFileName = Value; }

private:
    QString FFileName;
};

class TLayers : public lx::TCollection
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TLayers(const lx::TConstruction &Construction = {})
        : TCollection(lx::TPersistentClass::Of<TLayer>(), nullptr, Construction)
    {
    }
    TLayer *Layer(int Index) const { return static_cast<TLayer *>(Items(Index)); }
};

// A Qt-based component streams through the same functions.
class TQtSample : public QObject, public lx::TComponent
{
    Q_OBJECT
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    Q_PROPERTY(TGradient *Gradient READ Gradient)
public:
    explicit TQtSample(lx::TComponent *AOwner = nullptr, const lx::TConstruction &Construction = {})
        : TComponent(AOwner, Construction)
    {
    }
    int Size() const { return FSize; }
    void SetSize(int Value) { FSize = Value; }
    TGradient *Gradient() const { return FGradient.get(); }

private:
    int FSize = 10;
    std::unique_ptr<TGradient> FGradient = std::make_unique<TGradient>();
};

class TSample : public lx::TComponent
{
    Q_GADGET
    LX_PERSISTENT
public:
    enum TStyleOption { soBold, soItalic, soUnderline };
    Q_ENUM(TStyleOption)
    using TStyleOptions = lx::TSet<TStyleOption>;
    enum TAlignmentFlag { alLeft = 0x1, alRight = 0x2, alTop = 0x4 };
    Q_DECLARE_FLAGS(TAlignment, TAlignmentFlag)
    Q_FLAG(TAlignment)

private:
    Q_PROPERTY(int Count READ Count WRITE SetCount)
    Q_PROPERTY(double Ratio READ Ratio WRITE SetRatio)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(TStyleOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TGradient *Gradient READ Gradient WRITE SetGradient)
    Q_PROPERTY(TLayers *Layers READ Layers)
    Q_PROPERTY(int Transient READ Transient WRITE SetTransient STORED false)
    Q_PROPERTY(lx::TStringList *Lines READ Lines)
    Q_PROPERTY(TQtSample *Inner READ Inner)
    Q_PROPERTY(TQtSample *Partner READ Partner WRITE SetPartner)

public:
    explicit TSample(lx::TComponent *AOwner = nullptr, const lx::TConstruction &Construction = {})
        : TComponent(AOwner, Construction), FInner(lx::Create<TQtSample>(this))
    {
        FInner->SetSubComponent(true);
    }

    int Count() const { return FCount; }
    void SetCount(int Value)
    {
        if (Value < 0)
            throw lx::EInvalidOperation(QStringLiteral("Count must not be negative"));
        FCount = Value;
        SawLoading = SawLoading || ComponentState().testFlag(lx::csLoading);
    }
    double Ratio() const { return FRatio; }
    void SetRatio(double Value) { FRatio = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value) { FCaption = Value; }
    QString Hint() const { return FHint; }
    void SetHint(const QString &Value) { FHint = Value; }
    // Hint is written exactly when the count is large, whatever its value.
    Q_INVOKABLE bool HintIsStored() const { return FCount > 10; }
    TStyleOptions Options() const { return FOptions; }
    void SetOptions(TStyleOptions Value) { FOptions = Value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { FAlignment = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    TGradient *Gradient() const { return FGradient.get(); }
    void SetGradient(TGradient *Value) { FGradient->Assign(Value); }
    TLayers *Layers() const { return FLayers.get(); }
    int Transient() const { return FTransient; }
    void SetTransient(int Value) { FTransient = Value; }
    lx::TStringList *Lines() const { return FLines.get(); }
    TQtSample *Inner() const { return FInner; }
    TQtSample *Partner() const { return FPartner; }
    void SetPartner(TQtSample *Value) { FPartner = Value; }

    void Loaded() override
    {
        LoadingInLoaded = ComponentState().testFlag(lx::csLoading);
        TComponent::Loaded();
        ++LoadedCount;
    }

    bool SawLoading = false;
    bool LoadingInLoaded = false;
    int LoadedCount = 0;

private:
    int FCount = 3;
    double FRatio = 0.5;
    bool FEnabled = true;
    QString FCaption = QStringLiteral("Chart");
    QString FHint;
    TStyleOptions FOptions{soBold};
    TAlignment FAlignment = alLeft;
    TColor FColor {0x00FF0000};
    std::unique_ptr<TGradient> FGradient = std::make_unique<TGradient>();
    std::unique_ptr<TLayers> FLayers = std::make_unique<TLayers>();
    int FTransient = 0;
    std::unique_ptr<lx::TStringList> FLines = std::make_unique<lx::TStringList>();
    TQtSample *FInner;
    TQtSample *FPartner = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSample::TAlignment)

class TUnregistered : public lx::TPersistent
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(int Value READ Value WRITE SetValue)
public:
    explicit TUnregistered(const lx::TConstruction &Construction = {}) : TPersistent(Construction) { }
    int Value() const { return FValue; }
    void SetValue(int Value) { FValue = Value; }

private:
    int FValue = 1;
};

class JsonStreamingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        lx::RegisterSetType<TSample::TStyleOptions>();
        lx::RegisterClass<TSample>();
        lx::RegisterClass<TQtSample>();
        lx::RegisterClass<TLayer>();
        lx::RegisterClass<TImageLayer>();
        lx::RegisterClass<TGradient>();
    }

    // A sample with a change in every kind of property.
    static void Fill(TSample &Sample)
    {
        Sample.SetName(QStringLiteral("Sample1"));
        Sample.SetCount(7);
        Sample.SetRatio(0.25);
        Sample.SetEnabled(false);
        Sample.SetCaption(QStringLiteral("Sales"));
        Sample.SetOptions({TSample::soItalic, TSample::soUnderline});
        Sample.SetAlignment(TSample::alRight | TSample::alTop);
        Sample.SetColor(lx::TColorFromBits(0xFF00000A));
        Sample.Gradient()->SetDirection(TGradient::gdLeft);
        Sample.Layers()->Add();
        auto image = static_cast<TImageLayer *>(
            Sample.Layers()->AddItemOfClass(lx::TPersistentClass::Of<TImageLayer>()));
        image->SetFileName(QStringLiteral("sky.png"));
        image->Gradient()->SetStartColor(TColor(0x000000FF));
        Sample.Layers()->Layer(0)->SetVisible(false);
        Sample.Lines()->SetText(QStringLiteral("North\nSouth"));
        Sample.Inner()->SetSize(20);
    }

    static QJsonObject Parse(const char *Json)
    {
        return QJsonDocument::fromJson(QByteArray(Json)).object();
    }
};

} // namespace

TEST_F(JsonStreamingTest, APristineObjectWritesNothing)
{
    TSample sample;
    EXPECT_EQ(lx::SaveToJsonObject(sample), QJsonObject());
}

TEST_F(JsonStreamingTest, WritesOnlyWhatDiffersFromThePristineInstance)
{
    TSample sample;
    Fill(sample);
    const QJsonObject expected = Parse(R"({
        "Name": "Sample1", "Count": 7, "Ratio": 0.25, "Enabled": false, "Caption": "Sales",
        "Options": ["soItalic", "soUnderline"], "Alignment": ["alRight", "alTop"],
        "Color": -16777206,
        "Gradient": {"Direction": "gdLeft"},
        "Layers": [{"Visible": false},
                   {"Class": "TImageLayer", "FileName": "sky.png",
                    "Gradient": {"StartColor": 255}}],
        "Lines": ["North", "South"],
        "Inner": {"Size": 20}
    })");
    EXPECT_EQ(lx::SaveToJsonObject(sample), expected)
        << lx::SaveToJson(sample).toStdString();
}

TEST_F(JsonStreamingTest, AStoredTestDecidesInsteadOfTheDefault)
{
    TSample sample;
    sample.SetHint(QStringLiteral("unsaved"));
    EXPECT_FALSE(lx::SaveToJsonObject(sample).contains(QStringLiteral("Hint")));
    sample.SetHint(QString());
    sample.SetCount(11);
    EXPECT_EQ(lx::SaveToJsonObject(sample).value(QStringLiteral("Hint")), QJsonValue(QString()));
}

TEST_F(JsonStreamingTest, NonStoredPropertiesAreNeitherWrittenNorRead)
{
    TSample sample;
    sample.SetTransient(5);
    EXPECT_FALSE(lx::SaveToJsonObject(sample).contains(QStringLiteral("Transient")));
    EXPECT_THROW(lx::LoadFromJson(sample, R"({"Transient": 1})"), lx::EReadError);
    EXPECT_EQ(sample.Transient(), 5);
}

TEST_F(JsonStreamingTest, LoadingGivesBackWhatWasSaved)
{
    TSample source;
    Fill(source);
    const QByteArray json = lx::SaveToJson(source);
    TSample loaded;
    lx::LoadFromJson(loaded, json);
    EXPECT_EQ(loaded.Name(), QStringLiteral("Sample1"));
    EXPECT_EQ(loaded.Count(), 7);
    EXPECT_EQ(loaded.Ratio(), 0.25);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.Options(), (TSample::TStyleOptions{TSample::soItalic, TSample::soUnderline}));
    EXPECT_EQ(loaded.Alignment(), TSample::alRight | TSample::alTop);
    EXPECT_EQ(loaded.Color(), lx::TColorFromBits(0xFF00000A));
    EXPECT_EQ(loaded.Gradient()->Direction(), TGradient::gdLeft);
    ASSERT_EQ(loaded.Layers()->Count(), 2);
    EXPECT_FALSE(loaded.Layers()->Layer(0)->Visible());
    auto image = dynamic_cast<TImageLayer *>(loaded.Layers()->Layer(1));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->FileName(), QStringLiteral("sky.png"));
    EXPECT_EQ(image->Gradient()->StartColor(), TColor(0x000000FF));
    EXPECT_EQ(loaded.Lines()->ToStringList(), (QStringList{"North", "South"}));
    EXPECT_EQ(loaded.Inner()->Size(), 20);
    EXPECT_EQ(lx::SaveToJson(loaded), json);
}

TEST_F(JsonStreamingTest, PropertiesLeftOutOfTheDocumentTakeTheirDefaults)
{
    TSample sample;
    Fill(sample);
    lx::LoadFromJson(sample, R"({"Caption": "Only"})");
    EXPECT_EQ(sample.Caption(), QStringLiteral("Only"));
    EXPECT_EQ(sample.Count(), 3);
    EXPECT_EQ(sample.Gradient()->Direction(), TGradient::gdUp);
    EXPECT_EQ(sample.Layers()->Count(), 0);
    EXPECT_EQ(sample.Name(), QStringLiteral("Sample1")); // a name is kept unless the document has one
}

TEST_F(JsonStreamingTest, ComponentsAreLoadingDuringTheLoadAndReceiveLoaded)
{
    TSample sample;
    lx::LoadFromJson(sample, R"({"Count": 4})");
    EXPECT_TRUE(sample.SawLoading);
    EXPECT_TRUE(sample.LoadingInLoaded);
    EXPECT_EQ(sample.LoadedCount, 1);
    EXPECT_FALSE(sample.ComponentState().testFlag(lx::csLoading));
}

// Keys are told apart from strings that look like them, and the same key in different
// objects is no repetition.
TEST_F(JsonStreamingTest, KeysOfDifferentObjectsAndTextsThatLookLikeKeysAreNoRepetition)
{
    TSample sample;
    EXPECT_NO_THROW(lx::LoadFromJson(sample, QByteArray(R"({"Caption": "\"Count\": 1, \"Caption\"", "Count": 2,
        "Layers": [{"Gradient": {}}, {"Gradient": {}}], "Inner": {"Size": 3}})")));
    EXPECT_EQ(sample.Caption(), QStringLiteral("\"Count\": 1, \"Caption\""));
    EXPECT_EQ(sample.Count(), 2);
}

TEST_F(JsonStreamingTest, RefusesBadDocumentsNamingThePlaceAndLeavesTheObjectAsItWas)
{
    struct TCase
    {
        const char *Json;
        QString Path;
        QString Message;
    };
    const TCase cases[] = {
        {R"({"Count": 4,)", QString(), QStringLiteral("invalid JSON at line 1, column")},
        {"{\n  \"Count\": 4,\n  \"Count\": 5\n}", QStringLiteral("Count"),
         QStringLiteral("Count: the key is given twice (line 3, column 3)")},
        {R"({"Caption": "a", "Inner": {"Size": 1, "Size": 2}})", QStringLiteral("Inner.Size"),
         QStringLiteral("the key is given twice")},
        {R"({"Layers": [{}, {"Gradient": {}, "Gradient": {}}]})", QStringLiteral("Layers[1].Gradient"),
         QStringLiteral("the key is given twice")},
        {"null", QString(), QStringLiteral("the document is null; a JSON object was expected")},
        {R"([1, 2])", QString(), QStringLiteral("the document is not a JSON object")},
        {R"({"Bogus": 1})", QStringLiteral("Bogus"), QStringLiteral("Bogus: unknown property of TSample")},
        {R"({"Count": "4"})", QStringLiteral("Count"), QStringLiteral("Count: an integer was expected, found a string")},
        {R"({"Count": 1.5})", QStringLiteral("Count"), QStringLiteral("an integer was expected")},
        {R"({"Count": 3000000000})", QStringLiteral("Count"), QStringLiteral("out of range")},
        {R"({"Count": -1})", QStringLiteral("Count"), QStringLiteral("Count: Count must not be negative")},
        {R"({"Color": 4294967296})", QStringLiteral("Color"), QStringLiteral("out of range")},
        {R"({"Enabled": 1})", QStringLiteral("Enabled"), QStringLiteral("a boolean was expected")},
        {R"({"Caption": 5})", QStringLiteral("Caption"), QStringLiteral("a string was expected")},
        {R"({"Ratio": "half"})", QStringLiteral("Ratio"), QStringLiteral("a number was expected")},
        {R"({"Options": ["soBold", "soStrike"]})", QStringLiteral("Options"), QStringLiteral("unknown member \"soStrike\"")},
        {R"({"Options": "soBold"})", QStringLiteral("Options"), QStringLiteral("an array of names was expected")},
        {R"({"Alignment": ["alMiddle"]})", QStringLiteral("Alignment"), QStringLiteral("unknown member \"alMiddle\"")},
        {R"({"Gradient": 5})", QStringLiteral("Gradient"), QStringLiteral("an object was expected")},
        {R"({"Gradient": {"Direction": 2}})", QStringLiteral("Gradient.Direction"), QStringLiteral("a name of TDirection was expected")},
        {R"({"Layers": {}})", QStringLiteral("Layers"), QStringLiteral("an array was expected")},
        {R"({"Layers": [{}, 3]})", QStringLiteral("Layers[1]"), QStringLiteral("an object was expected")},
        {R"({"Layers": [{}, {}, {"Gradient": {"Direction": "gdUpward"}}]})",
         QStringLiteral("Layers[2].Gradient.Direction"),
         QStringLiteral("Layers[2].Gradient.Direction: unknown value \"gdUpward\" of TDirection")},
        {R"({"Layers": [{"Class": "TNoSuchLayer"}]})", QStringLiteral("Layers[0].Class"), QStringLiteral("Class TNoSuchLayer not found")},
        {R"({"Layers": [{"Class": "TGradient"}]})", QStringLiteral("Layers[0].Class"), QStringLiteral("is not an item class")},
        {R"({"Layers": [{"FileName": "x.png"}]})", QStringLiteral("Layers[0].FileName"), QStringLiteral("unknown property of TLayer")},
        {R"({"Class": "TGradient"})", QStringLiteral("Class"), QStringLiteral("TSample was expected, found TGradient")},
        {R"({"Lines": "North"})", QStringLiteral("Lines"), QStringLiteral("an array of strings was expected")},
        {R"({"Inner": {"Size": true}})", QStringLiteral("Inner.Size"), QStringLiteral("an integer was expected")},
        {R"({"Partner": {}})", QStringLiteral("Partner"), QStringLiteral("no object to load into")},
        {R"({"Name": "1st"})", QStringLiteral("Name"), QStringLiteral("not a valid component name")},
    };
    for (const TCase &c : cases) {
        TSample sample;
        Fill(sample);
        const QByteArray before = lx::SaveToJson(sample);
        try {
            lx::LoadFromJson(sample, QByteArray(c.Json));
            ADD_FAILURE() << c.Json << ": no exception";
        } catch (const lx::EReadError &e) {
            EXPECT_EQ(e.Path(), c.Path) << c.Json;
            EXPECT_TRUE(e.Message().contains(c.Message)) << c.Json << " -> " << e.Message().toStdString();
        }
        EXPECT_EQ(lx::SaveToJson(sample), before) << c.Json;
        EXPECT_EQ(sample.LoadedCount, 0) << c.Json;
        EXPECT_FALSE(sample.ComponentState().testFlag(lx::csLoading)) << c.Json;
    }
}

TEST_F(JsonStreamingTest, ReferencesToOtherComponentsAreNotStreamed)
{
    TQtSample other;
    other.SetName(QStringLiteral("Other"));
    other.SetSize(99);
    TSample sample;
    sample.SetPartner(&other);
    EXPECT_EQ(lx::SaveToJsonObject(sample), QJsonObject());
}

TEST_F(JsonStreamingTest, ANameTakenBySiblingIsRefusedBeforeAnythingChanges)
{
    lx::TComponent owner;
    auto *first = lx::Create<TSample>(&owner);
    first->SetName(QStringLiteral("First"));
    auto *second = lx::Create<TSample>(&owner);
    second->SetName(QStringLiteral("Second"));
    try {
        lx::LoadFromJson(*second, R"({"Name": "First", "Count": 9})");
        FAIL() << "no exception";
    } catch (const lx::EReadError &e) {
        EXPECT_EQ(e.Path(), QStringLiteral("Name"));
    }
    EXPECT_EQ(second->Count(), 3);
    EXPECT_EQ(second->Name(), QStringLiteral("Second"));
}

TEST_F(JsonStreamingTest, QtBasedComponentsStreamByTheirOwnPropertiesAndName)
{
    TQtSample source;
    source.SetName(QStringLiteral("Widget1"));
    source.SetSize(12);
    source.Gradient()->SetDirection(TGradient::gdRight);
    const QJsonObject saved = lx::SaveToJsonObject(source);
    EXPECT_EQ(saved, Parse(R"({"Name": "Widget1", "Size": 12, "Gradient": {"Direction": "gdRight"}})"));
    TQtSample loaded;
    lx::LoadFromJsonObject(loaded, saved);
    EXPECT_EQ(loaded.Size(), 12);
    EXPECT_EQ(loaded.objectName(), QStringLiteral("Widget1"));
    EXPECT_EQ(loaded.Gradient()->Direction(), TGradient::gdRight);
    EXPECT_THROW(lx::LoadFromJson(loaded, R"({"objectName": "x"})"), lx::EReadError);
}

TEST_F(JsonStreamingTest, UnregisteredClassesSaveInFullAndCannotLoad)
{
    TUnregistered object;
    EXPECT_EQ(lx::SaveToJsonObject(object), Parse(R"({"Value": 1})"));
    try {
        lx::LoadFromJson(object, R"({"Value": 2})");
        FAIL() << "no exception";
    } catch (const lx::EReadError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Class TUnregistered is not registered"));
    }
    EXPECT_EQ(object.Value(), 1);
}

#include "JsonStreamingTest.moc"
