#pragma once

#include "LxEnginelibExport.h"

#include <QString>

namespace lx {

// Type codes of the engine's values and expression parts. The ordinals are fixed: type sets
// of slots are stored as masks of 1 << ordinal.
enum TIEType : int {
    ietVoid = 0,
    ietSymbol = 1,
    ietString = 2,
    ietInteger = 3,
    ietVariable = 4,
    ietMultiVariable = 5,
    ietFloat = 6,
    ietFunctionCall = 7,
    ietFactAddress = 8,
    ietList = 9,
    ietExternalAddress = 10,
    ietInstanceName = 11,
    ietInstanceAddress = 12,
    ietGlobalVariable = 13,
    ietWildcard = 14,
    ietFuzzy = 15,
    ietMultiWildcard = 16,
    ietBoolean = 17,
    ietFuzzyList = 18
};

using TIETypeSet = unsigned int;

constexpr TIETypeSet IETypeMask(TIEType Type) { return 1u << int(Type); }

// Types a single-field slot may hold, types a multislot adds, and the numeric types.
constexpr TIETypeSet IESlotTypes = IETypeMask(ietSymbol) | IETypeMask(ietString)
    | IETypeMask(ietInteger) | IETypeMask(ietFloat) | IETypeMask(ietFactAddress)
    | IETypeMask(ietExternalAddress) | IETypeMask(ietInstanceName) | IETypeMask(ietInstanceAddress);
constexpr TIETypeSet IEMultiSlotTypes = IETypeMask(ietList) | IETypeMask(ietFuzzyList);
constexpr TIETypeSet IENumericTypes = IETypeMask(ietInteger) | IETypeMask(ietFloat);

// Name of a type as the engine's messages and type constraints write it (e.g. "INTEGER").
LX_ENGINELIB_EXPORT QString GetIETypeName(TIEType Type);

// Upper-case type names of a set joined by Separator, in ordinal order.
LX_ENGINELIB_EXPORT QString SetToString(TIETypeSet Types, const QString &Separator = QStringLiteral(" "));

// Whether Text holds any of the characters of Characters.
LX_ENGINELIB_EXPORT bool ContainsCharacters(const QString &Text, const QString &Characters);

inline const QString SDefaultSlotName = QStringLiteral("implied");
constexpr int DefaultPrintMargin = 20;

} // namespace lx
