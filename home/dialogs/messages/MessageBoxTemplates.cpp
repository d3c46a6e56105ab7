/*
 * Builds the inbox's views in code. Register ties four template names to functions, and each of
 * these makes a new object tree and returns its root. A function adds the view's behaviour to the
 * root and then puts the parts it creates into the behaviour's public fields, so a part that isn't
 * assigned here stays an empty reference there. Positions count from the centre of the parent, and
 * sizes are in canvas units. A name has to be registered before a view is loaded by it.
 */
#include "home/dialogs/messages/MessageBoxTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogViewParts.h"
#include "home/dialogs/messages/MessageBoxCanvas.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/MessageDing.h"
#include "home/dialogs/messages/PushMessageBox.h"
#include "home/dialogs/messages/RefuseAndAcceptMessageBox.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/pictures/Picture.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
namespace views = dialog_views;

// Canvas units: the panel's root is scaled by 0.001, so 900 by 1000 becomes 0.9 by 1.0 in the
// world. An entry is 60 narrower than the panel, which leaves 30 on each side.
constexpr float kPanelWidth = 900;
constexpr float kPanelHeight = 1000;
constexpr float kEntryWidth = 840;
constexpr float kEntryHeight = 190;

// A tab of the panel: a button with its label and, under it, its selection marker.
Ref<engine::Button> Tab(const Ref<engine::Transform>& parent, const std::string& name, float x, const std::string& key,
                        Ref<SceneObject>& marker, Ref<engine::Text>& label) {
    // The tabs share one row: 1000 / 2 - 70 puts their centres 430 above the middle. They are 200
    // wide and the callers place them 220 apart (-260, -40, 180), so 20 stays free between
    // neighbours; a wider tab needs new x values as well.
    Ref<engine::Button> button = notices::TextButton(name, parent, Vector2(x, kPanelHeight / 2 - 70), Vector2(200, 60),
                                                     LocalizedText::GetText(key));
    button->sceneObject()->AddComponent<ARInteractiveItem>();
    label = views::TextOf(button);
    Ref<engine::Image> line = notices::Panel("Selected", button->transform(), Vector2(0, -34), Vector2(160, 6),
                                             Color(0.24f, 0.55f, 1.0f, 1));
    // The line is decoration and stays out of the pointer's hit tests; the button behind it takes
    // the clicks.
    line->SetRaycastTarget(false);
    // The object is handed out, not the image, so that the panel can switch the whole marker on
    // and off.
    marker = line->sceneObject();
    return button;
}

// An entry's root: a panel of the entry's size, laid out by the list.
Ref<SceneObject> EntryRoot(const std::string& name) {
    Ref<SceneObject> root = SceneObject::Create(name);
    Ref<engine::RectTransform> rect = root->AddComponent<engine::RectTransform>();
    // The list has child control switched off and leaves its children's sizes alone, so the size
    // set on the rect is the one that counts there. The layout element repeats the same numbers as
    // preferred size; change both together through the constants.
    rect->SetSizeDelta(Vector2(kEntryWidth, kEntryHeight));
    Ref<engine::LayoutElement> layout = root->AddComponent<engine::LayoutElement>();
    layout->SetPreferredWidth(kEntryWidth);
    layout->SetPreferredHeight(kEntryHeight);
    Ref<engine::Image> panel = root->AddComponent<engine::Image>();
    panel->SetColor(Color(1, 1, 1, 0.08f));
    Picture::Show(panel, "toggle_panel");
    // The backdrop covers the whole entry, and only the buttons on it are meant to be hit.
    panel->SetRaycastTarget(false);
    return root;
}

// The one size for entry buttons, 160 by 56; the rows below are spaced for that width. An empty
// text still creates the label, which the invitation entry fills later through its text fields.
Ref<engine::Button> EntryButton(const Ref<engine::Transform>& parent, const std::string& name, Vector2 position,
                                const std::string& text) {
    Ref<engine::Button> button = notices::TextButton(name, parent, position, Vector2(160, 56), text);
    button->sceneObject()->AddComponent<ARInteractiveItem>();
    return button;
}

