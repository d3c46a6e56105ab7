#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/shell/wheel/WheelButton.h"

namespace dirudu {

// The pin button: three icon states; while selected it previews the state it would switch to.
class PinWheelButton : public WheelButton {
public:
    engine::Ref<engine::MeshRenderer> image;
    engine::Ref<engine::Texture2D> StateOne;
    engine::Ref<engine::Texture2D> StateTwo;
    engine::Ref<engine::Texture2D> StateThree;
    // The stored state, 0 to 2.
    int currentIndex = 0;

    void OnSelect() override;
    void OnDeselect() override;
    // Shows the state's picture (other values change nothing); stores it with rewrite.
    void UpdateState(int index, bool rewrite);
};

}  // namespace dirudu
