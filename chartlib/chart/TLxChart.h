#pragma once

#include "LxChartlibExport.h"

#include "TBrush.h"
#include "TFont.h"
#include "TLxChartValues.h"
#include "TLxCustomChart.h"
#include "TLxCustomChartPanel.h"
#include "TPen.h"

namespace lx {

// The generic chart as applications and the form designer use it: the chart base with its
// settings published. Its values hold one number each.
class LX_CHARTLIB_EXPORT TLxChart : public TLxCustomChart
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(lx::TBrush *Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(lx::TPen *Pen READ Pen WRITE SetPen)
    Q_PROPERTY(lx::TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(lx::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Group READ Group WRITE SetGroup)
    Q_PROPERTY(lx::LxChartConsts::TLxGroupStyle GroupStyle READ GroupStyle WRITE SetGroupStyle)
    Q_PROPERTY(QString ValueLabelFormat READ ValueLabelFormat WRITE SetValueLabelFormat)
    Q_PROPERTY(lx::LxChartConsts::TLxLegendTextStyle ValueLabelStyle READ ValueLabelStyle WRITE
                   SetValueLabelStyle)
    Q_PROPERTY(lx::LxChartConsts::THorizontalAxis HorizAxis READ HorizAxis WRITE SetHorizAxis)
    Q_PROPERTY(lx::TChartOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(double OffsetVertical READ OffsetVertical WRITE SetOffsetVertical)
    Q_PROPERTY(lx::TLxCustomChartPanel *Parent READ Parent WRITE SetParent)
    Q_PROPERTY(lx::LxChartConsts::TVerticalAxis VertAxis READ VertAxis WRITE SetVertAxis)
    Q_PROPERTY(lx::TLxChartValues *Values READ Values WRITE SetValues)
    Q_PROPERTY(bool Preview READ Preview WRITE SetPreview)
    Q_PROPERTY(lx::TColor SelectionColor READ SelectionColor WRITE SetSelectionColor)
    Q_PROPERTY(bool ParentSelectionColor READ ParentSelectionColor WRITE SetParentSelectionColor)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    explicit TLxChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {});

    // The values are streamed only once real data replaced the sample values.
    Q_INVOKABLE bool ValuesIsStored() const { return !Preview(); }
};

} // namespace lx
