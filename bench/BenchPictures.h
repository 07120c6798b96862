#pragma once

// What the painting benchmarks share besides their Qt main: the pictures they draw are saved
// for a person to look at when LX_BENCH_SAVE names a folder, and a Qt Charts view is shown and
// rendered into an image the same way by each of them.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <benchmark/benchmark.h>

namespace lxbench {

inline bool Saving()
{
    return qEnvironmentVariableIsSet("LX_BENCH_SAVE");
}

// Saves Image as WHO_points_antialiasing_zoom.png in the folder LX_BENCH_SAVE names, if any.
inline void Save(const QImage &Image, const char *Who, const benchmark::State &State)
{
    if (Saving())
        Image.save(QStringLiteral("%1/%2_%3_%4_%5.png")
                       .arg(qEnvironmentVariable("LX_BENCH_SAVE"), QLatin1String(Who))
                       .arg(State.range(0))
                       .arg(State.range(1))
                       .arg(State.range(2)));
}

// Shows View (a QChartView or any widget) and renders it into Image for every iteration, with
// antialiasing as asked; the image is white before each rendering. The view lays out its
// series only once shown and its events processed, so both happen first.
template<class TView>
void RenderShownView(benchmark::State &State, TView &View, QImage &Image, bool Antialiasing)
{
    View.setRenderHint(QPainter::Antialiasing, Antialiasing);
    View.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    for (auto _ : State) {
        Image.fill(Qt::white);
        QPainter painter(&Image);
        painter.setRenderHint(QPainter::Antialiasing, Antialiasing);
        View.render(&painter);
    }
}

} // namespace lxbench
