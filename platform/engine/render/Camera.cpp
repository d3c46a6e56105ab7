/*
 * Converts points between world, viewport and screen space for each camera and keeps the list of
 * live cameras. A world point goes through worldToCameraMatrix and projectionMatrix to a 0..1
 * viewport, which pixelRect scales to pixels; the way back applies the inverses through ViewPoint.
 * Both matrices are worked out on each call unless one was set by hand, so a moved transform or
 * resized target shows at once.
 */
#include "engine/render/Camera.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Camera*>& Registry()
{
    // Built on first use, so a camera constructed during static initialisation still finds a list.
    // The pointers do not own: a camera is listed from its constructor to its destructor.
    static std::vector<Camera*> all;
    return all;
}
uint64_t s_NextSequence = 0;
Camera* s_Current = nullptr;
} // namespace

namespace detail {
void SetCurrentCamera(Camera* camera) { s_Current = camera; }
} // namespace detail

Camera::Camera() : m_Sequence(++s_NextSequence) { Registry().push_back(this); }

Camera::~Camera()
{
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Otherwise current() would wrap a pointer to a destroyed camera.
    if (s_Current == this) s_Current = nullptr;
}

// Hands out the live list, not a copy: creating or destroying a camera inside a loop over it can
// invalidate the loop's iterators.
const std::vector<Camera*>& Camera::Registered() { return Registry(); }

void Camera::SetFieldOfView(float degrees)
{
    m_FieldOfView = std::clamp(degrees, 1e-5f, 179.0f);
}

