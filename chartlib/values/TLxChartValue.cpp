#include "TLxChartValue.h"

#include "Exception.h"
#include "FormatFloat.h"
#include "ILxChartValuesOwner.h"
#include "TLxChartValues.h"
#include "TLxValuePool.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace lx {

// Caption and tag of a value that has either.
struct TLxChartValueExtras
{
    QString Caption;
    int Tag = 0;
};

namespace {

constexpr int MaxNumbers = 65535;

using ExtrasTable = std::unordered_map<const TLxChartValue *, TLxChartValueExtras *>;

ExtrasTable &ExtrasOfValues()
{
    // Lives as long as the program: values may be destroyed during static destruction.
    static auto *table = new ExtrasTable();
    return *table;
}

bool SameNumber(double A, double B)
{
    return A == B || (std::isnan(A) && std::isnan(B));
}

// Delphi-style date-time: days since 1899-12-30, the fraction being the time of day.
const QDateTime &DateTimeEpoch()
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return epoch;
}

} // namespace

void TLxChartValue::operator delete(void *Address)
{
    TLxValuePool::ReleaseSlotAt(Address);
}

void TLxChartValue::operator delete(void *Address, TLxValueNumberRoom)
{
    TLxValuePool::ReleaseSlotAt(Address);
}

void TLxChartValue::RaiseMadeWithoutNew()
{
    throw EInvalidOperation(QStringLiteral("A chart value is made with new"));
}

TLxChartValue::~TLxChartValue()
{
    // The collection reads the item while it leaves, so it leaves while still whole.
    LeaveCollection();
    if (OnHeap())
        delete[] Numbers();
    if (HasExtras()) {
        auto found = ExtrasOfValues().find(this);
        delete found->second;
        ExtrasOfValues().erase(found);
    }
}

TLxChartValues *TLxChartValue::Collection() const
{
    return static_cast<TLxChartValues *>(TGCollectionItem::Collection());
}

void TLxChartValue::Resize(int Count)
{
    if (Count < 0 || Count > MaxNumbers)
        throw EListError(QStringLiteral("Invalid number count (%1)").arg(Count));
    if (Count == FCount)
        return;
    double *old = Numbers();
    const int kept = std::min<int>(Count, FCount);
    if (Count <= Room()) {
        double *target = InlineNumbers();
        if (OnHeap()) {
            std::copy_n(old, kept, target);
            delete[] old;
            SetLayoutBit(OnHeapBit, false);
        }
        std::fill(target + kept, target + Count, 0.0);
    } else {
        auto *heap = new double[size_t(Count)];
        std::copy_n(old, kept, heap);
        std::fill(heap + kept, heap + Count, 0.0);
        if (OnHeap())
            delete[] old;
        std::memcpy(InlineNumbers(), &heap, sizeof(heap));
        SetLayoutBit(OnHeapBit, true);
    }
    FCount = quint16(Count);
}

void TLxChartValue::CheckIndex(int Index) const
{
    if (unsigned(Index) >= FCount)
        RaiseIndexError(Index);
}

