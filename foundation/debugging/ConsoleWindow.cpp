/*
 * Turns each engine log message into a line of a scrolling list, with per-category counts, filters
 * and a detail view of the selected line. A message arrives through the subscription made in
 * Awake, gets a line from TakeNode and joins the back of m_LogNodes, whose front is dropped once
 * m_MaxLine is passed. Counts and labels cover the lines held, hidden ones included. Filters and
 * selection work on those same lines, so a line leaving the list also gives up its selection and
 * its count.
 */
#include "foundation/debugging/ConsoleWindow.h"

#include <chrono>
#include <ctime>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/debugging/LogNode.h"
#include "foundation/singleton/ReferencePool.h"

namespace dirudu {
namespace {

// Shifts the UTC clock by the local offset in force at that moment, because the tm from
// localtime_r carries no milliseconds. For example, 12:00:00.250 UTC with tm_gmtoff 3600 becomes
// 13:00:00.250.
std::chrono::local_time<std::chrono::milliseconds> LocalNow() {
    using namespace std::chrono;
    const auto now = floor<milliseconds>(system_clock::now());
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local_time<milliseconds>(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

void ConsoleWindow::LogNodeHandle::Clear() {
    if (node) node->Clear();
}

void ConsoleWindow::Initialize(const std::vector<std::any>&) {}
// Closing only deactivates the object; the log subscription is left in place until OnDestroy.
void ConsoleWindow::Shutdown() { sceneObject()->SetActive(false); }
void ConsoleWindow::Open() { sceneObject()->SetActive(true); }

void ConsoleWindow::Awake() {
    // The callback captures this, so the token is kept for OnDestroy to end the subscription
    // before the window is gone.
    m_LogToken = engine::Application::logMessageReceived().Subscribe(
        [this](const std::string& message, const std::string& stackTrace, engine::LogType type) {
            OnLogMessageReceived(message, stackTrace, type);
        });
    // Start from the toggles' present states, so that ApplyFilters acts only on a real change.
    m_LastInfoFilter = FilterOn(Category::Info);
    m_LastWarningFilter = FilterOn(Category::Warning);
    m_LastErrorFilter = FilterOn(Category::Error);
    m_LastFatalFilter = FilterOn(Category::Fatal);
}

void ConsoleWindow::OnDestroy() {
    engine::Application::logMessageReceived().Unsubscribe(m_LogToken);
    m_LogToken = 0;
}

ConsoleWindow::Category ConsoleWindow::CategoryOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Log: return Category::Info;
        case engine::LogType::Warning: return Category::Warning;
        case engine::LogType::Error: return Category::Error;
        case engine::LogType::Exception: return Category::Fatal;
        // A type without a category still takes a line and a place toward m_MaxLine, but FilterOn
        // keeps that line hidden and CountOf gives it no counter.
        default: return Category::None;
    }
}

bool ConsoleWindow::FilterOn(Category category) const {
    const engine::Ref<engine::Toggle>* toggle = nullptr;
    switch (category) {
        case Category::Info: toggle = &m_InfoFilterToggle; break;
        case Category::Warning: toggle = &m_WarningFilterToggle; break;
        case Category::Error: toggle = &m_ErrorFilterToggle; break;
        case Category::Fatal: toggle = &m_FatalFilterToggle; break;
        case Category::None: return false;
    }
    // Without a toggle the category is shown.
    return !*toggle || (*toggle)->isOn();
}

// Null means the category is not counted, so callers test the pointer before changing the count
// and its label.
int* ConsoleWindow::CountOf(Category category) {
    switch (category) {
        case Category::Info: return &m_InfoCount;
        case Category::Warning: return &m_WarningCount;
        case Category::Error: return &m_ErrorCount;
        case Category::Fatal: return &m_FatalCount;
        case Category::None: return nullptr;
    }
    return nullptr;
}

void ConsoleWindow::SetLabel(Category category) {
    switch (category) {
        case Category::Info:
            if (m_InfoFilterLabel) m_InfoFilterLabel->SetText("Info (" + std::to_string(m_InfoCount) + ")");
            break;
        case Category::Warning:
            if (m_WarningFilterLabel) m_WarningFilterLabel->SetText("Warning (" + std::to_string(m_WarningCount) + ")");
            break;
        case Category::Error:
            if (m_ErrorFilterLabel) m_ErrorFilterLabel->SetText("Error (" + std::to_string(m_ErrorCount) + ")");
            break;
        case Category::Fatal:
            if (m_FatalFilterLabel) m_FatalFilterLabel->SetText("Fatal (" + std::to_string(m_FatalCount) + ")");
            break;
        case Category::None: break;
    }
}

// Gives a line from the pool, or a new one when there is no pool. The node can still be empty if
// the template yields no LogNode, so the caller must check it.
std::shared_ptr<ConsoleWindow::LogNodeHandle> ConsoleWindow::TakeNode() {
    auto make = [this]() -> std::shared_ptr<LogNodeHandle> {
        auto handle = std::make_shared<LogNodeHandle>();
        // New lines become siblings of the base line, or children of the window when there is
        // none.
        engine::Ref<engine::Transform> parent = m_LogNodeBase ? m_LogNodeBase->transform()->parent() : transform();
        engine::Ref<engine::SceneObject> copy = engine::Templates::Instantiate(m_LogNodeTemplatePath, parent);
        handle->node = copy ? copy->GetComponent<LogNode>() : nullptr;
        if (handle->node) {
            if (m_LogNodeBase) {
                handle->node->m_InfoColor = m_LogNodeBase->m_InfoColor;
                handle->node->m_WarningColor = m_LogNodeBase->m_WarningColor;
                handle->node->m_ErrorColor = m_LogNodeBase->m_ErrorColor;
                handle->node->m_FatalColor = m_LogNodeBase->m_FatalColor;
            }
            handle->node->OnSelected = [this](LogNode* node) { OnNodeSelected(node); };
        }
        return handle;
    };
    std::shared_ptr<LogNodeHandle> handle =
        m_ReferencePool ? m_ReferencePool->Acquire<LogNodeHandle>(std::function<std::shared_ptr<LogNodeHandle>()>(make))
                        : make();
    // A pooled line whose object is gone is replaced.
    if (!handle->node) handle = make();
    return handle;
}

// The line is secured first: without one the message is neither counted nor stored.
void ConsoleWindow::OnLogMessageReceived(const std::string& message, const std::string& stackTrace,
                                         engine::LogType type) {
    std::shared_ptr<LogNodeHandle> handle = TakeNode();
    if (!handle->node) return;  // no line template: nothing to show it with
    LogNode& node = *handle->node;
    const auto now = LocalNow();
    node.Refresh(now, engine::Time::frameCount(), type, message, stackTrace);
    const Category category = CategoryOf(type);
    // Filtered lines are counted and stored too, only inactive, so that switching their category
    // on can show them later.
    node.sceneObject()->SetActive(FilterOn(category));
    if (int* count = CountOf(category)) {
        ++*count;
        SetLabel(category);
    }
    m_LogNodes.push_back(handle);
    // Trimming follows the push: with m_MaxLine at 100, the 101st line brings the size to 101 and
    // the front one is dropped. Hidden lines use up the limit as well.
    while (static_cast<int>(m_LogNodes.size()) > m_MaxLine) {
        std::shared_ptr<LogNodeHandle> oldest = m_LogNodes.front();
        m_LogNodes.pop_front();
        if (oldest->node) {
            // Done before the line is released, or the selection would point at a line that can be
            // reused for another message.
            if (m_SelectedNode == oldest->node) ForgetSelection();
            oldest->node->sceneObject()->SetActive(false);
            // Assert lines were never counted.
            const Category dropped = CategoryOf(oldest->node->DataItem().logType);
            // The category comes from the line's own data, read before the release below while it
            // still describes the dropped message.
            if (int* count = CountOf(dropped)) {
                --*count;
                SetLabel(dropped);
            }
        }
        if (m_ReferencePool) m_ReferencePool->Release<LogNodeHandle>(oldest);
    }
    if (m_LockScrollToggle && m_LockScrollToggle->isOn() && m_LogListScrollView) {
        // The canvases are updated before the position is set, so that it applies to a list that
        // already includes the new line.
        engine::Canvas::ForceUpdateCanvases();
        m_LogListScrollView->SetVerticalNormalizedPosition(0.0f);
        engine::Canvas::ForceUpdateCanvases();
    }
}

void ConsoleWindow::ForgetSelection() {
    if (m_LogDetailLogStringTextComponent) m_LogDetailLogStringTextComponent->SetText("");
    if (m_LogDetailStackTrackTextComponent) m_LogDetailStackTrackTextComponent->SetText("");
    m_SelectedNode = nullptr;
}

LogNode* ConsoleWindow::selectedNode() const { return m_SelectedNode.Get(); }

// Empties the list the way trimming drops a line, selection first and release last, but resets the
// counts in one go instead of lowering them line by line.
void ConsoleWindow::OnClearAll() {
    ForgetSelection();
    for (const auto& handle : m_LogNodes) {
        if (handle->node) handle->node->sceneObject()->SetActive(false);
        if (m_ReferencePool) m_ReferencePool->Release<LogNodeHandle>(handle);
    }
    m_LogNodes.clear();
    m_InfoCount = m_WarningCount = m_ErrorCount = m_FatalCount = 0;
    for (Category c : {Category::Info, Category::Warning, Category::Error, Category::Fatal}) SetLabel(c);
}

// Does nothing while the toggle's state equals last, which refers to the category's m_Last field
// and is updated at the end. On a change, every held line is checked again against its own
// category's filter.
void ConsoleWindow::ApplyFilters(Category toggled, bool& last, const engine::Ref<engine::Toggle>& toggle) {
    const bool state = !toggle || toggle->isOn();
    if (state == last) return;
    for (const auto& handle : m_LogNodes) {
        if (!handle->node) continue;
        handle->node->sceneObject()->SetActive(FilterOn(CategoryOf(handle->node->DataItem().logType)));
    }
    // A selected line of the toggled category loses its selection whether the filter went on or
    // off.
    if (m_SelectedNode && CategoryOf(m_SelectedNode->DataItem().logType) == toggled) ForgetSelection();
    last = state;
}

// The handlers ignore the bool they receive; ApplyFilters reads the state from the toggle itself.
void ConsoleWindow::OnToggleInfoFiltter(bool) { ApplyFilters(Category::Info, m_LastInfoFilter, m_InfoFilterToggle); }
void ConsoleWindow::OnToggleWarningFiltter(bool) {
    ApplyFilters(Category::Warning, m_LastWarningFilter, m_WarningFilterToggle);
}
void ConsoleWindow::OnToggleErrorFiltter(bool) {
    ApplyFilters(Category::Error, m_LastErrorFilter, m_ErrorFilterToggle);
}
void ConsoleWindow::OnToggleFatalFiltter(bool) {
    ApplyFilters(Category::Fatal, m_LastFatalFilter, m_FatalFilterToggle);
}

// Keeps at most one line toggled: the selected one is set and all others are reset. With a null
// node every line is reset and the detail texts stay untouched.
void ConsoleWindow::OnNodeSelected(LogNode* node) {
    m_SelectedNode = engine::Ref<LogNode>(node);
    for (const auto& handle : m_LogNodes)
        if (handle->node) handle->node->SetIsToggled(handle->node.Get() == node);
    if (!node) return;
    if (m_LogDetailLogStringTextComponent) m_LogDetailLogStringTextComponent->SetText(node->GetDetailText());
    if (m_LogDetailStackTrackTextComponent) m_LogDetailStackTrackTextComponent->SetText(node->DataItem().stackTrack);
}

}  // namespace dirudu
