/*
 * Fills a contact row in steps and keeps its check mark in line with the invite panel. Init shows
 * the given nickname at once, asks the account server for the profile, then takes the head picture
 * from the texture factory or loads it. Answers may come late, so the callbacks test that the row
 * still lives and still wants that answer. A click flips the check and calls ShareInputUI, which
 * sets the mark back through OnSelect(bool) without starting another round. Dispose gives the
 * picture's use back.
 */
#include "apps/share/ui/RecentItemUI.h"

#include "apps/share/engine/AgoraServer.h"
#include "apps/share/ui/ShareInputUI.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/textures/TextureFactory.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void RecentItemUI::Start() {
    if (!m_InteractiveItem) return;
    engine::Ref<RecentItemUI> self(this);
    m_InteractiveItem->OnHover.Subscribe([self] {
        // The hover mark shows only on an unchecked row.
        if (self && self->m_HoverImage) self->m_HoverImage->SetActive(!self->m_IsChecked);
    });
    m_InteractiveItem->OnOut.Subscribe([self] {
        if (self && self->m_HoverImage) self->m_HoverImage->SetActive(false);
    });
    m_InteractiveItem->OnClick.Subscribe([self] {
        if (!self) return;
        // The toggle comes first, because both marks below are drawn from the new m_IsChecked.
        self->OnSelect();
        if (self->m_HoverImage) self->m_HoverImage->SetActive(!self->m_IsChecked);
        if (self->m_CheckedImage) self->m_CheckedImage->SetActive(self->m_IsChecked);
    });
}

void RecentItemUI::Init(const std::string& email, const std::string& nickName) {
    EmailAddress = email;
    NickName = nickName;
    sceneObject()->SetActive(true);
    OnSelect(false);
    if (m_HoverImage) m_HoverImage->SetActive(false);
    if (m_NickNameText) m_NickNameText->SetText(nickName);
    engine::Ref<RecentItemUI> self(this);
    AgoraServer::Instance().GetUserData(email, [self, email](const std::string&, AccountUserDataPtr profile) {
        // Init may have run again for another address meanwhile; the late profile of the old one
        // is dropped.
        if (!self || !profile || self->EmailAddress != email) return;
        self->m_UserData = profile;
        self->NickName = profile->NickName();
        if (self->m_NickNameText) self->m_NickNameText->SetText(self->NickName);
        const std::string picture = profile->Picture();
        if (picture.empty()) return;
        TextureFactory& factory = TextureFactory::Instance();
        if (const CustomTexturePtr cached = factory.GetTexture(picture)) {
            if (self->m_HeadImage) self->ShowHead(cached->GetTexture(true));
            self->m_PictureUrl = picture;
            return;
        }
        factory.LoadTexture(picture, [self](const std::string& url, const engine::Ref<engine::Texture2D>& texture) {
            if (!self || !texture || !self->m_UserData || self->m_UserData->Picture() != url) return;
            if (const CustomTexturePtr entry = TextureFactory::Instance().GetTexture(url)) {
                if (self->m_HeadImage) self->ShowHead(entry->GetTexture(true));
                self->m_PictureUrl = url;
            }
        });
    });
}

void RecentItemUI::ShowHead(const engine::Ref<engine::Texture2D>& texture) {
    m_HeadImage->SetTexture(texture);
    // Without a texture the image is switched off instead of drawing blank.
    m_HeadImage->SetEnabled(static_cast<bool>(texture));
}

void RecentItemUI::OnSelect() {
    const bool wasChecked = m_IsChecked;
    // The panel may set the mark itself during the calls below, so the flip is done before them.
    m_IsChecked = !m_IsChecked;
    if (!m_ShareInputUI) return;
    if (wasChecked)
        m_ShareInputUI->RemoveInviteUser(EmailAddress);
    else
        m_ShareInputUI->InstantiateRecentUser(EmailAddress);
}

void RecentItemUI::OnSelect(bool bSelect) {
    m_IsChecked = bSelect;
    if (m_CheckedImage) m_CheckedImage->SetActive(bSelect);
}

void RecentItemUI::Dispose() {
    if (!m_PictureUrl.empty()) {
        TextureFactory::Instance().ReleaseTexture(m_PictureUrl);
        m_PictureUrl.clear();
    }
    engine::Object::Destroy(sceneObject());
}

}  // namespace dirudu
