#pragma once

// The title of an axis: a text in the axis's label style, drawn turned by its angle.

#include "TLxAxisLabelStyle.h"
#include "TRect.h"

namespace lx {

class TCanvas;

class TLxAxisTitle : public TLxAxisLabelStyle
{
    Q_GADGET
    LX_PERSISTENT
public:
    Q_PROPERTY(QString Text READ Text WRITE SetText)

    TLxAxisTitle() = default;
    ~TLxAxisTitle() override;

    void Assign(const TPersistent *Source) override;

    QString Text() const { return FText; }
    void SetText(const QString &Value);

    // Draws the text with the title's font inside Rect: at the top-left corner when left
    // justified, at the top-right corner when right justified, centred otherwise.
    void Draw(TCanvas *Canvas, const TRect &Rect) const;

private:
    QString FText;
};

} // namespace lx
