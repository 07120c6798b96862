#pragma once

#include "LxPlatformExport.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

#include <memory>

class QPaintDevice;

namespace lx {

// The advances of texts in one font on devices of one resolution, shared by the canvases of a
// thread. Shaping a text is the dearest part of measuring it, and a chart measures the same
// labels on every paint, in its layout and again when drawing them.
class LX_PLATFORM_EXPORT TTextWidthCache
{
public:
    using TWidths = QHash<QString, int>;

    // The widths of Font on Device; the same table for every canvas asking with the same font
    // and resolution.
    static std::shared_ptr<TWidths> For(const QFont &Font, const QPaintDevice *Device);

    // The advance of Text, measured once per table.
    static int Width(TWidths &Widths, const QFontMetrics &Metrics, const QString &Text);
};

} // namespace lx
