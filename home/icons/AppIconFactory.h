#pragma once

#include "engine/core/Ref.h"

namespace dirudu {

class AppIcon;
class AppInfo;

// Makes application icons from their template.
class AppIconFactory {
public:
    // A new icon from "Icons/MR/icon_mr_square" for the kinds Native to WebView (1 to 7), not yet
    // initialised; none for other kinds, when the template is not registered, or when what it
    // builds carries no icon.
    static engine::Ref<AppIcon> CreateAppIcon(const AppInfo& info);

    // Registers the icon template with the running host: a root with the icon and its box
    // collider, the flat picture (a quad under "CommonIconRoot") and the label below it.
    static void RegisterTemplates();
};

}  // namespace dirudu
