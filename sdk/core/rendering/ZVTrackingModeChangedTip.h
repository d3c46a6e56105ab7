#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/core/math/NativeResolution.h"

namespace dirudu {

// The tip the glasses show while the tracking switches mode: a panel with a text and a spinning
// loading mark, far from the scene at (8888, 8888, 8888), which two cameras of its own render into
// two pictures of the left display's size. Active, its cameras render; inactive, they do not. Its
// pictures go with it. Main thread.
class ZVTrackingModeChangedTip : public engine::Behaviour {
public:
    // The SDK's own tip, used unless the session's configuration names another template.
    static constexpr const char* TemplatePath = "ZVTrackingModeChangedTip";
    // The layer the tip is drawn on; its cameras see nothing else.
    static constexpr int TipLayer = 29;
    // The pictures' size: the left display's, once a tip was made.
    static inline NativeResolution resolution{1920, 1080};

    // Set on the template.
    engine::Ref<engine::Camera> m_LeftCamera;
    engine::Ref<engine::Camera> m_RightCamera;
    engine::Ref<engine::Transform> m_Plane;
    float m_Distance = 25.0f;
    engine::Ref<engine::TextMesh> m_Lable;
    engine::Ref<engine::Transform> m_LoadingUI;

    // A tip from the template, placed and given its pictures; null (logged) when none can be made.
    static engine::Ref<ZVTrackingModeChangedTip> Create();
    // Registers the SDK's own tip template at TemplatePath unless one is registered.
    static void RegisterTemplate();

    void SetMessage(std::string msg);
    engine::Ref<engine::RenderTexture> LeftRT() const { return m_LeftRT; }
    engine::Ref<engine::RenderTexture> RightRT() const { return m_RightRT; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::RenderTexture> m_LeftRT;
    engine::Ref<engine::RenderTexture> m_RightRT;
};

}  // namespace dirudu
