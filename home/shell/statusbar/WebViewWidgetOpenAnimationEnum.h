#pragma once

#include "sdk/input/interaction/scan/WebSearchFromHome.h"

namespace dirudu {

// How a web window comes into view.
using WebViewWidgetOpenAnimationEnum = WebSearchFromHome::OpenAnimation;

// The body of "Event_WebViewModule_SearchFromHome": the text to open and the opening animation,
// the same body the scanners send.
using WebViewSearchBody = WebSearchFromHome;

}  // namespace dirudu
