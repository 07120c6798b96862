#pragma once

#include "LxPlatformExport.h"

#include "TObject.h"

#include <QMetaObject>
#include <QObject>

namespace lx {

// An object whose state can be copied into another with Assign and streamed by its properties.
//
// Subclasses that publish properties are Q_GADGETs and add LX_PERSISTENT so that the
// streaming layer reaches their dynamic meta-object. A class that is also a QObject gets the
// same override from Q_OBJECT, because both bases declare the same virtual metaObject().
// TPersistent must stay the first base of its subclasses, so that its address is the object's.
class LX_PLATFORM_EXPORT TPersistent : public TObject
{
    Q_GADGET
public:
    explicit TPersistent(const TConstruction &Construction = {}) : TObject(Construction) { }
    explicit TPersistent(TWithoutSetUp) noexcept : TObject(TWithoutSetUp{}) { }
    ~TPersistent() override;

    // Copies Source into this object. Classes that know Source override it; otherwise
    // Source is asked to AssignTo this object, and when neither knows the other the
    // platform's conversion error is raised.
    virtual void Assign(const TPersistent *Source);

    virtual const QMetaObject *metaObject() const;
    QString ClassName() const override;

protected:
    virtual void AssignTo(TPersistent *Dest) const;
    [[noreturn]] void AssignError(const TPersistent *Source) const;
};

} // namespace lx

#define LX_PERSISTENT                                                                              \
public:                                                                                            \
    const QMetaObject *metaObject() const override { return &staticMetaObject; }                   \
                                                                                                   \
private:
