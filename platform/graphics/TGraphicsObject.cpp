#include "TGraphicsObject.h"

namespace lx {

TGraphicsObject::~TGraphicsObject() = default;

void TGraphicsObject::Changed()
{
    ++FRevision;
    if (FBatchDepth == 0)
        Notify();
}

void TGraphicsObject::Notify()
{
    if (FOnChange)
        FOnChange(this);
}

} // namespace lx