float Camera::aspect() const
{
    if (m_AspectSet) return m_Aspect;
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

void Camera::SetAspect(float aspect)
{
    // The negated comparison refuses NaN as well; the previous aspect stays.
    if (!(aspect > 0.0f)) {
        Debug::LogError("Camera.aspect must be positive");
        return;
    }
    m_Aspect = aspect;
    m_AspectSet = true;
}

void Camera::SetRect(const Rect& normalized)
{
    // Edges are clamped, not the size, so the part outside is cut off: x -0.25 with width 0.5
    // becomes x 0 with width 0.25.
    float x0 = std::clamp(normalized.XMin(), 0.0f, 1.0f), y0 = std::clamp(normalized.YMin(), 0.0f, 1.0f);
    float x1 = std::clamp(normalized.XMax(), 0.0f, 1.0f), y1 = std::clamp(normalized.YMax(), 0.0f, 1.0f);
    m_Rect = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

namespace {
void TargetSize(const Ref<RenderTexture>& target, float& w, float& h)
{
    if (target) {
        w = static_cast<float>(target->width());
        h = static_cast<float>(target->height());
    } else {
        w = static_cast<float>(Screen::width());
        h = static_cast<float>(Screen::height());
    }
}
} // namespace

Rect Camera::pixelRect() const
{
    float w, h;
    TargetSize(m_Target, w, h);
    return {m_Rect.x * w, m_Rect.y * h, m_Rect.width * w, m_Rect.height * h};
}

// Stored as fractions of the current target's size, so the pixels follow a later change of target:
// 480 of 1920 pixels is kept as 0.25, which is 250 on a target 1000 wide.
void Camera::SetPixelRect(const Rect& pixels)
{
    float w, h;
    TargetSize(m_Target, w, h);
    if (w <= 0 || h <= 0) return;
    SetRect(Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h));
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

Matrix4x4 Camera::projectionMatrix() const
{
    // While a matrix is set, the field of view, aspect, clip planes and orthographic size do not
    // affect the result.
    if (m_ProjectionSet) return m_Projection;
    const float a = aspect();
    if (m_Orthographic) {
        // Size 5 with aspect 2 covers -10..10 across and -5..5 up.
        return Matrix4x4::Ortho(-m_OrthographicSize * a, m_OrthographicSize * a, -m_OrthographicSize,
                                m_OrthographicSize, m_Near, m_Far);
    }
    return Matrix4x4::Perspective(m_FieldOfView, a, m_Near, m_Far);
}

void Camera::SetProjectionMatrix(const Matrix4x4& matrix)
{
    m_Projection = matrix;
    m_ProjectionSet = true;
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    if (m_ViewSet) return m_View;
    Ref<Transform> t = transform();
    // The transform's scale is left out, so a scaled object does not stretch the view.
    Matrix4x4 pose = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one);
    // z is mirrored after the inverse pose: a point 5 units in front of the camera ends at z -5.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * pose.Inverse();
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& matrix)
{
    m_View = matrix;
    m_ViewSet = true;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const
{
    Matrix4x4 view = worldToCameraMatrix();
    Vector3 v = view.MultiplyPoint3x4(position);
    Vector4 clip = projectionMatrix() * Vector4(v.x, v.y, v.z, 1.0f);
    // With w 0 there is nothing to divide by, as for a point in the camera's own plane under
    // perspective; the centre of the view is returned instead.
    if (clip.w == 0.0f) return {0.5f, 0.5f, -v.z};
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, -v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const
{
    Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const
{
    Rect r = pixelRect();
    if (r.width <= 0 || r.height <= 0) return {0, 0, position.z};
    return {(position.x - r.x) / r.width, (position.y - r.y) / r.height, position.z};
}

namespace {
// The view-space point (looking down -z) of a viewport point at distance depth.
Vector3 ViewPoint(const Matrix4x4& inverseProjection, bool orthographic, float near, float vx, float vy, float depth)
{
    // Viewport 0..1 becomes clip -1..1; clip z -1 is the near plane.
    Vector4 p = inverseProjection * Vector4(vx * 2.0f - 1.0f, vy * 2.0f - 1.0f, -1.0f, 1.0f);
    Vector3 onNear(p.x / p.w, p.y / p.w, p.z / p.w);
    if (orthographic) return {onNear.x, onNear.y, -depth};
    // Read from the unprojected point, so a projection set by hand keeps its own near distance
    // whatever m_Near says.
    const float nearDepth = -onNear.z != 0.0f ? -onNear.z : near;
    // Points on one line of sight scale with depth: (0.1, 0, -0.5) at depth 5 is multiplied by 10
    // to (1, 0, -5).
    return onNear * (depth / nearDepth);
}
} // namespace

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const
{
    Vector3 view = ViewPoint(projectionMatrix().Inverse(), m_Orthographic, m_Near, position.x, position.y, position.z);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const
{
    // The ray starts on the near plane, not at the camera. Two points one unit of depth apart give
    // a direction for both projections: fanning out in perspective, parallel in orthographic.
    Vector3 origin = ViewportToWorldPoint(Vector3(position.x, position.y, m_Near));
    Vector3 further = ViewportToWorldPoint(Vector3(position.x, position.y, m_Near + 1.0f));
    return Ray(origin, (further - origin).Normalized());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const
{
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::CalculateFrustumCorners(const Rect& viewport, float z, MonoOrStereoscopicEye /*eye*/,
                                     std::array<Vector3, 4>& corners) const
{
    const Matrix4x4 inverse = projectionMatrix().Inverse();
    const float xs[4] = {viewport.XMin(), viewport.XMin(), viewport.XMax(), viewport.XMax()};
    const float ys[4] = {viewport.YMin(), viewport.YMax(), viewport.YMax(), viewport.YMin()};
    for (int i = 0; i < 4; ++i) {
        Vector3 v = ViewPoint(inverse, m_Orthographic, m_Near, xs[i], ys[i], z);
        corners[static_cast<size_t>(i)] = Vector3(v.x, v.y, -v.z);
    }
}

void Camera::Render()
{
    if (RenderSystem* system = RenderSystem::Current()) system->RenderCamera(*this);
}

Ref<Camera> Camera::main()
{
    for (Camera* camera : Registry())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return Ref<Camera>(camera);
    return nullptr;
}

std::vector<Ref<Camera>> Camera::allCameras()
{
    std::vector<Camera*> enabled;
    for (Camera* camera : Registry())
        if (camera->isActiveAndEnabled()) enabled.push_back(camera);
    // Stable, so equal depths keep creation order: depths 1, 0, 1 come out as second, first,
    // third.
    std::stable_sort(enabled.begin(), enabled.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return {enabled.begin(), enabled.end()};
}

Ref<Camera> Camera::current() { return Ref<Camera>(s_Current); }

} // namespace engine
