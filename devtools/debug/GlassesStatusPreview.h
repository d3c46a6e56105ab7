#pragma once

#include <map>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// A third-person picture of the tracked glasses ("GlassesStatusPreview"): a glasses model that
// follows the head pose, seen from the front, the right or the top by a camera of its own that
// is rendered by hand once a frame while playing, into a texture of 0.85 times the phone's
// resolution. The rig stands far from the home space. Main thread.
class GlassesStatusPreview : public engine::Behaviour {
public:
    enum class ViewType { Front = 0, Right = 1, Top = 2, Max = 3 };

    static constexpr const char* TEMPLATE = "GlassesStatusPreview";
    static constexpr float TEXTURE_SCALE = 0.85f;
    static inline const engine::Vector3 RIG_POSITION{99999.0f, 99999.0f, 99999.0f};
    // The tangent of 12.5°: the half-height of a 25° view.
    static constexpr float BASE_TANGENT = 0.22169466f;
    static constexpr float CAMERA_DISTANCE = 10.0f;
    static constexpr float HEAD_SCALE = 10.0f;
    static constexpr float FOLLOW_RATE = 0.1f;

    engine::Ref<engine::Camera> m_PreviewCamera;
    engine::Ref<engine::Transform> m_GlassesMonitor;
    engine::Ref<engine::Image> m_Axis;
    engine::Ref<engine::MeshRenderer> m_BackgroundMesh;
    engine::Ref<engine::Text> m_SlamInfo;
    engine::Ref<engine::Text> m_ScaleInfo;
    std::vector<engine::Ref<engine::Sprite>> viewSprites;
    engine::Ref<engine::RenderTexture> previewTexture;
    bool m_IsInitialized = false;
    bool isPlaying = false;
    std::map<ViewType, engine::Vector3> m_CameraPoseDict;
    float moveScale = 1.0f;
    ViewType currentViewType = ViewType::Top;
    engine::Vector3 targetpos = engine::Vector3::zero;
    engine::Vector3 closePointOnPlane = engine::Vector3::zero;

    GlassesStatusPreview();

    // The rig under root (the scene root when none), initialised and kept across scene changes.
    static engine::Ref<GlassesStatusPreview> Create(const engine::Ref<engine::Transform>& root = nullptr);
    static void RegisterTemplate();

    void Initialize();
    void ChangeView(ViewType viewType);
    void NextView();
    void ResetTargetToCameraCenter();
    // val is the camera's vertical field of view in degrees; the scale label says how many times
    // wider that is than a 25° view.
    void AdjustScale(float val);
    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }
    engine::Ref<engine::RenderTexture> GetPreviewTexture() const { return previewTexture; }
    // One frame's following of the head (none while moveScale is 0): the model closes a tenth of
    // the way to ten times the head's position, takes its rotation, and the labels the tracking.
    void SyncHeadPose(const engine::Pose& head);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace dirudu
