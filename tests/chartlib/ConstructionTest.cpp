/*
 * Google Test cases that build charts, panel parts and the panel itself by each construction route
 * in a table, then use the fresh object straight away. For charts and parts, a kind's Run closure
 * calls MakeAndUse, which constructs the object and passes it to a callback while it is alive. The
 * callbacks set a known colour or text, draw into a QImage and count pixels, so no window is
 * needed for the check. Class registration has to come first, because the registry and Clone
 * routes look classes up by name. The last two tests check who frees whom, and that a subclass's
 * set-up overrides run exactly once.
 */
#include "LxChartClasses.h"
#include "LxChartPanel.h"
#include "LxCharts.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TFont.h"
#include "TLxAxisGrid.h"
#include "TPen.h"
#include "TPersistentClass.h"
#include "TStrings.h"

#include "AxisFakeOwner.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <vector>

using namespace lx;

// Every component and every part with a set-up step, made each public way and used at once:
// an object whose set-up did not run crashes or draws nothing here.

namespace {

// The values index WayNames, so both must keep the same order; a new way also needs an entry in
// AllWays, or the loops never try it.
enum TWay { wNew, wNewWithoutOwner, wStack, wCreate, wCreateUnique, wRegistry, wClone };
const char *const WayNames[] = {"new T(owner)", "new T(nullptr)", "on the stack", "Create<T>",
                                "CreateUnique<T>", "class registry", "Clone"};
constexpr TWay AllWays[] = {wNew, wNewWithoutOwner, wStack, wCreate, wCreateUnique, wRegistry, wClone};

// Has the same channel values as clFuchsia, the colour the callbacks set, so the counts look for
// what was asked to be drawn.
const QColor Magenta(255, 0, 255);

// The pixels within a small distance of Colour (smoothed edges of lines and text count).
int CountPixels(const QImage &Image, const QColor &Colour)
{
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QColor pixel = Image.pixelColor(x, y);
            // The sum is compared before it is added, so each pixel contributes 1 or 0. On
            // magenta, (255, 60, 255) differs by 60 and counts; an even blend with white, (255,
            // 128, 255), differs by 128 and does not. Alpha is ignored.
            count += std::abs(pixel.red() - Colour.red()) + std::abs(pixel.green() - Colour.green())
                         + std::abs(pixel.blue() - Colour.blue())
                     < 96;
        }
    return count;
}

int CountNonWhite(const QImage &Image)
{
    // Pale pixels count as white too: (230, 230, 230) is only 75 away, so a part must draw
    // something clearly darker or more coloured to be seen here.
    return Image.width() * Image.height() - CountPixels(Image, Qt::white);
}

