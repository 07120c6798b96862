/*
 * Registers a new object with its construction token, disarms it on destruction, and finds the
 * class name from run-time type information.
 */
#include "TObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace lx {

TObject::TObject(const TConstruction &Construction)
{
    Construction.Register(this);
}

TObject::~TObject()
{
    TConstruction::Disarm(this);
}

QString TObject::ClassName() const
{
    const char *mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the buffer goes back through std::free.
    std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    QString name = QString::fromLatin1(status == 0 ? demangled.get() : mangled);
    const qsizetype colon = name.lastIndexOf(QLatin1String("::"));
    return colon >= 0 ? name.mid(colon + 2) : name;
}

} // namespace lx
