/*
 * Checks that the panel and its chart raise their Qt signals together with the matching callbacks,
 * with the right arguments and the right number of times. The fixture hooks a counter and a spy to
 * each watched notice; a test clears both, acts on the chart or panel, then compares them.
 * Selection and hover signals have no counter here, so their tests create spies of their own. The
 * last test works without the fixture, because it has to control the order in which panel and
 * chart are destroyed.
 */
#include "PanelMouseTestSupport.h"

#include "TCanvas.h"
#include "TLxChartHeader.h"
#include "TLxChartValue.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace lx;
using paneltest::PanelInteraction;

namespace {

// One callback of the panel or the chart beside the signal raised with it: each call of the
// callback is counted, each emission caught by the spy.
struct TNotice
{
    // The key for lookups and for the expected lists, so the spelling must match exactly in all
    // three places.
    std::string Name;
    // The installed callback writes here through a reference, so the notice must outlive the
    // callback.
    int Calls = 0;
    std::unique_ptr<QSignalSpy> Spy;
};

class PanelSignals : public PanelInteraction
{
public:
    void SetUp() override
    {
        // The base goes first because Watch needs a living panel and chart. What happened while
        // they were built and shown is therefore not counted.
        PanelInteraction::SetUp();
        TLxCustomChartPanel *panel = Panel.get();
        // The outer lambda runs at once inside Watch, so it may capture locals by reference. The
        // inner one stays installed and captures only the counter, which lives in the notice.
        Watch("panel changed", panel, &TLxCustomChartPanel::changed,
              [&](int &Calls) { panel->SetOnChange([&Calls](TObject *) { ++Calls; }); });
        Watch("panel chartChanged", panel, &TLxCustomChartPanel::chartChanged, [&](int &Calls) {
            panel->SetOnChartChange([&Calls](TObject *, TLxCustomChart *) { ++Calls; });
        });
        Watch("panel valuesChanged", panel, &TLxCustomChartPanel::valuesChanged, [&](int &Calls) {
            panel->SetOnChartValueChange([&Calls](TObject *, TLxCustomChart *, TLxChartValue *) { ++Calls; });
        });
        Watch("panel valueSelectionChanged", panel, &TLxCustomChartPanel::valueSelectionChanged, [&](int &Calls) {
            panel->SetOnChartValueSelectionChange([&Calls](TObject *, TLxCustomChart *, TLxChartValue *) { ++Calls; });
        });
        Watch("panel valueVisibilityChanged", panel, &TLxCustomChartPanel::valueVisibilityChanged, [&](int &Calls) {
            panel->SetOnChartValueVisibleChange([&Calls](TObject *, TLxCustomChart *, TLxChartValue *) { ++Calls; });
        });
        Watch("panel zoomed", panel, &TLxCustomChartPanel::zoomed,
              [&](int &Calls) { panel->SetOnZoom([&Calls](TObject *) { ++Calls; }); });
        Watch("panel unzoomed", panel, &TLxCustomChartPanel::unzoomed,
              [&](int &Calls) { panel->SetOnUnzoom([&Calls](TObject *) { ++Calls; }); });
        Watch("panel panned", panel, &TLxCustomChartPanel::panned,
              [&](int &Calls) { panel->SetOnPan([&Calls](TObject *) { ++Calls; }); });
        TLxCustomChart *chart = Chart;
        Watch("chart changed", chart, &TLxCustomChart::changed,
              [&](int &Calls) { chart->SetOnChange([&Calls](TObject *) { ++Calls; }); });
        Watch("chart valuesChanged", chart, &TLxCustomChart::valuesChanged, [&](int &Calls) {
            chart->SetOnValueChange([&Calls](TObject *, TLxChartValue *) { ++Calls; });
        });
        Watch("chart valueSelectionChanged", chart, &TLxCustomChart::valueSelectionChanged, [&](int &Calls) {
            chart->SetOnValueSelectionChange([&Calls](TObject *, TLxChartValue *) { ++Calls; });
        });
        Watch("chart valueVisibilityChanged", chart, &TLxCustomChart::valueVisibilityChanged, [&](int &Calls) {
            chart->SetOnValueVisibleChange([&Calls](TObject *, TLxChartValue *) { ++Calls; });
        });
    }

    // The callbacks count into the notices: the panel and its chart go first.
    void TearDown() override
    {
        // Members of a derived class are destroyed before those of its base. Left to the
        // destructors, Notices would go before Panel, and a callback raised during the panel's
        // destruction would write to a freed counter.
        Panel.reset();
        Chart = nullptr;
    }

