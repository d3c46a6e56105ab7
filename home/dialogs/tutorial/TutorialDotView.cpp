/*
 * Builds a row of dots from one template and marks each dot as done, current or plain for a given
 * page index. Creating a row clears the one before it, and the state call works on the dots
 * collected at creation.
 */
#include "home/dialogs/tutorial/TutorialDotView.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"

namespace dirudu {

void IndexDotView::SetSelectedState(bool selected) {
    if (m_IndexDotSelectedObj) m_IndexDotSelectedObj->SetActive(selected);
}

void IndexDotView::SetSelectingState(bool selecting) {
    if (m_IndexDotSelectingObj) m_IndexDotSelectingObj->SetActive(selecting);
}

void IndexDotView::CloseUI() {
    if (m_IndexDotObj) engine::Object::Destroy(m_IndexDotObj);
}

void TutorialDotView::CreateDotViews(int count) {
    ClearDotViews();
    const engine::Ref<engine::Transform> root = m_DotRoot ? m_DotRoot : transform();
    for (int index = 0; index < count; ++index) {
        engine::Ref<engine::SceneObject> dot = engine::Templates::Instantiate(m_DotItemObj, root);
        if (!dot) continue;
        dot->SetActive(index != 0);
        if (engine::Ref<IndexDotView> view = dot->GetComponent<IndexDotView>()) m_IndexDotViews.push_back(view);
    }
}

void TutorialDotView::SetIndexState(int index) {
    const int count = static_cast<int>(m_IndexDotViews.size());
    if (count < 2) return;
    const engine::Ref<engine::Transform> row = m_DotRoot ? m_DotRoot : transform();
    // With 5 dots the row shows for index 1 to 3 and hides at 0 and 4.
    row->sceneObject()->SetActive(index > 0 && index < count - 1);
    // Dot 0 was made inactive at creation, so marking starts at 1. For index 2, dot 1 gets the
    // done mark, dot 2 the current mark, and later dots neither.
    for (int i = 1; i < count; ++i) {
        if (!m_IndexDotViews[static_cast<std::size_t>(i)]) continue;
        m_IndexDotViews[static_cast<std::size_t>(i)]->SetSelectedState(i < index);
        m_IndexDotViews[static_cast<std::size_t>(i)]->SetSelectingState(i == index);
    }
}

void TutorialDotView::ClearDotViews() {
    for (const engine::Ref<IndexDotView>& dot : m_IndexDotViews)
        if (dot) dot->CloseUI();
    m_IndexDotViews.clear();
}

}  // namespace dirudu
