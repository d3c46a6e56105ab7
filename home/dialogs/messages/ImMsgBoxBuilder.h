#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "home/dialogs/messages/BaseMsgBoxBuilder.h"

namespace engine {
class Sprite;
}

namespace dirudu {

// The builder of an invitation entry ("MsgBox/RefuseAndAcceptMessageBox" unless another template
// is named): its entry comes first in the panel and starts open.
class ImMsgBoxBuilder : public BaseMsgBoxBuilder {
public:
    ImMsgBoxBuilder& SetButtonText(std::string refuseContent, std::string acceptContent);
    ImMsgBoxBuilder& SetMessage(std::string title, std::string message, std::string subMessage);
    // Seconds on the messaging service's clock.
    ImMsgBoxBuilder& SetSpawnTime(std::int64_t spawnTime);
    ImMsgBoxBuilder& SetOnAccept(std::function<void()> action);
    ImMsgBoxBuilder& SetOnRefuse(std::function<void()> action);

    engine::Ref<BaseMessageBox> Create() override;

protected:
    // Pictures of the two buttons; none keeps the template's.
    engine::Ref<engine::Sprite> m_RefuseSprite;
    engine::Ref<engine::Sprite> m_AcceptSprite;
    std::string m_RefuseContent, m_AcceptContent;
    std::string m_Title, m_Message, m_SubMessage;
    std::function<void()> m_OnAccept, m_OnRefuse;
};

}  // namespace dirudu
