#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A button that shows its pictures in turn, one more at each click, each at its parent's height
// with its own aspect ratio.
class ImageSwitcher : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Sprite>> sprites;
    int curIndex = 0;

    void Awake() override;
    void Start() override;
    void ShowImage();
    void NextImage();

private:
    engine::Ref<engine::Button> btn;
};

}  // namespace dirudu
