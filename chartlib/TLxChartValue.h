#pragma once

#include "LxChartConsts.h"
#include "LxGeometry.h"
#include "TColor.h"
#include "TGCollectionItem.h"

#include <QDateTime>
#include <QString>

#include <cstddef>

namespace lx {

class TLxChartValues;
struct TLxChartValueExtras;

// Room for numbers inside a value, given to its operator new.
struct TLxValueNumberRoom
{
    int Count = 1;
};

// One data item of a chart: numbers (one per dimension), a caption, a colour, a tag and the
// visible and selected flags.
//
// Values are small: the numbers sit in the same pool slot, just before the object; a value
// whose numbers outgrow that room (only by Assign from a longer value) keeps them in a heap
// array instead. Caption and tag, usually empty, live in a side table that holds only the
// values which have one. Values are made by their collection (or by new, with room for one
// number) and may be deleted with delete.
class TLxChartValue : public TGCollectionItem
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(quint32 Color READ Color WRITE SetColor)
    Q_PROPERTY(double Value READ GetDefValue WRITE SetDefValue)
    Q_PROPERTY(QDateTime AsDateTime READ GetDefAsDateTime WRITE SetDefAsDateTime STORED false)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
public:
    TLxChartValue();
    ~TLxChartValue() override;

    static void *operator new(std::size_t Size);
    static void *operator new(std::size_t Size, TLxValueNumberRoom Room);
    static void operator delete(void *Address);
    static void operator delete(void *Address, TLxValueNumberRoom Room);
    // Construction in place has no room for numbers and is refused by the constructor.
    static void *operator new(std::size_t, void *Place) noexcept { return Place; }
    static void operator delete(void *, void *) noexcept { }

    TLxChartValues *Collection() const;
    using TGCollectionItem::Index;

    int ValueCount() const { return FCount; }
    // Number Index; raises EListError for an index outside 0 .. ValueCount - 1.
    double GetValue(int Index) const;
    void SetValue(int Index, double V);
    virtual double GetDefValue() const;
    virtual void SetDefValue(double V);
    QDateTime GetAsDateTime(int Index) const;
    void SetAsDateTime(int Index, const QDateTime &V);
    int GetIntValue(int Index) const;
    void SetIntValue(int Index, int V);

    QString Caption() const;
    void SetCaption(const QString &S);
    TColor Color() const { return FColor; }
    void SetColor(TColor C);
    Q_INVOKABLE bool IsColorStored() const;
    int Tag() const;
    void SetTag(int V);

    TLxChartValueOptions Options() const { return TLxChartValueOptions::FromInt(FOptions); }
    void SetOptions(TLxChartValueOptions New);
    bool GetOption(int Index) const;
    void SetOption(int Index, bool B);
    bool Visible() const { return GetOption(cvoVisible); }
    void SetVisible(bool B) { SetOption(cvoVisible, B); }
    bool Selected() const { return GetOption(cvoSelected); }
    void SetSelected(bool B) { SetOption(cvoSelected, B); }

    // The item's new selected state for a selection rectangle in value space: false when not
    // hit; when hit, true for csaSelect, false for csaDeselect, not Selected for csaToggle.
    virtual bool Selectable(const TLxRect &Rect1, const TLxRect &Rect2,
                            TLxChartSelectionAction Action) const;
    virtual QString ValuesToString(const QString &Format, bool Parentheses) const;
    virtual bool Selectable(const TLxRect &Rect, TLxChartSelectionAction Action) const;

    virtual void Loaded();
    void Assign(const TPersistent *Source) override;

protected:
    QString GetDisplayName() const override;
    bool SelectionResult(bool Hit, TLxChartSelectionAction Action) const;

    virtual void SelectionChanged();
    virtual void ValueChanged(int Index);
    virtual void VisibleChanged();

private:
    friend class TLxChartValues;

    QDateTime GetDefAsDateTime() const { return GetAsDateTime(0); }
    void SetDefAsDateTime(const QDateTime &V) { SetAsDateTime(0, V); }
    void CheckIndex(int Index) const;
    double *Numbers();
    const double *Numbers() const;
    double *InlineNumbers() const;
    void Resize(int Count);
    const TLxChartValueExtras *Extras() const;
    TLxChartValueExtras &EditExtras();
    void DropExtrasIfEmpty();
    void ChangedItem() { Changed(false); }

    TColor FColor = 0;
    quint8 FOptions = 0;
    // Number room before the object, in doubles.
    quint8 FRoom : 6;
    quint8 FHasExtras : 1;
    quint8 FOnHeap : 1;
    quint16 FCount = 0;
};

} // namespace lx
