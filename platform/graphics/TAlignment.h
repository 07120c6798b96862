#pragma once

#include "LxPlatformExport.h"

#include <QObject>

namespace lx {
namespace Classes {
Q_NAMESPACE_EXPORT(LX_PLATFORM_EXPORT)

// Horizontal placement of text.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
LX_PLATFORM_EXPORT Q_ENUM_NS(TAlignment)

} // namespace Classes

using namespace Classes;

} // namespace lx
