#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// The magnifier's lens: it follows the laser's reticle 0.1 m in front of the surface the laser
// hits and shows the camera's enlarged picture of it, taken on demand at most FPS times a
// second. With nothing to magnify it is parked far outside the scene, which hides it without
// switching it off. Main thread.
class MagnifierView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "MagnifierView";
    static constexpr int TEXTURE_SIZE = 512;
    static constexpr int TEXTURE_DEPTH = 24;
    // Layers the lens camera does not draw (the lens itself among them).
    static constexpr int HIDDEN_LAYERS = (1 << 13) | (1 << 14) | (1 << 18);
    static constexpr float MAX_SURFACE_ANGLE = 15.0f;
    static constexpr float DISTANCE_TO_RETICLE = 0.1f;
    static const engine::Vector3 PARKING_POSITION;

    engine::Ref<engine::MeshRenderer> renderViewer;
    engine::Ref<engine::Camera> renderCamera;
    int FPS = 60;
    float m_AmplificationFactor = 1.0f;

    void Switch(bool flag);
    bool isActive() const;
    bool IsParked() const;
    // Pictures the camera has taken.
    int PicturesTaken() const { return m_PicturesTaken; }
    const engine::Ref<engine::RenderTexture>& RenderTex() const { return m_RenderTex; }

    // The view's template: the lens surface (a quad on layer 18) and the camera.
    static void RegisterTemplate();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Park();

    engine::Ref<engine::RenderTexture> m_RenderTex;
    engine::Vector3 m_OriginScale = engine::Vector3::one;
    float m_OriginDistance = 1.0f;
    engine::Ref<engine::Transform> m_InputCursor;
    float m_TimeLast = 0.0f;
    int m_PicturesTaken = 0;
};

}  // namespace dirudu
