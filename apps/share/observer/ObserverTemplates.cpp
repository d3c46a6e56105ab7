/*
 * Builds three views in code and registers a builder for each under the TEMPLATE key of the
 * component it carries. A builder makes the root, adds the component to it, then creates the
 * widgets below the root and stores them in the component's fields. The pop-up and the status
 * panel then pass through OutOfObserverView, which relayers the finished tree, while the inbox
 * entry is registered as built. Texts that depend on a session start empty here.
 */
#include "apps/share/observer/ObserverTemplates.h"

#include "apps/share/observer/InvitePopup.h"
#include "apps/share/observer/ServerPlayer.h"
#include "apps/share/observer/StatusUI.h"
#include "apps/share/observer/ThirdShareMsgBox.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogViewParts.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu::observer {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
namespace views = dialog_views;

// A pointable item: a panel the laser hits, its "Hover" highlight and its label.
Ref<ARInteractiveItem> Item(const Ref<engine::Transform>& parent, const std::string& name, Vector2 position, const std::string& text) {
    // The face is nearly transparent (alpha 0.12), and the object that carries it is the parent of
    // both the highlight and the label.
    Ref<engine::Image> face = notices::Panel(name, parent, position, Vector2(220, 70), Color(1, 1, 1, 0.12f));
    Ref<engine::Image> hover = notices::Panel("Hover", face->transform(), Vector2(0, 0), Vector2(220, 70), Color::white);
    // The highlight covers the face at the same 220 by 70 size, so it must not be a raycast target
    // or it could take the pointer's hit from the face.
    hover->SetRaycastTarget(false);
    hover->sceneObject()->SetActive(false);
    views::Text(face->transform(), "Text", Vector2(0, 0), Vector2(200, 60), 26, text);
    // The interactive component sits on the face's object, not on the label or the highlight, and
    // is what the views keep as their button.
    return face->sceneObject()->AddComponent<ARInteractiveItem>();
}

Ref<SceneObject> InvitePopupView() {
    Ref<SceneObject> root = views::Root("InvitePopup", Vector2(700, 360), true);
    // Sizes below are in layout units; at this scale the 700 by 360 panel measures 0.7 by 0.36 in
    // its parent's space.
    root->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    const Ref<engine::Transform> space = root->transform();
    // Fields first: the component wakes once the builder has returned.
    Ref<InvitePopup> popup = root->AddComponent<InvitePopup>();
    popup->descText = views::Text(space, "descText", Vector2(0, 70), Vector2(640, 120), 28, "");
    popup->timeTxt = views::Text(space, "timeTxt", Vector2(0, -10), Vector2(300, 40), 24, "");
    // The two items stand 280 apart and are 220 wide, which leaves a gap of 60 between them.
    popup->refuseBtn = Item(space, "refuseBtn", Vector2(-140, -110), LocalizedText::GetText("common_decline"));
    popup->agreeBtn = Item(space, "agreeBtn", Vector2(140, -110), LocalizedText::GetText("common_accept"));
    return root;
}

Ref<SceneObject> RecordStatusView() {
    Ref<SceneObject> root = views::Root("RecordStatus", Vector2(420, 160), true);
    root->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    const Ref<engine::Transform> space = root->transform();
    // The component is added before the widgets because the state image below takes its first
    // colour from the component's own readyColor.
    Ref<StatusUI> panel = root->AddComponent<StatusUI>();
    panel->stateImg = notices::Panel("stateImg", space, Vector2(-170, 40), Vector2(24, 24), panel->readyColor);
    panel->stateImg->SetRaycastTarget(false);
    panel->statusText = views::Text(space, "statusText", Vector2(10, 40), Vector2(300, 40), 26, "");
    panel->timeText = views::Text(space, "timeText", Vector2(150, 40), Vector2(100, 40), 22, "");
    // breakBtn and stopBtn share one position, size and label, so whichever is activated appears
    // in the same place.
    panel->breakBtn = notices::TextButton("breakBtn", space, Vector2(0, -35), Vector2(220, 60), LocalizedText::GetText("tview_take_stop"));
    panel->breakBtn->sceneObject()->AddComponent<ARInteractiveItem>();
    panel->stopBtn = notices::TextButton("stopBtn", space, Vector2(0, -35), Vector2(220, 60), LocalizedText::GetText("tview_take_stop"));
    panel->stopBtn->sceneObject()->AddComponent<ARInteractiveItem>();
    // Both start inactive, so a new panel offers no button until one is switched on.
    panel->breakBtn->sceneObject()->SetActive(false);
    panel->stopBtn->sceneObject()->SetActive(false);
    return root;
}

Ref<SceneObject> MessageBoxEntryView() {
    constexpr float width = 840;
    constexpr float height = 190;
    Ref<SceneObject> root = SceneObject::Create("ThirdShareMessageBox");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(width, height));
    Ref<engine::LayoutElement> layout = root->AddComponent<engine::LayoutElement>();
    // The preferred size repeats the rectangle's 840 by 190, so a layout that sizes its children
    // by preference keeps the positions below valid.
    layout->SetPreferredWidth(width);
    layout->SetPreferredHeight(height);
    Ref<engine::Image> panel = root->AddComponent<engine::Image>();
    panel->SetColor(Color(1, 1, 1, 0.08f));
    panel->SetRaycastTarget(false);
    const Ref<engine::Transform> space = root->transform();
    Ref<ThirdShareMsgBox> entry = root->AddComponent<ThirdShareMsgBox>();
    entry->titleTxt = views::Text(space, "titleTxt", Vector2(-100, 55), Vector2(600, 40), 26, "");
    entry->contentTxt = views::Text(space, "contentTxt", Vector2(-100, 5), Vector2(600, 40), 22, "");
    entry->timeTxt = views::Text(space, "timeTxt", Vector2(330, 60), Vector2(150, 30), 18, "");
    entry->resultTxt = views::Text(space, "resultTxt", Vector2(300, -50), Vector2(200, 40), 22, "");
    entry->refuseBtn = Item(space, "refuseBtn", Vector2(160, -50), LocalizedText::GetText("common_decline"));
    entry->acceptBtn = Item(space, "acceptBtn", Vector2(330, -50), LocalizedText::GetText("common_accept"));
    return root;
}

// The wearer's own session views stay out of the observer's picture: its camera leaves their
// layer out.
Ref<SceneObject> OutOfObserverView(Ref<SceneObject> root) {
    // The layer is set on each object that exists now, with inactive ones such as the Hover
    // highlights asked for as well. A child added to the view later does not get the layer from
    // here.
    for (const Ref<engine::Transform>& part : root->GetComponentsInChildren<engine::Transform>(true))
        part->sceneObject()->SetLayer(ServerPlayer::kLeftOutLayer);
    return root;
}

}  // namespace

void ObserverTemplates::Register() {
    engine::Templates::Register(InvitePopup::TEMPLATE, [] { return OutOfObserverView(InvitePopupView()); });
    engine::Templates::Register(StatusUI::TEMPLATE, [] { return OutOfObserverView(RecordStatusView()); });
    // This builder is passed directly, so the entry keeps the layers it was created with.
    engine::Templates::Register(ThirdShareMsgBox::TEMPLATE, &MessageBoxEntryView);
}

}  // namespace dirudu::observer
