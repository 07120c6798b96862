#include "TColor.h"

#include <lx/LxChartPanel.h>
#include <lx/LxCharts.h>

#include <QApplication>

// The libraries' usage requirements raise the consumer's C++17 to C++20.
static_assert(__cplusplus >= 202002L, "the package does not carry C++20 to its consumers");
static_assert(CONSUMER_OWN_TCOLOR, "the consumer's own TColor.h was shadowed");
static_assert(sizeof(::TColor) == sizeof(int), "the consumer's TColor is not its own");

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto panel = lx::CreateUnique<lx::TLxChartPanel>(nullptr);
    auto *chart = lx::Create<lx::TLxLineChart>(panel.get());
    chart->Values()->Add(1, 2);
    ::TColor own;
    return own.Consumer + (chart->Values()->Count() == 1 ? 0 : 1);
}
