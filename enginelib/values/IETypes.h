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

// Name of a type as the language writes it (e.g. "INTEGER", what the type function gives).
LX_ENGINELIB_EXPORT QString IETypeKeyword(TIEType Type);
// The enumeration member's name of a type ("itInteger"); without its first two characters it
// names the type to a person.
LX_ENGINELIB_EXPORT QString GetIETypeName(TIEType Type);

// The names of the types of a set without their prefix ("Symbol, Integer"), joined by
// Separator, in ordinal order.
LX_ENGINELIB_EXPORT QString SetToString(TIETypeSet Types, const QString &Separator = QStringLiteral(" "));
// The type keywords of a set as a type attribute writes them ("SYMBOL INTEGER").
LX_ENGINELIB_EXPORT QString TypeSetKeywords(TIETypeSet Types);

// The types a type attribute's keyword stands for ("NUMBER": integer and float); 0 for a
// word that names no type.
LX_ENGINELIB_EXPORT TIETypeSet IETypeSetNamed(const QString &Name);

// Whether Text holds any of the characters of Characters.
LX_ENGINELIB_EXPORT bool ContainsCharacters(const QString &Text, const QString &Characters);

inline const QString SDefaultSlotName = QStringLiteral("implied");
constexpr int DefaultPrintMargin = 20;

} // namespace lx
