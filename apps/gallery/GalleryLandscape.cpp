#include "GalleryLandscape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace gallery {

QImage GalleryLandscape::Paint() const
{
    QImage image(Size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, Size.height());
    sky.setColorAt(0, SkyTop);
    sky.setColorAt(1, SkyBottom);
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(Sun);
    p.drawEllipse(SunCentre, SunRadius, SunRadius);
    QPainterPath hills;
    hills.moveTo(0, Size.height());
    hills.cubicTo(HillCurves[0], HillCurves[1], HillCurves[2]);
    hills.cubicTo(HillCurves[3], HillCurves[4], HillCurves[5]);
    hills.lineTo(Size.width(), Size.height());
    p.setBrush(Hills);
    p.drawPath(hills);
    if (Framed) {
        p.setPen(QColor(40, 40, 40));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, Size.width() - 1, Size.height() - 1);
    }
    return image;
}

} // namespace gallery
