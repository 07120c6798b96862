#pragma once

#include <QString>

#include <functional>

namespace lx {

// Root of every class that can be the Sender of an event.
class TObject
{
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject();

    // The class name without the namespace, as events and error messages show it.
    virtual QString ClassName() const;
};

using TNotifyEvent = std::function<void(TObject *Sender)>;

} // namespace lx
