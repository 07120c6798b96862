#pragma once

#include "LxPlatformExport.h"

#include "DateTime.h"
#include "FormatSettings.h"

#include <QString>

namespace lx {

// DateTime written with a classic date-time pattern (letters are case-insensitive):
//   c       ShortDateFormat, then " " and LongTimeFormat unless the time is exactly midnight
//   d dd    day 1..31 / 01..31        ddd dddd  short / long day name
//   ddddd   ShortDateFormat           dddddd    LongDateFormat
//   m mm    month 1..12 / 01..12      mmm mmmm  short / long month name
//           (a run of m right after an h or hh, with only non-letters or quoted text
//           between, is the minute with at most two digits)
//   yy      two-digit year            yyyy      four-digit year (y, yyy: the same as yy, yyyy)
//   h hh    hour 0..23 / 00..23, or 1..12 when am/pm, a/p or ampm follows before the next h
//   n nn    minute                    s ss      second
//   z zzz   millisecond 0..999 / 000..999
//   t tt    ShortTimeFormat / LongTimeFormat
//   am/pm   "am" or "pm" in the letter case written; a/p the same with one letter;
//   ampm    TimeAMString or TimePMString
//   /       DateSeparator             :         TimeSeparator
//   '...' "..."  copied without the quotes; any other character is copied.
// An empty Format works as "c". Patterns from the settings (c, ddddd, t, ...) may nest two
// levels deep; deeper references write nothing, so a pattern cannot recurse without end.
// A value that does not decode (NaN, outside 0001..9999) writes its fields as zeros.
LX_PLATFORM_EXPORT QString FormatDateTime(const QString &Format, TDateTime DateTime);
LX_PLATFORM_EXPORT QString FormatDateTime(const QString &Format, TDateTime DateTime,
                       const TFormatSettings &Settings);

// "c", "ddddd" and "tt" of FormatDateTime.
LX_PLATFORM_EXPORT QString DateTimeToStr(TDateTime DateTime);
LX_PLATFORM_EXPORT QString DateTimeToStr(TDateTime DateTime, const TFormatSettings &Settings);
LX_PLATFORM_EXPORT QString DateToStr(TDateTime DateTime);
LX_PLATFORM_EXPORT QString DateToStr(TDateTime DateTime, const TFormatSettings &Settings);
LX_PLATFORM_EXPORT QString TimeToStr(TDateTime DateTime);
LX_PLATFORM_EXPORT QString TimeToStr(TDateTime DateTime, const TFormatSettings &Settings);

} // namespace lx
