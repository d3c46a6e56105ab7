#pragma once

namespace dirudu {

// The catalogue's view templates: "UIMRLab" (the catalogue view) and "UIMRLabDetailPanel"
// (the detail panel), each a rectangle carrying its view component.
class RURirTemplates {
public:
    static constexpr const char* UI_MR_LAB = "UIMRLab";
    static constexpr const char* UI_MR_LAB_DETAIL_PANEL = "UIMRLabDetailPanel";

    static void Register();
};

}  // namespace dirudu
