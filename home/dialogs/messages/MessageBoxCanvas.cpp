/*
 * Runs the inbox panel: its single instance, its place in front of the head, its tabs and its
 * subscriptions. Awake registers the instance, OnEnable and OnDisable tie the listeners to the
 * time the panel is active, and OnDestroy clears the registration. New builders arrive through the
 * manager's event and create their entries under Content. The tabs filter the manager's
 * AllMessageList by each entry's read flag; they never remove entries.
 */
#include "home/dialogs/messages/MessageBoxCanvas.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/messages/BaseMessageBox.h"
#include "home/dialogs/messages/BaseMsgBoxBuilder.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/HomeShellCalls.h"

namespace dirudu {

namespace {

// Empty until a panel's Awake fills it, and empty again once that panel is destroyed.
engine::Ref<MessageBoxCanvas>& Current() {
    static engine::Ref<MessageBoxCanvas> s_Instance;
    return s_Instance;
}

// Marker and label are each optional, so a template may leave either unbound.
void Mark(const engine::Ref<engine::SceneObject>& marker, const engine::Ref<engine::Text>& label, bool selected) {
    if (marker) marker->SetActive(selected);
    if (label) label->SetFontStyle(selected ? engine::FontStyle::Bold : engine::FontStyle::Normal);
}

// A button the template lacks is skipped. The click checks its canvas reference each time before
// calling the handler.
void Wire(const engine::Ref<engine::Button>& button, const engine::Ref<MessageBoxCanvas>& canvas,
          void (MessageBoxCanvas::*handler)()) {
    if (!button) return;
    button->onClick().AddListener([canvas, handler] {
        if (canvas) (canvas.Get()->*handler)();
    });
}

}  // namespace

engine::Ref<MessageBoxCanvas> MessageBoxCanvas::Instance() { return Current(); }

void MessageBoxCanvas::Awake() {
    // The first panel stays registered; a later one removes its own object and must not take over
    // the reference.
    if (Current() && Current().Get() != this) {
        engine::Object::Destroy(sceneObject());
        return;
    }
    Current() = engine::Ref<MessageBoxCanvas>(this);
}

void MessageBoxCanvas::OnDestroy() {
    // A destroyed duplicate also comes through here and must not clear the first panel's
    // registration.
    if (Current().Get() == this) Current() = {};
}

void MessageBoxCanvas::Start() {
    const engine::Ref<MessageBoxCanvas> self(this);
    Wire(m_CloseBtn, self, &MessageBoxCanvas::OnCloseButtonClick);
    Wire(m_AllMsgBtn, self, &MessageBoxCanvas::OnAllMsgButtonClick);
    Wire(m_ReadedBtn, self, &MessageBoxCanvas::OnReadedButtonClick);
    Wire(m_NoReadedBtn, self, &MessageBoxCanvas::OnNoReadedButtonClick);
}

void MessageBoxCanvas::OnEnable() {
    // A duplicate must not subscribe, or every new builder would be created twice and show two
    // entries.
    if (Current() && Current().Get() != this) return;
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) {
        m_AddNewToken = manager->OnAddNewMessage.Subscribe([](const std::shared_ptr<BaseMsgBoxBuilder>& builder) {
            // Create sets IsCreated, which keeps the manager from making the entry again when it
            // next shows its waiting list.
            if (builder) builder->Create();
        });
    }
    // One listener among others: a share that opens closes the panel and leaves the rest alone.
    if (const engine::Ref<EventCenter> events = EventCenter::Instance()) {
        events->AddEventListener(SHARE_OPEN_EVENT, EventCenter::Handler(this, &MessageBoxCanvas::OnShareOpen));
        m_ListensToShare = true;
    }
}

