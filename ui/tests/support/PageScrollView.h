#pragma once

#include "engine/core/SceneObject.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"

namespace dirudu::testing {

// An inactive 400 x 300 scroll view "PageView" on the overlay over a "Content" rectangle anchored
// at its left and stretched to its height (the pages go in there), moving without limits or
// inertia. The view's image; its content goes to `content`.
inline engine::Ref<engine::Image> AddPageScrollView(engine::uitest::OverlayUI& ui,
                                                    engine::Ref<engine::RectTransform>& content) {
    engine::Ref<engine::Image> view = ui.AddImage("PageView", nullptr, {0, 0, 400, 300});
    view->sceneObject()->SetActive(false);
    engine::Ref<engine::ScrollRect> scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
    content = engine::uitest::MakeRect("Content", view->transform());
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    scroll->SetContent(content);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    return view;
}

}  // namespace dirudu::testing
