#include "TGListBox.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace lx {

TGListBox::TGListBox(QWidget *Parent) : QListWidget(Parent)
{
    // The list lays its items out in one column as wide as the widest item; the scroll bar
    // range follows that width.
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setUniformItemSizes(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const QAbstractItemModel *items = model();
    connect(items, &QAbstractItemModel::rowsInserted, this, &TGListBox::ItemsAdded);
    connect(items, &QAbstractItemModel::rowsRemoved, this, &TGListBox::ItemsChanged);
    connect(items, &QAbstractItemModel::dataChanged, this, &TGListBox::ItemsChanged);
    connect(items, &QAbstractItemModel::modelReset, this, &TGListBox::ItemsChanged);
    connect(items, &QAbstractItemModel::layoutChanged, this, &TGListBox::ItemsChanged);
}

TGListBox::~TGListBox()
{
    // The item model outlives this part of the object and resets itself as it goes.
    disconnect(model(), nullptr, this, nullptr);
}

void TGListBox::SetHorizontalScrollBar(bool Value)
{
    if (Value == FHorizontalScrollBar)
        return;
    FHorizontalScrollBar = Value;
    setHorizontalScrollBarPolicy(Value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!Value)
        horizontalScrollBar()->setValue(0);
}

int TGListBox::ScrollWidth() const
{
    if (FScrollWidthStale) {
        FScrollWidth = 0;
        for (int row = 0; row < count(); ++row)
            FScrollWidth = std::max(FScrollWidth, ItemWidth(row));
        FScrollWidthStale = false;
    }
    return FScrollWidth;
}

void TGListBox::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange)
        ItemsChanged();
    QListWidget::changeEvent(Event);
}

void TGListBox::ItemsAdded(const QModelIndex &, int First, int Last)
{
    // Adding only widens: the cached width grows with the new items, no full pass.
    if (FScrollWidthStale)
        return;
    for (int row = First; row <= Last; ++row)
        FScrollWidth = std::max(FScrollWidth, ItemWidth(row));
}

void TGListBox::ItemsChanged()
{
    FScrollWidthStale = true;
}

int TGListBox::ItemWidth(int Row) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return itemDelegate()->sizeHint(option, model()->index(Row, 0)).width();
}

} // namespace lx
