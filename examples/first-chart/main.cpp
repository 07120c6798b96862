#include <lx/LxChartPanel.h>
#include <lx/LxCharts.h>
#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

// A live line chart: drag a box with the left mouse button to zoom in, leftwards to zoom out.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *panel = new lx::TLxChartPanel(&window);
    (new QVBoxLayout(&window))->addWidget(panel);
    panel->Header()->SetText("sin x, live");
    panel->Legend()->SetVisible(false); // one chart needs no legend
    auto *chart = new lx::TLxLineChart(panel); // the panel's own chart: it frees it
    chart->SetOptions({lx::coShowInLegend}); // one colour for the whole line
    chart->Values()->SetLimit(400); // the oldest values drop out as new ones come
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [chart, x = 0.0]() mutable {
        chart->Values()->Add(x, std::sin(x));
        x += 0.1;
    });
    timer.start(50);
    window.resize(640, 400);
    window.show();
    return app.exec();
}
