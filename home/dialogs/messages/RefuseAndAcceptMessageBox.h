#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/messages/BaseMessageBox.h"

namespace dirudu {

// The inbox entry of an invitation (template "MsgBox/RefuseAndAcceptMessageBox"): texts, its age
// on the messaging service's clock and a refuse and an accept button, each of which closes the
// panel before its action runs.
class RefuseAndAcceptMessageBox : public BaseMessageBox {
public:
    static constexpr const char* TEMPLATE = "RefuseAndAcceptMessageBox";

    engine::Ref<engine::Button> m_RefuseBtn;
    engine::Ref<engine::Button> m_AcceptBtn;
    engine::Ref<engine::Image> m_RefuseImage;
    engine::Ref<engine::Image> m_AcceptImage;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_MessageText;
    engine::Ref<engine::Text> m_SubMessageText;
    engine::Ref<engine::Text> m_TimeText;
    engine::Ref<engine::Text> m_RefuseText;
    engine::Ref<engine::Text> m_AcceptText;

    // Each replaces the action.
    void SetOnAccept(std::function<void()> action) { onAcceptAction = std::move(action); }
    void SetOnRefuse(std::function<void()> action) { onRefuseAction = std::move(action); }
    // Each picture only when given.
    void SetButtonTexture(const engine::Ref<engine::Sprite>& refuseSprite, const engine::Ref<engine::Sprite>& acceptSprite);
    void SetMessage(const std::string& titleContent, const std::string& messageContent, const std::string& subMsgContent);
    // Keeps the time (seconds, server clock) and writes the age.
    void SetSpawnTime(std::int64_t spawnTime);
    // An empty text hides that button.
    void SetButtonText(const std::string& refuseContent, const std::string& acceptContent);

    // Also shows the entry.
    void Open() override;
    void OnEnable() override;

    // The age in whole days, hours, minutes or seconds with its localised unit.
    static std::string AgeText(std::int64_t ageSeconds);

protected:
    void OnFirstRun() override;

private:
    void ShowTimeContent();
    void OnRefuse();
    void OnAccept();

    std::int64_t m_SpawnTime = 0;
    std::function<void()> onAcceptAction;
    std::function<void()> onRefuseAction;
};

}  // namespace dirudu
