#include "TShiftState.h"

namespace lx {

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons,
                             bool DoubleClick)
{
    TShiftState state;
    state.Set(ssShift, Modifiers.testFlag(Qt::ShiftModifier));
    state.Set(ssAlt, Modifiers.testFlag(Qt::AltModifier));
    state.Set(ssCtrl, Modifiers.testFlag(Qt::ControlModifier));
    state.Set(ssLeft, Buttons.testFlag(Qt::LeftButton));
    state.Set(ssRight, Buttons.testFlag(Qt::RightButton));
    state.Set(ssMiddle, Buttons.testFlag(Qt::MiddleButton));
    state.Set(ssDouble, DoubleClick);
    return state;
}

Qt::KeyboardModifiers ShiftStateToModifiers(TShiftState State)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, State.Contains(ssShift));
    modifiers.setFlag(Qt::AltModifier, State.Contains(ssAlt));
    modifiers.setFlag(Qt::ControlModifier, State.Contains(ssCtrl));
    return modifiers;
}

} // namespace lx
