#pragma once

#include "engine/core/Ref.h"

namespace dirudu {

class AppIcon;
class AppInfo;

// Makes application icons from their template.
class AppIconFactory {
public:
    // The animator flag of a front model that follows the icon's hover.
    static constexpr const char* FRONT_MODEL_HOVERING = "Hovering";
    // The shipped look content: the catalogue widget's front model and the MR gallery's preview.
    static constexpr const char* CATALOGUE_FRONT_MODEL_PATH = "Icons/FrontModels/icon_front_model_rurirwidgetcontent";
    static constexpr const char* GALLERY_PREVIEW_PATH = "Icons/Preview/com.example.mrgallery_preview";
    // One member's picture on a bundle icon's face.
    static constexpr const char* BUNDLE_CELL_PATH = "Icons/Bundle/IconBundleViewCell";

    // A new icon from "Icons/MR/icon_mr_square" for the kinds Native to WebView (1 to 7), not yet
    // initialised; none for other kinds, when the template is not registered, or when what it
    // builds carries no icon.
    static engine::Ref<AppIcon> CreateAppIcon(const AppInfo& info);

    // Registers the icon template with the running host (the icon with its box collider, the flat
    // and two-layer pictures, the front model root, label, kind mark, not-supported tip, preview
    // anchor with a phone application's preset preview, the bundle face and the hover-and-press
    // effect), a bundle face's cell, the notification tag and the shipped front model and preview.
    static void RegisterTemplates();
};

}  // namespace dirudu
