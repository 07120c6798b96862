#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <array>

namespace gallery {

// A small landscape (sky, sun, hills) that makes the placement of a picture easy to see.
// The hills run from the bottom left corner in two cubic curves to the right edge.
struct GalleryLandscape
{
    QSize Size;
    QColor SkyTop;
    QColor SkyBottom;
    QPointF SunCentre;
    double SunRadius = 0;
    QColor Sun;
    std::array<QPointF, 6> HillCurves;
    QColor Hills;
    bool Framed = false;

    QImage Paint() const;
};

} // namespace gallery