QImage DrawPanel(TLxCustomChartPanel &Panel)
{
    QImage image(Panel.width(), Panel.height(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without the fill the counts would depend on leftover
    // memory.
    image.fill(Qt::white);
    TCanvas canvas(&image);
    Panel.Draw(&canvas, Panel.ClientRect());
    return image;
}

// Makes a T the given way with Owner (the constructor's one argument, or none) and hands it to
// Use while it lives; new T(nullptr) passes a null owner. Clone copies a T made with Create. A way
// the class does not offer (the registry or Clone for an unregistered class) is reported false.
template<class T, class... TOwner>
bool MakeAndUse(TWay Way, const std::function<void(T &)> &Use, TOwner *...Owner)
{
    switch (Way) {
    case wNew: {
        // The unique_ptr deletes the object when the case ends, while the owner passed in is still
        // alive; the owner therefore has to accept losing a component early.
        std::unique_ptr<T> made(new T(Owner...));
        Use(*made);
        return true;
    }
    case wNewWithoutOwner: {
        std::unique_ptr<T> made;
        // A class tested without an owner argument need not have a constructor taking nullptr, and
        // if constexpr keeps that call from being compiled. For such a class this way does the
        // same as wNew.
        if constexpr (sizeof...(TOwner) == 0)
            made.reset(new T());
        else
            made.reset(new T(nullptr));
        Use(*made);
        return true;
    }
    case wStack: {
        T made(Owner...);
        Use(made);
        return true;
    }
    case wCreate: {
        std::unique_ptr<T> made(Create<T>(Owner...));
        Use(*made);
        return true;
    }
    case wCreateUnique:
        // The temporary returned by CreateUnique lives until the end of the full statement, so the
        // object outlasts the call to Use.
        Use(*CreateUnique<T>(Owner...));
        return true;
    case wRegistry:
    case wClone: {
        // Qt's className includes the namespace, while the lookup uses the bare name:
        // "lx::TLxChart" becomes "TLxChart". A name without "::" stays as it is.
        const QString name = QString::fromLatin1(T::staticMetaObject.className()).section(QLatin1String("::"), -1);
        const TPersistentClass *reference = FindPersistentClass(name);
        // Tested for both ways, so an unregistered class is reported as not offered before any
        // Clone is attempted.
        if (!reference)
            return false;
        TComponent *componentOwner = nullptr;
        // The registry's Create takes a TComponent owner. A single owner that converts to one is
        // passed on; with no owner, or one of another type such as the axis's interface, the
        // pointer stays null.
        if constexpr (sizeof...(TOwner) == 1 && (std::is_convertible_v<TOwner *, TComponent *> && ...))
            componentOwner = (Owner, ...);
        std::unique_ptr<TPersistent> made;
        if (Way == wRegistry) {
            made.reset(reference->Create(componentOwner));
        } else {
            // The original is destroyed at the end of this block, before Use runs, so a copy that
            // still leaned on its source's pen or values would be caught.
            std::unique_ptr<T> original(Create<T>(Owner...));
            made.reset(original->Clone());
        }
        // The registry and Clone results are held as TPersistent. If the object is of another
        // class the cast gives null, which fails the test, yet the way still counts as offered.
        T *typed = dynamic_cast<T *>(made.get());
        EXPECT_NE(typed, nullptr);
        if (typed)
            Use(*typed);
        return true;
    }
    }
    return false;
}

// Charts --------------------------------------------------------------------------------

// Adds values, draws the panel and finds the chart's colour when the chart kind draws.
void UseChart(TLxCustomChart &Chart, TLxChartPanel &Panel, bool Draws)
{
    // A chart made with the panel as owner may already be on it; those made without an owner, for
    // example by new T(nullptr), still have to be attached.
    if (!Chart.Parent())
        Chart.SetParent(&Panel);
    // Colouring by point would compete with the single fuchsia colour that the pixel count looks
    // for.
    Chart.SetOptions(Chart.Options() - coColorEachPoint);
    Chart.SetColor(clFuchsia);
    Chart.Pen()->SetColor(clFuchsia);
    // Sized from the chart's own dimension count, so the same loop feeds chart kinds whose points
    // hold different numbers of values.
    std::vector<double> numbers(size_t(Chart.Values()->DimensionCount()));
    for (int i = 0; i < 5; ++i) {
        // The first dimension gets the index and the others i * (i % 3), so the points run (0,0),
        // (1,1), (2,4), (3,0), (4,4): a zigzag rather than a flat line.
        for (size_t d = 0; d < numbers.size(); ++d)
            numbers[d] = d == 0 ? i : i * (i % 3);
        Chart.Values()->Add(std::span<const double>(numbers), QString(), clFuchsia);
    }
    EXPECT_EQ(Chart.Values()->Count(), 5);
    ASSERT_NE(Chart.Pen(), nullptr);
    ASSERT_NE(Chart.Brush(), nullptr);
    ASSERT_NE(Chart.Font(), nullptr);
    // Index 0 holds because the test makes a new panel for each way, so no earlier chart is on it.
    EXPECT_EQ(Panel.Charts()->IndexOf(&Chart), 0);
    const QImage picture = DrawPanel(Panel);
    // Pictures are saved only when the variable names a folder. The file name holds just the class
    // name, so each way overwrites the picture of the way before.
    if (!qEnvironmentVariableIsEmpty("LX_CONSTRUCTION_PICTURES")) {
        const QString folder = qEnvironmentVariable("LX_CONSTRUCTION_PICTURES");
        picture.save(folder + QLatin1Char('/') + Chart.ClassName() + QLatin1String(".png"));
    }
    if (Draws)
        EXPECT_GT(CountPixels(picture, Magenta), 20);
    // Takes the chart off while it is still alive; the test then expects the panel's chart list to
    // be empty.
    Chart.SetParent(nullptr);
}

// Hides the chart type behind std::function, so kinds of different classes fit in one array. Run
// returns whether the class offers the way.
struct TChartKind
{
    const char *Name;
    bool Draws;
    std::function<bool(TWay, TLxChartPanel &Panel, bool Draws)> Run;
};

template<class T>
TChartKind ChartKind(const char *Name, bool Draws)
{
    return {Name, Draws, [](TWay Way, TLxChartPanel &Panel, bool Draws) {
                // Widened to TComponent * so that the owner pack is one TComponent pointer, which
                // every way can use, the registry's included.
                TComponent *owner = &Panel;
                return MakeAndUse<T>(Way, [&](T &Chart) { UseChart(Chart, Panel, Draws); }, owner);
            }};
}

} // namespace

TEST(ConstructionOfEveryKind, ChartsAreCompleteEveryWay)
{
    RegisterChartClasses();
    const TChartKind kinds[] = {
        ChartKind<TLxCustomChart>("TLxCustomChart", false),
        ChartKind<TLxChart>("TLxChart", false),
        ChartKind<TLxCustomLineChart>("TLxCustomLineChart", true),
        ChartKind<TLxLineChart>("TLxLineChart", true),
        ChartKind<TLxAreaChart>("TLxAreaChart", true),
    };
    for (const TChartKind &kind : kinds)
        for (TWay way : AllWays) {
            SCOPED_TRACE(std::string(kind.Name) + " made " + WayNames[way]);
            auto panel = std::make_unique<TLxChartPanel>();
            const bool offered = kind.Run(way, *panel, kind.Draws);
            // Only TLxCustomChart may lack a way, and only the registry or Clone; any other
            // refusal fails. Wrapping the name in std::string compares the text, not the pointers.
            EXPECT_TRUE(offered || (way == wRegistry && kind.Name == std::string("TLxCustomChart")) ||
                        (way == wClone && kind.Name == std::string("TLxCustomChart")));
            EXPECT_EQ(panel->Charts()->Count(), 0);
        }
}

// Parts of the panel -------------------------------------------------------------------

namespace {

// Draws Part on white and returns the picture.
QImage DrawPart(TLxChartGraphic &Part)
{
    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    Part.Draw(&canvas, TRect(0, 0, 200, 120));
    return image;
}

// Like TChartKind, but a part draws on its own, so Run needs no panel.
struct TPartKind
{
    const char *Name;
    std::function<bool(TWay)> Run;
};

template<class T, class... TOwner>
TPartKind PartKind(const char *Name, std::function<void(T &)> Use, TOwner *...Owner)
{
    // Captures Use and the owner pointers by value. The objects pointed to are not copied and must
    // outlive the kind.
    return {Name, [=](TWay Way) { return MakeAndUse<T>(Way, Use, Owner...); }};
}

} // namespace

TEST(ConstructionOfEveryKind, PanelPartsAreCompleteEveryWay)
{
    RegisterChartClasses();
    // Declared before kinds because the axis entry keeps a pointer to it for as long as the
    // closures exist.
    test::AxisFakeOwner axisOwner;
    const TPartKind kinds[] = {
        PartKind<TLxChartLayer>("TLxChartLayer",
                                [](TLxChartLayer &Layer) {
                                    Layer.Brush()->SetColor(clFuchsia);
                                    EXPECT_GT(CountPixels(DrawPart(Layer), Magenta), 1000);
                                }),
        PartKind<TLxChartGradient>("TLxChartGradient",
                                   [](TLxChartGradient &Gradient) {
                                       Gradient.SetStartColor(clFuchsia);
                                       // Only the start colour is set, so most of the area may be
                                       // some other shade; anything that is not white counts.
                                       EXPECT_GT(CountNonWhite(DrawPart(Gradient)), 1000);
                                   }),
        PartKind<TLxChartShadow>("TLxChartShadow",
                                 [](TLxChartShadow &Shadow) {
                                     Shadow.SetSize(4);
                                     EXPECT_GT(CountNonWhite(DrawPart(Shadow)), 100);
                                 }),
        PartKind<TLxChartHeader>("TLxChartHeader",
                                 [](TLxChartHeader &Header) {
                                     Header.SetText(QStringLiteral("Header text"));
                                     Header.Font()->SetColor(clFuchsia);
                                     EXPECT_GT(CountPixels(DrawPart(Header), Magenta), 10);
                                 }),
        PartKind<TLxChartLabel>("TLxChartLabel",
                                [](TLxChartLabel &Label) {
                                    Label.SetText(QStringLiteral("Label text"));
                                    Label.Font()->SetColor(clFuchsia);
                                    EXPECT_GT(CountPixels(DrawPart(Label), Magenta), 10);
                                }),
        PartKind<TLxChartLegend>("TLxChartLegend",
                                 [](TLxChartLegend &Legend) {
                                     Legend.SetFixed(true);
                                     Legend.Lines()->SetText(QStringLiteral("first\nsecond"));
                                     Legend.Font()->SetColor(clFuchsia);
                                     EXPECT_GT(CountPixels(DrawPart(Legend), Magenta), 10);
                                 }),
        PartKind<TLxChartAxis>("TLxChartAxis",
                               [](TLxChartAxis &Axis) {
                                   Axis.SetMinimum(0);
                                   Axis.SetMaximum(10);
                                   Axis.Title()->SetText(QStringLiteral("Axis"));
                                   EXPECT_GT(CountNonWhite(DrawPart(Axis)), 50);
                               },
                               static_cast<ILxChartAxisOwner *>(&axisOwner)),
        PartKind<TLxAxisGrid>("TLxAxisGrid",
                              [](TLxAxisGrid &Grid) {
                                  ASSERT_NE(Grid.GridPen(), nullptr);
                                  Grid.GridPen()->SetColor(clFuchsia);
                                  // The picture is not examined: this entry asks for a grid pen
                                  // and for a drawing that runs to its end.
                                  DrawPart(Grid);
                              }),
    };
    for (const TPartKind &kind : kinds)
        for (TWay way : AllWays) {
            SCOPED_TRACE(std::string(kind.Name) + " made " + WayNames[way]);
            const bool offered = kind.Run(way);
            // The axis and the grid are the two parts allowed to lack the registry and Clone; all
            // other parts must offer all seven ways.
            const bool registered = std::string(kind.Name) != "TLxChartAxis" && std::string(kind.Name) != "TLxAxisGrid";
            EXPECT_TRUE(offered || (!registered && (way == wRegistry || way == wClone)));
        }
}

// The panel ------------------------------------------------------------------------------

namespace {

// Puts a line chart made with new on the panel and finds it drawn.
void UsePanel(TLxChartPanel &Panel)
{
    // No SetParent follows: the constructor alone must put the chart on the panel, which the count
    // of 1 below confirms. The panel frees it.
    auto *chart = new TLxLineChart(&Panel);
    chart->SetOptions(chart->Options() - coColorEachPoint);
    chart->SetColor(clFuchsia);
    for (int i = 0; i < 5; ++i)
        chart->Values()->Add(i, i * (i % 3));
    EXPECT_EQ(Panel.Charts()->Count(), 1);
    EXPECT_NE(Panel.Legend(), nullptr);
    EXPECT_GT(CountPixels(DrawPanel(Panel), Magenta), 20);
}

// The panel has its own table because it can also take a parent widget, with or without an owner,
// which MakeAndUse does not cover.
struct TPanelWay
{
    const char *Name;
    std::function<void()> MakeAndUse;
};

} // namespace

TEST(ConstructionOfEveryKind, ThePanelIsCompleteEveryWay)
{
    RegisterChartClasses();
    const TPanelWay ways[] = {
        {"new T()", [] { std::unique_ptr<TLxChartPanel> p(new TLxChartPanel); UsePanel(*p); }},
        {"new T(nullptr)", [] { std::unique_ptr<TLxChartPanel> p(new TLxChartPanel(nullptr)); UsePanel(*p); }},
        {"new T(parent widget)",
         [] {
             QWidget form;
             QPointer<TLxChartPanel> panel = new TLxChartPanel(&form);
             EXPECT_EQ(panel->parentWidget(), &form);
             // The widget given to this constructor becomes the Qt parent only, so the form frees
             // the panel and no component owner is set.
             EXPECT_EQ(panel->Owner(), nullptr);
             UsePanel(*panel);
         }},
        {"new T(owner, parent widget)",
         [] {
             QWidget form;
             TComponent owner;
             auto *panel = new TLxChartPanel(&owner, &form);
             EXPECT_EQ(panel->Owner(), &owner);
             UsePanel(*panel);
         }},
        {"as a layout's widget",
         [] {
             QWidget form;
             auto *layout = new QVBoxLayout(&form);
             // The layout already belongs to the form, so adding the panel makes it the form's
             // child, and the form deletes it.
             layout->addWidget(new TLxChartPanel);
             auto *panel = qobject_cast<TLxChartPanel *>(layout->itemAt(0)->widget());
             ASSERT_NE(panel, nullptr);
             form.resize(400, 300);
             // Showing the form applies the layout, which gives the panel its size before UsePanel
             // draws into an image of that size.
             form.show();
             UsePanel(*panel);
             // Unlike UsePanel, which calls Draw directly, grab renders the form and its children
             // through Qt's own painting.
             EXPECT_FALSE(form.grab().isNull());
         }},
        {"on the stack", [] { TLxChartPanel panel; UsePanel(panel); }},
        {"on the stack in a widget",
         [] {
             QWidget form;
             // Must be declared after the form: locals die in reverse order, so the panel leaves
             // its parent first. The other way round, the form would delete an object on the
             // stack.
             TLxChartPanel panel(&form);
             UsePanel(panel);
         }},
        {"Create<T>", [] { std::unique_ptr<TLxChartPanel> p(Create<TLxChartPanel>(nullptr)); UsePanel(*p); }},
        {"CreateUnique<T>(owner)",
         [] {
             TComponent owner;
             UsePanel(*CreateUnique<TLxChartPanel>(&owner));
         }},
        {"class registry",
         [] {
             std::unique_ptr<TPersistent> made(FindPersistentClass(QStringLiteral("TLxChartPanel"))->Create(nullptr));
             UsePanel(*dynamic_cast<TLxChartPanel *>(made.get()));
         }},
    };
    for (const TPanelWay &way : ways) {
        SCOPED_TRACE(way.Name);
        way.MakeAndUse();
    }
}

TEST(ConstructionOfEveryKind, AParentWidgetFreesThePanelAndThePanelItsCharts)
{
    auto form = std::make_unique<QWidget>();
    // A QPointer turns null when its object is destroyed, so it can be tested after the reset,
    // where a raw pointer would dangle.
    QPointer<TLxChartPanel> panel = new TLxChartPanel(form.get());
    QPointer<TLxLineChart> chart = new TLxLineChart(panel);
    chart->Values()->Add(1, 1);
    form.reset();
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(chart.isNull());
}

// A subclass's set-up overrides -------------------------------------------------------

namespace {

// Overrides one step of each set-up stage: the chart's own, its factories and the panel's.
class TTracedLineChart : public TLxLineChart
{
public:
    // Passing Construction on means the base uses this same object instead of making its own
    // default, so one TConstruction serves the whole chain of constructors.
    explicit TTracedLineChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {})
        : TLxLineChart(AOwner, Construction)
    {
    }
    // A member of the subclass, so it exists only once the base constructors are done; set-up run
    // from inside them could not reach these overrides or this list.
    std::vector<std::string> Steps;
    const TPen *MadePen = nullptr;

protected:
    void InitializeChart() override
    {
        // Recorded before the base call, so any step the base might start from within would still
        // be listed after this one.
        Steps.push_back("InitializeChart");
        TLxLineChart::InitializeChart();
        SetCaption(QStringLiteral("traced"));
    }
    std::unique_ptr<TPen> CreatePen() override
    {
        Steps.push_back("CreatePen");
        auto pen = TLxLineChart::CreatePen();
        // Remembered without ownership, so ExpectTraced can check that the chart uses this very
        // pen and not another made later.
        MadePen = pen.get();
        return pen;
    }
    std::unique_ptr<TLxChartValues> CreateChartValues() override
    {
        Steps.push_back("CreateChartValues");
        return TLxLineChart::CreateChartValues();
    }
};

// Inherits the constructors that take arguments.
class TInheritingLineChart : public TTracedLineChart
{
public:
    using TTracedLineChart::TTracedLineChart;
};

class TTracedPanel : public TLxChartPanel
{
public:
    using TLxChartPanel::TLxChartPanel;
    // Inheriting constructors leaves out the default one, so this supplies it, with a null first
    // argument for the base.
    explicit TTracedPanel(const TConstruction &Construction = {}) : TLxChartPanel(nullptr, Construction) { }
    // Starts at 0 before set-up and counts each CreateAxis call.
    int AxesMade = 0;

protected:
    std::unique_ptr<TLxChartAxis> CreateAxis(TLxChartAxisLocation Location) override
    {
        ++AxesMade;
        auto axis = TLxChartPanel::CreateAxis(Location);
        axis->SetFormat(QStringLiteral("0.0 'm'"));
        return axis;
    }
};

void ExpectTraced(const TTracedLineChart &Chart)
{
    const std::vector<std::string> steps{"InitializeChart", "CreatePen", "CreateChartValues"};
    // Compares the whole list, so a missing, repeated or reordered step fails.
    EXPECT_EQ(Chart.Steps, steps);
    EXPECT_EQ(Chart.Caption(), QStringLiteral("traced"));
    EXPECT_EQ(Chart.Pen(), Chart.MadePen);
}

void ExpectTraced(const TTracedPanel &Panel)
{
    // One call for each of the four axes; a set-up that ran twice would give 8.
    EXPECT_EQ(Panel.AxesMade, 4);
    EXPECT_EQ(Panel.LeftAxis()->Format(), QStringLiteral("0.0 'm'"));
}

} // namespace

TEST(ConstructionOfEveryKind, ASubclassSetUpRunsOnceEveryWay)
{
    // Declared outside the block below, so the charts made there are gone before their owner.
    TLxChartPanel panel;
    {
        std::unique_ptr<TTracedLineChart> made(new TTracedLineChart(&panel));
        ExpectTraced(*made);
        TTracedLineChart onStack;
        ExpectTraced(onStack);
        ExpectTraced(*CreateUnique<TTracedLineChart>(&panel));
        std::unique_ptr<TInheritingLineChart> inheriting(new TInheritingLineChart(&panel));
        ExpectTraced(*inheriting);
    }
    std::unique_ptr<TTracedPanel> newPanel(new TTracedPanel);
    ExpectTraced(*newPanel);
    QWidget form;
    // Held by a raw pointer because the form, its parent, deletes it.
    auto *inForm = new TTracedPanel(&form);
    ExpectTraced(*inForm);
    TTracedPanel onStack(nullptr);
    ExpectTraced(onStack);
    ExpectTraced(*CreateUnique<TTracedPanel>(&panel, &form));
}
