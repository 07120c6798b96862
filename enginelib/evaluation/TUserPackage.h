#pragma once

#include "LxEnginelibExport.h"

#include "TUserFunctionList.h"

#include <QObject>

namespace lx {

class TInferenceEngine;

// A package of functions implemented in C++ that an engine's programs can call once the
// package is installed in the engine.
class LX_ENGINELIB_EXPORT TUserPackage : public QObject
{
public:
    explicit TUserPackage(QObject *Owner = nullptr) : QObject(Owner) {}

    const TUserFunctionList &Functions() const { return FFunctions; }
    // Takes copies of the functions of List (the function objects are shared).
    void SetFunctions(const TUserFunctionList &List) { FFunctions = List; }
    void AddFunction(const QString &Name, int MinArgs, int MaxArgs, const QString &ArgTypes,
                     TIEFunctionHandler Handler, QChar ReturnType = QLatin1Char('u'));
    int IndexOf(const QString &Name) const { return FFunctions.IndexOf(Name); }
    // Defines every function of the package in Engine.
    void Install(TInferenceEngine &Engine) const;

private:
    TUserFunctionList FFunctions;
};

} // namespace lx
