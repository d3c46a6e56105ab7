#include "android/ScreenTouch2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "sdk/input/interaction/NativeAppInput.h"

namespace dirudu {

namespace {

// (x, y) turned by quarter turns about z, counter-clockwise for positive turns as the engine's
// rotations about z are: one turn takes (x, y) to (-y, x).
engine::Vector2 QuarterTurns(const engine::Vector2& v, int turns) {
    switch (((turns % 4) + 4) % 4) {
        case 1: return {-v.y, v.x};
        case 2: return {-v.x, -v.y};
        case 3: return {v.y, -v.x};
        default: return v;
    }
}

// The pixels a display turned by r quarter turns spans, as its touches count them.
engine::Vector2 Extents(int rotation, int width, int height) {
    const bool across = ((rotation % 2) + 2) % 2 == 1;
    return {static_cast<float>(across ? height : width), static_cast<float>(across ? width : height)};
}

// Within the first and the last pixel: the far edge of the quad is the last pixel, not one past it.
engine::Vector2 ClampTo(engine::Vector2 position, const engine::Vector2& extents) {
    position.x = std::clamp(position.x, 0.0f, std::max(0.0f, extents.x - 1.0f));
    position.y = std::clamp(position.y, 0.0f, std::max(0.0f, extents.y - 1.0f));
    return position;
}

}  // namespace

void ScreenTouch2::setDisplay(std::shared_ptr<IDisplayProxy> displayProxy) {
    display = std::move(displayProxy);
    displayId = display ? display->GetDisplayId() : 0;
}

engine::Vector2 ScreenTouch2::translateToScreenSpace(const engine::Vector3& touchPoint) {
    const int rotation = display->GetRotation();
    const int width = display->GetWidth();
    const int height = display->GetHeight();
    const engine::Vector3 local = transform()->InverseTransformPoint(touchPoint);
    // The point and the size turned back by the display's quarter turns, -rotation x 90 degrees about z;
    // done exactly, as a rotation by a quaternion would leave a pixel boundary a hair below itself.
    const engine::Vector2 a = QuarterTurns(engine::Vector2(local.x, local.y), -rotation);
    const engine::Vector2 size = QuarterTurns(engine::Vector2(static_cast<float>(width), static_cast<float>(height)), -rotation);
    const engine::Vector2 position(std::abs((a.x + 0.5f) * size.x), std::abs((a.y + 0.5f) * size.y));
    return ClampTo(position, Extents(rotation, width, height));
}

void ScreenTouch2::touch(const engine::Vector3& touchPoint, bool touchMove) {
    if (!display) return;
    filteredPos = translateToScreenSpace(touchPoint);
    onTouch = true;
    Send(touchMove ? ACT_MOVE : ACT_DOWN);
}

void ScreenTouch2::touchScroll(float hScroll, float vScroll) {
    if (!display) return;
    const int rotation = display->GetRotation();
    const int width = display->GetWidth();
    const int height = display->GetHeight();
    filteredPos.x += static_cast<float>(width) * hScroll * scrollSensitivity;
    filteredPos.y += scrollSensitivity * (NativeAppInput::TouchVerticalDistanceScale * vScroll * static_cast<float>(height));
    filteredPos = ClampTo(filteredPos, Extents(rotation, width, height));
    Send(ACT_MOVE);
}

void ScreenTouch2::touchUp() {
    // A release without its press would lift a finger Android never saw go down.
    if (!onTouch) return;
    Send(ACT_UP);
    onTouch = false;
}

void ScreenTouch2::hover(const engine::Vector3&, bool) {}

void ScreenTouch2::hoverExit() {}

void ScreenTouch2::Send(int action) {
    std::shared_ptr<ITouchHandlerProxy> handler = touchHandlerProxy.lock();
    if (!handler) return;
    handler->touch(displayId, static_cast<int>(filteredPos.x), static_cast<int>(filteredPos.y), action);
}

}  // namespace dirudu
