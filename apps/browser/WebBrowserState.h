#pragma once

namespace dirudu {

// How the browser arranges its windows.
enum class WebBrowserState { Freestyle = 0, Waterfall = 1, Around = 2 };

}  // namespace dirudu
