#pragma once

#include "LxPlatformExport.h"

#include <QString>

#include <memory>

namespace lx {

class TPersistent;

// What the JSON streamer needs of a list of owned persistent items: TCollection implements it,
// and so may any other owned item list that streams as an array of item objects.
class LX_PLATFORM_EXPORT IStreamableCollection
{
public:
    virtual ~IStreamableCollection() = default;

    virtual int StreamItemCount() const = 0;
    virtual TPersistent *StreamItem(int Index) const = 0;
    // The class name of the items the list makes by default.
    virtual QString StreamItemClassName() const = 0;
    // Appends a new item of the named class (a registered class that the list accepts) and
    // returns it; raises an Exception when the list cannot hold such an item.
    virtual TPersistent *StreamAddItem(const QString &ClassName) = 0;
    // A detached item of the named class with its initial settings, for default comparison.
    virtual std::unique_ptr<TPersistent> StreamPristineItem(const QString &ClassName) const = 0;
    virtual void StreamClear() = 0;
    virtual void StreamBeginUpdate() = 0;
    virtual void StreamEndUpdate() = 0;
};

} // namespace lx
