#pragma once

#include "LxEnginelibExport.h"

#include "TIEExpression.h"

#include <QHash>
#include <QStringList>

namespace lx {

// The global variables: name (without "?*" and "*") to value, in definition order. Each
// global also keeps the expression that gives its value on reset and its construct text.
class LX_ENGINELIB_EXPORT TValueHashTable
{
public:
    bool Contains(const QString &Name) const { return FEntries.contains(Name); }
    // The value of Name; void when it is not defined.
    TIEValue GetItem(const QString &Name) const;
    // Sets the value of Name, defining it when new.
    void Put(const QString &Name, const TIEValue &Value);
    void Define(const QString &Name, const TIEValue &Value, TIEExpressionPtr Initial, const QString &Text);
    bool Remove(const QString &Name);
    void Clear();
    void Assign(const TValueHashTable &Source);

    const QStringList &Names() const { return FOrder; }
    int Count() const { return int(FOrder.size()); }
    TIEExpressionPtr Initial(const QString &Name) const;
    QString Text(const QString &Name) const;

private:
    struct TEntry
    {
        TIEValue Value;
        TIEExpressionPtr Initial;
        QString Text;
    };
    QHash<QString, TEntry> FEntries;
    QStringList FOrder;
};

} // namespace lx
