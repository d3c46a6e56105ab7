#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/debugging/ConsoleWindow.h"
#include "foundation/debugging/DebuggerManager.h"
#include "foundation/debugging/DebuggerTemplates.h"
#include "foundation/debugging/DebuggerWindow.h"
#include "foundation/debugging/DebuggerWindowGroup.h"
#include "foundation/debugging/LogNode.h"
#include "foundation/debugging/ProfilerEntry.h"
#include "foundation/debugging/ProfilerWindowGroup.h"
#include "foundation/debugging/SummaryWindow.h"

namespace dirudu::debugging_test {

using engine::Debug;
using engine::LogType;
using engine::Ref;
using engine::SceneObject;

class DebugConsole : public ::testing::Test {
protected:
    void SetUp() override {
        DebuggerTemplates::Register();
        m_Root = engine::Templates::Instantiate(DebuggerTemplates::ManagerPath);
        ASSERT_TRUE(m_Root);
        m_Manager = m_Root->GetComponent<DebuggerManager>();
        m_Console = m_Manager->m_ConsoleWindow;
        m_Host.RunFrames(1);
    }

    std::string Label(const Ref<engine::Text>& text) const { return text->text(); }
    int KeptNonAssert() const {
        int n = 0;
        for (const auto& h : m_Console->logNodes()) n += h->node->DataItem().logType != LogType::Assert ? 1 : 0;
        return n;
    }
    int CountShown(LogType type) const {
        int n = 0;
        for (const auto& h : m_Console->logNodes())
            n += h->node->DataItem().logType == type && h->node->sceneObject()->activeSelf() ? 1 : 0;
        return n;
    }
    LogNode* Find(const std::string& message) const {
        for (const auto& h : m_Console->logNodes())
            if (h->node->DataItem().logMessage == message) return h->node.Get();
        return nullptr;
    }

    engine::Host m_Host;
    Ref<SceneObject> m_Root;
    Ref<DebuggerManager> m_Manager;
    Ref<ConsoleWindow> m_Console;
};

TEST_F(DebugConsole, KeepsTheLastHundredLinesWithConsistentCounts) {
    const LogType kinds[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception, LogType::Assert};
    for (int i = 0; i < 150; ++i) Debug::LogMessage(kinds[i % 5], "line " + std::to_string(i), "stack");
    ASSERT_EQ(m_Console->logNodes().size(), 100u);
    EXPECT_EQ(m_Console->logNodes().front()->node->DataItem().logMessage, "line 50");
    EXPECT_EQ(m_Console->logNodes().back()->node->DataItem().logMessage, "line 149");
    // Dropped assert lines were never counted, so the counts still add up to the kept lines.
    EXPECT_EQ(m_Console->infoCount() + m_Console->warningCount() + m_Console->errorCount() + m_Console->fatalCount(),
              KeptNonAssert());
    EXPECT_EQ(m_Console->infoCount(), 20);
    EXPECT_EQ(Label(m_Console->m_InfoFilterLabel), "Info (20)");
    EXPECT_EQ(Label(m_Console->m_FatalFilterLabel), "Fatal (20)");
    EXPECT_EQ(CountShown(LogType::Assert), 0);
    EXPECT_EQ(CountShown(LogType::Warning), 20);
    // Lines are pooled: the kept ones, the one just dropped and the hidden template.
    int lineObjects = 0;
    for (const auto& node : engine::Object::FindObjectsOfType<LogNode>(true)) lineObjects += node ? 1 : 0;
    EXPECT_EQ(lineObjects, 102);

    m_Console->OnClearAll();
    EXPECT_TRUE(m_Console->logNodes().empty());
    EXPECT_EQ(m_Console->infoCount() + m_Console->warningCount() + m_Console->errorCount() + m_Console->fatalCount(), 0);
    EXPECT_EQ(Label(m_Console->m_WarningFilterLabel), "Warning (0)");
}

TEST_F(DebugConsole, LineTextHasTheColourTagTimeAndFrame) {
    m_Host.RunFrames(4);
    Debug::LogWarning("careful");
    Debug::LogMessage(LogType::Exception, "boom");
    Debug::Log("plain");
    LogNode* warning = Find("careful");
    ASSERT_NE(warning, nullptr);
    const std::string frame = std::to_string(warning->DataItem().logFrameCount);
    const std::string text = warning->textComponent()->text();
    const std::string prefix = "<color=#ffeb04ff>[";
    ASSERT_TRUE(text.starts_with(prefix)) << text;
    const std::string time = text.substr(prefix.size(), 12);
    for (std::size_t i = 0; i < time.size(); ++i) {
        const char expected = i == 2 || i == 5 ? ':' : i == 8 ? '.' : '0';
        if (expected == '0') EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(time[i]))) << text;
        else EXPECT_EQ(time[i], expected) << text;
    }
    EXPECT_EQ(text.substr(prefix.size() + 12), "][" + frame + "] careful</color>")
        << warning->textComponent()->text();
    const engine::Color32 fatal = Find("boom")->m_FatalColor;
    EXPECT_EQ(fatal, engine::Color32(engine::Color(0.7f, 0.2f, 0.2f, 1.0f)));
    char fatalTag[32];
    std::snprintf(fatalTag, sizeof fatalTag, "<color=#%02x%02x%02xff>[", fatal.r, fatal.g, fatal.b);
    EXPECT_TRUE(Find("boom")->textComponent()->text().starts_with(fatalTag)) << Find("boom")->textComponent()->text();
    EXPECT_TRUE(Find("plain")->textComponent()->text().starts_with("<color=#ffffffff>["));
    EXPECT_TRUE(Find("plain")->textComponent()->text().ends_with("] plain</color>"));
}

