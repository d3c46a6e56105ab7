#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// One page dot: a done mark and a current mark over the dot.
class IndexDotView : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_IndexDotObj;
    engine::Ref<engine::SceneObject> m_IndexDotSelectedObj;
    engine::Ref<engine::SceneObject> m_IndexDotSelectingObj;

    void SetSelectedState(bool selected);
    void SetSelectingState(bool selecting);
    void CloseUI();
};

// The row of page dots, one per tutorial item. Dot 0 stands for the opening page and stays
// hidden; the row shows only between the first and the last page.
class TutorialDotView : public engine::Behaviour {
public:
    static constexpr const char* DotTemplatePath = "TutorialDotItem";

    engine::Ref<engine::Transform> m_DotRoot;
    // Template path of one dot.
    std::string m_DotItemObj;

    void CreateDotViews(int count);
    virtual void SetIndexState(int index);
    void ClearDotViews();
    void ClearIndexObj() { ClearDotViews(); }

    const std::vector<engine::Ref<IndexDotView>>& Dots() const { return m_IndexDotViews; }

private:
    std::vector<engine::Ref<IndexDotView>> m_IndexDotViews;
};

}  // namespace dirudu
