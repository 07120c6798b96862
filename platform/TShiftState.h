#pragma once

#include "TSet.h"

#include <QObject>

namespace lx {

namespace ShiftStates {
Q_NAMESPACE

// Keys and mouse buttons held during a mouse or key event; ssDouble marks a double click.
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
Q_ENUM_NS(TShiftStateItem)

} // namespace ShiftStates

using namespace ShiftStates;

using TShiftState = TSet<TShiftStateItem>;

// The shift state of a Qt event's keyboard modifiers and mouse buttons. Qt's Meta key counts
// as nothing; the extra mouse buttons count as nothing.
TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons = {},
                             bool DoubleClick = false);
// The keyboard part of a shift state.
Qt::KeyboardModifiers ShiftStateToModifiers(TShiftState State);

} // namespace lx