void TLxChartValue::RaiseIndexError(int Index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

void TLxChartValue::SetValue(int Index, double V)
{
    CheckIndex(Index);
    double &number = Numbers()[Index];
    if (SameNumber(number, V))
        return;
    number = V;
    ValueChanged(Index);
}

double TLxChartValue::GetDefValue() const
{
    return NumberOrGap(0);
}

void TLxChartValue::SetDefValue(double V)
{
    SetValue(0, V);
}

QDateTime TLxChartValue::GetAsDateTime(int Index) const
{
    const double days = GetValue(Index);
    if (!std::isfinite(days))
        return QDateTime();
    return DateTimeEpoch().addMSecs(qint64(std::nearbyint(days * 86400000.0)));
}

void TLxChartValue::SetAsDateTime(int Index, const QDateTime &V)
{
    SetValue(Index, double(DateTimeEpoch().msecsTo(V)) / 86400000.0);
}

int TLxChartValue::GetIntValue(int Index) const
{
    const double v = std::trunc(GetValue(Index));
    if (!(v >= double(INT_MIN) && v <= double(INT_MAX)))
        throw EConvertError(QStringLiteral("Value out of the integer range"));
    return int(v);
}

void TLxChartValue::SetIntValue(int Index, int V)
{
    SetValue(Index, double(V));
}

const TLxChartValueExtras *TLxChartValue::Extras() const
{
    return HasExtras() ? ExtrasOfValues().at(this) : nullptr;
}

TLxChartValueExtras &TLxChartValue::EditExtras()
{
    if (!HasExtras()) {
        ExtrasOfValues().emplace(this, new TLxChartValueExtras());
        SetLayoutBit(HasExtrasBit, true);
    }
    return *ExtrasOfValues().at(this);
}

void TLxChartValue::DropExtrasIfEmpty()
{
    const TLxChartValueExtras *extras = Extras();
    if (extras && extras->Caption.isEmpty() && extras->Tag == 0) {
        auto found = ExtrasOfValues().find(this);
        delete found->second;
        ExtrasOfValues().erase(found);
        SetLayoutBit(HasExtrasBit, false);
    }
}

QString TLxChartValue::Caption() const
{
    const TLxChartValueExtras *extras = Extras();
    return extras ? extras->Caption : QString();
}

void TLxChartValue::SetCaption(const QString &S)
{
    if (S == Caption())
        return;
    EditExtras().Caption = S;
    DropExtrasIfEmpty();
    if (!S.isEmpty() && Collection())
        Collection()->FHasCaptions = true;
    ChangedItem();
}

void TLxChartValue::SetColor(TColor C)
{
    if (!AcceptColor(C, "lx::TLxChartValue::SetColor"))
        return;
    if (C == FColor)
        return;
    FColor = C;
    ChangedItem();
}

bool TLxChartValue::IsColorStored() const
{
    const TLxChartValues *values = Collection();
    ILxChartValuesOwner *chart = values ? values->Owner() : nullptr;
    return chart && !chart->ChartOptions().Contains(coColorEachPoint);
}

int TLxChartValue::Tag() const
{
    const TLxChartValueExtras *extras = Extras();
    return extras ? extras->Tag : 0;
}

void TLxChartValue::SetTag(int V)
{
    if (V == Tag())
        return;
    EditExtras().Tag = V;
    DropExtrasIfEmpty();
    ChangedItem();
}

bool TLxChartValue::GetOption(int Index) const
{
    return Index >= 0 && Index <= 7 && (FOptions & (1u << Index)) != 0;
}

void TLxChartValue::SetOption(int Index, bool B)
{
    if (Index < 0 || Index > 7)
        return;
    const quint32 bit = 1u << Index;
    SetOptions(TLxChartValueOptions::FromInt(B ? (FOptions | bit) : (FOptions & ~bit)));
}

void TLxChartValue::SetOptions(TLxChartValueOptions New)
{
    const quint8 bits = quint8(New.ToInt() & 0xFF);
    if (bits == FOptions)
        return;
    const quint8 old = FOptions;
    FOptions = bits;
    const quint8 visible = 1u << cvoVisible;
    const quint8 selected = 1u << cvoSelected;
    if ((old ^ bits) & visible)
        VisibleChanged();
    if ((old ^ bits) & selected)
        SelectionChanged();
    ChangedItem();
}

bool TLxChartValue::SelectionResult(bool Hit, TLxChartSelectionAction Action) const
{
    if (!Hit)
        return false;
    switch (Action) {
    case csaSelect:
        return true;
    case csaDeselect:
        return false;
    case csaToggle:
        return !Selected();
    }
    return false;
}

bool TLxChartValue::Selectable(const TLxRect &Rect1, const TLxRect &Rect2,
                               TLxChartSelectionAction Action) const
{
    TLxRect overlap;
    return SelectionResult(IntersectRect(Rect1, Rect2, overlap), Action);
}

bool TLxChartValue::Selectable(const TLxRect &Rect, TLxChartSelectionAction Action) const
{
    return SelectionResult(PtInLxRect(LxPoint(NumberOrGap(0), Rect.Top), Rect), Action);
}

QString TLxChartValue::ValuesToString(const QString &Format, bool Parentheses) const
{
    QStringList parts;
    const double *numbers = Numbers();
    for (int i = 0; i < FCount; ++i)
        parts << FormatFloat(Format, numbers[i]);
    const QString joined = parts.join(QStringLiteral(", "));
    return Parentheses ? QLatin1Char('(') + joined + QLatin1Char(')') : joined;
}

QString TLxChartValue::GetDisplayName() const
{
    QString text = ValuesToString(QStringLiteral("0.00"), true);
    const QString caption = Caption();
    if (!caption.isEmpty())
        text += QLatin1Char(' ') + caption;
    return text;
}

void TLxChartValue::Loaded() { }

void TLxChartValue::Assign(const TPersistent *Source)
{
    auto source = dynamic_cast<const TLxChartValue *>(Source);
    if (!source) {
        TGCollectionItem::Assign(Source);
        return;
    }
    if (source == this)
        return;
    const QString caption = source->Caption();
    const int tag = source->Tag();
    Resize(source->FCount);
    std::copy_n(source->Numbers(), FCount, Numbers());
    if (caption != Caption() || tag != Tag()) {
        TLxChartValueExtras &extras = EditExtras();
        extras.Caption = caption;
        extras.Tag = tag;
        DropExtrasIfEmpty();
    }
    if (!caption.isEmpty() && Collection())
        Collection()->FHasCaptions = true;
    FColor = source->FColor;
    const bool wasSelected = Selected();
    const bool wasVisible = Visible();
    FOptions = source->FOptions;
    // No selection notification, but the collection's counts of selected and hidden items
    // stay exact.
    if (Collection() && wasSelected != Selected())
        Collection()->FSelCount += Selected() ? 1 : -1;
    if (Collection() && wasVisible != Visible())
        Collection()->FHiddenCount += Visible() ? -1 : 1;
    if (Collection())
        Collection()->MetaDataOutdated();
    ChangedItem();
}

void TLxChartValue::SelectionChanged()
{
    if (Collection())
        Collection()->SelectionChanged(this);
}

void TLxChartValue::ValueChanged(int Index)
{
    if (Collection())
        Collection()->ValueChanged(this, Index);
}

void TLxChartValue::VisibleChanged()
{
    if (Collection())
        Collection()->VisibleChanged(this);
}

} // namespace lx
