/*
 * Builds the overlay's object trees in code and registers the builders under the template paths.
 * Small helpers create a rectangle, a text, a filter toggle or a scroll list, and BuildManager
 * combines them into the menu, the console, the profiler summary and the two plain panels, filling
 * the public fields that the managers and windows read later. Line and row builders serve twice:
 * as registered templates and as the hidden base objects placed inside the lists. Button and
 * toggle events are wired here too, so the components only provide the handlers.
 */
#include "foundation/debugging/DebuggerTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "foundation/debugging/ConsoleWindow.h"
#include "foundation/debugging/DebuggerManager.h"
#include "foundation/debugging/DebuggerWindowGroup.h"
#include "foundation/debugging/InformationWindow.h"
#include "foundation/debugging/LogNode.h"
#include "foundation/debugging/OtherWindow.h"
#include "foundation/debugging/ProfilerEntry.h"
#include "foundation/debugging/ProfilerWindowGroup.h"
#include "foundation/debugging/SummaryWindow.h"
#include "foundation/singleton/ReferencePool.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;

// Creates a named scene object with a RectTransform; a null parent makes it a root, as the
// template builders need. The other helpers start from this one.
Ref<RectTransform> Rect(const std::string& name, const Ref<Transform>& parent, Vector2 size, Vector2 position = {}) {
    Ref<SceneObject> obj = SceneObject::Create(name, parent);
    Ref<RectTransform> rt = obj->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Rich text is switched on for each label made here, so markup in the text is interpreted rather
// than shown literally.
Ref<engine::Text> Label(const std::string& name, const Ref<Transform>& parent, Vector2 size, Vector2 position = {}) {
    auto text = Rect(name, parent, size, position)->sceneObject()->AddComponent<engine::Text>();
    text->SetSupportRichText(true);
    return text;
}

// Returns the toggle and hands its text back through label, so the caller can store both and
// rewrite the count later.
Ref<engine::Toggle> FilterToggle(const std::string& name, const Ref<Transform>& parent, Vector2 position,
                                 Ref<engine::Text>& label) {
    auto box = Rect(name, parent, {120, 30}, position);
    box->sceneObject()->AddComponent<engine::Image>();
    auto toggle = box->sceneObject()->AddComponent<engine::Toggle>();
    // Starts on, in step with ConsoleWindow's remembered filter states, which begin as true.
    toggle->SetIsOnWithoutNotify(true);
    label = Label("Label", box, {120, 30});
    return toggle;
}

// Builds one console line: background image, toggle and LogNode share one object, with the text as
// a child. LogNode gets its toggle and text through setters, so both must exist before the line is
// returned.
Ref<SceneObject> BuildLogNode() {
    auto line = Rect("LogNode", nullptr, {760, 24});
    line->sceneObject()->AddComponent<engine::Image>();
    auto toggle = line->sceneObject()->AddComponent<engine::Toggle>();
    auto node = line->sceneObject()->AddComponent<LogNode>();
    node->SetToggleComponent(toggle);
    node->SetTextComponent(Label("Text", line, {760, 24}));
    return line->sceneObject();
}

// Builds one summary row as two columns: 380 wide each and shifted by -190 and 190, they fill the
// row's 760 without overlapping.
Ref<SceneObject> BuildProfilerEntry() {
    auto row = Rect("ProfilerEntry", nullptr, {760, 24});
    auto entry = row->sceneObject()->AddComponent<ProfilerEntry>();
    entry->m_NameTextComponent = Label("Name", row, {380, 24}, {-190, 0});
    entry->m_ValueTextComponent = Label("Value", row, {380, 24}, {190, 0});
    return row->sceneObject();
}

// Builds a scrolling list and returns its content object, which is the parent to put rows under,
// not the view. scrollOut may be null when the caller has no use for the ScrollRect, as for the
// summary rows.
Ref<engine::RectTransform> ScrollList(const std::string& name, const Ref<Transform>& parent, Vector2 size,
                                      Vector2 position, Ref<engine::ScrollRect>* scrollOut) {
    auto view = Rect(name, parent, size, position);
    view->sceneObject()->AddComponent<engine::Image>();
    auto scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
    auto content = Rect("Content", view, {size.x, 0});
    // Anchors and pivot sit at the top edge, so the content grows downward as rows are added.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    auto layout = content->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Keeps rows from being stretched to share spare height.
    layout->SetChildForceExpandHeight(false);
    // The content is created with height 0; the fitter derives its real height from the rows the
    // layout group holds.
    content->sceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    if (scrollOut) *scrollOut = scroll;
    return content;
}

// Builds the whole overlay and returns its root. The manager component is added first, so that the
// parts below can be stored in its fields as they are made. Positions read as offsets from the
// parent's centre: the 40-high menu at 380 covers 360 to 400 and the 760-high window area at -20
// covers -400 to 360, which together fill the root's 800.
Ref<SceneObject> BuildManager() {
    auto root = Rect("Debugger", nullptr, {1000, 800});
    root->sceneObject()->AddComponent<engine::Canvas>();
    auto manager = root->sceneObject()->AddComponent<DebuggerManager>();

    // Menu of the top windows.
    auto menu = Rect("Menu", root, {1000, 40}, {0, 380});
    manager->m_MenuList = menu->sceneObject();
    // These become scene object names, and OnSelectWindow looks windows up by them. The first four
    // must equal the names registered in DebuggerManager::OnEnable; "Close" is handled there as a
    // command and has no window.
    const char* entries[] = {"Console", "Information", "Profiler", "Other", "Close"};
    // Entries are 180 wide and step by 200, so their centres run -400, -200, 0, 200, 400 with gaps
    // of 20.
    float x = -400;
    for (const char* name : entries) {
        auto entry = Rect(name, menu, {180, 40}, {x, 0});
        entry->sceneObject()->AddComponent<engine::Image>();
        auto button = entry->sceneObject()->AddComponent<engine::Button>();
        Ref<SceneObject> pressed = entry->sceneObject();
        Ref<DebuggerManager> owner = manager;
        // The listener holds its own copies of both refs, so each button reports its own entry,
        // and it checks the manager before calling it.
        button->onClick().AddPersistentListener([owner, pressed] {
            if (owner) owner->OnSelectWindow(pressed);
        });
        Label("Label", entry, {180, 40})->SetText(name);
        x += 200;
    }

    auto windows = Rect("Windows", root, {1000, 760}, {0, -20});
    manager->m_DebuggerWindowRoot = windows->sceneObject()->AddComponent<DebuggerWindowGroup>();

    // Console.
    auto consolePanel = Rect("Console", windows, {1000, 760});
    // The console panel is left active, unlike the other top windows, because Console is the
    // manager's initial selection.
    auto console = consolePanel->sceneObject()->AddComponent<ConsoleWindow>();
    manager->m_ConsoleWindow = console;
    console->m_ReferencePool = ReferencePool::Instance();
    auto clear = Rect("Clear", consolePanel, {100, 30}, {-440, 350});
    clear->sceneObject()->AddComponent<engine::Image>();
    // One ref copied into the clear button's listener and the four filter listeners below.
    Ref<ConsoleWindow> owner = console;
    clear->sceneObject()->AddComponent<engine::Button>()->onClick().AddPersistentListener([owner] {
        if (owner) owner->OnClearAll();
    });
    Label("Label", clear, {100, 30})->SetText("Clear");
    auto lock = Rect("Lock Scroll", consolePanel, {120, 30}, {-320, 350});
    lock->sceneObject()->AddComponent<engine::Image>();
    console->m_LockScrollToggle = lock->sceneObject()->AddComponent<engine::Toggle>();
    console->m_LockScrollToggle->SetIsOnWithoutNotify(true);
    Label("Label", lock, {120, 30})->SetText("Lock Scroll");
    // The filter toggles are 120 wide and spaced 140 apart, from -180 to 240. Each call also fills
    // the matching label field.
    console->m_InfoFilterToggle = FilterToggle("Info", consolePanel, {-180, 350}, console->m_InfoFilterLabel);
    console->m_WarningFilterToggle =
        FilterToggle("Warning", consolePanel, {-40, 350}, console->m_WarningFilterLabel);
    console->m_ErrorFilterToggle = FilterToggle("Error", consolePanel, {100, 350}, console->m_ErrorFilterLabel);
    console->m_FatalFilterToggle = FilterToggle("Fatal", consolePanel, {240, 350}, console->m_FatalFilterLabel);
    console->m_InfoFilterToggle->onValueChanged().AddPersistentListener([owner](bool on) {
        if (owner) owner->OnToggleInfoFiltter(on);
    });
    console->m_WarningFilterToggle->onValueChanged().AddPersistentListener([owner](bool on) {
        if (owner) owner->OnToggleWarningFiltter(on);
    });
    console->m_ErrorFilterToggle->onValueChanged().AddPersistentListener([owner](bool on) {
        if (owner) owner->OnToggleErrorFiltter(on);
    });
    console->m_FatalFilterToggle->onValueChanged().AddPersistentListener([owner](bool on) {
        if (owner) owner->OnToggleFatalFiltter(on);
    });
    // Shows the initial counts, which ConsoleWindow starts at zero.
    console->m_InfoFilterLabel->SetText("Info (0)");
    console->m_WarningFilterLabel->SetText("Warning (0)");
    console->m_ErrorFilterLabel->SetText("Error (0)");
    console->m_FatalFilterLabel->SetText("Fatal (0)");
    // The list covers -150 to 330 vertically, below the button row at 350 and above the detail
    // texts, which are centred at -200 and -300.
    auto lines = ScrollList("Log List", consolePanel, {1000, 480}, {0, 90}, &console->m_LogListScrollView);
    Ref<SceneObject> base = BuildLogNode();
    base->transform()->SetParent(lines, false);
    // The base line stays in the list as an inactive object, so it is not shown as a log entry.
    base->SetActive(false);
    console->m_LogNodeBase = base->GetComponent<LogNode>();
    // Names the template registered with the same builder as the base line, so lines made from
    // either have the same structure.
    console->m_LogNodeTemplatePath = DebuggerTemplates::LogNodePath;
    console->m_LogDetailLogStringTextComponent = Label("Detail Message", consolePanel, {1000, 60}, {-0, -200});
    console->m_LogDetailStackTrackTextComponent = Label("Detail Stack", consolePanel, {1000, 120}, {0, -300});

    // Information and Other: panels the template fills.
    auto information = Rect("Information", windows, {1000, 760});
    manager->m_InformationWindow = information->sceneObject()->AddComponent<InformationWindow>();
    // Hidden until selected; selecting the window calls Open, which is expected to show it.
    information->sceneObject()->SetActive(false);

    // Profiler, with the memory summary.
    auto profiler = Rect("Profiler", windows, {1000, 760});
    manager->m_ProfilerWindow = profiler->sceneObject()->AddComponent<ProfilerWindowGroup>();
    // The summary is a child panel of the profiler and stays active itself, so it appears and
    // disappears with its parent.
    auto summaryPanel = Rect("Summary", profiler, {1000, 760});
    auto summary = summaryPanel->sceneObject()->AddComponent<SummaryWindow>();
    auto rows = ScrollList("Rows", summaryPanel, {1000, 760}, {}, nullptr);
    Ref<SceneObject> rowBase = BuildProfilerEntry();
    rowBase->transform()->SetParent(rows, false);
    // Inactive for the same reason as the console's base line.
    rowBase->SetActive(false);
    summary->m_ProfilerEntryBase = rowBase->GetComponent<ProfilerEntry>();
    summary->m_ProfilerEntryTemplatePath = DebuggerTemplates::ProfilerEntryPath;
    profiler->sceneObject()->SetActive(false);

    auto other = Rect("Other", windows, {1000, 760});
    manager->m_OtherWindow = other->sceneObject()->AddComponent<OtherWindow>();
    other->sceneObject()->SetActive(false);
    return root->sceneObject();
}

}  // namespace

// Stores the builders only; nothing is created until a template is requested by its path.
void DebuggerTemplates::Register() {
    engine::Templates::Register(LogNodePath, &BuildLogNode);
    engine::Templates::Register(ProfilerEntryPath, &BuildProfilerEntry);
    engine::Templates::Register(ManagerPath, &BuildManager);
}

}  // namespace dirudu
