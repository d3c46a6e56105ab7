#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "apps/share/signals/ShareType.h"
#include "apps/share/ui/RecentUserData.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/account/AccountUserData.h"

namespace dirudu {

class ARInteractiveItem;
class DynamicLayout;
class EmailItemUI;
class MessageTMPTextInput;
class RecentItemUI;

// The address without blanks around it.
std::string TrimmedAddress(const std::string& address);

// The invite panel: the wearer types addresses (or picks recent contacts), each is looked up on
// the account server, and the share button creates the share channel or uses the running one and
// sends every accepted invitee an invitation. The people invited become recent contacts.
class ShareInputUI : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ShareInput_Widget";
    // The channel's limit, shown in the reminder.
    static constexpr int kMaxInvitees = 8;
    static constexpr float kUnreliableNoticeSeconds = 1.5f;

    engine::Ref<engine::RectTransform> m_Canvas;
    // Template paths of one recent contact (built under m_RecentContactsParent) and one invitee
    // (built under m_EmailPrefabParent, which also holds the address field).
    std::string m_RecentContactsPrefab;
    engine::Ref<engine::Transform> m_RecentContactsParent;
    std::string m_InviteEmailPrefab;
    engine::Ref<engine::Transform> m_EmailPrefabParent;
    engine::Ref<engine::InputField> m_EmailInputField;
    engine::Ref<engine::Text> m_PlaceText;
    engine::Ref<engine::SceneObject> m_RemindText;
    engine::Ref<ARInteractiveItem> m_CancelBtn;
    engine::Ref<engine::Button> m_ShareBtn;
    engine::Ref<engine::Text> m_ShareBtnText;
    engine::Ref<engine::RectTransform> m_shareNodes;
    // The background, resized with the invitee rows (BgLayout), and its constants.
    engine::Ref<engine::RectTransform> m_Bg;
    float m_BgTopOffset = 0.0f;
    float m_RevisionBgHeightThreshold = -50.0f;
    engine::Ref<DynamicLayout> m_DynamicLayout;
    engine::Ref<MessageTMPTextInput> m_MessageText;

    ShareType m_ShareType = ShareType::Web;

    void OpenInputPanel(ShareType shareType) { m_ShareType = shareType; }
    void AddRecentContacts(const std::vector<RecentUserData>* list);
    void RemoveInviteUser(const std::string& emailAddress);
    void RemoveInviteUser(const engine::Ref<EmailItemUI>& entry);
    void InstantiateRecentUser(const std::string& emailAddress);
    // False, with the reason on the notice line, for an address that cannot be invited.
    bool StartVerifyEmail(const std::string& address);
    void VerifyEmailComplete(const engine::Ref<EmailItemUI>& entry, bool valid);
    // The row layout's change: the background follows the last row's position.
    void BgLayout(float offsetWidth);
    void SetCanvasScale(float scale);
    void Close();

    void OnShareButtonClick();
    void OnCancelClick();
    // The end of an edit of the address field.
    void OnInputEndEditCallback(const std::string& inputValue);
    // The phone keyboard's text into the panel's field being edited; false when none is.
    bool TypeIntoField(const std::string& text);

    const std::list<engine::Ref<EmailItemUI>>& AllEmailItems() const { return m_AllEmailItemList; }
    const std::list<engine::Ref<EmailItemUI>>& InviteEmailItems() const { return m_InviteEmailItemList; }
    const std::vector<engine::Ref<RecentItemUI>>& RecentContacts() const { return m_RecentContactsUIList; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // True refuses the address.
    bool CheckEmailRepeat(const std::string& address);
    engine::Ref<EmailItemUI> InstantiateInviteUser(const std::string& address);
    void AddInviteUser(const engine::Ref<EmailItemUI>& entry);
    void ShowInviteState();
    void SyncUiStatus(const engine::Ref<EmailItemUI>& entry);
    engine::Ref<RecentItemUI> RecentFor(const std::string& address) const;
    void CreateChannelResultCallback(bool result);
    void SendShareMessage();
    void OnChannelUserJoinEventHandle(std::uint32_t uid, AccountUserDataPtr profile, bool isChannelOwner, bool isSelf);
    void OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isChannelOwner);
    void ShowNotice(const std::string& key, const char* fallback);

    std::vector<engine::Ref<RecentItemUI>> m_RecentContactsUIList;
    std::list<engine::Ref<EmailItemUI>> m_InviteEmailItemList;
    std::list<engine::Ref<EmailItemUI>> m_AllEmailItemList;
    bool m_Subscribed = false;
    engine::Vector3 m_BgOrigAnchoredPosition;
    engine::Vector2 m_BgOrigAnchoredSizeData;
};

}  // namespace dirudu
