#pragma once

#include "LxPlatformExport.h"

#include "TComponent.h"
#include "TObject.h"
#include "TPersistent.h"

#include <QMetaObject>
#include <QString>

#include <memory>
#include <type_traits>

namespace lx {

// A class reference: what the streamer needs to make an object of a class named in a document
// and to find the class's defaults (the settings of a new instance).
struct LX_PLATFORM_EXPORT TPersistentClass
{
    const QMetaObject *MetaObject = nullptr;
    // Makes a complete instance (AfterConstruction has run). With an owner the owner owns the
    // new component; otherwise the caller does.
    TPersistent *(*Create)(TComponent *AOwner) = nullptr;
    bool Component = false;

    QString Name() const;
    bool IsComponent() const { return Component; }
    bool InheritsFrom(const QMetaObject *Base) const;
    std::unique_ptr<TPersistent> CreatePristine() const;

    template<class T>
    static TPersistentClass Of();
};

template<class T>
TPersistentClass TPersistentClass::Of()
{
    static_assert(std::is_base_of_v<TPersistent, T>);
    TPersistentClass result;
    result.MetaObject = &T::staticMetaObject;
    result.Component = std::is_base_of_v<TComponent, T>;
    result.Create = [](TComponent *AOwner) -> TPersistent * {
        // Only components take an owner: another class's constructor may happen to accept the
        // pointer through a conversion (to bool, say).
        if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent *>)
            return lx::Create<T>(AOwner);
        else
            return lx::Create<T>();
    };
    return result;
}

// The program's class list, by class name without namespace.
LX_PLATFORM_EXPORT void RegisterPersistentClass(const TPersistentClass &AClass);
template<class T>
void RegisterPersistentClass()
{
    RegisterPersistentClass(TPersistentClass::Of<T>());
}
// The usual spelling: RegisterClass<TMyItem>().
template<class T>
void RegisterClass()
{
    RegisterPersistentClass(TPersistentClass::Of<T>());
}
// The registered class of that name, or nullptr.
LX_PLATFORM_EXPORT const TPersistentClass *FindPersistentClass(const QString &Name);
// The registered class of the object's own class, or nullptr.
LX_PLATFORM_EXPORT const TPersistentClass *FindPersistentClass(const TPersistent *Instance);

} // namespace lx
