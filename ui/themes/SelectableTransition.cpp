/*
 * Copies a transition onto a control together with the data it uses.
 */
#include "ui/themes/SelectableTransition.h"

#include "engine/ui/controls/Selectable.h"
#include "ui/themes/ButtonData.h"

namespace dirudu {

void ApplyTransition(engine::Selectable& control, const ButtonData& data) {
    control.SetTransition(data.transition);
    // For a transition of another kind, neither set is written and the control keeps what it had.
    if (data.transition == engine::Selectable::Transition::ColorTint) control.SetColors(data.colors);
    else if (data.transition == engine::Selectable::Transition::SpriteSwap) control.SetSpriteState(data.spriteState);
}

}  // namespace dirudu
