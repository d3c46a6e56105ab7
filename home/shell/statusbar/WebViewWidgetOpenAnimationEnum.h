#pragma once

#include <string>
#include <utility>

namespace dirudu {

// How a web window comes into view.
enum class WebViewWidgetOpenAnimationEnum { Normal = 0, FlyIn = 1, PickUp = 2 };

// The body of "Event_WebViewModule_SearchFromHome": the text to open and the opening animation.
using WebViewSearchBody = std::pair<std::string, WebViewWidgetOpenAnimationEnum>;

}  // namespace dirudu
