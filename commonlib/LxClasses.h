#pragma once

#include "LxCommonlibExport.h"

#include "TComponent.h"
#include "TPersistent.h"
#include "TPersistentClass.h"

#include <memory>

namespace lx {

// A new object of AClass, assigned from Source (when Source is given). With an owner the
// owner owns a new component; otherwise the caller owns the object. When the assignment
// fails, the new object is destroyed and the error passes on. Raises ELxException when AClass
// cannot create objects.
LX_COMMONLIB_EXPORT TPersistent *ClonePersistentClass(const TPersistent *Source, const TPersistentClass &AClass,
                                  TComponent *AOwner = nullptr);

// The same with Source's own class, which must be registered (RegisterPersistentClass);
// raises ELxException otherwise.
LX_COMMONLIB_EXPORT TPersistent *ClonePersistentClass(const TPersistent *Source, TComponent *AOwner = nullptr);

// A typed copy of Source for objects without an owner: nullptr for a null Source.
template<class T>
std::unique_ptr<T> ClonePersistent(const T *Source)
{
    if (!Source)
        return nullptr;
    std::unique_ptr<TPersistent> copy(ClonePersistentClass(Source));
    auto *typed = dynamic_cast<T *>(copy.get());
    if (typed)
        copy.release();
    return std::unique_ptr<T>(typed);
}

} // namespace lx
