#pragma once

#include "engine/core/Component.h"
#include "framework/effects/MXButtonIconBgAnimation.h"

namespace dirudu {

// The snapshot button's icon background, which also shows a localised hint: the Plover hint
// until the user has double-clicked once on Plover glasses, the common one otherwise.
class MXButtonIconBgAnimationSnapShot : public MXButtonIconBgAnimation {
public:
    static constexpr const char* SnapshotKey = "controller_snapshot";
    static constexpr const char* SnapshotPloverKey = "controller_snapshot_Plover";
    static constexpr const char* FirstDoubleClickKey = "isFirstDoubleClick";

    // The background's localised text (an ILocalizedTextTarget).
    engine::Ref<engine::Component> m_LocalTarget;

    void Init() override;
    void OnHover() override;
};

}  // namespace dirudu
