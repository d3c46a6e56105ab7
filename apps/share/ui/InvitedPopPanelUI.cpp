/*
 * Fills an invitation pop-up from a list of string arguments and wires its buttons. Init reads the
 * arguments by position and lets the base class do its own Init before it shifts the panel.
 */
#include "apps/share/ui/InvitedPopPanelUI.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/text/StringUtility.h"
#include "framework/uikit/LocalizedText.h"

namespace dirudu {

void InvitedPopPanelUI::Start() {
    engine::Ref<InvitedPopPanelUI> self(this);
    if (m_AcceptBtn) m_AcceptBtn->onClick().AddListener([] {});
    if (m_CancelBtn) m_CancelBtn->onClick().AddListener([self] {
        if (self) self->DestroyMe();
    });
}

void InvitedPopPanelUI::Init(const std::vector<std::string>& arguments) {
    const auto argument = [&arguments](std::size_t i) { return i < arguments.size() ? arguments[i] : std::string(); };
    if (m_RemindText) m_RemindText->SetText(StringUtility::Format(LocalizedText::GetText("share_invited_remind"), argument(0)));
    m_UserId = argument(1);
    const std::string index = argument(2);
    int n = 0;
    // The whole text must be a number: "3" gives 3, while "3a" stops before its end and gives 0,
    // as does an empty text.
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), n);
    if (error != std::errc() || end != index.data() + index.size()) n = 0;
    MessagePopUpBaseUI::Init(arguments);
    const engine::Ref<engine::Transform> self = transform();
    // Index 3 moves it 0.3 along right and 0.3 along up.
    self->SetPosition(self->position() + (self->right() + self->up()) * (static_cast<float>(n) * 0.1f));
}

}  // namespace dirudu
