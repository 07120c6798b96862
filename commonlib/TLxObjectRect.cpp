#include "TLxObjectRect.h"

#include "Exception.h"

namespace lx {

TLxObjectRect::TLxObjectRect(const TRect &Value, const TConstruction &Construction)
    : TPersistent(Construction), FSides{Value.Left, Value.Top, Value.Right, Value.Bottom}
{
}

TLxObjectRect::~TLxObjectRect() = default;

void TLxObjectRect::CheckIndex(int Index)
{
    if (Index < 0 || Index > 3)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

int TLxObjectRect::Side(int Index) const
{
    CheckIndex(Index);
    return FSides[Index];
}

void TLxObjectRect::SetSide(int Index, int Value)
{
    CheckIndex(Index);
    if (FSides[Index] == Value)
        return;
    FSides[Index] = Value;
    Changed();
}

void TLxObjectRect::SetRect(const TRect &Value)
{
    if (Rect() == Value)
        return;
    FSides[0] = Value.Left;
    FSides[1] = Value.Top;
    FSides[2] = Value.Right;
    FSides[3] = Value.Bottom;
    Changed();
}

void TLxObjectRect::Assign(const TPersistent *Source)
{
    if (const auto *other = dynamic_cast<const TLxObjectRect *>(Source)) {
        SetRect(other->Rect());
        return;
    }
    TPersistent::Assign(Source);
}

void TLxObjectRect::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

} // namespace lx
