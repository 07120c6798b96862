#pragma once

#include "LxEnginelibExport.h"

#include <QObject>

namespace lx {

// Whether a menu entry (an action) shows: visible and not a separator. Read through the
// entry's "visible" and "separator" properties, so the engine needs no GUI module.
LX_ENGINELIB_EXPORT bool IsMenuEntryShown(const QObject *Entry);

// True when the menu whose entries are Entries (a menu's actions()) has an entry to show.
template <class TEntries>
bool IsSubmenuVisible(const TEntries &Entries)
{
    for (const auto *entry : Entries)
        if (IsMenuEntryShown(entry))
            return true;
    return false;
}

} // namespace lx
