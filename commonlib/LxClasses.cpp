#include "LxClasses.h"

#include "ELxException.h"

namespace lx {

TPersistent *ClonePersistentClass(const TPersistent *Source, const TPersistentClass &AClass,
                                  TComponent *AOwner)
{
    if (!AClass.Create)
        throw ELxException(QStringLiteral("Class %1 cannot create objects").arg(AClass.Name()));
    std::unique_ptr<TPersistent> object(AClass.Create(AOwner));
    if (Source)
        object->Assign(Source);
    return object.release();
}

TPersistent *ClonePersistentClass(const TPersistent *Source, TComponent *AOwner)
{
    const TPersistentClass *own = FindPersistentClass(Source);
    if (!own)
        throw ELxException(QStringLiteral("Class %1 not found")
                               .arg(Source ? Source->ClassName() : QStringLiteral("nil")));
    return ClonePersistentClass(Source, *own, AOwner);
}

} // namespace lx
