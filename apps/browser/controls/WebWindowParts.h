#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class AppInfo;

// What a web window's bar and side panel do alike with their title, icon and star.
struct WebWindowParts {
    // The title fitted to the text's width, ending in ".." when shortened; a text that cannot be
    // measured yet (no width) takes the whole title, wrapped.
    static void FitTitle(const engine::Ref<engine::Text>& text, const std::string& title);
    // Shows the icon's frame (its parent) and, with a sprite, the sprite; none keeps the old one.
    static void ShowIcon(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Sprite>& sprite);
    // The home frame bookmarks the entry's address; false, logged, without an entry.
    static bool HasStar(const std::shared_ptr<AppInfo>& entry);
};

}  // namespace dirudu
