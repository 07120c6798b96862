#include "TLxPageControl.h"

#include <QStyle>
#include <QTabBar>

namespace lx {

TLxPageControl::TLxPageControl(QWidget *Parent) : QTabWidget(Parent) { }

void TLxPageControl::SetActivePage(QWidget *Page)
{
    SetActivePageIndex(Page ? indexOf(Page) : -1);
}

void TLxPageControl::SetActivePageIndex(int Index)
{
    if (Index < 0 || Index >= count() || !isTabVisible(Index))
        return;
    setCurrentIndex(Index);
}

QWidget *TLxPageControl::AddPage(const QString &Caption)
{
    auto *page = new QWidget;
    addTab(page, Caption);
    return page;
}

bool TLxPageControl::TabVisible(QWidget *Page) const
{
    const int index = Page ? indexOf(Page) : -1;
    return index >= 0 && isTabVisible(index);
}

void TLxPageControl::SetTabVisible(QWidget *Page, bool Visible)
{
    const int index = Page ? indexOf(Page) : -1;
    if (index < 0 || isTabVisible(index) == Visible)
        return;
    // Qt's tab bar moves the current tab off a tab it hides, to a visible one.
    setTabVisible(index, Visible);
}

void TLxPageControl::SetStyle(TTabStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    setDocumentMode(Value != tsTabs);
    tabBar()->setDrawBase(Value == tsTabs);
}

void TLxPageControl::SetMultiLine(bool Value)
{
    if (Value == FMultiLine)
        return;
    FMultiLine = Value;
    setUsesScrollButtons(!Value);
    const auto styleElideMode = static_cast<Qt::TextElideMode>(
        style()->styleHint(QStyle::SH_TabBar_ElideMode, nullptr, tabBar()));
    setElideMode(Value ? Qt::ElideNone : styleElideMode);
}

} // namespace lx
