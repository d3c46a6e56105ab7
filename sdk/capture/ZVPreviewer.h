#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace dirudu {

// A small preview panel of a capture: the controller's APP button shows and hides it, the laser
// and the reticle show only while it is hidden, and bound to the controller it floats 0.3 m ahead
// of the right controller model, facing along it.
class ZVPreviewer : public engine::Behaviour {
public:
    static constexpr float Distance = 0.3f;

    engine::Ref<engine::SceneObject> Root;
    engine::Ref<engine::RawImage> PreviewScreen;
    engine::Ref<engine::Image> StateIcon;
    bool isBindToController = true;

    // The picture, and the state icon green while recording, red otherwise.
    void SetData(const engine::Ref<engine::Texture>& texture, bool isPlaying);
    void SwitchPerview(bool show);

protected:
    void Start() override;
    void Update() override;

private:
    void Show(bool show);
};

}  // namespace dirudu
