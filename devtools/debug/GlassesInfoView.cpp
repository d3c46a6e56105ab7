/*
 * Builds the tabbed information view as a template and runs its buttons. RegisterTemplate lays out
 * the object tree and fills in the view's references, Create instantiates it under a given root,
 * and Start wires the buttons and opens page 0. Tabs and pages are tied only by their position in
 * pageButtonList and contentPageList, so both lists must be filled in the same order. Hide and
 * Show scale the three part roots and toggle the restore button, while the exit button destroys
 * the whole object.
 */
#include "devtools/debug/GlassesInfoView.h"

#include <string>

#include "devtools/debug/DebugViewLayout.h"
#include "devtools/debug/GlassesPoseMonitorPage.h"
#include "devtools/debug/PerformanceView.h"
#include "devtools/debug/TabButton.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/TransformTweens.h"

namespace dirudu {

engine::Ref<GlassesInfoView> GlassesInfoView::Create(const engine::Ref<engine::Transform>& root) {
    const engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, root);
    // The caller gets null when instantiation yields no object, so the result has to be tested
    // before use.
    if (!object) return nullptr;
    debugview::FillRoot(object, root);
    return object->GetComponent<GlassesInfoView>();
}

void GlassesInfoView::Start() {
    // The listeners capture this reference and not a bare this, so that each can test it before
    // touching the view.
    const engine::Ref<GlassesInfoView> self(this);
    if (m_ExitBtn) m_ExitBtn->onClick().AddListener([self] {
        if (self) engine::Object::Destroy(self->sceneObject());
    });
    if (m_SmallBtn) m_SmallBtn->onClick().AddListener([self] {
        if (self) self->Hide();
    });
    if (m_BigBtn) m_BigBtn->onClick().AddListener([self] {
        if (self) self->Show();
    });
    // Each tab is registered under its list position, the number SwitchToPage uses for pages: tab
    // 1 opens page 1. An empty slot is skipped without shifting the numbers after it.
    for (std::size_t i = 0; i < pageButtonList.size(); ++i) {
        if (!pageButtonList[i]) continue;
        pageButtonList[i]->Regist(static_cast<int>(i), [self](int index) {
            if (self) self->SwitchToPage(index);
        });
    }
    // The view opens at full size, so restore starts hidden. The template deactivates neither
    // page; the SwitchToPage call below leaves page 0 as the active one.
    if (m_BigBtn) m_BigBtn->sceneObject()->SetActive(false);
    if (m_ButtonRoot) m_ButtonRoot->sceneObject()->SetActive(true);
    SwitchToPage(0);
}

void GlassesInfoView::SwitchToPage(int i) {
    // An index past the end, such as 2 with two pages, is logged and the current page and tab stay
    // as they were.
    if (i >= static_cast<int>(contentPageList.size())) {
        ZVLogger::Error("[GlassesInfoView] Can not switch to page:" + std::to_string(i));
        return;
    }
    for (std::size_t j = 0; j < contentPageList.size(); ++j) {
        const bool chosen = static_cast<int>(j) == i;
        // The lists may differ in length or hold empty slots; a page without a tab is still
        // switched on or off.
        if (j < pageButtonList.size() && pageButtonList[j]) {
            if (chosen) pageButtonList[j]->OnSelect();
            else pageButtonList[j]->OnDeSelect();
        }
        // For the pose page this leads to OnEnable or OnDisable, which play or pause its preview.
        if (contentPageList[j]) contentPageList[j]->SetActive(chosen);
    }
}

void GlassesInfoView::Hide() {
    // Only the scale is changed and the chosen page is not deactivated here, so minimising does
    // not pause the pose preview the way changing tabs does.
    for (const engine::Ref<engine::Transform>& part : {m_ContentPageRoot, m_TabRoot, m_ButtonRoot})
        if (part) tween::Scale(part, 0.0f, SCALE_SECONDS);
    // Restore hangs under the view's root and not under m_ButtonRoot, so it is not shrunk with the
    // other two buttons.
    if (m_BigBtn) m_BigBtn->sceneObject()->SetActive(true);
}

void GlassesInfoView::Show() {
    for (const engine::Ref<engine::Transform>& part : {m_ContentPageRoot, m_TabRoot, m_ButtonRoot})
        if (part) tween::Scale(part, 1.0f, SCALE_SECONDS);
    if (m_BigBtn) m_BigBtn->sceneObject()->SetActive(false);
}

