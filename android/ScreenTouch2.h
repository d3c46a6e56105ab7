#pragma once

#include <memory>

#include "android/IDisplayProxy.h"
#include "android/ITouchHandlerProxy.h"
#include "engine/math/Vector2.h"
#include "sdk/input/interaction/ScreenTouch.h"

namespace dirudu {

// The screen of an Android display on a window's quad (a unit quad centred on the object, local x and
// y from -0.5 to 0.5): a hit point becomes the display pixel under it, turned back by the display's
// rotation, and goes to the touch handler as a touch down, move or up. Positions stay within the
// display's pixels, scrolls included, and a release without a press sends nothing. Hovers send
// nothing: Android displays take no hover events.
class ScreenTouch2 : public ScreenTouch {
public:
    static constexpr int ACT_DOWN = 0;
    static constexpr int ACT_UP = 1;
    static constexpr int ACT_MOVE = 2;

    // Binds the display and reads its id once.
    void setDisplay(std::shared_ptr<IDisplayProxy> displayProxy);
    void setTouchHandlerProxy(std::weak_ptr<ITouchHandlerProxy> handler) { touchHandlerProxy = std::move(handler); }

    void touch(const engine::Vector3& touchPoint, bool touchMove) override;
    void touchScroll(float hScroll, float vScroll) override;
    void touchUp() override;
    void hover(const engine::Vector3& hoverPoint, bool hoverMove) override;
    void hoverExit() override;

    // The display pixel under a world-space point of the quad.
    engine::Vector2 translateToScreenSpace(const engine::Vector3& touchPoint);

    int displayId = 0;
    std::shared_ptr<IDisplayProxy> display;
    // The handler is not owned: a launch service that is gone takes no touches.
    std::weak_ptr<ITouchHandlerProxy> touchHandlerProxy;
    // The last position sent, in display pixels.
    engine::Vector2 filteredPos{0.0f, 0.0f};
    bool onTouch = false;
    float scrollSensitivity = 1.5f;

private:
    void Send(int action);
};

}  // namespace dirudu
