#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Sprite;

// The sprites a selectable's image shows per state (none keeps the image's own sprite).
struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

} // namespace engine
