#include "TLxAxisTitle.h"

namespace lx {

TLxAxisTitle::~TLxAxisTitle() = default;

void TLxAxisTitle::Assign(const TPersistent *Source)
{
    if (const auto *source = dynamic_cast<const TLxAxisTitle *>(Source))
        FText = source->FText;
    TLxAxisLabelStyle::Assign(Source);
}

void TLxAxisTitle::SetText(const QString &Value)
{
    if (Value == FText)
        return;
    FText = Value;
    Changed();
}

} // namespace lx
