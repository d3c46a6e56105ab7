#pragma once

#include <functional>

namespace dirudu {

// Whether the browser shows its waterfall layout, as the browser (which ranks above the share)
// tells it when it registers.
class ShareBrowserState {
public:
    using Query = std::function<bool()>;

    static void Register(Query inWaterfall);
    // False while nothing is registered.
    static bool InWaterfall();
};

}  // namespace dirudu
