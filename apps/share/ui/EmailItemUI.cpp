#include "apps/share/ui/EmailItemUI.h"

#include "apps/share/engine/AgoraServer.h"
#include "apps/share/ui/ShareInputUI.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Selectable.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureFactory.h"
#include "framework/settings/SharedSettings.h"
#include "framework/uikit/LocalizedText.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

const char* InviteEmailStateName(InviteEmailState state) {
    switch (state) {
        case InviteEmailState::None: return "None";
        case InviteEmailState::ToBeVerified: return "ToBeVerified";
        case InviteEmailState::Correct: return "Correct";
        case InviteEmailState::Error: return "Error";
        case InviteEmailState::AlreadyInChannel: return "AlreadyInChannel";
    }
    return "None";
}

void EmailItemUI::Awake() {
    if (!m_ShareInputUI) m_ShareInputUI = sceneObject()->GetComponentInParent<ShareInputUI>(true);
}

void EmailItemUI::Start() {
    engine::Ref<EmailItemUI> self(this);
    if (m_BgItem)
        m_BgItem->OnClick.Subscribe([self] {
            if (!self || !self->m_ShareInputUI) return;
            // Somebody already in the channel cannot be clicked away.
            if (self->m_BgImage && !self->m_BgImage->interactable()) return;
            self->m_ShareInputUI->RemoveInviteUser(self->m_EmailAddress);
        });
    if (m_ReEnterInputField)
        m_ReEnterInputField->onEndEdit().AddListener([self](const std::string& text) {
            if (self) self->Init(text, true);
        });
}

void EmailItemUI::Init(const std::string& emailAddress, bool checkEmail) {
    if (emailAddress.empty()) {
        if (m_ShareInputUI) m_ShareInputUI->RemoveInviteUser(engine::Ref<EmailItemUI>(this));
        return;
    }
    SetPicture(nullptr);
    const std::string address = TrimmedAddress(emailAddress);
    if (checkEmail && m_ShareInputUI && !m_ShareInputUI->StartVerifyEmail(address)) return;
    m_EmailAddress = address;
    if (m_EmailText) {
        m_EmailText->SetText(address);
        m_EmailText->SetColor(m_DefaultEmailColor);
    }
    if (m_ErrorText) {
        m_ErrorText->SetText(" ");
        m_ErrorText->sceneObject()->SetActive(false);
    }
    if (m_ReEnterInputField) m_ReEnterInputField->sceneObject()->SetActive(false);
    ChangeEmailState(InviteEmailState::ToBeVerified);
    engine::Ref<EmailItemUI> self(this);
    CheckEmailAddress(address, [self](const std::string& asked, AccountUserDataPtr profile) {
        if (self) self->CheckEmailCallback(asked, profile);
    });
}

void EmailItemUI::CheckEmailAddress(const std::string& address, CheckCallback callback) {
    if (!callback) return;
    if (address.empty()) {
        callback(address, nullptr);
        return;
    }
    AgoraServer::Instance().GetUserData(address, [address, callback](const std::string&, AccountUserDataPtr profile) {
        callback(address, profile && profile->Account() == address ? profile : nullptr);
    });
}

void EmailItemUI::CheckEmailCallback(const std::string& address, const AccountUserDataPtr& profile) {
    if (address != m_EmailAddress) return;  // re-entered meanwhile
    m_UserData = profile;
    if (!profile) {
        ChangeEmailState(InviteEmailState::Error);
        if (m_ShareInputUI) m_ShareInputUI->VerifyEmailComplete(engine::Ref<EmailItemUI>(this), false);
        return;
    }
    ChangeEmailState(InviteEmailState::Correct);
    if (m_ShareInputUI) m_ShareInputUI->VerifyEmailComplete(engine::Ref<EmailItemUI>(this), true);
    const std::string picture = profile->Picture();
    if (picture.empty()) return;
    TextureFactory& factory = TextureFactory::Instance();
    if (const CustomTexturePtr cached = factory.GetTexture(picture)) {
        SetPicture(cached->GetTexture(true));
        m_PictureUrl = picture;
        return;
    }
    engine::Ref<EmailItemUI> self(this);
    factory.LoadTexture(picture, [self, profile](const std::string& url, const engine::Ref<engine::Texture2D>& texture) {
        if (!self || !texture || self->m_UserData != profile) return;
        // The loaded picture is held without a count: take one, so that releasing it balances.
        if (const CustomTexturePtr entry = TextureFactory::Instance().GetTexture(url)) {
            self->SetPicture(entry->GetTexture(true));
            self->m_PictureUrl = url;
        }
    });
}

void EmailItemUI::SetPicture(const engine::Ref<engine::Texture>& texture) {
    if (!m_UserRawImage) return;
    m_UserRawImage->SetTexture(texture);
    // No picture shows nothing rather than a blank square.
    m_UserRawImage->SetEnabled(static_cast<bool>(texture));
}

void EmailItemUI::ChangeEmailState(InviteEmailState state) {
    if (state == InviteEmailState::None) {
        ZVLogger::Error("[share] emailItemUI state error:InviteEmailState.None");
        return;
    }
    mInviteEmailState = state;
    switch (state) {
        case InviteEmailState::Error:
            SetPicture(m_ErrorTexture);
            if (m_ErrorText) {
                m_ErrorText->sceneObject()->SetActive(true);
                m_ErrorText->SetText(LocalizedText::GetText(SharedSettings::IsMainland() ? "tview_invalid_phone" : "share_address_error"));
                m_ErrorText->SetColor(m_ErrorEmailColor);
            }
            if (m_EmailText) m_EmailText->sceneObject()->SetActive(false);
            if (m_ReEnterInputField) {
                m_ReEnterInputField->sceneObject()->SetActive(true);
                m_ReEnterInputField->SetTextWithoutNotify(m_EmailAddress);
            }
            if (m_BgImage) m_BgImage->SetInteractable(true);
            break;
        case InviteEmailState::ToBeVerified:
        case InviteEmailState::Correct:
            if (m_EmailText) m_EmailText->sceneObject()->SetActive(true);
            if (m_BgImage) m_BgImage->SetInteractable(true);
            break;
        case InviteEmailState::AlreadyInChannel:
            if (m_BgImage) m_BgImage->SetInteractable(false);
            break;
        case InviteEmailState::None: break;
    }
}

void EmailItemUI::AlreadyInChannel(std::uint32_t uid) {
    Uid = uid;
    ChangeEmailState(InviteEmailState::AlreadyInChannel);
}

void EmailItemUI::LeaveChannel() { ChangeEmailState(InviteEmailState::Correct); }

void EmailItemUI::Dispose() {
    if (!m_PictureUrl.empty()) {
        TextureFactory::Instance().ReleaseTexture(m_PictureUrl);
        m_PictureUrl.clear();
    }
    m_UserData = nullptr;
    engine::Object::Destroy(sceneObject());
}

}  // namespace dirudu
