#include "TPersistent.h"

#include "Exception.h"

namespace lx {

TPersistent::~TPersistent() = default;

void TPersistent::Assign(const TPersistent *Source)
{
    if (Source) {
        Source->AssignTo(this);
        return;
    }
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent *Dest) const
{
    Dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent *Source) const
{
    const QString sourceName = Source ? Source->ClassName() : QStringLiteral("nil");
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2.").arg(sourceName, ClassName()));
}

const QMetaObject *TPersistent::metaObject() const
{
    return &staticMetaObject;
}

QString TPersistent::ClassName() const
{
    QString name = QString::fromLatin1(metaObject()->className());
    const qsizetype colon = name.lastIndexOf(QLatin1String("::"));
    return colon >= 0 ? name.mid(colon + 2) : name;
}

} // namespace lx
