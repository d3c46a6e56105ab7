/*
 * Builds the notification view and its card in code and registers both builders as templates;
 * loading the module makes one view, and unloading destroys it. RegisterTemplates has to run
 * before OnLoad, which otherwise finds no view template and leaves the module without a view. The
 * view holds the card list and the mediators, and the list knows its card only by template name,
 * so both templates belong together. Each card carries its own animator, whose states and triggers
 * use the names that NotificationListCellView defines.
 */
#include "home/dialogs/NotificationModule.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "home/dialogs/alerts/PhoneCallMediator.h"
#include "home/dialogs/alerts/SmsMessageMediator.h"
#include "home/dialogs/monitors/MonitorRunner.h"
#include "home/dialogs/notifications/NetworkStateMediator.h"
#include "home/dialogs/notifications/NotificationListCellView.h"
#include "home/dialogs/notifications/NotificationListView.h"
#include "home/dialogs/notifications/NotificationMediator.h"
#include "home/dialogs/notifications/SwipeTrigger.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {

namespace {

using engine::Ref;
using engine::Vector2;

// Both templates share these sizes: the card, its content and its layout height use them directly,
// and the view's canvas is four card heights, 4 * 120 = 480, tall.
constexpr float kCardWidth = 560.0f;
constexpr float kCardHeight = 120.0f;

// The card grows in when it appears and shrinks to nothing when it disappears.
Ref<engine::AnimatorController> CardAnimations() {
    // The curves address a child by the path "Content", so only that child scales. The card's root
    // keeps its size, and its place in the stack does not shrink with the picture of it. Renaming
    // the child in BuildCell would leave the clips without a target.
    auto scaleClip = [](float from, float to, float seconds) {
        Ref<engine::AnimationClip> clip = engine::Object::New<engine::AnimationClip>();
        for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
            clip->SetCurve("Content", axis, engine::AnimationCurve::Linear(0.0f, from, seconds, to));
        return clip;
    };
    Ref<engine::AnimatorController> controller = engine::Object::New<engine::AnimatorController>();
    const int layer = controller->AddLayer("Base Layer");
    controller->AddState(layer, "Idle");
    controller->AddState(layer, NotificationListCellView::APPEAR, scaleClip(0.6f, 1.0f, 0.2f));
    // The clip takes its length from the cell view's own constant, so the shrinking and whatever
    // else uses LEAVE_SECONDS stay in step when it changes.
    controller->AddState(layer, NotificationListCellView::DISAPPEAR, scaleClip(1.0f, 0.0f, NotificationListCellView::LEAVE_SECONDS));
    // Each name serves as state, trigger parameter and transition target at once, so the state
    // names above must stay equal to the trigger names. The transition sets no source state of its
    // own.
    for (const char* trigger : {NotificationListCellView::APPEAR, NotificationListCellView::DISAPPEAR}) {
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
        engine::AnimatorController::Transition transition;
        transition.to = trigger;
        transition.conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0.0f});
        controller->AddTransition(layer, transition);
    }
    return controller;
}

