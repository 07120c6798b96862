#pragma once

#include "LxPlatformExport.h"

#include "TSet.h"

#include <QObject>

namespace lx {

namespace ShiftStates {
Q_NAMESPACE_EXPORT(LX_PLATFORM_EXPORT)

// Keys and mouse buttons held during a mouse or key event; ssDouble marks a double click.
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
LX_PLATFORM_EXPORT Q_ENUM_NS(TShiftStateItem)

} // namespace ShiftStates

using namespace ShiftStates;

using TShiftState = TSet<TShiftStateItem>;

// The shift state of a Qt event's keyboard modifiers and mouse buttons. Qt's Meta key counts
// as nothing; the extra mouse buttons count as nothing.
LX_PLATFORM_EXPORT TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons = {},
                             bool DoubleClick = false);
// The keyboard part of a shift state.
LX_PLATFORM_EXPORT Qt::KeyboardModifiers ShiftStateToModifiers(TShiftState State);

} // namespace lx