void GlassesInfoView::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TEMPLATE);
        engine::Ref<engine::RectTransform> rect = root->AddComponent<engine::RectTransform>();
        // Anchors from 0 to 1 on both axes tie the view's rectangle to the whole of its parent,
        // whatever the parent's size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        engine::Ref<GlassesInfoView> view = root->AddComponent<GlassesInfoView>();
        // The backdrop and the picture take no touches: fingers on them pinch the preview.
        const engine::Ref<engine::Image> backdrop = debugview::Panel("Background", root->transform(), {0, 0}, {1080, 1920},
                                                                     engine::Color(0.05f, 0.05f, 0.07f, 0.95f));
        backdrop->SetRaycastTarget(false);
        debugview::Stretch(backdrop->sceneObject());

        // The tab strip along the top.
        engine::Ref<engine::SceneObject> tabs = engine::SceneObject::Create("Tabs", root->transform());
        tabs->AddComponent<engine::RectTransform>()->SetAnchoredPosition({-120, 860});
        view->m_TabRoot = tabs->transform();
        const engine::Ref<engine::Sprite> normal = debugview::ColourSprite(engine::Color(0.22f, 0.24f, 0.3f, 1));
        const engine::Ref<engine::Sprite> hover = debugview::ColourSprite(engine::Color(0.3f, 0.55f, 0.95f, 1));
        const char* titles[] = {"Pose", "Performance"};
        for (int i = 0; i < 2; ++i) {
            // Tab 0 lands at x = -200 and tab 1 at -200 + 360 = 160; being 340 wide, they have 20
            // units between them.
            engine::Ref<engine::Button> button =
                debugview::TextButton(std::string("Tab") + titles[i], tabs->transform(), {-200.0f + 360.0f * static_cast<float>(i), 0}, {340, 120}, titles[i], 44);
            // A white tint lets the normal and hover sprites show in their own colours, as an
            // image's colour multiplies its sprite.
            if (engine::Ref<engine::Image> image = button->GetComponent<engine::Image>()) image->SetColor(engine::Color(1, 1, 1, 1));
            engine::Ref<TabButton> tab = button->sceneObject()->AddComponent<TabButton>();
            tab->spritNormal = normal;
            tab->spritHover = hover;
            // The order of titles sets the tab numbers, so it must match the order in which the
            // pages are pushed below.
            view->pageButtonList.push_back(tab);
        }

        // Exit and minimise at the top right; restore alone when minimised.
        engine::Ref<engine::SceneObject> buttons = engine::SceneObject::Create("Buttons", root->transform());
        buttons->AddComponent<engine::RectTransform>()->SetAnchoredPosition({400, 860});
        view->m_ButtonRoot = buttons->transform();
        view->m_SmallBtn = debugview::TextButton("Small", buttons->transform(), {0, 0}, {120, 120}, "_", 56);
        view->m_ExitBtn = debugview::TextButton("Exit", buttons->transform(), {130, 0}, {120, 120}, "X", 56);
        view->m_BigBtn = debugview::TextButton("Big", root->transform(), {460, 860}, {140, 120}, "[ ]", 48);

        engine::Ref<engine::SceneObject> content = engine::SceneObject::Create("Content", root->transform());
        content->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 1600});
        // With centred pivots the content reaches from -880 up to 720, which leaves 80 units below
        // the tabs, whose lower edge is at 860 - 60 = 800.
        content->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -80});
        view->m_ContentPageRoot = content->transform();

        // Page 0: the pose monitor.
        engine::Ref<engine::SceneObject> pose = engine::SceneObject::Create("PoseMonitor", content->transform());
        pose->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 1600});
        engine::Ref<GlassesPoseMonitorPage> monitor = pose->AddComponent<GlassesPoseMonitorPage>();
        engine::Ref<engine::SceneObject> screen = engine::SceneObject::Create("Previewer", pose->transform());
        engine::Ref<engine::RectTransform> screenRect = screen->AddComponent<engine::RectTransform>();
        screenRect->SetSizeDelta({918, 1360});
        // Raised by 100, the picture ends at 100 - 680 = -580, clear of the buttons, whose upper
        // edge is at -700 + 70 = -630.
        screenRect->SetAnchoredPosition({0, 100});
        monitor->previewer = screen->AddComponent<engine::RawImage>();
        monitor->previewer->SetRaycastTarget(false);
        monitor->m_ResetBtn = debugview::TextButton("Reset", pose->transform(), {-230, -700}, {400, 140}, "Reset", 48);
        engine::Ref<engine::Image> viewButton =
            debugview::Panel("ViewChange", pose->transform(), {230, -700}, {400, 140}, engine::Color(0.2f, 0.45f, 0.9f, 1));
        debugview::Label("Text", viewButton->transform(), {0, 0}, {400, 140}, 48, "View");
        // This button is a panel with an interactive item instead of a Button, so the page
        // subscribes to its OnClick in Start.
        monitor->m_ViewChangeBtn = viewButton->sceneObject()->AddComponent<ARInteractiveItem>();
        // Replaces the struct's default of 0, so that the finger query asks for two fingers.
        monitor->zoom.RequiredFingerCount = 2;
        view->contentPageList.push_back(pose);

        // Page 1: the frame-rate statistics.
        engine::Ref<engine::SceneObject> performance = engine::SceneObject::Create("Performance", content->transform());
        performance->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 1600});
        engine::Ref<PerformanceView> stats = performance->AddComponent<PerformanceView>();
        // The text starts empty because PerformanceView writes it with every sample it takes.
        stats->m_PerformanceInfo = debugview::Label("PerformanceInfo", performance->transform(), {0, 300}, {900, 600}, 48, "");
        stats->m_PerformanceInfo->SetAlignment(engine::TextAnchor::UpperLeft);
        view->contentPageList.push_back(performance);
        return root;
    });
}

}  // namespace dirudu
