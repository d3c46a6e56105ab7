#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/messages/BaseMsgBoxBuilder.h"
#include "home/dialogs/messages/ShareInvitation.h"

namespace dirudu {

class RefuseAndAcceptMessageBox;

// The builder of an invitation entry ("MsgBox/RefuseAndAcceptMessageBox" unless another template
// is named): its entry comes first in the panel and starts open. Bound to an invitation, it
// follows every change of its state, before and after its entry exists: the sub text, the
// buttons and what they do.
class ImMsgBoxBuilder : public BaseMsgBoxBuilder {
public:
    ImMsgBoxBuilder() = default;
    ImMsgBoxBuilder(const ImMsgBoxBuilder& other);
    ~ImMsgBoxBuilder() override;

    ImMsgBoxBuilder& SetButtonText(std::string refuseContent, std::string acceptContent);
    ImMsgBoxBuilder& SetMessage(std::string title, std::string message, std::string subMessage);
    // The three texts are localised when the entry shows them when they are keys.
    ImMsgBoxBuilder& SetMessage(std::string title, std::string message, std::string subMessage, bool isLocalizationKey);
    ImMsgBoxBuilder& SetButtonTexture(engine::Ref<engine::Sprite> refuseSprite, engine::Ref<engine::Sprite> acceptSprite);
    // Seconds on the messaging service's clock.
    ImMsgBoxBuilder& SetSpawnTime(std::int64_t spawnTime);
    ImMsgBoxBuilder& SetOnAccept(std::function<void()> action);
    ImMsgBoxBuilder& SetOnRefuse(std::function<void()> action);
    // Follows the invitation's state from now on, until the builder goes.
    ImMsgBoxBuilder& InitData(std::shared_ptr<ShareInvitation> shareData);

    engine::Ref<BaseMessageBox> Create() override;
    void SetComponentMessage();
    void OnShareStateChangeHandle(ShareDataState oldState, ShareDataState newState);

    const std::string& SubContent() const { return m_SubMessage; }
    const std::string& RefuseContent() const { return m_RefuseContent; }
    const std::string& AcceptContent() const { return m_AcceptContent; }
    ShareDataState NewShareState() const { return mNewShareState; }

protected:
    // Pictures of the two buttons; none keeps the template's.
    engine::Ref<engine::Sprite> m_RefuseSprite;
    engine::Ref<engine::Sprite> m_AcceptSprite;
    std::string m_RefuseContent, m_AcceptContent;
    std::string m_Title, m_Message, m_SubMessage;
    bool m_IsLocalizationKey = false;
    std::function<void()> m_OnAccept, m_OnRefuse;

private:
    void Listen();
    void Unlisten();
    // The accept of an unanswered invitation: refused with a notice while its kind is switched off.
    void AcceptWhileUnanswered();
    std::string Shown(const std::string& text) const;

    ShareDataState mOldShareState = ShareDataState::None;
    ShareDataState mNewShareState = ShareDataState::None;
    std::shared_ptr<ShareInvitation> mShareData;
    ShareInvitation::StateHandler m_StateHandler;
    engine::Ref<RefuseAndAcceptMessageBox> mComponent;
};

}  // namespace dirudu
