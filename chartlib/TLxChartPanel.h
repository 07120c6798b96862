#pragma once

#include "TLxCustomChartPanel.h"

namespace lx {

// The chart panel as applications and the form designer use it: the same behaviour, with
// the settings published.
class TLxChartPanel : public TLxCustomChartPanel
{
    Q_OBJECT
public:
    explicit TLxChartPanel(TComponent *AOwner = nullptr, QWidget *AParent = nullptr)
        : TLxCustomChartPanel(AOwner, AParent)
    {
    }
};

} // namespace lx