TEST_F(DebugConsole, SelectionShowsDetailsAndWarningFilterHidesAndForgets) {
    Debug::Log("one");
    Debug::LogMessage(LogType::Warning, "two", "at Two()");
    Debug::LogError("three");
    LogNode* two = Find("two");
    two->toggleComponent()->SetIsOn(true);
    EXPECT_EQ(m_Console->selectedNode(), two);
    EXPECT_TRUE(two->isToggled());
    EXPECT_FALSE(two->toggleComponent()->interactable());
    EXPECT_FALSE(Find("one")->isToggled());
    EXPECT_EQ(m_Console->m_LogDetailLogStringTextComponent->text(), "<color=#ffeb04ff><b>two</b></color>");
    EXPECT_EQ(m_Console->m_LogDetailStackTrackTextComponent->text(), "at Two()");

    // Another category's filter keeps the selection.
    m_Console->m_ErrorFilterToggle->SetIsOn(false);
    EXPECT_FALSE(Find("three")->sceneObject()->activeSelf());
    EXPECT_EQ(m_Console->selectedNode(), two);

    m_Console->m_WarningFilterToggle->SetIsOn(false);
    EXPECT_FALSE(two->sceneObject()->activeSelf());
    EXPECT_TRUE(Find("one")->sceneObject()->activeSelf());
    EXPECT_EQ(m_Console->selectedNode(), nullptr);
    EXPECT_EQ(m_Console->m_LogDetailLogStringTextComponent->text(), "");
    // New lines follow the filter.
    Debug::LogWarning("four");
    EXPECT_FALSE(Find("four")->sceneObject()->activeSelf());
    m_Console->m_WarningFilterToggle->SetIsOn(true);
    EXPECT_TRUE(Find("four")->sceneObject()->activeSelf());
}

TEST_F(DebugConsole, ADroppedSelectedLineIsForgotten) {
    Debug::Log("first");
    Find("first")->toggleComponent()->SetIsOn(true);
    for (int i = 0; i < 100; ++i) Debug::Log("more");
    EXPECT_EQ(m_Console->selectedNode(), nullptr);
    EXPECT_EQ(m_Console->m_LogDetailLogStringTextComponent->text(), "");
}

