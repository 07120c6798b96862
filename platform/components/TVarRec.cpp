/*
 * Gives an integer argument's unsigned bits, so that -1 as vtInteger yields 0xFFFFFFFF.
 */
#include "TVarRec.h"

namespace lx {

uint64_t TVarRec::AsUnsigned() const
{
    switch (FType) {
    case vtInteger: return static_cast<uint32_t>(static_cast<int32_t>(FInt));
    case vtUInt64: return FUInt;
    default: return static_cast<uint64_t>(FInt);
    }
}

} // namespace lx
