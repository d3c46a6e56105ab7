#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

enum class IconBgAnimationType { None = 0, Activation = 1 };

// The background behind a 3D button's icon. With Activation it shows only while the button is
// hovered; with None it is left alone.
class MXButtonIconBgAnimation {
public:
    virtual ~MXButtonIconBgAnimation() = default;

    engine::Ref<engine::SceneObject> m_IconBg;
    IconBgAnimationType m_IconBgAnimationType = IconBgAnimationType::None;

    virtual void Init();
    virtual void OnHover();
    virtual void OnOut();

protected:
    void SetShown(bool shown);
};

}  // namespace dirudu
