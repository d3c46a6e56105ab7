/*
 * Turns laser input on the two menu items into a sprite colour and a global event. Start hands
 * each item to Subscribe, which hooks click, hover and out, and OnDestroy takes the same hooks off
 * again through the stored tokens.
 */
#include "home/icons/launcher/Menu.h"

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventCenter.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void Menu::Start() {
    Subscribe(ForceStop, ForceStopSprite, MenuOperation::ForceStop);
    Subscribe(Uninstall, UninstallSprite, MenuOperation::Uninstall);
}

void Menu::Subscribe(const engine::Ref<ARInteractiveItem>& item, const engine::Ref<engine::SpriteRenderer>& sprite,
                     MenuOperation operation) {
    // A template without this item simply has no such entry; nothing is stored for it.
    if (!item) return;
    std::vector<engine::EventToken> tokens;
    tokens.push_back(item->OnClick.Subscribe([this, operation] {
        if (engine::Ref<EventCenter> events = EventCenter::Instance()) events->DispatchEvent(CLICK, this, operation);
    }));
    tokens.push_back(item->OnHover.Subscribe([this, sprite] {
        if (sprite) sprite->SetColor(HoverColor);
        if (engine::Ref<EventCenter> events = EventCenter::Instance()) events->DispatchEvent(HOVER, this);
    }));
    tokens.push_back(item->OnOut.Subscribe([this, sprite] {
        if (sprite) sprite->SetColor(NormalColor);
        if (engine::Ref<EventCenter> events = EventCenter::Instance()) events->DispatchEvent(OUT, this);
    }));
    // The handlers hold a plain pointer to the menu, so the item and its tokens are kept until
    // OnDestroy, which relies on the order click, hover, out.
    m_Subscriptions.emplace_back(item, std::move(tokens));
}

void Menu::OnDestroy() {
    for (auto& [item, tokens] : m_Subscriptions) {
        if (!item) continue;
        item->OnClick.Unsubscribe(tokens[0]);
        item->OnHover.Unsubscribe(tokens[1]);
        item->OnOut.Unsubscribe(tokens[2]);
    }
    m_Subscriptions.clear();
}

}  // namespace dirudu
