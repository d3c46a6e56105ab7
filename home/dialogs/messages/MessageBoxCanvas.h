#pragma once

#include <any>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "home/dialogs/messages/PushMessage.h"

namespace dirudu {

// The inbox panel (template "MsgBox/MessageBoxCanvas"): the entries under Content and the all,
// read and unread tabs. One per scene, a second one destroys itself. Closing only deactivates it,
// so its entries survive. While enabled it shows each newly added builder's entry at once and a
// share that opens closes it. Main thread.
class MessageBoxCanvas : public engine::Behaviour {
public:
    static constexpr const char* SHARE_OPEN_EVENT = "Event_Share_Open";
    static constexpr float DISTANCE = 2.5f;

    engine::Ref<engine::Transform> Content;
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Button> m_AllMsgBtn;
    engine::Ref<engine::Button> m_ReadedBtn;
    engine::Ref<engine::Button> m_NoReadedBtn;
    engine::Ref<engine::SceneObject> m_AllBtnSelectedObj;
    engine::Ref<engine::SceneObject> m_ReadedBtnSelectedObj;
    engine::Ref<engine::SceneObject> m_NoReadedBtnSelectedObj;
    engine::Ref<engine::Text> m_AllBtnTextMesh;
    engine::Ref<engine::Text> m_ReadedBtnTextMesh;
    engine::Ref<engine::Text> m_NoReadedBtnTextMesh;

    // The panel of the scene, or none.
    static engine::Ref<MessageBoxCanvas> Instance();

    // Shows the panel on the all tab 2.5 m ahead of the head, facing away from the wearer, and
    // hides the home main menu.
    void Open();
    // Hides an active panel and shows the home main menu again.
    void Close();
    // Hides an active panel; a web message's jump lets the home menus take menu commands again.
    void Hide(const PushMessage& message);
    // Opens the first entry of the message's id (whatever the flag says).
    void HandleMsgState(const PushMessage& message, bool isRead);

    void OnAllMsgButtonClick();
    void OnReadedButtonClick();
    void OnNoReadedButtonClick();
    void OnCloseButtonClick() { Close(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Tab { All, Read, Unread };
    void SelectTab(Tab tab);
    void OnShareOpen(const std::any& sender, const EventCenter::Args& args);

    engine::EventToken m_AddNewToken = 0;
    bool m_ListensToShare = false;
};

}  // namespace dirudu
