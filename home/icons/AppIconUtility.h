#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/textures/SharedTexture.h"

namespace dirudu {

class AppInfo;

// Loads the icon pictures of application entries by their kind.
class AppIconUtility {
public:
    using TextureCallback = std::function<void(const SharedTexture& texture)>;
    // Where the browser's built-in site icons lie among the resources.
    static constexpr const char* WEB_VIEW_ICONS_FOLDER = "WebView/Icons/";

    // Phone and MR applications and MR widgets from iconTexturePath (address or icon cache), web
    // pages by LoadIconTexture_WebView, both as routines on the callback marshalling's component
    // and answered once, possibly later; any other kind gets nothing at once. The entry must
    // outlive the load (entries live in the application list).
    static void LoadIconTexture(AppInfo& appInfo, TextureCallback callback);

    // A web page's picture: its icon address when it is one, else the browser's built-in icon of
    // the page's site, else the favicon of the page's host (kept as the entry's icon address for
    // later loads), else the default web picture.
    static engine::Routine LoadIconTexture_WebView(AppInfo& appInfo, TextureCallback callback);

    // Whether a package name may become part of a resource or file path: letters, digits, "_" and
    // "." as Android package names are, without "..". Names come from the maker's server layouts.
    static bool IsPathSafePackageName(const std::string& packageName);
};

}  // namespace dirudu
