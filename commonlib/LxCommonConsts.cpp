#include "LxCommonConsts.h"

namespace lx {

void RegisterCommonConstsTypes()
{
    RegisterSetType<TArrowOptions>();
}

} // namespace lx
