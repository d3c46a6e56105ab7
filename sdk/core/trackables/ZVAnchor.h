#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ZVTrackable;

// A scene object that follows one trackable's centre pose every frame. Anchors are kept by the
// trackable's database index: one per index for the process until it is destroyed. Once the session
// that made its trackable is gone, the anchor says so once and stays where it is. Main thread.
class ZVAnchor : public engine::Behaviour {
public:
    // The anchor of the trackable's index, made on a new object "Anchor" when there is none; null
    // for no trackable.
    static engine::Ref<ZVAnchor> Factory(const std::shared_ptr<ZVTrackable>& trackable);

    std::shared_ptr<ZVTrackable> Trackable;

    void Update() override;
    void OnDestroy() override;

private:
    bool IsSessionDestroyed();

    static std::map<std::int64_t, engine::Ref<ZVAnchor>>& m_AnchorDict();
    bool m_IsSessionDestroyed = false;
    std::int64_t m_Key = -1;
};

}  // namespace dirudu
