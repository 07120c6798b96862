#include "TComponent.h"

#include "EComponentError.h"
#include "Exception.h"

#include <QObject>

#include <algorithm>

namespace lx {

namespace {

bool IsIdentifier(const QString &Text)
{
    if (Text.isEmpty() || Text.front().isDigit())
        return false;
    return std::all_of(Text.begin(), Text.end(), [](QChar c) {
        return c == QLatin1Char('_') || (c.unicode() < 128 && c.isLetterOrNumber());
    });
}

} // namespace

TComponent::TComponent(TComponent *AOwner, const TConstruction &Construction)
    : TPersistent(Construction)
{
    if (AOwner)
        AOwner->Insert(this);
}

TComponent::~TComponent()
{
    BeforeDestruction();
}

void TComponent::AfterConstruction()
{
    TPersistent::AfterConstruction();
    if (FOwner)
        FOwner->Notification(this, opInsert);
}

void TComponent::Destroying()
{
    if (FComponentState.testFlag(csDestroying))
        return;
    FComponentState |= csDestroying;
    for (TComponent *component : FComponents)
        component->Destroying();
}

void TComponent::BeforeDestruction()
{
    if (FDestroyed)
        return;
    FDestroyed = true;
    Destroying();
    RemoveFreeNotifications();
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::SetName(const QString &NewName)
{
    if (NewName == FName)
        return;
    ValidateName(NewName);
    FName = NewName;
    if (auto object = dynamic_cast<QObject *>(this))
        object->setObjectName(NewName);
}

void TComponent::ValidateName(const QString &NewName) const
{
    if (NewName.isEmpty())
        return;
    if (!IsIdentifier(NewName))
        throw EComponentError(QStringLiteral("'%1' is not a valid component name").arg(NewName));
    if (FOwner) {
        TComponent *other = FOwner->FindComponent(NewName);
        if (other && other != this)
            throw EComponentError(QStringLiteral("A component named %1 already exists").arg(NewName));
    }
}

TComponent *TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return FComponents[size_t(Index)];
}

int TComponent::ComponentIndex() const
{
    if (!FOwner)
        return -1;
    const auto &siblings = FOwner->FComponents;
    auto found = std::find(siblings.begin(), siblings.end(), this);
    return found == siblings.end() ? -1 : int(found - siblings.begin());
}

TComponent *TComponent::FindComponent(const QString &AName) const
{
    if (AName.isEmpty())
        return nullptr;
    for (TComponent *component : FComponents)
        if (component->FName.compare(AName, Qt::CaseInsensitive) == 0)
            return component;
    return nullptr;
}

void TComponent::InsertComponent(TComponent *AComponent)
{
    if (!AComponent || AComponent->FOwner == this)
        return;
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    if (!AComponent->FName.isEmpty() && FindComponent(AComponent->FName))
        throw EComponentError(
            QStringLiteral("A component named %1 already exists").arg(AComponent->FName));
    Insert(AComponent);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent *AComponent)
{
    if (!AComponent || AComponent->FOwner != this)
        return;
    Notification(AComponent, opRemove);
    Remove(AComponent);
}

void TComponent::Insert(TComponent *AComponent)
{
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    if (FComponentState & csDesigning)
        AComponent->SetDesigning(true);
}

void TComponent::Remove(TComponent *AComponent)
{
    auto found = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (found != FComponents.end())
        FComponents.erase(found);
    AComponent->FOwner = nullptr;
}

void TComponent::DestroyComponents()
{
    while (!FComponents.empty()) {
        TComponent *last = FComponents.back();
        RemoveComponent(last);
        delete last;
    }
}

void TComponent::FreeNotification(TComponent *AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    AddFreeNotify(AComponent);
    AComponent->AddFreeNotify(this);
}

void TComponent::RemoveFreeNotification(TComponent *AComponent)
{
    if (!AComponent)
        return;
    RemoveFreeNotify(AComponent);
    AComponent->RemoveFreeNotify(this);
}

void TComponent::AddFreeNotify(TComponent *AComponent)
{
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
        FFreeNotifies.push_back(AComponent);
    FComponentState |= csFreeNotification;
}

bool TComponent::RemoveFreeNotify(TComponent *AComponent)
{
    auto found = std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent);
    if (found == FFreeNotifies.end())
        return false;
    FFreeNotifies.erase(found);
    return true;
}

void TComponent::RemoveFreeNotifications()
{
    // Each partner is unlinked before it is told, so an override that does not call the
    // inherited Notification cannot keep the loop going.
    while (!FFreeNotifies.empty()) {
        TComponent *partner = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        partner->RemoveFreeNotify(this);
        partner->Notification(this, opRemove);
    }
}

void TComponent::Notification(TComponent *AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    for (size_t i = FComponents.size(); i-- > 0;) {
        if (i >= FComponents.size())
            continue;
        TComponent *component = FComponents[i];
        if (component != AComponent)
            component->Notification(AComponent, Operation);
    }
}

void TComponent::SetSubComponent(bool Value)
{
    FComponentStyle.setFlag(csSubComponent, Value);
}

void TComponent::SetDesigning(bool Value, bool SetChildren)
{
    FComponentState.setFlag(csDesigning, Value);
    if (SetChildren)
        for (TComponent *component : FComponents)
            component->SetDesigning(Value);
}

void TComponent::Loading()
{
    FComponentState |= csLoading;
}

void TComponent::Loaded()
{
    FComponentState &= ~TComponentState(csLoading);
}

} // namespace lx
