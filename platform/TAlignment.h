#pragma once

#include <QObject>

namespace lx {
namespace Classes {
Q_NAMESPACE

// Horizontal placement of text.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

} // namespace Classes

using namespace Classes;

} // namespace lx