// The root carries what the list and the input need (layout size, cell view, interactive item,
// animator), while everything visible hangs under "Content", the part that is animated.
Ref<engine::SceneObject> BuildCell() {
    Ref<engine::SceneObject> card = engine::SceneObject::Create("NotificationCell");
    card->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(kCardWidth, kCardHeight));
    Ref<engine::LayoutElement> layout = card->AddComponent<engine::LayoutElement>();
    // The view's layout group controls its children's heights, so this preferred height is what
    // gives a card its 120 units in the stack.
    layout->SetPreferredHeight(kCardHeight);
    Ref<NotificationListCellView> cell = card->AddComponent<NotificationListCellView>();

    Ref<engine::SceneObject> content = engine::SceneObject::Create("Content", card->transform());
    Ref<engine::RectTransform> anchor = content->AddComponent<engine::RectTransform>();
    anchor->SetSizeDelta(Vector2(kCardWidth, kCardHeight));
    cell->m_ContentAnchor = anchor;
    // The background is 110 high in a slot of 120, which leaves a gap of 10 between the
    // backgrounds of two neighbouring cards.
    notices::Panel("Background", content->transform(), Vector2(0, 0), Vector2(kCardWidth, kCardHeight - 10),
                   engine::Color(0.1f, 0.11f, 0.14f, 0.85f));
    // With centred pivots the icon spans x from -261 to -189 and the texts from -175 to 265, so
    // both stay inside the card's half width of 280 and do not overlap.
    cell->m_Icon = notices::Panel("Icon", content->transform(), Vector2(-225, 0), Vector2(72, 72), engine::Color::white);
    cell->m_ContentTitle = notices::Label("Title", content->transform(), Vector2(45, 25), Vector2(440, 40), 26, "");
    cell->m_ContextText = notices::Label("Text", content->transform(), Vector2(45, -22), Vector2(440, 50), 20, "");
    cell->m_InteractiveItem = card->AddComponent<ARInteractiveItem>();
    // The swipe trigger is a child of the root and not of "Content", so the appear and disappear
    // scaling leaves it alone.
    cell->m_SwipeTrigger = engine::SceneObject::Create("SwipeTrigger", card->transform())->AddComponent<SwipeTrigger>();
    // The animator must sit on the parent of "Content", because the clips' path is resolved from
    // here.
    card->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(CardAnimations());
    return card;
}

// Cards stack from the top of a panel below and left of the view ahead.
Ref<engine::SceneObject> BuildView() {
    Ref<engine::SceneObject> view = engine::SceneObject::Create(NotificationModule::VIEW_NAME);
    Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", view->transform(), Vector2(kCardWidth, 4 * kCardHeight));
    canvas->AddComponent<CanvasRaycastTarget>();
    canvas->transform()->SetLocalPosition(engine::Vector3(0.75f, 0.1f, 1.9f));
    Ref<engine::SceneObject> content = engine::SceneObject::Create("Content", canvas->transform());
    content->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(kCardWidth, 4 * kCardHeight));
    Ref<engine::VerticalLayoutGroup> stack = content->AddComponent<engine::VerticalLayoutGroup>();
    stack->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The group sets each card's height but does not stretch it: a single card stays 120 high
    // instead of filling the 480 of the panel.
    stack->SetChildControlHeight(true);
    stack->SetChildForceExpandHeight(false);
    Ref<NotificationListView> list = content->AddComponent<NotificationListView>();
    list->m_Content = content->transform();
    // The list gets the template's name, not a built card, so CELL_TEMPLATE must be registered
    // under exactly this name.
    list->m_CellPrefabs = {NotificationModule::CELL_TEMPLATE};
    // Only this mediator is handed the list; the components after it are added without any wiring
    // here.
    view->AddComponent<NotificationMediator>()->m_View = list;
    view->AddComponent<NetworkStateMediator>();
    view->AddComponent<MonitorRunner>();
    view->AddComponent<PhoneCallMediator>();
    view->AddComponent<SmsMessageMediator>();
    return view;
}

}  // namespace

// Hands over builders rather than finished objects.
void NotificationModule::RegisterTemplates() {
    engine::Templates::Register(VIEW_TEMPLATE, [] { return BuildView(); });
    engine::Templates::Register(CELL_TEMPLATE, [] { return BuildCell(); });
}

void NotificationModule::OnLoad() {
    if (!engine::Templates::Exists(VIEW_TEMPLATE)) return;
    m_View = engine::Templates::Instantiate(VIEW_TEMPLATE);
    // Sets the name on the instance itself, so it can be found by VIEW_NAME whatever name
    // instantiating gave it.
    if (m_View) m_View->SetName(VIEW_NAME);
}

void NotificationModule::OnUnload() {
    if (m_View) engine::Object::Destroy(m_View);
    // Clearing the reference makes view() empty again and lets a second unload pass without
    // destroying anything.
    m_View = {};
}

}  // namespace dirudu
