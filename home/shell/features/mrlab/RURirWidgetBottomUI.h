#pragma once

#include "home/shell/window/WidgetComponentAdapter.h"

namespace dirudu {

// The catalogue windows' bottom bar (template "RURirWidgetBottomUI"): it only binds the window.
class RURirWidgetBottomUI : public WidgetComponentAdapter {
public:
    static constexpr const char* TEMPLATE = "RURirWidgetBottomUI";

    // Registers the bar's template.
    static void RegisterTemplate();
};

}  // namespace dirudu
