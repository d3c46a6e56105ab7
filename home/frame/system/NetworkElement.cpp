/*
 * Shows signal strength as sprites and slides the data arrow in or out. Values travel from
 * ReadPhone through a Reading into Apply, and UpdateNetworkView then draws the stored fields, so
 * Apply has to come first. Start builds one reusable tween that the view plays in either
 * direction.
 */
#include "home/frame/system/NetworkElement.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SystemSettings.h"
#include "home/shell/statusbar/DeveloperTestHooks.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"

namespace dirudu {

namespace {

// With 4 sprites a level of 7 becomes 3 and -1 becomes 0. With none the upper bound is held at 0,
// because clamp needs a bound that is not below the lower one.
int ClampToSprites(int level, std::size_t sprites) {
    return std::clamp(level, 0, std::max(0, static_cast<int>(sprites) - 1));
}

void Show(const engine::Ref<engine::Image>& image, const std::vector<engine::Ref<engine::Sprite>>& sprites, int level) {
    // The empty check guards the index, since clamping gives 0 even for an empty list.
    if (image && !sprites.empty()) image->SetSprite(sprites[static_cast<std::size_t>(ClampToSprites(level, sprites.size()))]);
}

}  // namespace

void NetworkElement::Start() {
    if (m_CellLevelImg) {
        engine::Ref<engine::Button> button = m_CellLevelImg->sceneObject()->GetComponent<engine::Button>();
        if (!button) button = m_CellLevelImg->sceneObject()->AddComponent<engine::Button>();
        button->SetTransition(engine::Selectable::Transition::None);
        // The frame's template builds this image with raycasts off, so without this line the
        // clicks would not reach the button.
        m_CellLevelImg->SetRaycastTarget(true);
        const engine::Ref<NetworkElement> self(this);
        button->onClick().AddListener([self] {
            if (self) self->OnCellLevelImgClick();
        });
    }
    if (!m_CellArrow || !m_CellLevelImg) return;
    // Forwards hides the arrow and moves the bars over its place; kept to be replayed.
    m_CellLevelSequence = tween::Sequence::Create();
    // The fade runs first and the move after it, 0.1 seconds each. Auto-kill is off so the
    // finished sequence can be played again, and the pause keeps it from starting before the first
    // reading is drawn.
    m_CellLevelSequence.Append(tween::Fade(engine::Ref<engine::Graphic>(m_CellArrow), 0.0f, ARROW_TWEEN_SECONDS))
        .Append(tween::LocalMoveX(m_CellLevelImg->transform(), 0.0f, ARROW_TWEEN_SECONDS, false))
        .SetAutoKill(false)
        .Pause();
}

void NetworkElement::OnCellLevelImgClick() {
    // Clicks made outside the debug view are not counted at all.
    if (!Constant::UseDebugView()) return;
    if (++m_CellLevelImgClickCounter < HomeStatusBarV2::CELL_CLICKS_FOR_TEST_HOOKS) return;
    // Never reached again by counting up: the hooks start once per element.
    m_CellLevelImgClickCounter = std::numeric_limits<int>::min();
    DeveloperTestHooks::Run();
}

void NetworkElement::OnDestroy() { m_CellLevelSequence.Kill(); }

NetworkElement::Reading NetworkElement::ReadPhone(std::size_t wifiSprites, std::size_t cellSprites) {
    Reading reading;
    reading.wifiLevel = ClampToSprites(SystemSettings::GetWifiLevel(static_cast<int>(wifiSprites)), wifiSprites);
    reading.wifiEnabled = SystemSettings::IsWifiEnbled();
    reading.cellLevel = ClampToSprites(SystemSettings::CellLevel(), cellSprites);
    reading.dataEnabled = SystemSettings::IsDataEnabled();
    return reading;
}

void NetworkElement::Apply(const Reading& reading) {
    m_WifiLevel = reading.wifiLevel;
    m_IsWifiEnabled = reading.wifiEnabled;
    m_CellLevel = reading.cellLevel;
    m_IsDataEnabled = reading.dataEnabled;
}

void NetworkElement::UpdateNetworkView() {
    Show(m_WifiSignalLevelImg, m_WifiSignalSprites, m_WifiLevel);
    Show(m_CellLevelImg, m_CellLevelSprites, m_CellLevel);
    // Without an arrow or a level image Start built no sequence, and the update ends with the
    // sprites.
    if (!m_CellLevelSequence.IsActive()) return;
    if (HomeStatusBarV2::ShowsDataArrow(m_IsWifiEnabled, m_IsDataEnabled, m_CellLevel))
        m_CellLevelSequence.PlayBackwards();
    else
        m_CellLevelSequence.PlayForward();
}

}  // namespace dirudu
