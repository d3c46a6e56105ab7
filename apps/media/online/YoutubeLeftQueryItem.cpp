/*
 * Turns a click on a category button into a search by category id and keeps the button's two icons
 * in step with hover and selection. A click has the main view clear the other marks, sets its own,
 * writes the search state shared through YoutubeManager and then starts the search.
 */
#include "apps/media/online/YoutubeLeftQueryItem.h"

#include <string>

#include "apps/media/online/YoutubeMainView.h"
#include "apps/media/online/YoutubeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void YoutubeLeftQueryItem::Start() {
    // The label is first set to the numeric id, so Music reads "10".
    if (m_ItemText) m_ItemText->SetText(std::to_string(static_cast<int>(ItemType)));
    engine::Ref<YoutubeLeftQueryItem> self(this);
    m_Subscriptions.Add(m_ClickQueryBtn, &MXTweenButton::OnClick, [self] {
        if (self) self->OnQueryBtn();
    });
    m_Subscriptions.Add(m_Inter, &ARInteractiveItem::OnHover, [self] {
        if (self) self->OnHover();
    });
    m_Subscriptions.Add(m_Inter, &ARInteractiveItem::OnOut, [self] {
        if (self) self->OnOut();
    });
}

void YoutubeLeftQueryItem::OnDestroy() { m_Subscriptions.Clear(); }

void YoutubeLeftQueryItem::OnQueryBtn() {
    ZVDebugger::Info("[YoutubeLeftQueryItem] OnQueryBtn: " + std::to_string(static_cast<int>(ItemType)));
    YoutubeManager::IsMainView = true;
    // This clears every category button of the view, this one included, so the button's own mark
    // has to be set afterwards.
    if (m_YoutubeMainView) m_YoutubeMainView->HandleQueryItemState();
    SetBtnState(true);
    const std::string id = std::to_string(static_cast<int>(ItemType));
    YoutubeManager::IsSearchInputId = true;
    YoutubeManager::SearchInputStr = id;
    YoutubeManager::IsPlaySearchInputId = false;
    YoutubeManager::PlaySearchInputStr.clear();
    // The flag says that the string is a category id; a typed search passes false with its text.
    YoutubeManager::SearchYoutubeItems(true, id);
    m_IsSelected = true;
}

void YoutubeLeftQueryItem::OnHover() {
    // A selected button ignores the pointer, otherwise leaving it would remove its mark.
    if (!m_IsSelected) SetBtnState(true);
}

void YoutubeLeftQueryItem::OnOut() {
    if (!m_IsSelected) SetBtnState(false);
}

void YoutubeLeftQueryItem::SetBtnState(bool isSelected) {
    if (m_SelectedIconObj) m_SelectedIconObj->SetActive(isSelected);
    if (m_IconObj) m_IconObj->SetActive(!isSelected);
}

}  // namespace dirudu
