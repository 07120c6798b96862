#include "GalleryPage.h"
#include "GalleryTextPage.h"

#include "FormatFloat.h"
#include "TLxChartAxis.h"
#include "TLxChartGradient.h"
#include "TLxChartHeader.h"
#include "TLxChartLegend.h"
#include "TLxChartPanel.h"
#include "TLxGuideChart.h"
#include "TLxLineChart.h"
#include "TPen.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

using namespace lx;

namespace {

// Guides to pick and drag: press on a guide and move it with the mouse (the page moves the
// guide through its X and Y); the cursor shows the way a guide under it moves. Ctrl + drag
// selects the guides whose lines cross the box.
class GuidesPage : public gallery::GalleryTextPage
{
public:
    GuidesPage()
        : GalleryTextPage(QStringLiteral(
            "Guides: press on a guide and drag it; the cursor over a guide shows the way it "
            "moves (both ways for the cross-hair). Ctrl + left drag selects the guides whose "
            "lines cross the box. The line below tells what is picked and selected."))
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        FPanel = Create<TLxChartPanel>(nullptr, content);
        FPanel->Header()->SetText(QStringLiteral("Step response with limits and markers"));
        FPanel->Footer()->SetVisible(false);
        FPanel->Legend()->SetAlign(laRight);
        FPanel->Gradient()->SetStartColor(RGB(236, 242, 250));
        FPanel->Gradient()->SetEndColor(RGB(255, 255, 255));
        FPanel->SetUserActions({cuaZoom, cuaPan, cuaSelection});
        for (TLxChartAxis *axis : {FPanel->LeftAxis(), FPanel->BottomAxis()}) {
            axis->SetOptions(axis->Options() - axAutomaticMinimum - axAutomaticMaximum);
            axis->SetMinimum(0);
            axis->SetMaximum(100);
            axis->SetFormat(QStringLiteral("0"));
        }
        AddResponse();
        FGuides = Create<TLxGuideChart>(FPanel);
        FGuides->SetCaption(QStringLiteral("guides"));
        FGuides->SetOptions({coShowInLegend});
        FGuides->SetColor(RGB(200, 40, 40));
        FGuides->Pen()->SetColor(RGB(200, 40, 40));
        FGuides->Values()->Add(0, 88, QStringLiteral("upper limit"), TColor(-1), {lnHorizontal});
        FGuides->Values()->Add(0, 72, QStringLiteral("lower limit"), TColor(-1), {lnHorizontal});
        FGuides->Values()->Add(62, 0, QStringLiteral("settled"), TColor(-1), {lnVertical});
        FGuides->Values()->Add(30, 50, QStringLiteral("marker"), TColor(-1), {lnHorizontal, lnVertical});
        FGuides->SetOnValueSelectionChange([this](TObject *, TLxChartValue *) { ShowState(); });
        layout->addWidget(FPanel, 1);
        FState = new QLabel;
        layout->addWidget(FState);
        SetContent(content);
        FPanel->installEventFilter(this);
        ShowState();
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched != FPanel)
            return false;
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
            return Pick(static_cast<QMouseEvent *>(Event));
        case QEvent::MouseMove:
            return Drag(static_cast<QMouseEvent *>(Event));
        case QEvent::MouseButtonRelease:
            return Drop();
        default:
            return false;
        }
    }

private:
    void AddResponse()
    {
        auto *response = Create<TLxLineChart>(FPanel);
        response->SetCaption(QStringLiteral("response"));
        response->SetOptions({coShowInLegend});
        response->Pen()->SetColor(RGB(30, 90, 170));
        for (int i = 0; i <= 200; ++i) {
            const double t = i * 0.5;
            response->Values()->Add(t, 80 * (1 - std::exp(-t / 12)) + 9 * std::exp(-t / 25) * std::sin(t / 3));
        }
    }

    // A plain left press on a guide picks it; the panel does not start a zoom then.
    bool Pick(QMouseEvent *Event)
    {
        if (Event->button() != Qt::LeftButton || Event->modifiers() != Qt::NoModifier)
            return false;
        const QPoint at = Event->position().toPoint();
        FPicked = FGuides->GuideAt(TPoint(at.x(), at.y()));
        ShowState();
        return FPicked != nullptr;
    }

    bool Drag(QMouseEvent *Event)
    {
        if (!FPicked)
            return false;
        const QPoint at = Event->position().toPoint();
        const TLxPoint value = TLxCustomChartPanel::PointToAxesPoint(
            TPoint(at.x(), at.y()), FPanel->BottomAxis(), FPanel->LeftAxis());
        if (FPicked->Orientation().Contains(lnHorizontal))
            FPicked->SetY(std::clamp(value.Y, 0.0, 100.0));
        if (FPicked->Orientation().Contains(lnVertical))
            FPicked->SetX(std::clamp(value.X, 0.0, 100.0));
        ShowState();
        return true;
    }

    bool Drop()
    {
        if (!FPicked)
            return false;
        FPicked = nullptr;
        ShowState();
        return true;
    }

    void ShowState()
    {
        QString text;
        if (FPicked)
            text = QStringLiteral("Dragging \"%1\" at X %2, Y %3.  ")
                       .arg(FPicked->Caption(), FormatFloat(QStringLiteral("0.0"), FPicked->X()),
                            FormatFloat(QStringLiteral("0.0"), FPicked->Y()));
        QStringList selected;
        for (const TLxGuideChartValue *guide : FGuides->Values()->GetEnumerator())
            if (guide->Selected())
                selected << guide->Caption();
        text += selected.isEmpty() ? QStringLiteral("No guide selected.")
                                   : QStringLiteral("Selected: %1.").arg(selected.join(QStringLiteral(", ")));
        FState->setText(text);
    }

    TLxChartPanel *FPanel = nullptr;
    TLxGuideChart *FGuides = nullptr;
    TLxGuideChartValue *FPicked = nullptr;
    QLabel *FState = nullptr;
};

} // namespace

GALLERY_PAGE(GuidesPage, "15-guides", "Guides to pick and drag");
