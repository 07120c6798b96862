#pragma once

// The title of an axis: a text in the axis's label style, drawn turned by its angle.

#include "TLxAxisLabelStyle.h"

namespace lx {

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
    QString GetText() const override { return FText; }

private:
    QString FText;
};

} // namespace lx
