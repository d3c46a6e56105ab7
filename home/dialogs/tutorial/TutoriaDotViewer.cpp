/*
 * Keeps one row of page dots and the index marked on it. InitTutoriaDotViewer has to make the row
 * first; until then the other calls change only the stored index. CloseUI clears the dots but
 * keeps the row for the next CreatDotView.
 */
#include "home/dialogs/tutorial/TutoriaDotViewer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "home/dialogs/tutorial/RunSingleton.h"
#include "home/dialogs/tutorial/TutorialMediator.h"

namespace dirudu {

TutoriaDotViewer& TutoriaDotViewer::Instance() { return RunSingleton<TutoriaDotViewer>(); }

void TutoriaDotViewer::InitTutoriaDotViewer() {
    m_Index = -1;
    if (DotView) return;
    engine::Ref<engine::SceneObject> row = engine::Templates::Instantiate(TemplatePath, TutorialMediator::TutorialRoot());
    if (!row) return;
    row->SetName(TemplatePath);
    engine::Ref<engine::Transform> transform = row->transform();
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
    DotView = row->GetComponent<TutorialDotView>();
}

void TutoriaDotViewer::CreatDotView(int count) {
    // -1 differs from the 0 set below, so SetDotState does not return early and the new dots get
    // their first state.
    m_Index = -1;
    if (DotView) DotView->CreateDotViews(count);
    SetDotState(0);
}

void TutoriaDotViewer::SetDotState(int index) {
    if (index == m_Index) return;
    CurrentIndex = m_Index = index;
    if (DotView) DotView->SetIndexState(index);
}

void TutoriaDotViewer::CloseUI() {
    if (DotView) DotView->ClearDotViews();
}

}  // namespace dirudu