Ref<SceneObject> CanvasView() {
    Ref<SceneObject> root = views::Root("MessageBoxCanvas", Vector2(kPanelWidth, kPanelHeight), true);
    root->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    const Ref<engine::Transform> space = root->transform();
    // The behaviour is added before its parts exist, so its fields are still empty when
    // AddComponent returns. Code of MessageBoxCanvas that runs during the adding can't use them.
    Ref<MessageBoxCanvas> canvas = root->AddComponent<MessageBoxCanvas>();
    // Each Tab call returns the button and fills the marker and label fields through its reference
    // parameters; a marker and a label must belong to the same tab as the button.
    canvas->m_AllMsgBtn = Tab(space, "AllMsgBtn", -260, "message_box_all", canvas->m_AllBtnSelectedObj, canvas->m_AllBtnTextMesh);
    canvas->m_ReadedBtn =
        Tab(space, "ReadedBtn", -40, "message_box_read", canvas->m_ReadedBtnSelectedObj, canvas->m_ReadedBtnTextMesh);
    canvas->m_NoReadedBtn = Tab(space, "NoReadedBtn", 180, "message_box_unread", canvas->m_NoReadedBtnSelectedObj,
                                canvas->m_NoReadedBtnTextMesh);
    // No caption: the cross picture laid over the button stands in for it. At x = 450 - 60 = 390
    // the button starts at 358, clear of the last tab, which ends at 280.
    Ref<engine::Button> close = notices::TextButton("CloseBtn", space, Vector2(kPanelWidth / 2 - 60, kPanelHeight / 2 - 70),
                                                    Vector2(64, 64), "");
    close->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<engine::Image> cross = notices::Panel("Icon", close->transform(), Vector2(0, 0), Vector2(36, 36), Color::white);
    cross->SetRaycastTarget(false);
    Picture::Show(cross, "close");
    canvas->m_CloseBtn = close;

    Ref<SceneObject> content = SceneObject::Create("Content", space);
    Ref<engine::RectTransform> rect = content->AddComponent<engine::RectTransform>();
    // The area is 1000 - 160 = 840 high and centred on -50, so it runs from 370 down to -470. The
    // tabs' markers end at 393, which leaves 23 above the list. Four entries with their gaps take
    // 4 * 190 + 3 * 16 = 808 of the height.
    rect->SetSizeDelta(Vector2(kEntryWidth, kPanelHeight - 160));
    rect->SetAnchoredPosition(Vector2(0, -50));
    Ref<engine::VerticalLayoutGroup> list = content->AddComponent<engine::VerticalLayoutGroup>();
    list->SetSpacing(16);
    list->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Entries keep their own size and are packed from the top. With forced expansion a short list
    // would be spread over the whole height instead.
    list->SetChildControlWidth(false);
    list->SetChildControlHeight(false);
    list->SetChildForceExpandWidth(false);
    list->SetChildForceExpandHeight(false);
    canvas->Content = content->transform();
    return root;
}

Ref<SceneObject> PushEntryView() {
    Ref<SceneObject> root = EntryRoot(PushMessageBox::TEMPLATE);
    const Ref<engine::Transform> space = root->transform();
    Ref<PushMessageBox> entry = root->AddComponent<PushMessageBox>();
    // The picture covers x from -400 to -220 and the texts start at 40 - 230 = -190, so 30 stays
    // free between them.
    entry->m_MsgImage = views::IconImage(space, "MsgImage", Vector2(-310, 0), Vector2(180, 150));
    // A placeholder until the cover picture arrives. It stays when the message has no picture
    // address or the download fails, because PushMessageBox replaces the sprite only on success.
    entry->m_MsgImage->SetSprite(notices::RoundIcon(Color(0.26f, 0.6f, 0.96f, 1)));
    entry->m_TitleText = views::Text(space, "TitleText", Vector2(40, 50), Vector2(460, 40), 26, "");
    entry->m_MessageText = views::Text(space, "MessageText", Vector2(40, -20), Vector2(460, 90), 20, "");
    // The centre is 24 in from the top and right edges, at (396, 71); with a size of 20 the dot
    // keeps 14 clear of both.
    Ref<engine::Image> dot = views::IconImage(space, "RedPoint", Vector2(kEntryWidth / 2 - 24, kEntryHeight / 2 - 24),
                                              Vector2(20, 20));
    Picture::Show(dot, "message_dot");
    entry->m_RedPointObj = dot->sceneObject();
    entry->m_LookUpBtn = EntryButton(space, "LookUpBtn", Vector2(330, -50), LocalizedText::GetText("message_box_look_up"));
    // The click is wired here because PushMessageBox doesn't listen to its button itself. The
    // entry may be gone by the time of a click, hence the test inside.
    entry->m_LookUpBtn->onClick().AddPersistentListener([entry] {
        if (entry) entry->LookUpBtnButtonClick();
    });
    return root;
}

