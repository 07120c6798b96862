#pragma once

#include "LxEditlibExport.h"

#include <QTabWidget>

namespace lx {

// A page control: tabbed pages, one of them active. Pages are the tab widget's pages; a page
// can keep its place but hide its tab (TabVisible), as forms do with the pages that do not
// apply to what they show. The active page is never a hidden one while a visible one exists.
//
// Style draws the tabs as tabs or as buttons (Qt's document mode, flat, for both button
// styles). Qt's tab bar has one row: MultiLine shows every tab without scroll arrows or
// shortened captions instead of wrapping them onto more rows.
class LX_EDITLIB_EXPORT TLxPageControl : public QTabWidget
{
    Q_OBJECT
    Q_PROPERTY(QWidget *ActivePage READ ActivePage WRITE SetActivePage)
    Q_PROPERTY(int ActivePageIndex READ ActivePageIndex WRITE SetActivePageIndex)
    Q_PROPERTY(int PageCount READ PageCount)
    Q_PROPERTY(TTabStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE SetMultiLine)

public:
    enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };
    Q_ENUM(TTabStyle)

    explicit TLxPageControl(QWidget *Parent = nullptr);

    // The page shown, or nullptr when there is none. Setting a widget that is not a page of
    // this control, or a page whose tab is hidden, leaves the active page as it is.
    QWidget *ActivePage() const { return currentWidget(); }
    void SetActivePage(QWidget *Page);
    // The index of the active page among all pages, hidden ones included; -1 for none. An
    // index out of range or of a hidden page leaves the active page as it is.
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int Index);

    int PageCount() const { return count(); }
    // The page at Index, or nullptr when Index is out of range.
    Q_INVOKABLE QWidget *Pages(int Index) const { return widget(Index); }
    // Appends an empty page with the tab Caption ("&" marks its accelerator).
    QWidget *AddPage(const QString &Caption);

    Q_INVOKABLE bool TabVisible(QWidget *Page) const;
    // Shows or hides the tab of Page; hiding the active page activates the next visible one
    // (or the previous one when it was the last).
    Q_INVOKABLE void SetTabVisible(QWidget *Page, bool Visible);

    TTabStyle Style() const { return FStyle; }
    void SetStyle(TTabStyle Value);
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value);

private:
    TTabStyle FStyle = tsTabs;
    bool FMultiLine = false;
};

} // namespace lx
