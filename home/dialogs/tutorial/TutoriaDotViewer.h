#pragma once

#include "engine/core/Ref.h"
#include "home/dialogs/tutorial/TutorialDotView.h"

namespace dirudu {

// The tutorial's page dots: one row under the tutorial root, one dot per item.
class TutoriaDotViewer {
public:
    static constexpr const char* TemplatePath = "TutorialDotView";

    static TutoriaDotViewer& Instance();

    // Makes the row from its template under the tutorial root.
    void InitTutoriaDotViewer();
    void CreatDotView(int count);
    // Nothing for the index already set.
    void SetDotState(int index);
    void CloseUI();

    engine::Ref<TutorialDotView> DotView;
    int CurrentIndex = 0;

private:
    int m_Index = -1;
};

}  // namespace dirudu