Ref<SceneObject> InvitationEntryView() {
    Ref<SceneObject> root = EntryRoot(RefuseAndAcceptMessageBox::TEMPLATE);
    const Ref<engine::Transform> space = root->transform();
    Ref<RefuseAndAcceptMessageBox> entry = root->AddComponent<RefuseAndAcceptMessageBox>();
    entry->m_TitleText = views::Text(space, "TitleText", Vector2(-100, 55), Vector2(600, 40), 26, "");
    entry->m_MessageText = views::Text(space, "MessageText", Vector2(-100, 5), Vector2(600, 40), 22, "");
    entry->m_SubMessageText = views::Text(space, "SubMessageText", Vector2(-100, -40), Vector2(600, 36), 18, "");
    entry->m_TimeText = views::Text(space, "TimeText", Vector2(330, 60), Vector2(150, 30), 18, "");
    // Created without captions. Unlike the look-up button, these two get no click listener here;
    // the entry only receives the references.
    entry->m_RefuseBtn = EntryButton(space, "RefuseBtn", Vector2(240, -50), "");
    entry->m_AcceptBtn = EntryButton(space, "AcceptBtn", Vector2(330 + 10, -50 + 0), "");
    // These local positions replace the ones given at creation and are the ones to edit. With
    // centres at 160 and 330 and a width of 160, the buttons span 80 to 240 and 250 to 410: a gap
    // of 10, and 10 left to the entry's edge at 420.
    entry->m_AcceptBtn->transform()->SetLocalPosition(engine::Vector3(330, -50, 0));
    entry->m_RefuseBtn->transform()->SetLocalPosition(engine::Vector3(160, -50, 0));
    entry->m_RefuseText = views::TextOf(entry->m_RefuseBtn);
    entry->m_AcceptText = views::TextOf(entry->m_AcceptBtn);
    // The background images are passed on as well, so that the entry can change the look of each
    // button, not just its caption.
    entry->m_RefuseImage = entry->m_RefuseBtn->sceneObject()->GetComponent<engine::Image>();
    entry->m_AcceptImage = entry->m_AcceptBtn->sceneObject()->GetComponent<engine::Image>();
    return root;
}

Ref<SceneObject> DingView() {
    Ref<SceneObject> root = views::Root("MessageDing", Vector2(90, 90), true);
    root->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    const Ref<engine::Transform> space = root->transform();
    Ref<MessageDing> ding = root->AddComponent<MessageDing>();
    // The hit area is larger than the bell (80 against 44) and almost invisible at 2 % opacity.
    // The button goes on the same object as this image, which gives it a surface to be hit.
    Ref<engine::Image> face = notices::Panel("Interactive", space, Vector2(0, 0), Vector2(80, 80), Color(1, 1, 1, 0.02f));
    face->sceneObject()->AddComponent<ARInteractiveItem>();
    ding->m_Interactive = face->sceneObject()->AddComponent<engine::Button>();
    Ref<engine::Image> bell = views::IconImage(face->transform(), "Bell", Vector2(0, 0), Vector2(44, 44));
    Picture::Show(bell, "message_bell");
    // The bell is 44 wide and high, so (22, 22) is its upper right corner, and the dot is centred
    // on that.
    Ref<engine::Image> dot = views::IconImage(face->transform(), "DingImage", Vector2(22, 22), Vector2(18, 18));
    Picture::Show(dot, "message_dot");
    ding->m_DingImage = dot->sceneObject();
    return root;
}

}  // namespace

// The two entry classes hold a bare name, which also names their root objects and is what a
// builder passes to Load, so the folder is put in front here. The constants of the canvas and the
// bell already contain it.
void MessageBoxTemplates::Register() {
    engine::Templates::Register(MessageBoxManager::CANVAS_TEMPLATE, &CanvasView);
    engine::Templates::Register(std::string("MsgBox/") + PushMessageBox::TEMPLATE, &PushEntryView);
    engine::Templates::Register(std::string("MsgBox/") + RefuseAndAcceptMessageBox::TEMPLATE, &InvitationEntryView);
    engine::Templates::Register(MessageDing::TEMPLATE, &DingView);
}

}  // namespace dirudu
