#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/account/AccountUserData.h"

namespace dirudu {

class ARInteractiveItem;
class ShareInputUI;

// A recent contact in the invite panel: its picture and nickname from the account server; a click
// checks it (the address becomes an invitee) or unchecks it (the invitee goes).
class RecentItemUI : public engine::Behaviour {
public:
    engine::Ref<ShareInputUI> m_ShareInputUI;
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<engine::Text> m_NickNameText;
    engine::Ref<engine::RawImage> m_HeadImage;
    engine::Ref<engine::SceneObject> m_CheckedImage;
    engine::Ref<engine::SceneObject> m_HoverImage;

    std::string EmailAddress;
    std::string NickName;

    void Init(const std::string& email, const std::string& nickName);
    // Toggles the check and adds or removes the invitee.
    void OnSelect();
    // The mark only.
    void OnSelect(bool bSelect);
    bool IsChecked() const { return m_IsChecked; }
    const AccountUserDataPtr& UserData() const { return m_UserData; }
    void Dispose();

protected:
    void Start() override;

private:
    void ShowHead(const engine::Ref<engine::Texture2D>& texture);

    AccountUserDataPtr m_UserData;
    bool m_IsChecked = false;
    std::string m_PictureUrl;
};

}  // namespace dirudu
