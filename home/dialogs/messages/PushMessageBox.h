#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/messages/BaseMessageBox.h"
#include "home/dialogs/messages/PushMessage.h"

namespace dirudu {

class TextureDownloader;

// The inbox entry of one pushed message (template "MsgBox/PushMessageBox"): its cover picture,
// title, text and a red dot while unread; the look-up button reads it and carries out its jump.
class PushMessageBox : public BaseMessageBox {
public:
    static constexpr const char* TEMPLATE = "PushMessageBox";
    static constexpr const char* VIEW_EVENT = "vezaruvuzer_message_view";

    engine::Ref<engine::Button> m_LookUpBtn;
    engine::Ref<engine::Image> m_MsgImage;
    engine::Ref<engine::SceneObject> m_RedPointObj;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_MessageText;

    // Keeps the message, takes its id, dot, title and text and asks for its cover picture.
    void SetPushMsg(const PushMessage& msg);
    void SetMessage(const std::string& titleContent, const std::string& messageContent);
    // Replaces the action run first on look-up.
    void SetOnLookUp(std::function<void()> lookUpAction) { onLookUpAction = std::move(lookUpAction); }
    void SetSpawnTime(std::int64_t spawnTime) { m_SpawnTime = spawnTime; }
    // As the invitation entry has them; nothing to do here.
    void SetButtonTexture(const engine::Ref<engine::Sprite>&, const engine::Ref<engine::Sprite>&) {}
    void SetButtonText(const std::string&, const std::string&) {}
    const PushMessage& GetMsg() const { return m_PushMsgData; }
    std::int64_t SpawnTime() const { return m_SpawnTime; }

    // Also marks the message read.
    void Open() override;
    // The dot shows exactly while the message is unread.
    void SetObjState(bool isShow) override;
    // Runs the action, logs the view, reads the message (stored), jumps, hides the panel,
    // refreshes the bells and closes the dialog that announced it.
    void LookUpBtnButtonClick();

private:
    void RequestTexture(const std::string& url);
    void UpdateRedPoint();

    std::int64_t m_SpawnTime = 0;
    PushMessage m_PushMsgData;
    std::function<void()> onLookUpAction;
    // The picture's download goes with the entry.
    std::shared_ptr<TextureDownloader> m_Download;
};

}  // namespace dirudu
