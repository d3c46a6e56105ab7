/*
 * Turns a typed message into a call of one entry in a fixed command table. OprateDebugInfo splits
 * the text into words, and Run matches the first word by exact name, checks the argument count and
 * calls the entry's function. The functions act through the home, the shared settings, the event
 * center or the template loader.
 */
#include "sdk/input/interaction/debugtool/DebugTool.h"

#include <functional>
#include <span>

#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/SharedSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/PhoneMenuHome.h"

namespace dirudu {

namespace {

using Arguments = std::span<const std::string>;

// Run compares the argument count with the words given before it calls run, so the functions index
// a[0] and a[1] without a check of their own. An entry that reads more words must raise its count.
struct Command {
    const char* name;
    std::size_t arguments;
    std::function<void(Arguments)> run;
};

// Without an event center the event is dropped silently, and the command still counts as run.
void Dispatch(const char* eventName) {
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) events->DispatchEvent(eventName);
}

// The commands a developer may type; nothing else of the home space is reachable by name.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands{
        {"Test", 2, [](Arguments a) { ZVLogger::Error(a[0] + a[1]); }},
        {"fangdajing", 1,
         [](Arguments a) { Dispatch(a[0] == "true" ? "Event_MagnifierModule_Open" : "Event_MagnifierModule_Close"); }},
        {"theme", 1, [](Arguments a) { InteractionHome::Get()->SetTheme(a[0]); }},
        {"lan", 1, [](Arguments a) { SharedSettings::SetLanguage(a[0]); }},
        // The tutorial's home button, whatever the word.
        {"focus", 1, [](Arguments) { InteractionHome::Get()->FocusTutorialButton("Home"); }},
        {"debug", 0,
         [](Arguments) {
             // The page goes under the icon page view when the cache and that view exist,
             // otherwise it is instantiated with an empty parent.
             const engine::Ref<CacheTransform> cache = CacheTransform::Instance();
             const engine::Ref<engine::Transform> parent =
                 cache && cache->IconPageView ? cache->IconPageView->transform() : engine::Ref<engine::Transform>();
             engine::Templates::Instantiate(DebugTool::DebugSettingPagePath, parent);
         }},
        {"tu", 1,
         [](Arguments a) {
             // A word other than "next" or "last" does nothing, though Run still returns true for
             // it.
             if (a[0] == "next") InteractionHome::Get()->TutorialStepDown();
             else if (a[0] == "last") InteractionHome::Get()->TutorialStepUp();
         }},
        {"rgberror", 0,
         [](Arguments) {
             PhoneMenuHome::OpenRGBCameraErrorDialog(DebugTool::ErrorContentKey, DebugTool::ErrorConfirmKey,
                                                     DebugTool::ErrorTitleKey, DebugTool::ErrorIcon, nullptr);
         }},
        {"takephoto", 0, [](Arguments) { Dispatch("Event_TakePictureModule_SnapShot"); }},
    };
    return commands;
}

// Empty words are kept: "lan  en" with two spaces gives "lan", "" and "en", which is two arguments
// and so refused. An empty message gives one empty word, not an empty list.
std::vector<std::string> SplitAtSpaces(const std::string& msg) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = msg.find(' ', start);
        words.push_back(msg.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) return words;
        start = space + 1;
    }
}

}  // namespace

bool DebugTool::OprateDebugInfo(const std::string& msg) { return Run(SplitAtSpaces(msg), 0); }

bool DebugTool::Run(const std::vector<std::string>& words, std::size_t first) {
    if (first >= words.size()) {
        ZVLogger::Warning("[DebugTool] An empty command is ignored.");
        return false;
    }
    const std::string& name = words[first];
    // The prefix is skipped by moving first on by one, so "OprateDebugInfo theme x" runs "theme"
    // with one argument. The recursion ends because first grows until it reaches words.size(), the
    // case refused above.
    if (name == "OprateDebugInfo") return Run(words, first + 1);
    // A view into words, not a copy, so it is valid only while the caller's vector lives. With the
    // name as last word it is empty.
    const Arguments arguments(words.data() + first + 1, words.size() - first - 1);
    for (const Command& command : Commands()) {
        if (name != command.name) continue;
        if (arguments.size() != command.arguments) {
            ZVLogger::Warning("[DebugTool] " + name + " takes " + std::to_string(command.arguments) +
                              " argument(s), not " + std::to_string(arguments.size()) + ": refused.");
            return false;
        }
        command.run(arguments);
        return true;
    }
    ZVLogger::Warning("[DebugTool] No command named \"" + name + "\": refused.");
    return false;
}

}  // namespace dirudu
