/*
 * Lets the base class run the fade and raises OnHover or OnOut when that update flips the visible
 * state.
 */
#include "apps/browser/controls/WebViewFadeSearchPanelElement.h"

#include "apps/browser/controls/WebViewSearchBar.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

bool WebViewFadeSearchPanelElement::IsVisible() const {
    return m_Interactive->IsHovering || (m_SearchBar && m_SearchBar->IsFocused());
}

void WebViewFadeSearchPanelElement::Update() {
    // Read before the base update, so an unchanged state returns early and raises nothing.
    const bool before = currentVisible();
    WidgetFadeElement::Update();
    if (currentVisible() == before) return;
    if (currentVisible())
        OnHover.Invoke();
    else
        OnOut.Invoke();
}

}  // namespace dirudu
