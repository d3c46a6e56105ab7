/*
 * Holds the behaviour shared by tutorial nodes: it turns the record's Param and Events texts into
 * maps at construction and then reacts to entering, triggers, completion and exit. Each of those
 * stages logs itself, and entering, completing and exiting also look up an event of the same name
 * in the record's map and pass it to GuideNodeEventHelper. A matching trigger leads to Complete,
 * which sets isDone.
 */
#include "home/dialogs/tutorial/AbstractTutorialNode.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/tutorial/GuideNodeEventHelper.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "intake/AsciiCase.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

// A JSON object of strings in which "'" stands for '"'; throws (logged) otherwise.
AbstractTutorialNode::ParamMap ReadStringObject(const std::string& text) {
    // {'name':'Page'} becomes {"name":"Page"} before parsing. Every apostrophe is replaced, so a
    // value cannot contain one: it would end the string early.
    std::string json = text;
    std::replace(json.begin(), json.end(), '\'', '"');
    AbstractTutorialNode::ParamMap map;
    try {
        const nlohmann::json object = intake::ParseJson(json);
        if (!object.is_object()) throw std::runtime_error("not a JSON object");
        for (const auto& [key, value] : object.items()) {
            // Numbers and booleans must be quoted as well: {'delay':'2'} is accepted, {'delay':2}
            // throws.
            if (!value.is_string()) throw std::runtime_error("the value of " + key + " is not a string");
            map[key] = value.get<std::string>();
        }
    } catch (const std::exception& error) {
        engine::Debug::LogError("info:" + text + " exeption:" + error.what());
        throw;
    }
    return map;
}

// Ignores case, so "True" is accepted; other spellings such as "1" or "yes" throw, and the node is
// then not created.
bool ParseBool(const std::string& text) {
    const std::string lower = intake::ToLowerAscii(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument("String '" + text + "' was not recognized as a valid Boolean.");
}

}  // namespace

AbstractTutorialNode::AbstractTutorialNode(TutorialNodeInfo info, std::string className)
    : m_ClassName(std::move(className)), m_GuideInfo(std::move(info)) {
    engine::Debug::Log("[" + ClassName() + "] id:" + m_GuideInfo.id + " OnCreate");
    if (!m_GuideInfo.param.empty()) {
        m_ParamDict = ReadStringObject(m_GuideInfo.param);
        // Set for "{}" too, which gives an empty map; only an empty Param text leaves it false.
        m_HasParams = true;
    }
    // Read before the early return below, so a node without parameters still has its events.
    if (!m_GuideInfo.events.empty()) m_EventDict = ReadStringObject(m_GuideInfo.events);
    // Reached without parameters only when Param is empty, as a malformed one has thrown above.
    // The node stays usable with its default options.
    if (!m_HasParams) {
        engine::Debug::LogError("[AbstractTutorialNode] param error id:" + m_GuideInfo.id + " param:" + m_GuideInfo.param);
        return;
    }
    // Each option present is read; an absent one keeps its default.
    try {
        if (auto found = m_ParamDict.find("showskips"); found != m_ParamDict.end()) showSkipBtns = ParseBool(found->second);
        if (auto found = m_ParamDict.find("automove"); found != m_ParamDict.end()) autoMoveToNext = ParseBool(found->second);
        if (auto found = m_ParamDict.find("tipsduration"); found != m_ParamDict.end()) tipsduration = std::stof(found->second);
    } catch (const std::exception& error) {
        engine::Debug::LogError("info:" + m_GuideInfo.param + " exeption:" + error.what());
        throw;
    }
}

void AbstractTutorialNode::RunEvents(const char* point) const {
    // A stage the record does not name is simply skipped.
    if (auto found = m_EventDict.find(point); found != m_EventDict.end()) GuideNodeEventHelper::Instance().Trigger(found->second);
}

void AbstractTutorialNode::OnEnter() {
    engine::Debug::Log("[" + ClassName() + "] id:" + m_GuideInfo.id + " OnEnter");
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_Tutorial_SwitchView, {}, showSkipBtns);
    RunEvents("OnEnter");
}

void AbstractTutorialNode::Complete() {
    engine::Debug::Log("[" + ClassName() + "] id:" + m_GuideInfo.id + " Complete");
    // Set before the event runs, so whatever the event sets off already finds the node done.
    isDone = true;
    RunEvents("Complete");
}

void AbstractTutorialNode::OnTrigger(const std::string& param) {
    engine::Debug::Log("[" + ClassName() + "] id:" + m_GuideInfo.id + " OnTrigger:" + param);
    // Both conditions must hold: with "automove" off even the matching trigger is only logged.
    // Complete is virtual, so a derived node's own clean-up runs from here too.
    if (param == m_GuideInfo.trigger && autoMoveToNext) Complete();
}

void AbstractTutorialNode::OnExit() {
    engine::Debug::Log("[" + ClassName() + "] OnExit id:" + m_GuideInfo.id);
    RunEvents("OnExit");
}

void AbstractTutorialNode::ShowTips(const std::string& id) const {
    TutorialTriggerManager::Instance().ShowTips(id, tipsduration);
}

}  // namespace dirudu
