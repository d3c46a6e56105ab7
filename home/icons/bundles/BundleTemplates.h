#pragma once

namespace dirudu {

// "HomeUIPanels/IconBundleSaveGroup": the save group, one panel of the design's icon group
// without side areas, belonging to no page, so that emptying it deletes no group of the pages.
class BundleTemplates {
public:
    static constexpr const char* SAVE_GROUP = "HomeUIPanels/IconBundleSaveGroup";

    static void Register();
};

}  // namespace dirudu
