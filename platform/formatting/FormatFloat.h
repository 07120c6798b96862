#pragma once

#include "LxPlatformExport.h"

#include "FormatSettings.h"

#include <QString>

namespace lx {

// Value written with a classic float pattern:
// - up to three sections separated by ';': positive;negative;zero. A missing or empty negative
//   or zero section falls back to the first one (a negative value then gets a leading '-'); an
//   empty first section or an empty Format gives the general format (FloatToStr). A value that
//   rounds to zero under its section's pattern is written with the zero section when there is
//   a non-empty one, else as zero with the first section (no minus sign).
// - '0' shows a digit or 0, '#' a digit if there is one; integer digits beyond the
//   placeholders are written at the first placeholder. '.' marks the decimal point (written
//   only when a decimal digit follows), ',' anywhere in a section turns thousands grouping on.
// - "E+", "E-", "e+", "e-" followed by up to four '0' select scientific notation with that
//   minimum count of exponent digits; with '+' the exponent sign is always written.
// - Text in '...' or "..." is copied without the quotes; every other character is copied.
// - The shown digits are rounded half away from zero on the exact value of the double (see
//   FloatToDecimal): "0.00" makes 0.125 "0.13" and 1.005 (really 1.00499999...) "1.00".
//   At most 18 significant digits are shown; further places are written as zeros.
// - Without scientific notation a value of 1e18 or more in magnitude gives the general format
//   ("1E308"); a section without any digit placeholder writes no digits at all, so a C-style
//   "%.4f" gives "%4f" (its '.' is the decimal point, written only before a decimal digit).
// NaN gives "NAN", infinities "INF" and "-INF".
LX_PLATFORM_EXPORT QString FormatFloat(const QString &Format, double Value);
LX_PLATFORM_EXPORT QString FormatFloat(const QString &Format, double Value, const TFormatSettings &Settings);

} // namespace lx
