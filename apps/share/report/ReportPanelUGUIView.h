#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// The report panel: eight reasons, a free text of at most 300 counted characters, submit (only
// while a reason is on) and cancel.
class ReportPanelUGUIView : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "RiskControl/ReportViewComponent";
    // The reasons' names as the report sends them, in table order.
    static constexpr const char* kReasonNames[] = {"illegal", "sexy", "vulgar", "fraud", "violence", "attack", "bad", "other"};

    static void RegisterTemplate();

    void Initialize(const std::vector<std::string>& options);
    void CreateOptionItem(const std::vector<std::string>& options);
    // The names of the reasons that are on, in table order, joined by ",".
    std::string GetOptions() const;
    bool IsAnyToggleOn() const;
    // The last reason, "other", is on.
    bool HasAdditionalInfo() const;
    // Shows how many of the text's characters count (U+4E00–U+9FA5 and up to U+00FF), at most 300.
    int CaculateCount(const std::string& text);

    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> questionTxt;
    engine::Ref<engine::Transform> optionsParent;  // "Canvas/Options"
    std::vector<engine::Ref<engine::Toggle>> optionsTgl;
    engine::Ref<engine::Toggle> otherTgl;
    engine::Ref<engine::Button> commitBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::InputField> additionalInput;
    engine::Ref<engine::Text> placeholderTxt;
    engine::Ref<engine::Text> countTxt;
    std::function<void()> OnDestoryEvent;
    int m_InputMaxCount = 300;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshCommit();
    engine::Ref<ARInteractiveItem> CommitItem() const;

    bool m_LastFocused = false;
    tween::Tween m_CommitScale;
};

}  // namespace dirudu
