#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/account/AccountUserData.h"

namespace dirudu {

class ARInteractiveItem;
class ShareInputUI;

enum class InviteEmailState : std::int32_t {
    None = 0,
    ToBeVerified = 1,
    Correct = 2,
    Error = 3,
    AlreadyInChannel = 4,
};

const char* InviteEmailStateName(InviteEmailState state);

// One address typed into the invite panel: looked up on the account server, it shows the person's
// picture, or an error line with a field to correct the address in place.
class EmailItemUI : public engine::Behaviour {
public:
    using CheckCallback = std::function<void(const std::string& address, AccountUserDataPtr profile)>;

    engine::Ref<engine::Selectable> m_BgImage;
    engine::Ref<ARInteractiveItem> m_BgItem;
    engine::Ref<engine::RawImage> m_UserRawImage;
    engine::Ref<engine::Text> m_EmailText;
    engine::Ref<engine::Text> m_ErrorText;
    engine::Ref<engine::Texture> m_ErrorTexture;
    engine::Ref<ShareInputUI> m_ShareInputUI;
    engine::Ref<engine::InputField> m_ReEnterInputField;
    engine::Color m_DefaultEmailColor = engine::Color(0, 0, 0, 1);
    engine::Color m_ErrorEmailColor = engine::Color(1, 0, 0, 1);

    std::uint32_t Uid = 0;

    const std::string& EmailAddress() const { return m_EmailAddress; }
    const AccountUserDataPtr& UserData() const { return m_UserData; }
    std::string userId() const { return m_UserData ? m_UserData->UserId() : std::string(); }
    InviteEmailState State() const { return mInviteEmailState; }

    void Init(const std::string& emailAddress, bool checkEmail);
    void ChangeEmailState(InviteEmailState state);
    // Only a profile whose account is exactly the address counts.
    static void CheckEmailAddress(const std::string& address, CheckCallback callback);
    void AlreadyInChannel(std::uint32_t uid);
    void LeaveChannel();
    void Dispose();

protected:
    void Awake() override;
    void Start() override;

private:
    void CheckEmailCallback(const std::string& address, const AccountUserDataPtr& profile);
    void SetPicture(const engine::Ref<engine::Texture>& texture);

    std::string m_EmailAddress;
    AccountUserDataPtr m_UserData;
    InviteEmailState mInviteEmailState = InviteEmailState::None;
    // The address whose picture the entry holds a count of in the texture factory.
    std::string m_PictureUrl;
};

}  // namespace dirudu
