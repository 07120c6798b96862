#pragma once

#include "LxChartlibExport.h"

// A class reference typed to a base class: a class chosen at run time whose objects are made
// with its virtual constructor (the class's registered set-up), as TBase.

#include "TPersistentClass.h"

#include <memory>
#include <type_traits>

namespace lx {

template<class TBase>
class TLxClassReference
{
public:
    TLxClassReference() = default;

    template<class T>
    static TLxClassReference Of()
    {
        static_assert(std::is_base_of_v<TBase, T>, "the class must derive from the reference's base");
        static const TPersistentClass reference = TPersistentClass::Of<T>();
        return TLxClassReference(&reference);
    }

    bool IsAssigned() const { return FClass != nullptr; }
    const TPersistentClass *PersistentClass() const { return FClass; }
    const QMetaObject *MetaObject() const { return FClass ? FClass->MetaObject : nullptr; }
    QString ClassName() const { return FClass ? FClass->Name() : QString(); }
    // A complete new object of the class; with an owner the owner frees it, otherwise the
    // caller does. nullptr for an unassigned reference.
    TBase *Create(TComponent *AOwner = nullptr) const
    {
        if (!FClass || !FClass->Create)
            return nullptr;
        std::unique_ptr<TPersistent> made(FClass->Create(AOwner));
        auto *object = dynamic_cast<TBase *>(made.get());
        if (object)
            made.release();
        return object;
    }

    friend bool operator==(const TLxClassReference &A, const TLxClassReference &B)
    {
        return A.MetaObject() == B.MetaObject();
    }

private:
    explicit TLxClassReference(const TPersistentClass *AClass) : FClass(AClass) { }

    const TPersistentClass *FClass = nullptr;
};

} // namespace lx
