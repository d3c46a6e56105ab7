#pragma once

// What the film item views (category posters, search results, featured films) share.
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tween/Tween.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/components/Subscriptions.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

struct VodInfoItem;

namespace film_items {

// A trigger press starts a touch at the pad's point; while the trigger is held the touch counts
// as moved once it has gone further than `distance`. The flag stays through the release, so the
// click that ends a drag opens nothing; the next press starts clean.
void TrackTouch(engine::Vector2& downPos, bool& moved, float distance);
// The view grows by `factor` over `seconds` while pointed at: the tween is made on first use,
// linear and kept, and played forwards.
void GrowOnHover(tween::Tween& tween, engine::Behaviour& view, float factor, float seconds);
// Opens the film's window from the item and hides the main view.
void OpenFilm(const engine::Ref<engine::Transform>& from, const VodInfoItem& item);

// The item's hover and leave call the view's OnHover and OnOut, the button's click its OnClick,
// while the view lives.
template <class View>
void WirePointer(Subscriptions& subscriptions, View* view, const engine::Ref<ARInteractiveItem>& item,
                 const engine::Ref<MXTweenButton>& button) {
    engine::Ref<View> self(view);
    subscriptions.Add(button, &MXTweenButton::OnClick, [self] {
        if (self) self->OnClick();
    });
    subscriptions.Add(item, &ARInteractiveItem::OnHover, [self] {
        if (self) self->OnHover();
    });
    subscriptions.Add(item, &ARInteractiveItem::OnOut, [self] {
        if (self) self->OnOut();
    });
}

}  // namespace film_items
}  // namespace dirudu
