#include "TPersistentClass.h"

#include <map>

namespace lx {

namespace {

std::map<QString, TPersistentClass> &Registry()
{
    static std::map<QString, TPersistentClass> registry;
    return registry;
}

QString ShortName(const char *QualifiedName)
{
    QString name = QString::fromLatin1(QualifiedName);
    const qsizetype colon = name.lastIndexOf(QLatin1String("::"));
    return colon >= 0 ? name.mid(colon + 2) : name;
}

} // namespace

QString TPersistentClass::Name() const
{
    return MetaObject ? ShortName(MetaObject->className()) : QString();
}

bool TPersistentClass::InheritsFrom(const QMetaObject *Base) const
{
    return MetaObject && Base && MetaObject->inherits(Base);
}

std::unique_ptr<TPersistent> TPersistentClass::CreatePristine() const
{
    return std::unique_ptr<TPersistent>(Create ? Create(nullptr) : nullptr);
}

void RegisterPersistentClass(const TPersistentClass &AClass)
{
    Registry().insert_or_assign(AClass.Name(), AClass);
}

const TPersistentClass *FindPersistentClass(const QString &Name)
{
    auto found = Registry().find(Name);
    return found == Registry().end() ? nullptr : &found->second;
}

const TPersistentClass *FindPersistentClass(const TPersistent *Instance)
{
    return Instance ? FindPersistentClass(Instance->ClassName()) : nullptr;
}

} // namespace lx
