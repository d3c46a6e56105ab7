/*
 * Keeps scene objects placed on trackables, with one registry entry per database index. Factory
 * returns the live anchor of an index or makes and registers one, Update copies the trackable's
 * centre pose to the transform, and OnDestroy removes the entry.
 */
#include "sdk/core/trackables/ZVAnchor.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/trackables/ZVTrackable.h"
#include "sdk/core/trackables/ZVTrackableManager.h"

namespace dirudu {

std::map<std::int64_t, engine::Ref<ZVAnchor>>& ZVAnchor::m_AnchorDict() {
    static std::map<std::int64_t, engine::Ref<ZVAnchor>> anchors;
    return anchors;
}

engine::Ref<ZVAnchor> ZVAnchor::Factory(const std::shared_ptr<ZVTrackable>& trackable) {
    if (!trackable) return {};
    const std::int64_t key = trackable->GetDataBaseIndex();
    auto& anchors = m_AnchorDict();
    if (auto found = anchors.find(key); found != anchors.end()) {
        // The entry may outlive its object, so the reference is tested before it is handed out.
        if (found->second) return found->second;
        // Its object went with a scene: a new anchor takes the index.
        anchors.erase(found);
    }
    engine::Ref<ZVAnchor> anchor = engine::SceneObject::Create("Anchor")->AddComponent<ZVAnchor>();
    anchor->Trackable = trackable;
    // Remembered here so that OnDestroy looks up the very key used for registration.
    anchor->m_Key = key;
    anchors[key] = anchor;
    return anchor;
}

bool ZVAnchor::IsSessionDestroyed() {
    if (m_IsSessionDestroyed) return true;
    ZVTrackableManager* manager = ZVTrackableManager::Current();
    // A new session brings another subsystem, so a manager that exists but holds a different one
    // also counts as the old session being gone.
    if (manager != nullptr && manager->TrackableSubsystem() == Trackable->TrackableSubsystem()) return false;
    const std::string name = sceneObject() ? sceneObject()->name() : std::string("Unknown");
    engine::Debug::LogError("ZVAnchor '" + name +
                            "': the session that created this anchor has been destroyed; the anchor can no longer "
                            "update.");
    // Latched: later frames return at the top without logging again, and the anchor does not
    // resume.
    m_IsSessionDestroyed = true;
    return true;
}

void ZVAnchor::Update() {
    if (!Trackable) {
        ZVDebugger::Error(
            "ZVAnchor components instantiated outside of ZVInternel are not supported. Please use a 'Create' method "
            "within ZVInternel to instantiate anchors.");
        return;
    }
    if (IsSessionDestroyed()) return;
    const engine::Pose pose = Trackable->GetCenterPose();
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
}

void ZVAnchor::OnDestroy() {
    if (!Trackable) return;
    auto& anchors = m_AnchorDict();
    auto found = anchors.find(m_Key);
    // The entry is compared with this object, since a newer anchor may have taken the index and
    // must stay registered.
    if (found != anchors.end() && found->second.Get() == this) anchors.erase(found);
}

}  // namespace dirudu
