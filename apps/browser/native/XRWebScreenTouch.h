#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "sdk/input/interaction/ScreenTouch.h"

namespace dirudu {

class CurveMeshObject;

// The touch mapper of a page: laser touches, touch-pad drags and hovers on the page's mesh become
// normalised page points (0 to 1 from the left and the top) with Android motion actions. Main thread.
class XRWebScreenTouch : public ScreenTouch {
public:
    static constexpr int ACT_DOWN = 0;
    static constexpr int ACT_UP = 1;
    static constexpr int ACT_MOVE = 2;
    static constexpr int ACT_HOVER_ENTER = 9;
    static constexpr int ACT_HOVER_EXIT = 10;
    static constexpr int ACT_HOVER_MOVE = 7;

    class IOnTouchListener {
    public:
        virtual ~IOnTouchListener() = default;
        // The timestamp is the phone's local time in milliseconds.
        virtual void OnTouch(const engine::Vector2& touchPoint, std::int64_t timeStamp, int action) = 0;
    };

    // Not owned: the listener clears itself before it goes.
    void setOnTouchListener(IOnTouchListener* listener) { onTouchListener = listener; }

    void touch(const engine::Vector3& touchPoint, bool touchMove) override;
    void touchScroll(float hScroll, float vScroll) override;
    void touchUp() override;
    void hover(const engine::Vector3& hoverPoint, bool hoverMove) override;
    void hoverExit() override;

    engine::Vector2 translateToScreenSpace(const engine::Vector3& touchPoint) const;
    // The page mesh; it counts as curved when it has an arc angle and a radius.
    void UpdateCurveMeshData(const engine::Ref<CurveMeshObject>& curveMesh);
    bool IsCurveMesh() const { return m_IsCurveMesh; }

    IOnTouchListener* onTouchListener = nullptr;
    engine::Vector2 touchPos;
    engine::Vector2 hoverPos;
    float scrollSensitivity = 0.5f;

private:
    void Send(const engine::Vector2& point, int action);

    bool m_IsCurveMesh = false;
    engine::Ref<CurveMeshObject> m_CurveMesh;
};

}  // namespace dirudu
