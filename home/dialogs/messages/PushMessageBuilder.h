#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "home/dialogs/messages/BaseMsgBoxBuilder.h"
#include "home/dialogs/messages/PushMessage.h"

namespace dirudu {

// The builder of a pushed message's entry ("MsgBox/PushMessageBox" unless another template is
// named): its entry comes first in the panel and starts open when the message is already read.
class PushMessageBuilder : public BaseMsgBoxBuilder {
public:
    PushMessageBuilder& SetSpawnTime(std::int64_t spawnTime);
    // The texts are localised first when they are keys.
    PushMessageBuilder& SetMessage(std::string title, std::string message, bool isLocalizationKey);
    PushMessageBuilder& InitData(PushMessage message);
    // Run first when the entry's look-up button is used.
    PushMessageBuilder& SetOnLookUp(std::function<void()> action);

    engine::Ref<BaseMessageBox> Create() override;

    const PushMessage& Message() const { return m_Message; }

private:
    PushMessage m_Message;
    std::string m_Title, m_Text;
    bool m_IsKey = false;
    std::function<void()> m_OnLookUp;
};

}  // namespace dirudu
