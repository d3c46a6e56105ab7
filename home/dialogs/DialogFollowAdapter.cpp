/*
 * Places the smooth follow for each dialog that enters the default container, and tells whether
 * the dialog's edges lie within the head's view. Start registers this object as the follow's
 * adapter and subscribes to the container; OnDestroy undoes both. The entering dialog sets the
 * visible size, which the two view checks then measure with.
 */
#include "home/dialogs/DialogFollowAdapter.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/DialogContainer.h"

namespace dirudu {

using engine::Vector3;

namespace {

// These dialogs stay in the middle of the view, wherever the head turns.
bool AlwaysFollows(const std::string& label) {
    // Exact matches only: GlassesTemperatureLevel1, for one, gets the bound follow instead.
    return label == "GlassesTemperatureLevel3" || label == "BatteryRed" || label == "LaserLost" ||
           label == "AppStore_GoToDownload" || label == "ChangeSlam";
}

}  // namespace

float DialogFollowAdapter::FieldOfView() const {
    const engine::Ref<engine::Camera> camera = CacheTransform::mainCamera();
    return camera ? camera->fieldOfView() : 60.0f;
}

void DialogFollowAdapter::Start() {
    if (m_SmoothFollow) m_SmoothFollow->SetAdapter(this);
    // Default makes no container, so one must exist by now for dialogs to be placed.
    m_Container = DialogContainer::Default();
    if (m_Container)
        m_EnterToken = m_Container->onDialogEnter.Subscribe([this](BaseDialog& dialog) { OnDialogEnter(dialog); });
}

void DialogFollowAdapter::OnDestroy() {
    // Cleared only while it is still this object, so that an adapter set later is kept.
    if (m_SmoothFollow && m_SmoothFollow->adapter() == this) m_SmoothFollow->SetAdapter(nullptr);
    if (m_Container) m_Container->onDialogEnter.Unsubscribe(m_EnterToken);
}

void DialogFollowAdapter::OnDialogEnter(BaseDialog& dialog) {
    if (!AppSettings::UseCommonDesign() || !m_SmoothFollow) return;
    const float s = dialog.GetScale();
    engine::Vector2 size;
    if (engine::Ref<engine::RectTransform> rect = dialog.rect()) size = rect->sizeDelta();
    // From canvas units, a millimetre each, to metres. At scale 0.85 a height of 400 becomes about
    // 0.328.
    m_VisibleSize = size * (0.001f * 0.9659258f * s);
    const float h = std::tan(FieldOfView() / 2.0f * 0.017453292f);
    // With a field of view of 60, h is about 0.577; for that height of 0.328 at scale 0.85 the sum
    // is 0.0425 - 0.866 + 0.164, about -0.66, and the offset 0.66.
    m_SmoothFollow->SetOffset(engine::Vector2(0.0f, std::abs(0.05f * s - 1.5f * h + m_VisibleSize.y / 2.0f)));
    m_SmoothFollow->SetFollowMode(AlwaysFollows(dialog.Label()) ? CameraSmoothFollow::FollowMode::Always
                                                              : CameraSmoothFollow::FollowMode::BoundFollow2Dof);
    // Comes last, when offset and mode both belong to the new dialog.
    m_SmoothFollow->Apply();
}

bool DialogFollowAdapter::IsInVerticalFOV() {
    const Vector3 centre = transform()->position();
    // Half the height along the world's up axis, not the object's own, so a tilt of the object
    // does not move the tested points.
    const Vector3 half = Vector3::up * (m_VisibleSize.y / 2.0f);
    return IsInVerticalFOV(centre + half) && IsInVerticalFOV(centre - half);
}

bool DialogFollowAdapter::IsInHorizontalFOV() {
    const Vector3 centre = transform()->position();
    const Vector3 half = Vector3::right * (m_VisibleSize.x / 2.0f);
    return IsInHorizontalFOV(centre - half) && IsInHorizontalFOV(centre + half);
}

bool DialogFollowAdapter::IsInVerticalFOV(const Vector3& position) const {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return true;
    // Dropping the part along the head's right axis leaves only the up or down angle, so a point
    // far to the side can still pass.
    const Vector3 v = Vector3::ProjectOnPlane(position - head->position(), head->right());
    return Vector3::Angle(v, head->forward()) < FieldOfView() / 2.0f;
}

bool DialogFollowAdapter::IsInHorizontalFOV(const Vector3& position) const {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return true;
    const Vector3 v = Vector3::ProjectOnPlane(position - head->position(), head->up());
    // The half angle is widened by the 1920 to 1080 ratio: 60 gives 30 vertically and about 53.3
    // here.
    return Vector3::Angle(v, head->forward()) < FieldOfView() / 2.0f * 1920.0f / 1080.0f;
}

}  // namespace dirudu