TEST_F(DebugConsole, RegistrationErrorsAndPaths) {
    auto expectError = [](auto&& call, const std::string& text) {
        try {
            call();
            ADD_FAILURE() << "no error, expected " << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), text);
        }
    };
    auto extra = SceneObject::Create("Extra")->AddComponent<DebuggerWindow>();
    expectError([&] { m_Manager->RegisterDebuggerWindow("", extra.Get()); }, "Path is invalid.");
    expectError([&] { m_Manager->RegisterDebuggerWindow("Extra", nullptr); }, "Debugger window is invalid.");
    expectError([&] { m_Manager->RegisterDebuggerWindow("Console", extra.Get()); },
                "Debugger window has been registered.");
    expectError([&] { m_Manager->RegisterDebuggerWindow("Console/Extra", extra.Get()); },
                "Debugger window has been registered, can not create debugger window group.");

    m_Manager->RegisterDebuggerWindow("Profiler/Extra", extra.Get());
    auto root = m_Manager->m_DebuggerWindowRoot;
    EXPECT_EQ(root->GetDebuggerWindow("Profiler/Extra"), extra.Get());
    EXPECT_EQ(m_Manager->m_ProfilerWindow->GetDebuggerWindow("Extra"), extra.Get());

    // A new first name makes a group; a trailing "/" belongs to the name.
    auto other = SceneObject::Create("Deep")->AddComponent<DebuggerWindow>();
    m_Manager->RegisterDebuggerWindow("Tools/Deep", other.Get());
    EXPECT_NE(dynamic_cast<DebuggerWindowGroup*>(root->GetDebuggerWindow("Tools")), nullptr);
    EXPECT_EQ(root->GetDebuggerWindow("Tools/Deep"), other.Get());
    auto slash = SceneObject::Create("Slash")->AddComponent<DebuggerWindow>();
    m_Manager->RegisterDebuggerWindow("Slash/", slash.Get());
    EXPECT_EQ(root->GetDebuggerWindow("Slash/"), slash.Get());
    EXPECT_EQ(root->GetDebuggerWindow("Missing/Deep"), nullptr);
    EXPECT_EQ(root->debuggerWindowNames(),
              (std::vector<std::string>{"Console", "Information", "Profiler", "Other", "Tools", "Slash/"}));
    EXPECT_FALSE(root->SelectDebuggerWindow("Nothing"));
}

TEST_F(DebugConsole, MenuSwitchesWindowsAndCloseRemovesTheOverlay) {
    auto entry = [&](const std::string& name) {
        for (const auto& child : m_Manager->m_MenuList->GetComponentsInChildren<engine::Transform>(true))
            if (child->sceneObject()->name() == name) return child->sceneObject();
        return Ref<SceneObject>();
    };
    EXPECT_EQ(DebuggerManager::Instance(), m_Manager.Get());
    EXPECT_EQ(m_Manager->m_DebuggerWindowRoot->SelectedWindow(), m_Console.Get());
    m_Manager->OnSelectWindow(entry("Console"));
    EXPECT_TRUE(m_Console->sceneObject()->activeSelf());

    m_Manager->OnSelectWindow(entry("Profiler"));
    EXPECT_FALSE(m_Console->sceneObject()->activeSelf());
    EXPECT_TRUE(m_Manager->m_ProfilerWindow->sceneObject()->activeSelf());
    EXPECT_EQ(m_Manager->selectedMenuName(), "Profiler");

    // The summary fills its rows while shown and rewrites a row only when its value changes.
    m_Host.RunFrames(3);
    auto summary = m_Root->GetComponentInChildren<SummaryWindow>();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->entryCount(), 13);
    auto supported = summary->GetEntry("Supported");
    ASSERT_TRUE(supported);
    EXPECT_EQ(supported->m_ValueTextComponent->text(), "True");
    EXPECT_EQ(supported->valueWrites(), 1);
    EXPECT_EQ(supported->m_NameTextComponent->text(), "Supported");

    // A second manager removes itself.
    auto second = engine::Templates::Instantiate(DebuggerTemplates::ManagerPath);
    m_Host.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(DebuggerManager::Instance(), m_Manager.Get());

    m_Manager->OnSelectWindow(entry("Close"));
    m_Host.RunFrames(1);
    EXPECT_FALSE(m_Root);
    EXPECT_EQ(DebuggerManager::Instance(), nullptr);
}

}  // namespace dirudu::debugging_test
