#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "foundation/textures/SharedTexture.h"
#include "framework/applist/AppInfo.h"

namespace dirudu {

// What both kinds of web window content report and look up alike: the page analytics (the
// address's parts left out in Incognito), a built-in site icon and a copy of a page icon the
// history may keep. Main thread.
class WebPageEvents {
public:
    static void LogPageLoad(const AppInfo* entry, bool incognito, const std::string& url, const std::string& lastUrl);
    // Nothing before a page was loaded or without an address.
    static void LogPageLeave(const AppInfo* entry, bool incognito, const std::string& lastUrl,
                             std::int64_t pageLoadTime);
    static void LogClose(const AppInfo* entry, bool incognito, std::int64_t widgetOpenTime);
    static void LogPageRefresh(const AppInfo* entry, bool incognito, const std::string& resolvedUrl);

    // The built-in icon of the address's site; empty for none.
    static AppInfo::IconSprite FaviconFromResources(const std::string& url);
    // None for an icon without readable pixels.
    static SharedTexture CopyOfIcon(const engine::Ref<engine::Sprite>& sprite);
};

}  // namespace dirudu
