#pragma once

#include <QtGlobal>

namespace lx {

// A colour as 0x00BBGGRR, or a system colour reference whose high byte is 0xFF.
using TColor = quint32;

} // namespace lx
