#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
enum class MonoOrStereoscopicEye { Left = 0, Right = 1, Mono = 2 };

// Renders the objects on its culling mask's layers from its transform: into its target texture,
// or the screen, inside its viewport rectangle (normalised). Enabled cameras render every frame
// in depth order (ties in creation order); a disabled camera renders only through Render().
// Conventions: camera space looks down +z (the transform's forward); projectionMatrix is in the
// OpenGL clip convention and worldToCameraMatrix looks down -z, as the engine's are.
// Screen points are pixels from the bottom left of the target, z the distance along forward.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);
    // Width / height; follows the target's pixel rectangle until set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { m_AspectSet = false; }
    float nearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float value) { m_Near = value; }
    float farClipPlane() const { return m_Far; }
    void SetFarClipPlane(float value) { m_Far = value; }
    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool value) { m_Orthographic = value; }
    // Half the vertical size of the view in world units.
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float value) { m_OrthographicSize = value; }

    const Rect& rect() const { return m_Rect; }
    // Clamped to the unit square.
    void SetRect(const Rect& normalized);
    Rect pixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int pixelWidth() const;
    int pixelHeight() const;

    Ref<RenderTexture> targetTexture() const { return m_Target; }
    void SetTargetTexture(const Ref<RenderTexture>& target) { m_Target = target; }
    float depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    const Color& backgroundColor() const { return m_Background; }
    void SetBackgroundColor(const Color& color) { m_Background = color; }
    int cullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    bool Culls(int layer) const { return layer >= 0 && layer < 32 && (m_CullingMask & (1 << layer)) != 0; }
    DepthTextureMode depthTextureMode() const { return m_DepthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) { m_DepthTextureMode = mode; }
    bool allowMSAA() const { return m_AllowMSAA; }
    void SetAllowMSAA(bool allow) { m_AllowMSAA = allow; }
    bool allowHDR() const { return m_AllowHDR; }
    void SetAllowHDR(bool allow) { m_AllowHDR = allow; }
    bool useOcclusionCulling() const { return m_UseOcclusionCulling; }
    void SetUseOcclusionCulling(bool use) { m_UseOcclusionCulling = use; }

    // Built from fov/aspect/near/far (or the orthographic size) until set.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix);
    void ResetProjectionMatrix() { m_ProjectionSet = false; }
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix);
    void ResetWorldToCameraMatrix() { m_ViewSet = false; }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().Inverse(); }

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;
    // The four corners (bottom left, top left, top right, bottom right) of the viewport part of
    // the view at distance z, in the camera's local space (+z forward).
    void CalculateFrustumCorners(const Rect& viewport, float z, MonoOrStereoscopicEye eye,
                                 std::array<Vector3, 4>& corners) const;

    // Renders now, whether or not the camera is enabled (on demand).
    void Render();

    // The first enabled camera tagged "MainCamera".
    static Ref<Camera> main();
    // Enabled cameras, in render order.
    static std::vector<Ref<Camera>> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // The camera rendering right now, or none.
    static Ref<Camera> current();
    // Every live camera in creation order (the renderer sorts them).
    static const std::vector<Camera*>& Registered();

    uint64_t creationSequence() const { return m_Sequence; }

private:
    float m_FieldOfView = 60.0f;
    float m_Aspect = 1.0f;
    bool m_AspectSet = false;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    Rect m_Rect{0, 0, 1, 1};
    Ref<RenderTexture> m_Target;
    float m_Depth = 0.0f;
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    Color m_Background{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int m_CullingMask = -1;
    DepthTextureMode m_DepthTextureMode = DepthTextureMode::None;
    bool m_AllowMSAA = true;
    bool m_AllowHDR = false;
    bool m_UseOcclusionCulling = true;
    Matrix4x4 m_Projection;
    bool m_ProjectionSet = false;
    Matrix4x4 m_View;
    bool m_ViewSet = false;
    uint64_t m_Sequence = 0;
};

} // namespace engine