void MessageBoxCanvas::OnDisable() {
    // A token of 0 means nothing was subscribed. The manager is not asked for while the
    // application quits.
    if (m_AddNewToken != 0 && !MessageBoxManager::applicationIsQuitting()) {
        if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance())
            manager->OnAddNewMessage.Unsubscribe(m_AddNewToken);
    }
    m_AddNewToken = 0;
    // Only a panel that registered takes its handler off, so an OnDisable without a matching
    // registration does nothing.
    if (m_ListensToShare) {
        if (const engine::Ref<EventCenter> events = EventCenter::Instance())
            events->RemoveEventListener(SHARE_OPEN_EVENT, EventCenter::Handler(this, &MessageBoxCanvas::OnShareOpen));
        m_ListensToShare = false;
    }
}

void MessageBoxCanvas::OnShareOpen(const std::any&, const EventCenter::Args&) { Close(); }

void MessageBoxCanvas::Open() {
    sceneObject()->SetActive(true);
    // The upright default, which stays if there is no head transform to place the panel by.
    transform()->SetRotation(engine::Quaternion::identity);
    // Each opening starts on the all tab, which also brings back entries hidden by the tab used
    // last.
    OnAllMsgButtonClick();
    if (const engine::Ref<engine::Transform> head = CacheTransform::headCenter()) {
        // With the head at (0, 1.6, 0) looking along (0, 0, 1), the panel lands at (0, 1.6, 2.5)
        // and is turned along (0, 0, 2.5). A tilted head raises or lowers it, as the full forward
        // vector is used.
        const engine::Vector3 position = head->position() + head->forward() * DISTANCE;
        transform()->SetPosition(position);
        transform()->SetRotation(engine::Quaternion::LookRotation(position - head->position()));
    }
    HomeShellCalls::Get().HideMainMenu();
}

void MessageBoxCanvas::Close() {
    // Without this check, closing a panel that is already hidden would bring up the main menu.
    if (!sceneObject()->activeSelf()) return;
    sceneObject()->SetActive(false);
    HomeShellCalls::Get().ShowMainMenu();
}

// Unlike Close, this does not bring the main menu back, since the wearer is going on to the
// message's target. The web case applies even when the panel was already hidden.
void MessageBoxCanvas::Hide(const PushMessage& message) {
    if (sceneObject()->activeSelf()) sceneObject()->SetActive(false);
    if (message.type == "web") HomeShellCalls::Get().SetIgnoreMenuCommand(false);
}

void MessageBoxCanvas::HandleMsgState(const PushMessage& message, bool /*isRead*/) {
    const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance();
    if (!manager) return;
    for (const engine::Ref<BaseMessageBox>& entry : manager->AllMessageList) {
        if (!entry || entry->MsgId != message.id) continue;
        // Sets the read state only; the entry's visibility under the current tab is not worked out
        // again until a tab is selected.
        entry->Open();
        return;
    }
}

void MessageBoxCanvas::SelectTab(Tab tab) {
    // The tab marks change even when there is no manager to supply entries.
    Mark(m_AllBtnSelectedObj, m_AllBtnTextMesh, tab == Tab::All);
    Mark(m_ReadedBtnSelectedObj, m_ReadedBtnTextMesh, tab == Tab::Read);
    Mark(m_NoReadedBtnSelectedObj, m_NoReadedBtnTextMesh, tab == Tab::Unread);
    const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance();
    if (!manager) return;
    for (const engine::Ref<BaseMessageBox>& entry : manager->AllMessageList) {
        if (!entry) continue;
        // On the read tab the comparison is true == IsOpen, so read entries show; on the unread
        // tab it is false == IsOpen, so the others do.
        const bool show = tab == Tab::All || (tab == Tab::Read) == entry->IsOpen();
        entry->SetObjState(show);
    }
}

void MessageBoxCanvas::OnAllMsgButtonClick() { SelectTab(Tab::All); }
void MessageBoxCanvas::OnReadedButtonClick() { SelectTab(Tab::Read); }
void MessageBoxCanvas::OnNoReadedButtonClick() { SelectTab(Tab::Unread); }

}  // namespace dirudu
