#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {

class BaseDialog;
class DialogContainer;

// Tells the container view's follower how large the dialog on show is and whether it left the
// field of view, so that in the common design a dialog rests near the lower edge of the view and
// moves only when it would leave it.
class DialogFollowAdapter : public engine::Behaviour, public CameraSmoothFollow::IAdapter {
public:
    engine::Ref<CameraSmoothFollow> m_SmoothFollow;
    // Metres: the width and height of the dialog on show.
    engine::Vector2 m_VisibleSize{0.5f, 0.2f};

    // The main camera's vertical field of view, degrees.
    float FieldOfView() const;

    bool IsInHorizontalFOV() override;
    bool IsInVerticalFOV() override;
    bool IsInHorizontalFOV(const engine::Vector3& position) const;
    bool IsInVerticalFOV(const engine::Vector3& position) const;

    void OnDialogEnter(BaseDialog& dialog);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<DialogContainer> m_Container;
    engine::EventToken m_EnterToken = 0;
};

}  // namespace dirudu
