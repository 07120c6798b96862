#pragma once

#include "LxPlatformcoreExport.h"

#include "TConstruction.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace lx {

// Root of every class that can be the Sender of an event.
//
// Construction. A class's set-up (its sub-objects and defaults, made through virtual factories
// such as CreatePen or InitializeChart) runs in AfterConstruction, once the object is complete,
// so that a subclass's overrides are the ones that run: a virtual call from a base constructor
// would reach the base's version. Whichever way the object is made, AfterConstruction runs once,
// at the end of the full-expression that made it:
//
//     auto *chart = new TLxLineChart(panel);      // complete when the statement ends
//     TLxChartLegend legend;                      // on the stack: the same
//     auto owned = CreateUnique<TLxChartAxis>();  // Create and CreateUnique: the same
//
// The object is complete once that statement ends, not inside it: code that uses a new object
// in the expression that makes it takes it from Create, which returns it complete.
//
// This works through a token: every constructor of a TObject class takes a defaulted last
// parameter 'const TConstruction &Construction = {}' and passes it to its base. A subclass
// author writes:
//
//     class TMyChart : public TLxLineChart
//     {
//     public:
//         explicit TMyChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {})
//             : TLxLineChart(AOwner, Construction)
//         {
//         }
//     protected:
//         void InitializeChart() override;   // runs when the object is complete
//     };
//
// 'using TLxLineChart::TLxLineChart;' inherits the constructors that take arguments, with their
// token; C++ never inherits the default constructor, so a class made without arguments declares
// that one itself as above. A constructor that does not pass the token on makes the set-up run
// too early: Create and CreateUnique warn about it, and so does the token that was left out.
// The constructor body should leave set-up to AfterConstruction; the object is not complete
// there, and nothing it makes may depend on the overrides.
class LX_PLATFORMCORE_EXPORT TObject
{
public:
    explicit TObject(const TConstruction &Construction = {});
    // For a class without a set-up step whose objects are made by the million (chart values):
    // AfterConstruction never runs, and construction costs no token.
    struct TWithoutSetUp
    {
    };
    explicit TObject(TWithoutSetUp) noexcept { }
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject();

    // The class name without the namespace, as events and error messages show it.
    virtual QString ClassName() const;

protected:
    // Second phase of construction, run by the construction token once the object is complete.
    // Overrides call the inherited version first.
    virtual void AfterConstruction() { }

private:
    friend class TConstruction;
};

// Makes a T; it is complete (AfterConstruction has run) when Create returns. The caller (or the
// owner given among Args) owns the object. Set-up that throws leaves nothing behind.
template<class T, class... Args>
T *Create(Args &&...args)
{
    T *object = nullptr;
    try {
        // The token goes, and the set-up runs, when this statement ends.
        object = new T(std::forward<Args>(args)...);
    } catch (...) {
        delete object; // set only when the set-up threw
        throw;
    }
    TConstruction::CheckRanOnWhole(object);
    return object;
}

template<class T, class... Args>
std::unique_ptr<T> CreateUnique(Args &&...args)
{
    return std::unique_ptr<T>(Create<T>(std::forward<Args>(args)...));
}

using TNotifyEvent = std::function<void(TObject *Sender)>;

} // namespace lx
