#pragma once

#include "LxPlatformcoreExport.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace lx {

// Root of every class that can be the Sender of an event.
class LX_PLATFORMCORE_EXPORT TObject
{
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject();

    // The class name without the namespace, as events and error messages show it.
    virtual QString ClassName() const;

    // Second phase of construction, run once the object is complete, so that set-up code may
    // call the overrides of subclasses. Create and CreateUnique call it; code that constructs
    // with new calls it itself. Overrides call the inherited version first.
    virtual void AfterConstruction() { }
};

// Constructs a T and runs its AfterConstruction. The caller (or the owner given among Args)
// owns the object.
template<class T, class... Args>
T *Create(Args &&...args)
{
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    object->AfterConstruction();
    return object.release();
}

template<class T, class... Args>
std::unique_ptr<T> CreateUnique(Args &&...args)
{
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    object->AfterConstruction();
    return object;
}

using TNotifyEvent = std::function<void(TObject *Sender)>;

} // namespace lx
