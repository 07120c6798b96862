#pragma once

#include "LxPlatformExport.h"

#include <QByteArray>
#include <QString>

namespace lx {

// What a JSON parser does not tell: an object that names a key twice (the parser keeps one of
// the values without a word). Runs over a document that parsed; raises EReadError with the
// path of the second key and its line.
class LX_PLATFORM_EXPORT TJsonKeyCheck
{
public:
    static void CheckUniqueKeys(const QByteArray &Json);
    // The line and column (from 1) of a byte offset, as "line 3, column 14".
    static QString PlaceOf(const QByteArray &Json, qsizetype Offset);
};

} // namespace lx
