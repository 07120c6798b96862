#include "TLxGraphChartLink.h"

#include "Exception.h"
#include "TLxGraphChartLinks.h"
#include "TLxGraphChartValue.h"
#include "TLxGraphChartValues.h"

namespace lx {

TLxGraphChartLink::TLxGraphChartLink()
    : TGCollectionItem(TWithoutSetUp{}), FPen(std::make_unique<TPen>())
{
    FPen->SetOnChange([this](TObject *Sender) { PenChanged(Sender); });
}

TLxGraphChartLink::~TLxGraphChartLink()
{
    if (FValue)
        FValue->RemoveFreeNotification(this);
}

TLxGraphChartLinks *TLxGraphChartLink::Collection() const
{
    return static_cast<TLxGraphChartLinks *>(TGCollectionItem::Collection());
}

TLxGraphChartValue *TLxGraphChartLink::Owner() const
{
    return Collection() ? Collection()->Node() : nullptr;
}

void TLxGraphChartLink::SetConnectionPoint(TConnectionPoint Value)
{
    if (Value == FConnectionPoint)
        return;
    FConnectionPoint = Value;
    Changed(false);
}

void TLxGraphChartLink::SetValueConnectionPoint(TConnectionPoint Value)
{
    if (Value == FValueConnectionPoint)
        return;
    FValueConnectionPoint = Value;
    Changed(false);
}

void TLxGraphChartLink::CheckTarget(const TLxGraphChartValue *Value) const
{
    const TLxGraphChartValue *owner = Owner();
    if (!Value || !owner)
        return;
    if (Value == owner)
        throw EInvalidOperation(QStringLiteral("A graph link cannot point to its own node"));
    if (Value->Collection() != owner->Collection())
        throw EInvalidOperation(QStringLiteral("A graph link must point to a node of the same chart"));
}

void TLxGraphChartLink::SetValue(TLxGraphChartValue *Value)
{
    if (Value == FValue)
        return;
    CheckTarget(Value);
    if (FValue)
        FValue->RemoveFreeNotification(this);
    FValue = Value;
    if (FValue)
        FValue->FreeNotification(this);
    Changed(false);
}

void TLxGraphChartLink::SetCaption(const QString &Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    Changed(false);
}

void TLxGraphChartLink::SetPen(const TPen *Value)
{
    FPen->Assign(Value);
}

int TLxGraphChartLink::ValueIndex() const
{
    return FValue ? FValue->Index() : -1;
}

void TLxGraphChartLink::ArrangeConnection(TLxChartOrientation Orientation)
{
    switch (Orientation) {
    case coTopDown:
        SetConnectionPoint(LxCommonConsts::cpBottom);
        SetValueConnectionPoint(LxCommonConsts::cpTop);
        break;
    case coBottomUp:
        SetConnectionPoint(LxCommonConsts::cpTop);
        SetValueConnectionPoint(LxCommonConsts::cpBottom);
        break;
    case coLeftRight:
        SetConnectionPoint(LxCommonConsts::cpRight);
        SetValueConnectionPoint(LxCommonConsts::cpLeft);
        break;
    case coRightLeft:
        SetConnectionPoint(LxCommonConsts::cpLeft);
        SetValueConnectionPoint(LxCommonConsts::cpRight);
        break;
    }
}

void TLxGraphChartLink::Assign(const TPersistent *Source)
{
    auto *source = dynamic_cast<const TLxGraphChartLink *>(Source);
    if (!source) {
        TGCollectionItem::Assign(Source);
        return;
    }
    if (source == this)
        return;
    FConnectionPoint = source->FConnectionPoint;
    FValueConnectionPoint = source->FValueConnectionPoint;
    // A target in another chart cannot be kept: the copy keeps the index to resolve later.
    TLxGraphChartValue *target = source->FValue;
    const TLxGraphChartValue *owner = Owner();
    if (target && owner && target->Collection() != owner->Collection()) {
        FPendingValueIndex = target->Index();
        target = nullptr;
    }
    if (target == owner)
        target = nullptr;
    if (target != FValue) {
        if (FValue)
            FValue->RemoveFreeNotification(this);
        FValue = target;
        if (FValue)
            FValue->FreeNotification(this);
    }
    FCaption = source->FCaption;
    FPen->Assign(source->FPen.get());
    FLinePoints = source->FLinePoints;
    Changed(false);
}

void TLxGraphChartLink::Loaded()
{
    const TLxGraphChartValue *owner = Owner();
    if (FPendingValueIndex < 0 || !owner || !owner->Collection())
        return;
    const int index = FPendingValueIndex;
    FPendingValueIndex = -1;
    SetValue(owner->Collection()->Items(index));
}

QString TLxGraphChartLink::GetDisplayName() const
{
    return FCaption.isEmpty() ? TGCollectionItem::GetDisplayName() : FCaption;
}

void TLxGraphChartLink::Notification(TGCollectionItem *Item)
{
    TGCollectionItem::Notification(Item);
    if (Item == FValue) {
        FValue = nullptr;
        Changed(false);
    }
}

void TLxGraphChartLink::PenChanged(TObject *)
{
    Changed(false);
}

} // namespace lx
