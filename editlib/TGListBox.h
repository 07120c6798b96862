#pragma once

#include "LxEditlibExport.h"

#include <QListWidget>

namespace lx {

// A list box whose horizontal scroll bar, when HorizontalScrollBar is on, scrolls exactly as
// far as the widest item needs: the bar appears when an item is wider than the list and goes
// away when that item is removed or shortened. With it off (the default) long items are cut
// off at the right edge and there is no horizontal scrolling.
class LX_EDITLIB_EXPORT TGListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(bool HorizontalScrollBar READ HorizontalScrollBar WRITE SetHorizontalScrollBar)
    Q_PROPERTY(int ScrollWidth READ ScrollWidth)

public:
    explicit TGListBox(QWidget *Parent = nullptr);
    ~TGListBox() override;

    bool HorizontalScrollBar() const { return FHorizontalScrollBar; }
    void SetHorizontalScrollBar(bool Value);

    // The width in pixels of the widest item, as the list draws it; 0 for an empty list.
    // Worked out again only after the items have changed.
    int ScrollWidth() const;

protected:
    void changeEvent(QEvent *Event) override;

private:
    void ItemsAdded(const QModelIndex &Parent, int First, int Last);
    void ItemsChanged();
    int ItemWidth(int Row) const;

    bool FHorizontalScrollBar = false;
    mutable int FScrollWidth = 0;
    mutable bool FScrollWidthStale = false;
};

} // namespace lx
