/*
 * Turns a button click into an event carrying the tab's current index, and swaps the image's
 * sprite on selection.
 */
#include "devtools/debug/TabButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace dirudu {

void TabButton::Regist(int index, std::function<void(int)> callback) {
    m_Index = index;
    if (callback) onChangeTab.Subscribe(std::move(callback));
    // Repeated calls update the index and add their callback, but the click listener goes in once;
    // a second would raise the event twice per click.
    if (m_Button) return;
    m_Button = GetComponent<engine::Button>();
    if (!m_Button) return;
    const engine::Ref<TabButton> self(this);
    m_Button->onClick().AddListener([self] {
        if (self) self->onChangeTab.Invoke(self->m_Index);
    });
}

void TabButton::OnSelect() {
    if (engine::Ref<engine::Image> image = GetComponent<engine::Image>()) image->SetSprite(spritHover);
}

void TabButton::OnDeSelect() {
    if (engine::Ref<engine::Image> image = GetComponent<engine::Image>()) image->SetSprite(spritNormal);
}

}  // namespace dirudu
