/*
 * Runs a tutorial step that ends on a controller action or after a delay. The constructor reads
 * the operation and delay from the node's parameters, OnEnter starts the clock and shows the tip,
 * and each OnUpdate tests the button table, the clock and the long press in turn. Whichever
 * matches calls Complete, which also clears the tips.
 */
#include "home/dialogs/tutorial/OprationNode.h"

#include "engine/app/Debug.h"
#include "engine/time/Time.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

OprationNode::OprationNode(TutorialNodeInfo info, std::string className, const char* logTag)
    : AbstractTutorialNode(std::move(info), std::move(className)) {
    const auto name = m_ParamDict.find("name");
    if (!m_HasParams || name == m_ParamDict.end()) {
        // Without an operation the node completes only by its trigger.
        engine::Debug::LogError(std::string(logTag) + " param error:" + m_GuideInfo.id);
        // Leaves funcKey empty, which matches no table entry, no clock and no long press.
        return;
    }
    funcKey = name->second;
    timeClockComplete = funcKey == "Automatic";
    if (auto found = m_ParamDict.find("delay"); found != m_ParamDict.end()) {
        try {
            // std::stof throws on text that does not begin with a number or is out of range. The
            // error is logged with the parameters and passed on, so the node is not constructed.
            m_DelayComplete = std::stof(found->second);
        } catch (const std::exception& error) {
            engine::Debug::LogError("info:" + m_GuideInfo.param + " exeption:" + error.what());
            throw;
        }
    }
}

// "LongPressTrigger" has no entry, because it needs state kept between updates; CheckLongPress
// handles it.
const std::map<std::string, std::function<bool()>>& OprationNode::CheckOprationResultDict() {
    static const std::map<std::string, std::function<bool()>> s_Table{
        {"ClickTrigger", [] { return ZVInput::GetButtonDown(ControllerButton::TRIGGER); }},
        {"ClickHome", [] { return ZVInput::GetButtonDown(ControllerButton::HOME); }},
        {"ClickApp", [] { return ZVInput::GetButtonDown(ControllerButton::APP); }},
        {"Manual", [] { return false; }},
        {"Automatic", [] { return false; }},
    };
    return s_Table;
}

void OprationNode::OnEnter() {
    AbstractTutorialNode::OnEnter();
    timeBegin = engine::Time::realtimeSinceStartup();
    ShowTips(m_GuideInfo.tipID);
}

void OprationNode::OnUpdate() {
    const auto& table = CheckOprationResultDict();
    if (auto found = table.find(funcKey); found != table.end() && found->second()) Complete();
    if (timeClockComplete && engine::Time::realtimeSinceStartup() - timeBegin > m_DelayComplete) Complete();
    CheckLongPress();
}

void OprationNode::CheckLongPress() {
    if (ZVInput::GetButtonDown(ButtonKey)) {
        isButtonDown = true;
        lastTouchPos = downTouchPos = ZVInput::GetTouch();
    }
    if (ZVInput::GetButtonUp(ButtonKey)) {
        isButtonDown = false;
        m_PressLastTime = 0.0f;
        lastTouchPos = downTouchPos = engine::Vector2(0, 0);
        isMoved = false;
    }
    if (!isButtonDown || !ZVInput::GetButton(ButtonKey)) return;
    const engine::Vector2 touch = ZVInput::GetTouch();
    // Two distances are tested because a slow slide escapes the first. At 0.03 per update no
    // single step exceeds 0.1, but the fourth update is 0.12 from the press point and counts as
    // movement.
    const bool moved = engine::Vector2::Distance(lastTouchPos, touch) > sensitive ||
                       engine::Vector2::Distance(downTouchPos, touch) > sensitive;
    lastTouchPos = touch;
    if (moved) {
        isMoved = true;
        // Ends the timing for this press; only a new button-down starts it again.
        isButtonDown = false;
        return;
    }
    m_PressLastTime += engine::Time::deltaTime();
    if (m_PressLastTime > longPressTime) {
        if (funcKey == "LongPressTrigger") {
            ZVInput::TriggerHapticVibration(0.09f, 200.0f, 0.8f);
            Complete();
        }
        m_PressLastTime = 0.0f;
        // One hold completes the node at most once, however long the trigger stays down.
        isButtonDown = false;
    }
}

void OprationNode::Complete() {
    AbstractTutorialNode::Complete();
    if (ITutorialViews* views = TutorialTriggerManager::Instance().Views()) views->ClearTips();
}

}  // namespace dirudu