    // Pairs one signal with one callback: the spy connects to the signal, and Hook installs a
    // callback that increments the counter it is given.
    template<class Sender, class Signal>
    void Watch(const std::string &Name, Sender *Object, Signal Which, const std::function<void(int &)> &Hook)
    {
        // The notice is stored before it is filled, so the reference handed to Hook already points
        // to its final place on the heap.
        Notices.push_back(std::make_unique<TNotice>());
        TNotice &notice = *Notices.back();
        notice.Name = Name;
        notice.Spy = std::make_unique<QSignalSpy>(Object, Which);
        Hook(notice.Calls);
    }

    // Counter and spy are cleared together; clearing one alone would make the comparison of the
    // two fail.
    void ResetNotices()
    {
        for (auto &notice : Notices) {
            notice->Calls = 0;
            notice->Spy->clear();
        }
    }

    // An unknown name throws, so a misspelling ends the test with that name instead of passing
    // unnoticed.
    const TNotice &Notice(const std::string &Name) const
    {
        for (const auto &notice : Notices)
            if (notice->Name == Name)
                return *notice;
        throw std::invalid_argument(Name);
    }

    // Stable addresses: the callbacks hold references to the counters.
    std::vector<std::unique_ptr<TNotice>> Notices;
};

} // namespace

