#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The badge of an icon: the number of unread notifications on a short background (one or two
// digits) or a long one, and the new-application tag. It shows what its owner gives it.
class AppIconNotificationTag : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "Icons/AppIconNotificationTag";
    static constexpr int SHORT_COUNT_MAX = 99;

    // Template settings.
    engine::Ref<engine::SceneObject> newAppTagGo;
    engine::Ref<engine::TextMesh> notificationCountTxtPro;
    engine::Ref<engine::SceneObject> notificationTipShotBg;
    engine::Ref<engine::SceneObject> notificationTipLongBg;

    // Nothing for none; the count in full on the background its digits need.
    void SetNotificationCount(int count);
    void SetNewAppTagEnabled(bool isEnabled);

    // The tag's template: a red badge with the count and the new-application dot, all hidden.
    static void RegisterTemplate();
};

}  // namespace dirudu
