#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/app/LogType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/debugging/IDebuggerWindow.h"
#include "foundation/singleton/IReference.h"

namespace dirudu {

class LogNode;
class ReferencePool;

// The log console: the last m_MaxLine engine log lines with per-category counts, filters and a
// detail view of the selected line. It never logs itself, so it cannot feed its own input.
class ConsoleWindow : public engine::Behaviour, public IDebuggerWindow {
public:
    // The pooled handle of a line object (the line itself belongs to the scene).
    struct LogNodeHandle : IReference {
        engine::Ref<LogNode> node;
        void Clear() override;
    };

    void Initialize(const std::vector<std::any>& args) override;
    void Shutdown() override;
    void Open() override;

    void Awake() override;
    void OnDestroy() override;

    void OnClearAll();
    void OnToggleInfoFiltter(bool);
    void OnToggleWarningFiltter(bool);
    void OnToggleErrorFiltter(bool);
    void OnToggleFatalFiltter(bool);

    // Handler of the engine's log-message event.
    void OnLogMessageReceived(const std::string& message, const std::string& stackTrace, engine::LogType type);

    int infoCount() const { return m_InfoCount; }
    int warningCount() const { return m_WarningCount; }
    int errorCount() const { return m_ErrorCount; }
    int fatalCount() const { return m_FatalCount; }
    const std::deque<std::shared_ptr<LogNodeHandle>>& logNodes() const { return m_LogNodes; }
    LogNode* selectedNode() const;

    // Wired by the template.
    engine::Ref<ReferencePool> m_ReferencePool;
    engine::Ref<LogNode> m_LogNodeBase;
    // The template path whose builder makes a line like m_LogNodeBase.
    std::string m_LogNodeTemplatePath;
    engine::Ref<engine::Toggle> m_LockScrollToggle;
    engine::Ref<engine::Toggle> m_InfoFilterToggle, m_WarningFilterToggle, m_ErrorFilterToggle, m_FatalFilterToggle;
    engine::Ref<engine::Text> m_InfoFilterLabel, m_WarningFilterLabel, m_ErrorFilterLabel, m_FatalFilterLabel;
    int m_MaxLine = 100;
    engine::Ref<engine::Text> m_LogDetailLogStringTextComponent, m_LogDetailStackTrackTextComponent;
    engine::Ref<engine::ScrollRect> m_LogListScrollView;

private:
    enum class Category { Info, Warning, Error, Fatal, None };
    static Category CategoryOf(engine::LogType type);

    bool FilterOn(Category category) const;
    int* CountOf(Category category);
    void SetLabel(Category category);
    std::shared_ptr<LogNodeHandle> TakeNode();
    void ApplyFilters(Category toggled, bool& last, const engine::Ref<engine::Toggle>& toggle);
    void OnNodeSelected(LogNode* node);
    void ForgetSelection();

    std::deque<std::shared_ptr<LogNodeHandle>> m_LogNodes;
    engine::Ref<LogNode> m_SelectedNode;
    int m_InfoCount = 0, m_WarningCount = 0, m_ErrorCount = 0, m_FatalCount = 0;
    bool m_LastInfoFilter = true, m_LastWarningFilter = true, m_LastErrorFilter = true, m_LastFatalFilter = true;
    engine::EventToken m_LogToken = 0;
};

}  // namespace dirudu