// Runs a table of actions on one fixture and checks all watched notices after each. State carries
// over between rows: added values, captions and the selected or hidden Items(1) remain, and only
// the chart's visibility and the zoom are restored. A new row must therefore really change
// something in the state left by the earlier ones.
TEST_F(PanelSignals, EverySignalComesWithItsCallbackAndOnlyThen)
{
    struct Case
    {
        const char *Name;
        // Brings about the starting state; the notices it causes are discarded before Act runs.
        std::function<void(PanelSignals &)> Prepare;
        std::function<void(PanelSignals &)> Act;
        // The complete set of expected notices: one that is raised but not listed fails the row,
        // and an empty list demands silence.
        std::vector<std::string> Raised;
    };
    const auto nothing = [](PanelSignals &) {};
    const std::vector<Case> cases = {
        {"caption", nothing, [](PanelSignals &T) { T.Chart->SetCaption(QStringLiteral("c")); },
         {"chart changed", "panel chartChanged", "panel changed"}},
        {"value added", nothing, [](PanelSignals &T) { T.Chart->Values()->Add(55.0, 55.0); },
         {"chart valuesChanged", "panel valuesChanged", "panel chartChanged", "panel changed"}},
        {"update bracket", nothing,
         [](PanelSignals &T) {
             // Both additions fall inside the bracket, so the row expects the general change of
             // the chart and no valuesChanged.
             T.Chart->BeginUpdate();
             T.Chart->Values()->Add(1.0, 1.0);
             T.Chart->Values()->Add(2.0, 2.0);
             T.Chart->EndUpdate();
         },
         {"chart changed", "panel chartChanged", "panel changed"}},
        {"hidden chart", [](PanelSignals &T) { T.Chart->SetVisible(false); },
         [](PanelSignals &T) { T.Chart->Values()->Add(3.0, 3.0); }, {}},
        // A value's state is a change of the value too.
        {"value selected", nothing, [](PanelSignals &T) { T.Chart->Values()->Items(1)->SetSelected(true); },
         {"chart valueSelectionChanged", "panel valueSelectionChanged", "chart valuesChanged",
          "panel valuesChanged", "panel chartChanged", "panel changed"}},
        {"value hidden", nothing, [](PanelSignals &T) { T.Chart->Values()->Items(1)->SetVisible(false); },
         {"chart valueVisibilityChanged", "panel valueVisibilityChanged", "chart valuesChanged",
          "panel valuesChanged", "panel chartChanged", "panel changed"}},
        {"header text", nothing, [](PanelSignals &T) { T.Panel->Header()->SetText(QStringLiteral("h")); },
         {"panel changed"}},
        {"drag zoom", nothing, [](PanelSignals &T) { T.Drag(T.At(0.2, 0.2), T.At(0.6, 0.7)); },
         {"panel zoomed", "panel changed"}},
        {"drag unzoom", [](PanelSignals &T) { T.ZoomTo(20, 60, 20, 60); },
         [](PanelSignals &T) { T.Drag(T.At(0.7, 0.2), T.At(0.3, 0.6)); }, {"panel unzoomed", "panel changed"}},
        {"alt drag pan", [](PanelSignals &T) { T.ZoomTo(40, 60, 40, 60); },
         [](PanelSignals &T) { T.Drag(T.At(0.5, 0.5), T.At(0.6, 0.4), Qt::AltModifier); },
         {"panel panned", "panel changed"}},
        // While the chart draws with borrowed axes its own change notice is held back.
        {"changed while drawn with other axes",
         [](PanelSignals &T) {
             // Appending to the caption makes it differ at each drawing, so every call is a real
             // change. This handler also replaces the fixture's drawing counter.
             T.Chart->SetOnDrawing([&T](TObject *, TCanvas *, const TRect &, bool &) {
                 T.Chart->SetCaption(T.Chart->Caption() + QStringLiteral("+"));
             });
         },
         [](PanelSignals &T) {
             // These axes belong to no panel and live only until the lambda ends, so they serve
             // this one drawing.
             auto horizontal = CreateUnique<TLxChartAxis>(nullptr);
             horizontal->SetLocation(caBottom);
             auto vertical = CreateUnique<TLxChartAxis>(nullptr);
             vertical->SetLocation(caLeft);
             QImage image(300, 200, QImage::Format_ARGB32);
             // Declared after the image, the canvas is destroyed before the image it paints on.
             TCanvas canvas(&image);
             // The vertical axis is passed before the horizontal one. The handler changes the
             // caption in the middle of this call; the panel's notices are expected, the chart's
             // own is not.
             T.Chart->Draw(&canvas, TRect(0, 0, 300, 200), vertical.get(), horizontal.get(), true, true);
             // Removes the handler so that later drawings no longer alter the caption.
             T.Chart->SetOnDrawing(nullptr);
         },
         {"panel chartChanged", "panel changed"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare(*this);
        // Must stand between Prepare and Act, or the notices of the preparation would count as
        // results of the action.
        ResetNotices();
        c.Act(*this);
        for (const auto &notice : Notices) {
            SCOPED_TRACE(notice->Name);
            // The numbers must agree exactly, while the check below asks only whether anything
            // came, since one action may raise a notice repeatedly: an alt drag pans once for each
            // of its two moves.
            EXPECT_EQ(notice->Spy->count(), notice->Calls);
            const bool expected = std::find(c.Raised.begin(), c.Raised.end(), notice->Name) != c.Raised.end();
            EXPECT_EQ(notice->Calls > 0, expected);
        }
        // Undoes the hidden chart and any zoom for the next row. Notices raised here vanish in the
        // next reset.
        Chart->SetVisible(true);
        Panel->Unzoom(true, true);
    }
}

TEST_F(PanelSignals, SignalsComeAlsoWithoutCallbacks)
{
    // Only these two callbacks are removed; the spies stay connected and must still catch the
    // signals.
    Panel->SetOnZoom(nullptr);
    Chart->SetOnValueChange(nullptr);
    ResetNotices();
    Drag(At(0.2, 0.2), At(0.6, 0.7));
    // The drag makes two moves but zooms once.
    EXPECT_EQ(Notice("panel zoomed").Spy->count(), 1);
    // An added value changes the collection as a whole; a changed number names its value.
    TLxChartValue *added = Chart->Values()->Add(42.0, 42.0);
    // Replaces 42 by 43, so that the number really changes.
    added->SetValue(1, 43.0);
    const QSignalSpy &chartValues = *Notice("chart valuesChanged").Spy;
    // Asserted rather than expected, because the reads below index both emissions.
    ASSERT_EQ(chartValues.count(), 2);
    EXPECT_EQ(chartValues.at(0).at(0).value<TLxChartValue *>(), nullptr);
    EXPECT_EQ(chartValues.at(1).at(0).value<TLxChartValue *>(), added);
    const QSignalSpy &panelValues = *Notice("panel valuesChanged").Spy;
    ASSERT_EQ(panelValues.count(), 2);
    // The panel's signal puts the chart in front of the value, so the value is argument 1 here and
    // argument 0 in the chart's signal.
    EXPECT_EQ(panelValues.at(1).at(0).value<TLxCustomChart *>(), Chart);
    EXPECT_EQ(panelValues.at(1).at(1).value<TLxChartValue *>(), added);
}

TEST_F(PanelSignals, ZoomPanAndUnzoomNameTheAxesTheyMoved)
{
    // Both axes are read as a pair, the horizontal one first, matching the order of the pairs
    // below.
    const auto axesOf = [](const QSignalSpy &Spy, int Index) {
        return std::make_pair(Spy.at(Index).at(0).value<TLxChartAxis *>(), Spy.at(Index).at(1).value<TLxChartAxis *>());
    };
    const std::pair<TLxChartAxis *, TLxChartAxis *> bottomLeft{Panel->BottomAxis(), Panel->LeftAxis()};
    const std::pair<TLxChartAxis *, TLxChartAxis *> topRight{Panel->TopAxis(), Panel->RightAxis()};
    Drag(At(0.2, 0.2), At(0.6, 0.7));
    Drag(At(0.5, 0.5), At(0.6, 0.4), Qt::AltModifier);
    // False for both flags selects the top and right axes, whereas the drags act on bottom and
    // left.
    Panel->Zoom(LxRect(1, 1, 2, 2), false, false);
    Panel->Pan(1.0, 1.0, false, false);
    Panel->Unzoom(false, false);
    // A drag to the left, from 0.7 to 0.3 of the width, unzooms; the first drag ran to the right
    // and zoomed. It comes after the call, so its emission has index 1.
    Drag(At(0.7, 0.2), At(0.3, 0.6));
    const QSignalSpy &zooms = *Notice("panel zoomed").Spy;
    const QSignalSpy &pans = *Notice("panel panned").Spy;
    const QSignalSpy &unzooms = *Notice("panel unzoomed").Spy;
    ASSERT_EQ(zooms.count(), 2);
    EXPECT_EQ(axesOf(zooms, 0), bottomLeft);
    EXPECT_EQ(axesOf(zooms, 1), topRight);
    ASSERT_EQ(pans.count(), 3); // two moves of the drag, then the call
    EXPECT_EQ(axesOf(pans, 0), bottomLeft);
    EXPECT_EQ(axesOf(pans, 2), topRight);
    ASSERT_EQ(unzooms.count(), 2);
    EXPECT_EQ(axesOf(unzooms, 0), topRight);
    EXPECT_EQ(axesOf(unzooms, 1), bottomLeft);
}

TEST_F(PanelSignals, ASelectionBoxAnnouncesEachValueAndTheSelectionOnce)
{
    // Selection has to be allowed explicitly before a control drag can draw a box.
    Panel->SetUserActions({cuaZoom, cuaPan, cuaSelection});
    QSignalSpy panelSelection(Panel.get(), &TLxCustomChartPanel::selectionChanged);
    QSignalSpy chartSelection(Chart, &TLxCustomChart::selectionChanged);
    Chart->Values()->Items(0)->SetSelected(true); // outside the box: deselected by it
    EXPECT_EQ(panelSelection.count(), 1);
    EXPECT_EQ(chartSelection.count(), 1);
    panelSelection.clear();
    chartSelection.clear();
    ResetNotices();
    // One number serves both directions because the values lie on the diagonal.
    const auto pixel = [&](double V) { return QPoint(Bottom()->AxisToPixel(V), Left()->AxisToPixel(V)); };
    Drag(pixel(20), pixel(80), Qt::ControlModifier); // toggles 30, 50 and 70 on
    // Four values change: 30, 50 and 70 become selected and 10 loses its selection. The selection
    // as a whole is still announced once.
    EXPECT_EQ(Notice("chart valueSelectionChanged").Spy->count(), 4);
    EXPECT_EQ(Notice("panel valueSelectionChanged").Spy->count(), 4);
    EXPECT_EQ(panelSelection.count(), 1);
    EXPECT_EQ(chartSelection.count(), 1);

    // A box that changes nothing says nothing.
    Drag(pixel(20), pixel(80), Qt::ControlModifier);
    // The drag before switched the three values off and this one switches them on again; clearing
    // the chart then leaves the last box nothing to change.
    Drag(pixel(20), pixel(80), Qt::ControlModifier);
    Chart->Values()->Clear();
    // Drops what the two drags and the clearing raised, so the zeros below speak for the last drag
    // alone.
    panelSelection.clear();
    chartSelection.clear();
    Drag(pixel(20), pixel(80), Qt::ControlModifier);
    EXPECT_EQ(panelSelection.count(), 0);
    EXPECT_EQ(chartSelection.count(), 0);
}

TEST_F(PanelSignals, HoveredFollowsTheValueUnderTheMouse)
{
    const QPoint over(Bottom()->AxisToPixel(50), Left()->AxisToPixel(50));
    // Pixels are whole numbers, so the value is placed at the axis position of the pixel itself,
    // not at exactly 50. It nearly coincides with the existing value at 50, and the hover is
    // expected to name the added one.
    TLxChartValue *value = Chart->Values()->Add(XValue(over.x()), YValue(over.y()));
    Panel->Picture();
    const QPoint away = At(0.9, 0.1);
    // Nothing listens and selection is not allowed: no hit test runs.
    MoveTo(over, {}, Qt::NoButton);
    EXPECT_EQ(Panel->HoveredChart(), nullptr);

    // Connecting the spies is what makes the panel look for a value under the mouse from here on.
    QSignalSpy panelHover(Panel.get(), &TLxCustomChartPanel::hovered);
    QSignalSpy chartHover(Chart, &TLxCustomChart::hovered);
    MoveTo(over, {}, Qt::NoButton);
    MoveTo(over, {}, Qt::NoButton);
    // The second move stays on the same value, so it adds no emission.
    ASSERT_EQ(panelHover.count(), 1);
    EXPECT_EQ(panelHover.at(0).at(0).value<TLxCustomChart *>(), Chart);
    EXPECT_EQ(panelHover.at(0).at(1).value<TLxChartValue *>(), value);
    ASSERT_EQ(chartHover.count(), 1);
    EXPECT_EQ(chartHover.at(0).at(0).value<TLxChartValue *>(), value);
    EXPECT_EQ(Panel->cursor().shape(), Qt::ArrowCursor) << "the cursor needs selection allowed";

    MoveTo(away, {}, Qt::NoButton);
    ASSERT_EQ(panelHover.count(), 2);
    // The end of a hover is announced with null for both the chart and the value.
    EXPECT_EQ(panelHover.at(1).at(0).value<TLxCustomChart *>(), nullptr);
    EXPECT_EQ(panelHover.at(1).at(1).value<TLxChartValue *>(), nullptr);
    ASSERT_EQ(chartHover.count(), 2);
    EXPECT_EQ(chartHover.at(1).at(0).value<TLxChartValue *>(), nullptr);

    // Leaving the panel, and a change of the hovered chart, end the hover.
    MoveTo(over, {}, Qt::NoButton);
    // The leave event is sent by hand, since the synthetic moves do not involve the real pointer.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Panel.get(), &leave);
    // Two more than before: one for entering the value again, one for leaving the panel.
    EXPECT_EQ(panelHover.count(), 4);
    EXPECT_EQ(Panel->HoveredChart(), nullptr);
    MoveTo(over, {}, Qt::NoButton);
    Chart->Values()->Add(1.0, 1.0);
    // Entering makes five, and the added value makes six by ending the hover without any mouse
    // event.
    EXPECT_EQ(panelHover.count(), 6);
    EXPECT_EQ(Panel->HoveredValue(), nullptr);
    EXPECT_EQ(Chart->HoveredValue(), nullptr);
}

TEST(PanelSignalsOwnership, NothingIsEmittedWhilePanelOrChartIsDestroyed)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    // Created without an owner and attached afterwards, the chart is still held by its own pointer
    // and can be examined after the panel is gone.
    auto chart = CreateUnique<TLxLineChart>(nullptr);
    chart->SetParent(panel.get());
    chart->Values()->Add(1.0, 1.0);
    QSignalSpy panelChanged(panel.get(), &TLxCustomChartPanel::changed);
    QSignalSpy chartChanged(panel.get(), &TLxCustomChartPanel::chartChanged);
    QSignalSpy chartOwnChange(chart.get(), &TLxCustomChart::changed);
    chart->SetCaption(QStringLiteral("shown"));
    // Shows that the spies are connected, without which the zeros further down would prove
    // nothing.
    ASSERT_EQ(chartChanged.count(), 1);
    ASSERT_EQ(chartOwnChange.count(), 1);
    panelChanged.clear();
    chartChanged.clear();
    chartOwnChange.clear();
    // The chart that loses its panel changes, as its OnChange says; the panel going says nothing.
    int chartCallbacks = 0;
    chart->SetOnChange([&](TObject *) { ++chartCallbacks; });
    panel.reset();
    EXPECT_EQ(panelChanged.count(), 0);
    EXPECT_EQ(chartChanged.count(), 0);
    // Compares signal with callback instead of fixing a number: the chart may announce the loss of
    // its panel, but both ways equally often.
    EXPECT_EQ(chartOwnChange.count(), chartCallbacks);
    EXPECT_EQ(chart->Parent(), nullptr);
    chart->SetOnChange(nullptr);
    auto other = CreateUnique<TLxChartPanel>(nullptr);
    // A second panel lets the chart be destroyed while attached, the reverse of the first half.
    chart->SetParent(other.get());
    QSignalSpy ownChange(chart.get(), &TLxCustomChart::changed);
    chart.reset();
    // The spy keeps its own record, so it can be read after the chart is gone.
    EXPECT_EQ(ownChange.count(), 0);
}
