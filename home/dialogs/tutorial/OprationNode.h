#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/math/Vector2.h"
#include "home/dialogs/tutorial/AbstractTutorialNode.h"
#include "sdk/core/controller/ControllerButton.h"

namespace dirudu {

// A node that waits for a controller action ("name"): a click of the trigger, home or app
// button, "Manual" (only a trigger or a skip ends it), "Automatic" ("delay" seconds of real time,
// 7 by default) or "LongPressTrigger" (the trigger held 1.2 s without the touch moving).
class OprationNode : public AbstractTutorialNode {
public:
    explicit OprationNode(TutorialNodeInfo info) : OprationNode(std::move(info), "dirudu.OprationNode", "[OprationNode]") {}

    void OnEnter() override;
    void OnUpdate() override;
    void Complete() override;

    const std::string& FuncKey() const { return funcKey; }

protected:
    OprationNode(TutorialNodeInfo info, std::string className, const char* logTag);

private:
    static const std::map<std::string, std::function<bool()>>& CheckOprationResultDict();
    void CheckLongPress();

    std::string funcKey;
    bool timeClockComplete = false;
    float m_DelayComplete = 7.0f;
    ControllerButton ButtonKey = ControllerButton::TRIGGER;
    float longPressTime = 1.2f;
    float sensitive = 0.1f;
    bool isButtonDown = false;
    float m_PressLastTime = 0.0f;
    engine::Vector2 lastTouchPos;
    engine::Vector2 downTouchPos;
    bool isMoved = false;
    float timeBegin = 0.0f;
};

class OprationTutorialNode : public OprationNode {
public:
    explicit OprationTutorialNode(TutorialNodeInfo info)
        : OprationNode(std::move(info), "dirudu.OprationTutorialNode", "[OprationTutorialNode]") {}
};

}  // namespace dirudu
