#pragma once

#include "LxChartPanel.h"
#include "TCanvas.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace paneltest {

// A panel drawn on a picture of its own size, not on its own canvas.
struct TPanelScene
{
    TPanelScene() : Panel(lx::CreateUnique<lx::TLxChartPanel>(nullptr)), Image(400, 300, QImage::Format_ARGB32)
    {
        Image.fill(Qt::white);
    }
    void Draw()
    {
        lx::TCanvas canvas(&Image);
        Panel->Draw(&canvas, Panel->ClientRect());
    }
    void HideAxes()
    {
        for (lx::TLxChartAxis *axis : {Panel->LeftAxis(), Panel->RightAxis(), Panel->TopAxis(), Panel->BottomAxis()})
            axis->SetVisible(false);
    }
    void HideBands()
    {
        Panel->Header()->SetVisible(false);
        Panel->Footer()->SetVisible(false);
        Panel->Legend()->SetVisible(false);
    }
    void GiveLegendLines(const QStringList &Lines)
    {
        Panel->Legend()->SetFixed(true);
        Panel->Legend()->Lines()->SetText(Lines.join(QLatin1Char('\n')));
    }

    std::unique_ptr<lx::TLxChartPanel> Panel;
    QImage Image;
};

// What was drawn, in order, and where.
struct TDrawn
{
    std::string Part;
    lx::TRect Rect;
    lx::TObject *Sender;
};

// A drawable part of the panel: its name, the object and the panel's delegating accessors.
struct TPanelPart
{
    const char *Name;
    std::function<lx::TLxChartGraphic *(lx::TLxCustomChartPanel *)> Object;
    void (lx::TLxCustomChartPanel::*SetOnDrawing)(lx::TLxChartDrawingEvent);
    void (lx::TLxCustomChartPanel::*SetOnDraw)(lx::TLxChartDrawEvent);
    const lx::TLxChartDrawingEvent &(lx::TLxCustomChartPanel::*OnDrawing)() const;
};

#define LX_PANEL_PART(Part)                                                                      \
    paneltest::TPanelPart                                                                        \
    {                                                                                            \
        #Part, [](lx::TLxCustomChartPanel *P) -> lx::TLxChartGraphic * { return P->Part(); },    \
            &lx::TLxCustomChartPanel::SetOnDrawing##Part, &lx::TLxCustomChartPanel::SetOnDraw##Part, \
            &lx::TLxCustomChartPanel::OnDrawing##Part                                            \
    }

inline std::vector<TPanelPart> PanelParts()
{
    return {LX_PANEL_PART(Background), LX_PANEL_PART(ChartBackground), LX_PANEL_PART(Foreground),
            LX_PANEL_PART(Gradient),   LX_PANEL_PART(Header),          LX_PANEL_PART(Footer),
            LX_PANEL_PART(Legend),     LX_PANEL_PART(ChartShadow),     LX_PANEL_PART(LeftAxis),
            LX_PANEL_PART(RightAxis),  LX_PANEL_PART(TopAxis),         LX_PANEL_PART(BottomAxis)};
}

// Records every part's drawing (through the panel's delegating events), the charts' and the
// panel's own.
inline void RecordDrawing(lx::TLxCustomChartPanel *Panel, std::vector<TDrawn> &Log)
{
    for (const TPanelPart &part : PanelParts()) {
        const std::string name = part.Name;
        (Panel->*part.SetOnDrawing)([&Log, name](lx::TObject *Sender, lx::TCanvas *, const lx::TRect &R, bool &) {
            Log.push_back({name, R, Sender});
        });
    }
    Panel->SetOnDrawingCharts([&Log](lx::TObject *Sender, lx::TCanvas *, const lx::TRect &R, bool &) {
        Log.push_back({"Charts", R, Sender});
    });
    Panel->SetOnDrawing([&Log](lx::TObject *Sender, lx::TCanvas *, const lx::TRect &R, bool &) {
        Log.push_back({"Panel", R, Sender});
    });
    Panel->SetOnDraw([&Log](lx::TObject *Sender, lx::TCanvas *, const lx::TRect &R) {
        Log.push_back({"PanelDrawn", R, Sender});
    });
}

inline const TDrawn *Find(const std::vector<TDrawn> &Log, const std::string &Part)
{
    for (const TDrawn &drawn : Log)
        if (drawn.Part == Part)
            return &drawn;
    return nullptr;
}

inline std::vector<std::string> Parts(const std::vector<TDrawn> &Log)
{
    std::vector<std::string> parts;
    for (const TDrawn &drawn : Log)
        parts.push_back(drawn.Part);
    return parts;
}

} // namespace paneltest
