#pragma once

#include "LxEnginelibExport.h"

#include "TFactTemplate.h"

#include <QObject>

namespace lx {

// A pattern under construction: a template, an optional variable the matched fact is bound
// to, and a test of each named slot against a value (a constant or a variable). Text gives
// the conditional element, e.g. "?p <- (person (name ?n) (age nil))".
class LX_ENGINELIB_EXPORT TIEPattern : public QObject
{
public:
    TIEPattern(QObject *Owner, const QString &Name, IFactTemplate Template, int Index = 0);

    const QString &Name() const { return FName; }
    const IFactTemplate &Template() const { return FTemplate; }
    int Index() const { return FIndex; }
    // The variable's name without "?"; empty for no fact variable.
    const QString &Variable() const { return FVariable; }
    void SetVariable(const QString &Name);
    // Tests Slot against Value (a later test of the same slot replaces it); raises
    // EIEException when the template has no such slot.
    void AddSlotTest(const QString &Slot, const TIEValue &Value);
    int TestCount() const { return int(FTests.size()); }
    QString Text() const;

private:
    struct TTest
    {
        QString Slot;
        TIEValue Value;
    };
    QString FName;
    IFactTemplate FTemplate;
    int FIndex;
    QString FVariable;
    std::vector<TTest> FTests;
};

} // namespace lx
