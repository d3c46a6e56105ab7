/*
 * Fills an inbox entry's texts and pictures and answers its two buttons. OnFirstRun connects the
 * clicks; OnRefuse and OnAccept close the panel and then run the stored action if one was set. The
 * age is worked out when SetSpawnTime is called and again in OnEnable, so it stands still while
 * the entry stays shown. Widget references may be unset and are tested before use.
 */
#include "home/dialogs/messages/RefuseAndAcceptMessageBox.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/messages/MessageBoxCanvas.h"
#include "home/dialogs/messages/ShareMessageSide.h"

namespace dirudu {

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// Hides the whole button, not just its label; the label then keeps its previous text until a new
// one is set.
void SetLabel(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& label, const std::string& text) {
    if (!button) return;
    button->sceneObject()->SetActive(!text.empty());
    if (!text.empty() && label) label->SetText(text);
}

void CloseCanvas() {
    if (const engine::Ref<MessageBoxCanvas> canvas = MessageBoxCanvas::Instance()) canvas->Close();
}

}  // namespace

// Uses the largest unit that fits and drops the rest: 59 gives 59 seconds, 3599 gives 59 minutes,
// 3600 gives 1 hour and 90000 gives 1 day. A negative age, from a spawn time ahead of the server
// clock, counts as 0 seconds.
std::string RefuseAndAcceptMessageBox::AgeText(std::int64_t ageSeconds) {
    const std::int64_t age = std::max<std::int64_t>(0, ageSeconds);
    if (age >= kDay) return std::to_string(age / kDay) + LocalizedText::GetText("share_day_unit");
    if (age < kHour) {
        if (age < kMinute) return std::to_string(age) + LocalizedText::GetText("share_second_unit");
        return std::to_string(age / kMinute) + LocalizedText::GetText("share_minute_unit");
    }
    return std::to_string(age / kHour) + LocalizedText::GetText("share_hour_unit");
}

void RefuseAndAcceptMessageBox::SetButtonTexture(const engine::Ref<engine::Sprite>& refuseSprite,
                                                 const engine::Ref<engine::Sprite>& acceptSprite) {
    if (refuseSprite && m_RefuseImage) m_RefuseImage->SetSprite(refuseSprite);
    if (acceptSprite && m_AcceptImage) m_AcceptImage->SetSprite(acceptSprite);
}

void RefuseAndAcceptMessageBox::SetMessage(const std::string& titleContent, const std::string& messageContent,
                                           const std::string& subMsgContent) {
    if (m_TitleText) m_TitleText->SetText(titleContent);
    if (m_MessageText) m_MessageText->SetText(messageContent);
    if (m_SubMessageText) m_SubMessageText->SetText(subMsgContent);
}

void RefuseAndAcceptMessageBox::SetSpawnTime(std::int64_t spawnTime) {
    m_SpawnTime = spawnTime;
    ShowTimeContent();
}

void RefuseAndAcceptMessageBox::SetButtonText(const std::string& refuseContent, const std::string& acceptContent) {
    SetLabel(m_RefuseBtn, m_RefuseText, refuseContent);
    SetLabel(m_AcceptBtn, m_AcceptText, acceptContent);
}

void RefuseAndAcceptMessageBox::Open() {
    BaseMessageBox::Open();
    sceneObject()->SetActive(true);
}

void RefuseAndAcceptMessageBox::OnEnable() {
    // Zero stands for a spawn time not set yet; without the test the entry would show its age
    // since 1970.
    if (m_SpawnTime != 0) ShowTimeContent();
}

void RefuseAndAcceptMessageBox::ShowTimeContent() {
    if (m_TimeText) m_TimeText->SetText(AgeText(ShareMessageSide::ServerClock() - m_SpawnTime));
}

void RefuseAndAcceptMessageBox::OnFirstRun() {
    // The listeners hold a Ref and test it at each click, instead of using a bare this.
    const engine::Ref<RefuseAndAcceptMessageBox> self(this);
    if (m_RefuseBtn) m_RefuseBtn->onClick().AddListener([self] {
        if (self) self->OnRefuse();
    });
    if (m_AcceptBtn) m_AcceptBtn->onClick().AddListener([self] {
        if (self) self->OnAccept();
    });
}

void RefuseAndAcceptMessageBox::OnRefuse() {
    CloseCanvas();
    if (onRefuseAction) onRefuseAction();
}

void RefuseAndAcceptMessageBox::OnAccept() {
    CloseCanvas();
    if (onAcceptAction) onAcceptAction();
}

}  // namespace dirudu
