/*
 * Fills the entry of one pushed message and carries out its look-up. The entry works on its own
 * copy of the message: the dot is drawn from that copy's isRead, and the controller is told
 * separately when the stored state has to change. The picture arrives later through a callback, so
 * the entry is usable before it.
 */
#include "home/dialogs/messages/PushMessageBox.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/http/TextureDownloader.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/messages/MessageBoxCanvas.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/PushMessageController.h"

namespace dirudu {

void PushMessageBox::SetPushMsg(const PushMessage& msg) {
    // Stored first, because the dot is drawn from this copy.
    m_PushMsgData = msg;
    MsgId = msg.id;
    UpdateRedPoint();
    SetMessage(msg.title, msg.messageStr);
    RequestTexture(msg.iconUrl);
}

void PushMessageBox::SetMessage(const std::string& titleContent, const std::string& messageContent) {
    if (m_TitleText) m_TitleText->SetText(titleContent);
    if (m_MessageText) m_MessageText->SetText(messageContent);
}

void PushMessageBox::Open() {
    BaseMessageBox::Open();
    // Changes only the entry's copy: nothing is stored and the dot isn't redrawn. Callers see to
    // both where needed.
    m_PushMsgData.isRead = true;
}

void PushMessageBox::SetObjState(bool isShow) {
    BaseMessageBox::SetObjState(isShow);
    UpdateRedPoint();
}

void PushMessageBox::UpdateRedPoint() {
    if (m_RedPointObj) m_RedPointObj->SetActive(!m_PushMsgData.isRead);
}

void PushMessageBox::LookUpBtnButtonClick() {
    // Calling an empty std::function would throw, and the action is optional.
    if (onLookUpAction) onLookUpAction();
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(VIEW_EVENT);
    // Open sets isRead on the copy before the controller receives it. The bells are refreshed only
    // after the stored state has been changed, since they ask the controller for it.
    Open();
    PushMessageController& controller = PushMessageController::Instance();
    controller.ChangePushMessageState(m_PushMsgData, true);
    UpdateRedPoint();
    controller.ExcuteJumpMessage(m_PushMsgData);
    if (const engine::Ref<MessageBoxCanvas> canvas = MessageBoxCanvas::Instance()) canvas->Hide(m_PushMsgData);
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) manager->OnHandleMessageCacheRefresh();
    // 0 stands for no dialog to close.
    if (controller.ShutDownDialogID != 0)
        if (const engine::Ref<DialogContainer> container = DialogContainer::Instance())
            container->CloseDialog(controller.ShutDownDialogID);
}

void PushMessageBox::RequestTexture(const std::string& url) {
    if (url.empty()) {
        // The entry keeps the sprite it already has.
        ZVLogger::Error("PushMessageBox, url is null or empty!");
        return;
    }
    ZVLogger::Info("PushMessageBox, url = " + url);
    try {
        m_Download = std::make_shared<TextureDownloader>(url);
        // The callback holds the image and not the entry, so a late answer doesn't touch the
        // entry's members; the image is tested before use because it may be gone by then.
        m_Download->DownloadImages([image = m_MsgImage](bool success, const engine::Ref<engine::Texture2D>& texture) {
            if (!success || !texture) {
                ZVLogger::Error("[PushMessageBox] Request link texture failed!");
                return;
            }
            if (!image) return;
            // The sprite covers the whole texture, whatever its size, with the pivot in the
            // middle.
            const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
            image->SetSprite(engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f)));
        });
    } catch (const std::exception& error) {
        // A failure to start the download is logged and goes no further, so the entry still
        // appears with its texts.
        ZVLogger::Error("PushMessageBox, RequestTexture is error!");
        ZVLogger::Error(error.what());
    }
}

}  // namespace dirudu
