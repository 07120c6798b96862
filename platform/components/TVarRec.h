#pragma once

#include "LxPlatformExport.h"

#include <QChar>
#include <QString>

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace lx {

// One argument of Format: a tagged value built implicitly from integers, floats, strings,
// characters, booleans and pointers. Integers of up to 32 bits are vtInteger (so "%x" of -1
// gives 8 digits), wider signed ones and 32-bit unsigned ones vtInt64, 64-bit unsigned ones
// vtUInt64.
class LX_PLATFORM_EXPORT TVarRec
{
public:
    enum TVarType { vtInteger, vtInt64, vtUInt64, vtExtended, vtString, vtChar, vtBoolean,
                    vtPointer };

    template<std::integral T>
    TVarRec(T Value)
    {
        if constexpr (std::same_as<T, bool>) {
            FType = vtBoolean;
            FInt = Value ? 1 : 0;
        } else if constexpr (std::same_as<T, char> || std::same_as<T, char16_t>) {
            FType = vtChar;
            FChar = QChar(static_cast<char16_t>(static_cast<unsigned char>(Value)));
            if constexpr (std::same_as<T, char16_t>)
                FChar = QChar(Value);
        } else if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) {
            FType = vtInteger;
            FInt = Value;
        } else if constexpr (std::is_signed_v<T> || sizeof(T) == 4) {
            FType = vtInt64;
            FInt = static_cast<int64_t>(Value);
        } else {
            FType = vtUInt64;
            FUInt = static_cast<uint64_t>(Value);
        }
    }
    template<std::floating_point T>
    TVarRec(T Value) : FType(vtExtended), FDouble(static_cast<double>(Value))
    {
    }
    TVarRec(const QString &Value) : FType(vtString), FString(Value) { }
    TVarRec(const char *Value) : FType(vtString), FString(QString::fromUtf8(Value)) { }
    TVarRec(QLatin1String Value) : FType(vtString), FString(Value) { }
    TVarRec(QChar Value) : FType(vtChar), FChar(Value) { }
    TVarRec(const void *Value) : FType(vtPointer), FPointer(Value) { }
    TVarRec(std::nullptr_t) : FType(vtPointer) { }

    TVarType VType() const { return FType; }
    bool IsInteger() const { return FType == vtInteger || FType == vtInt64 || FType == vtUInt64; }
    // Valid for the integer types (vtUInt64 reinterpreted as two's complement).
    int64_t AsInt64() const { return FType == vtUInt64 ? static_cast<int64_t>(FUInt) : FInt; }
    // The integer as unsigned: 32 bits for vtInteger, 64 bits otherwise.
    uint64_t AsUnsigned() const;
    double AsDouble() const { return FDouble; }
    const QString &AsString() const { return FString; }
    QChar AsChar() const { return FChar; }
    bool AsBoolean() const { return FInt != 0; }
    const void *AsPointer() const { return FPointer; }

private:
    TVarType FType = vtInteger;
    int64_t FInt = 0;
    uint64_t FUInt = 0;
    double FDouble = 0.0;
    QString FString;
    QChar FChar;
    const void *FPointer = nullptr;
};

} // namespace lx
