/*
 * Shows time, battery and Wi-Fi level on a bar that may follow the user's head. Start measures the
 * anchor's angle and the full battery width, then schedules Refresh, while Update moves the bar
 * separately on each frame.
 */
#include "home/shell/statusbar/HomeStateBar.h"

#include <algorithm>

#include "engine/app/SystemInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtility.h"
#include "framework/settings/SystemSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"

namespace dirudu {

void HomeStateBar::Start() {
    // An anchor facing 40 degrees from straight up gives a limit of 56. Without an anchor the
    // limit stays 0, so the bar follows the head's yaw at every angle.
    if (m_RotateAnchor)
        m_MaxAngleFromUpwards = engine::Vector3::Angle(engine::Vector3::up, m_RotateAnchor->forward()) + LOOK_UPWARDS_EXTRA_ANGLE;
    // Measured before the first Refresh, which resizes this same image; measuring later would take
    // a shrunken bar for the full width.
    if (m_BatteryLevelImg && m_BatteryLevelImg->rectTransform())
        m_BatteryImageOriginWidth = m_BatteryLevelImg->rectTransform()->rect().width;
    engine::Ref<HomeStateBar> self(this);
    InvokeRepeating("Refresh", [self] {
        if (self) self->Refresh();
    }, 0.0f, UPDATE_STATE_INTERVAL);
}

void HomeStateBar::Refresh() {
    if (m_TimeTxt) {
        const std::tm now = HomeStatusBarV2::Clock()();
        m_TimeTxt->SetText(StringUtility::Format("{0:D2}:{1:D2}", now.tm_hour, now.tm_min));
    }
    if (m_BatteryLevelImg) {
        const float level = engine::SystemInfo::batteryLevel();
        // The limit lies just above 0.15, so a battery at exactly 15 percent already gets the low
        // colour.
        m_BatteryLevelImg->SetColor(level < LOW_BATTERY_LIMIT ? m_BatteryLowColor : m_BatteryNormalColor);
        if (const engine::Ref<engine::RectTransform> rect = m_BatteryLevelImg->rectTransform())
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                            std::max(0.0f, level) * m_BatteryImageOriginWidth);
    }
    if (m_WifiSignalLevelImg && !m_WifiSignalSprites.empty()) {
        const int count = static_cast<int>(m_WifiSignalSprites.size());
        // The clamp keeps the index inside the list: with four sprites, a level of 4 shows the
        // last one, index 3.
        m_WifiSignalLevelImg->SetSprite(m_WifiSignalSprites[std::clamp(SystemSettings::GetWifiLevel(count), 0, count - 1)]);
    }
}

void HomeStateBar::Update() {
    if (!m_FollowCamera) return;
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return;
    transform()->SetPosition(head->position());
    // Looking up at the bar keeps it where it is.
    if (engine::Vector3::Angle(engine::Vector3::up, head->forward()) < m_MaxAngleFromUpwards) return;
    // Only the yaw is taken, so the bar stays upright when the head tilts or nods.
    transform()->SetRotation(engine::Quaternion::Euler({0.0f, head->eulerAngles().y, 0.0f}));
}

}  // namespace dirudu
