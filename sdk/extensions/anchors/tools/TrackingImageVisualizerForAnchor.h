#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ZVTrackableImage;

// A frame on a tracked printed image: four corner marks at the image's corners, its axis and a
// save button below it, shown only while the image is tracked; the button confirms.
class TrackingImageVisualizerForAnchor : public engine::Behaviour {
public:
    std::vector<std::function<void()>> OnConfirm;
    std::shared_ptr<ZVTrackableImage> Image;
    engine::Ref<engine::SceneObject> FrameLowerLeft;
    engine::Ref<engine::SceneObject> FrameLowerRight;
    engine::Ref<engine::SceneObject> FrameUpperLeft;
    engine::Ref<engine::SceneObject> FrameUpperRight;
    engine::Ref<engine::SceneObject> Axis;
    engine::Ref<engine::Button> SaveButton;

    void Start() override;
    void Update() override;
    // What the save button's click does.
    void Confirm();

private:
    void Show(bool shown);
};

}  // namespace dirudu
