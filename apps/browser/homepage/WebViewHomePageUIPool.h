#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;
class WebViewHomePageUI;

// The one shared pool of browser home pages: at most 100 wait, one is made in advance, all
// parked under the home centre. A page handed back keeps its filled lists and listeners; one
// handed back to a full pool is destroyed. Main thread.
class WebViewHomePageUIPool {
public:
    static constexpr const char* TEMPLATE = "WebView/WebView_HomePageUI";
    static constexpr int Capacity = 100;
    static constexpr int InitCount = 1;

    // A waiting page, else a new one; shown.
    static engine::Ref<WebViewHomePageUI> SpawnHomePageUI();
    // A page laid over a window's screen (metres), behind the window's other front parts.
    static engine::Ref<WebViewHomePageUI> SpawnOnWindow(const engine::Ref<MovableWidget>& widget,
                                                        const engine::Vector2& screenSize);
    // Parks the page under the home centre, hidden, its entry animation to play again.
    static void UnSpawnHomePageUI(const engine::Ref<WebViewHomePageUI>& page);
    // The parent of every page not in use: the home centre, or the scene's root without one.
    static engine::Ref<engine::Transform> DefaultRoot();
    // Pages waiting (those destroyed with their scene not counted).
    static int WaitingCount();
    // Forgets the pool once the scene that held its pages has gone.
    static void Reset();

private:
    static void Init();
    static engine::Ref<WebViewHomePageUI> CreateHomePageUI();
    static void DestroyHomePageUI(engine::Ref<WebViewHomePageUI>& page);
};

}  // namespace dirudu
