/*
 * Builds the dialogs' views in code and registers a builder for each under the path its users ask
 * for. A dialog's view starts from views::Root, gets its dialog component, and then has the parts
 * the dialog works with stored in that component's fields; the component comes before the buttons
 * because their actions capture it. Labels left empty here are kept by the dialog so that their
 * words can be set later, while fixed labels are resolved from their keys as the view is built.
 * Register ties this together and has to run before the container or a dialog is instantiated.
 */
#include "home/dialogs/DialogTemplates.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/input/InputTextFilter.h"
#include "home/dialogs/AlertDialog.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/CallDialogs.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogFollowAdapter.h"
#include "home/dialogs/DialogTexts.h"
#include "home/dialogs/DialogViewParts.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/MediaPlayDialog_Common.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/dialogs/PictureSaveDialog.h"
#include "home/dialogs/PushMsgDialog_Common.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/RGBCameraErrorAlertDialog.h"
#include "home/dialogs/RectTransformChangeDetector.h"
#include "home/dialogs/RenameDialogs.h"
#include "home/dialogs/ShutdownDialog.h"
#include "home/dialogs/SimpleDialog_Common.h"
#include "sdk/core/notices/NoticeViews.h"
#include "ui/pictures/PictureTable.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
namespace views = dialog_views;

// A round mark of the icon's colour, 80 mm across.
void RegisterIcon(const std::string& name, const engine::Color& colour) {
    // Name and colour are captured by value, so the builder holds its own copies whenever it runs.
    // "AppLimit" ends up at "Views/Dialogs/Icons/AppLimit", the value of
    // DialogTemplates::AppLimitIcon, so the two have to change together.
    engine::Templates::Register("Views/Dialogs/Icons/" + name, [name, colour] {
        Ref<engine::Image> icon = notices::Panel(name, nullptr, Vector2(0, 0), Vector2(80, 80), colour);
        icon->SetSprite(notices::RoundIcon(colour));
        icon->SetRaycastTarget(false);
        return icon->sceneObject();
    });
}

// A button's action that reaches the dialog only while it lives.
template <class T, class Method>
std::function<void()> Calling(const Ref<T>& dialog, Method method) {
    // The check is made at the click, not when the button is wired: a dialog destroyed in between
    // gives null and the click does nothing. The method has to be callable without arguments.
    return [dialog, method] {
        if (T* live = dialog.Get()) (live->*method)();
    };
}

void RegisterView(const char* className, engine::Templates::Builder builder) {
    engine::Templates::Register(std::string(DialogTemplates::DialogsFolder) + className, std::move(builder));
}

// The message fills the view but for a margin.
Ref<engine::Text> MessageText(const Ref<SceneObject>& root) {
    // The size given here is replaced by the stretch below: with anchors on opposite corners the
    // delta of -40 is taken from the parent's size, so a 600 x 168 view leaves 560 x 128, and the
    // text follows when the view is resized.
    Ref<engine::Text> message = views::Text(root->transform(), "Message", Vector2(0, 0), Vector2(560, 128), 28, "");
    Ref<engine::RectTransform> rect = message->rectTransform();
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetSizeDelta(Vector2(-40, -40));
    return message;
}

// The normal outline, and the media player's, hidden.
void Outlines(const Ref<SceneObject>& root, Ref<SceneObject>& normal, Ref<SceneObject>& media) {
    // Both references are the dialog's own fields, filled here. Callers make the outlines before
    // the texts and buttons, so that they come right after the background among the root's
    // children.
    normal = views::Outline(root, "BgOutLine");
    media = views::Outline(root, "BgOutLineMedia");
    media->GetComponent<engine::Image>()->SetColor(engine::Color(0.45f, 0.3f, 0.9f, 0.25f));
    media->SetActive(false);
}

Ref<SceneObject> MessageView() {
    // The false says that the dialog takes no answers: nothing in it can be pressed, so the root
    // gets no raycaster.
    Ref<SceneObject> root = views::Root(MessageDialog::ClassName, Vector2(600, 168), false);
    root->AddComponent<MessageDialog>()->m_Message = MessageText(root);
    return root;
}

Ref<SceneObject> CommonMessageView() {
    Ref<SceneObject> root = views::Root(MessageDialog_Common::ClassName, Vector2(600, 168), false);
    Ref<MessageDialog_Common> dialog = root->AddComponent<MessageDialog_Common>();
    Outlines(root, dialog->m_BgOutLineObj, dialog->m_BgOutLineMediaObj);
    dialog->m_Message = MessageText(root);
    return root;
}

Ref<SceneObject> SimpleView() {
    // Made for a one-line message of 26 units; the view grows with the message from there.
    Ref<SceneObject> root = views::Root(SimpleDialog_Common::ClassName, Vector2(600, 180), false);
    Ref<SimpleDialog_Common> dialog = root->AddComponent<SimpleDialog_Common>();
    // Anchored at the top middle, as the message is at the bottom middle, so that a growing view
    // moves the two apart instead of keeping both tied to its centre.
    Ref<engine::Transform> anchor = views::Anchor(root->transform(), "IconAnchor", Vector2(0, -60));
    anchor->sceneObject()->GetComponent<engine::RectTransform>()->SetAnchorMin(Vector2(0.5f, 1));
    anchor->sceneObject()->GetComponent<engine::RectTransform>()->SetAnchorMax(Vector2(0.5f, 1));
    dialog->m_IconAnchor = anchor;
    Ref<SceneObject> raw = SceneObject::Create("IconRawImage", anchor);
    raw->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(80, 80));
    dialog->m_IconRawImage = raw->AddComponent<engine::RawImage>();
    dialog->m_IconRawImage->SetRaycastTarget(false);
    Ref<engine::Text> message = views::Text(root->transform(), "Message", Vector2(0, 40), Vector2(560, 26), 22, "");
    Ref<engine::RectTransform> rect = message->rectTransform();
    rect->SetAnchorMin(Vector2(0.5f, 0));
    rect->SetAnchorMax(Vector2(0.5f, 0));
    rect->SetPivot(Vector2(0.5f, 0));
    rect->SetAnchoredPosition(Vector2(0, 40));
    // The fitter sets only the height from the text; the width stays 560. With pivot and anchor at
    // the bottom, the foot stays 40 above the view's edge and further lines push upwards. The
    // detector shares the object because this is the rect that changes.
    message->sceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    dialog->m_Message = message;
    dialog->m_MessageComponent = message->sceneObject()->AddComponent<RectTransformChangeDetector>();
    return root;
}

Ref<SceneObject> QuestionView() {
    Ref<SceneObject> root = views::Root(QuestionDialog_Common::ClassName, Vector2(600, 250), true);
    Ref<QuestionDialog_Common> dialog = root->AddComponent<QuestionDialog_Common>();
    Outlines(root, dialog->m_BgOutLineObj, dialog->m_BgOutLineMediaObj);
    // Counted from the centre of the 250-unit view, the message spans -15 to 105 and the buttons,
    // 60 high, -105 to -45. The buttons are 200 wide at -120 and 120, which leaves 40 between
    // them. Their labels start empty and are kept for the dialog to set.
    dialog->m_Message = views::Text(root->transform(), "Message", Vector2(0, 45), Vector2(560, 120), 28, "");
    dialog->m_ConfirmBtnTxt = views::TextOf(views::Button(root->transform(), QuestionDialog_Common::CONFIRM_BUTTON,
                                                          Vector2(-120, -75), "",
                                                          Calling(dialog, &QuestionDialog_Common::OnClickConfirmButton)));
    dialog->m_CancelBtnTxt = views::TextOf(views::Button(root->transform(), QuestionDialog_Common::CANCEL_BUTTON,
                                                         Vector2(120, -75), "",
                                                         Calling(dialog, &QuestionDialog_Common::OnClickCancelButton)));
    return root;
}

Ref<SceneObject> ShutdownView() {
    Ref<SceneObject> root = views::Root(ShutdownDialog::ClassName, Vector2(600, 250), true);
    Ref<ShutdownDialog> dialog = root->AddComponent<ShutdownDialog>();
    // The words are fixed and resolved from keys while the view is built, in the language of that
    // moment, so the button labels aren't kept in the dialog.
    dialog->m_Message = views::Text(root->transform(), "Message", Vector2(0, 45), Vector2(560, 120), 28,
                                    DialogTexts::Resolve(ShutdownDialog::MESSAGE_KEY, true));
    views::Button(root->transform(), ShutdownDialog::EXIT_BUTTON, Vector2(-120, -75), DialogTexts::Resolve("common_exit", true),
                  Calling(dialog, &ShutdownDialog::OnClickExitButton));
    views::Button(root->transform(), ShutdownDialog::CANCEL_BUTTON, Vector2(120, -75),
                  DialogTexts::Resolve("common_cancel", true), Calling(dialog, &ShutdownDialog::OnClickCancelButton));
    return root;
}

Ref<SceneObject> RGBCameraErrorView() {
    Ref<SceneObject> root = views::Root(RGBCameraErrorAlertDialog::ClassName, Vector2(600, 350), true);
    Ref<RGBCameraErrorAlertDialog> dialog = root->AddComponent<RGBCameraErrorAlertDialog>();
    dialog->m_IconAnchor = views::Anchor(root->transform(), "IconAnchor", Vector2(0, 115));
    dialog->m_Title = views::Text(root->transform(), "Title", Vector2(0, 50), Vector2(560, 40), 28, "");
    dialog->m_Message = views::Text(root->transform(), "Message", Vector2(0, -15), Vector2(560, 90), 24, "");
    // The lowest part of the 350-unit view: the button spans -150 to -90 from the centre, 30 below
    // the message, which ends at -60, and 25 above the view's edge at -175.
    dialog->m_ConfirmBtnTxt = views::TextOf(views::Button(root->transform(), RGBCameraErrorAlertDialog::CONFIRM_BUTTON,
                                                          Vector2(0, -120), "",
                                                          Calling(dialog, &RGBCameraErrorAlertDialog::OnClickConfirmButton)));
    return root;
}


// Anchored to the top middle of the view, so that it stays when the view grows downwards.
template <class T>
Ref<T> Top(const Ref<T>& part) {
    // Reads the offset before the anchors change and writes it back after, so that it counts from
    // the top edge: -60 lies 60 below the top at any height. The template keyword is needed
    // because the type of part depends on T.
    Ref<engine::RectTransform> rect = part->sceneObject()->template GetComponent<engine::RectTransform>();
    const Vector2 position = rect->anchoredPosition();
    rect->SetAnchorMin(Vector2(0.5f, 1));
    rect->SetAnchorMax(Vector2(0.5f, 1));
    rect->SetAnchoredPosition(position);
    return part;
}

// The common alert's layout: icon and title at the top, the message of one 26-unit line under
// them, growing the view with it, and room for buttons at the bottom.
template <class T>
Ref<SceneObject> CommonAlertView(const char* className, float height, float messageBottom) {
    // T needs the fields m_IconAnchor, m_Title, m_Message and m_MessageComponent. Measured down
    // from the top of a 200-unit view with messageBottom 30, an 80-unit icon spans 20 to 100, the
    // title 107 to 143 and the message 144 to 170. Height and messageBottom have to change
    // together: 290 and 110 put the message at 154 to 180.
    Ref<SceneObject> root = views::Root(className, Vector2(600, height), true);
    Ref<T> dialog = root->AddComponent<T>();
    dialog->m_IconAnchor = Top(views::Anchor(root->transform(), "IconAnchor", Vector2(0, -60)));
    dialog->m_Title = Top(views::Text(root->transform(), "Title", Vector2(0, -125), Vector2(560, 36), 26, ""));
    Ref<engine::Text> message = views::Text(root->transform(), "Message", Vector2(0, messageBottom), Vector2(560, 26), 22, "");
    Ref<engine::RectTransform> rect = message->rectTransform();
    rect->SetAnchorMin(Vector2(0.5f, 0));
    rect->SetAnchorMax(Vector2(0.5f, 0));
    rect->SetPivot(Vector2(0.5f, 0));
    rect->SetAnchoredPosition(Vector2(0, messageBottom));
    // Growing text keeps its foot at messageBottom and rises; the dialog holds the detector on the
    // same object, whose rect the fitter changes.
    message->sceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    dialog->m_Message = message;
    dialog->m_MessageComponent = message->sceneObject()->AddComponent<RectTransformChangeDetector>();
    return root;
}

// No buttons are made, so 30 units under the message are enough. The root still gets its
// raycaster, since the shared layout asks for answers.
Ref<SceneObject> AlertCommonView() { return CommonAlertView<AlertDialog_Common>(AlertDialog_Common::ClassName, 200, 30); }

Ref<SceneObject> PictureSaveView() { return CommonAlertView<PictureSaveDialog>(PictureSaveDialog::ClassName, 200, 30); }

Ref<SceneObject> LaserLostView() {
    Ref<SceneObject> root = CommonAlertView<LaserLostDialog_Common>(LaserLostDialog_Common::ClassName, 290, 110);
    // CommonAlertView returns the root alone, so the dialog is fetched from it again for the
    // buttons' actions. At the made height of 290 the centre is 145 above the bottom, so buttons
    // at -100 span 15 to 75 from there and leave 35 free under the message's foot at 110.
    Ref<LaserLostDialog_Common> dialog = root->GetComponent<LaserLostDialog_Common>();
    views::Button(root->transform(), LaserLostDialog_Common::DONT_SHOW_AGAIN_BUTTON, Vector2(-120, -100),
                  DialogTexts::Resolve("dialog_laser_lost_tip_checkbox", true),
                  Calling(dialog, &LaserLostDialog_Common::OnClickDontShowAgainButton));
    views::Button(root->transform(), LaserLostDialog_Common::GOT_IT_BUTTON, Vector2(120, -100),
                  DialogTexts::Resolve("dialog_laser_lost_tip_confirm", true),
                  Calling(dialog, &LaserLostDialog_Common::OnClickGotItButton));
    return root;
}

Ref<SceneObject> LowBatteryCommonView() {
    Ref<SceneObject> root = CommonAlertView<LowBatteryDialog_Common>(LowBatteryDialog_Common::ClassName, 290, 110);
    Ref<LowBatteryDialog_Common> dialog = root->GetComponent<LowBatteryDialog_Common>();
    // A single button, centred, at the height of the laser dialog's pair. It shares that dialog's
    // text key, so a change to that text shows in both.
    views::Button(root->transform(), LowBatteryDialog_Common::GOT_IT_BUTTON, Vector2(0, -100),
                  DialogTexts::Resolve("dialog_laser_lost_tip_confirm", true),
                  Calling(dialog, &LowBatteryDialog_Common::OnClickGotItButton));
    return root;
}

Ref<SceneObject> ClassicAlertView() {
    Ref<SceneObject> root = views::Root(AlertDialog::ClassName, Vector2(600, 280), true);
    Ref<AlertDialog> dialog = root->AddComponent<AlertDialog>();
    dialog->m_Title = views::Text(root->transform(), "Title", Vector2(0, 80), Vector2(560, 80), 28, "");
    // CheckBox returns the toggle and writes its label straight into m_ToggleTxt, which it takes
    // by reference. The box sits at -150 because its label runs to the right: together they span
    // -170 to 160, about the middle of the view.
    dialog->m_Toggle = views::CheckBox(root->transform(), "Toggle", Vector2(-150, 0), dialog->m_ToggleTxt);
    dialog->m_ConfirmBtnTxt = views::TextOf(views::Button(root->transform(), AlertDialog::CONFIRM_BUTTON, Vector2(0, -90), "",
                                                          Calling(dialog, &AlertDialog::OnClickConfirmButton)));
    return root;
}

Ref<SceneObject> LowBatteryCountdownView() {
    Ref<SceneObject> root = views::Root(LowBatteryDialog::ClassName, Vector2(600, 200), false);
    Ref<LowBatteryDialog> dialog = root->AddComponent<LowBatteryDialog>();
    // The icon is part of this view, in the red of the registered red marks, and isn't loaded by
    // path under an anchor; the message is the one part the dialog keeps.
    Ref<engine::Image> icon = views::IconImage(root->transform(), "Icon", Vector2(0, 45), Vector2(80, 80));
    icon->SetSprite(notices::RoundIcon(engine::Color(0.93f, 0.26f, 0.21f, 1)));
    dialog->m_MessageText = views::Text(root->transform(), "Message", Vector2(0, -50), Vector2(560, 70), 26, "");
    return root;
}

// A question's two answers; the media question wires them itself.
template <class T>
void AnswerButtons(const Ref<SceneObject>& root, const Ref<T>& dialog, float y, bool bound, Ref<engine::Button>* confirm = nullptr,
                   Ref<engine::Button>* cancel = nullptr) {
    // With bound false the listener is still added but does nothing, and the buttons go out
    // through confirm and cancel for the dialog to wire. bound is tested at run time, so T needs
    // OnClickConfirmButton and OnClickCancelButton even when it is false. The dialog is tested at
    // the click too, in case it is gone by then.
    Ref<engine::Button> yes = views::Button(root->transform(), QuestionDialog_Common::CONFIRM_BUTTON, Vector2(-120, y), "", [dialog, bound] {
        if (bound && dialog) dialog->OnClickConfirmButton();
    });
    Ref<engine::Button> no = views::Button(root->transform(), QuestionDialog_Common::CANCEL_BUTTON, Vector2(120, y), "", [dialog, bound] {
        if (bound && dialog) dialog->OnClickCancelButton();
    });
    dialog->m_ConfirmBtnTxt = views::TextOf(yes);
    dialog->m_CancelBtnTxt = views::TextOf(no);
    if (confirm) *confirm = yes;
    if (cancel) *cancel = no;
}

Ref<SceneObject> MediaPlayView() {
    Ref<SceneObject> root = views::Root(MediaPlayDialog_Common::ClassName, Vector2(600, 250), true);
    Ref<MediaPlayDialog_Common> dialog = root->AddComponent<MediaPlayDialog_Common>();
    Outlines(root, dialog->m_BgOutLineObj, dialog->m_BgOutLineMediaObj);
    dialog->m_Message = views::Text(root->transform(), "Message", Vector2(0, 45), Vector2(560, 120), 28, "");
    // The confirm pointer comes first, so m_ExitBtn becomes the left button at -120 and
    // m_CancelBtn the right one at 120. Both have the same type, so swapping them would compile
    // and exchange the answers.
    AnswerButtons(root, dialog, -75, false, &dialog->m_ExitBtn, &dialog->m_CancelBtn);
    return root;
}

Ref<SceneObject> MediaPlayWithIconView() {
    Ref<SceneObject> root = views::Root(MediaPlayWithIconDialog_Common::ClassName, Vector2(600, 360), true);
    Ref<MediaPlayWithIconDialog_Common> dialog = root->AddComponent<MediaPlayWithIconDialog_Common>();
    Outlines(root, dialog->m_BgOutLineObj, dialog->m_BgOutLineMediaObj);
    dialog->m_IconAnchor = views::Anchor(root->transform(), "IconAnchor", Vector2(0, 120));
    dialog->m_Title = views::Text(root->transform(), "Title", Vector2(0, 55), Vector2(560, 40), 28, "");
    dialog->m_Message = views::Text(root->transform(), "Message", Vector2(0, -15), Vector2(560, 90), 24, "");
    // bound is true here, so both buttons call the dialog's click methods and no button is handed
    // out. They span -155 to -95 and leave 35 under the message, which ends at -60.
    AnswerButtons(root, dialog, -125, true);
    return root;
}

Ref<SceneObject> PushMessageView() {
    Ref<SceneObject> root = views::Root(PushMsgDialog_Common::ClassName, Vector2(600, 400), true);
    Ref<PushMsgDialog_Common> dialog = root->AddComponent<PushMsgDialog_Common>();
    Outlines(root, dialog->m_BgOutLineObj, dialog->m_BgOutLineMediaObj);
    dialog->m_MessageIcon = views::IconImage(root->transform(), "MessageIcon", Vector2(0, 115), Vector2(240, 120));
    // The home's own picture until the message's picture arrives (and where it has none).
    dialog->m_MessageIcon->SetSprite(PictureTable::DrawingOf("message_picture", 360));
    // A picture of another shape is fitted into the 240 x 120 frame rather than stretched: a
    // square one shows at 120 x 120.
    dialog->m_MessageIcon->SetPreserveAspect(true);
    dialog->m_Title = views::Text(root->transform(), "Title", Vector2(0, 20), Vector2(560, 40), 28, "");
    dialog->m_Message = views::Text(root->transform(), "Message", Vector2(0, -55), Vector2(560, 90), 22, "");
    AnswerButtons(root, dialog, -150, false, &dialog->m_ExitBtn, &dialog->m_CancelBtn);
    return root;
}

// A rename prompt: a line above the input when asked, the input and its confirm button.
template <class T>
Ref<SceneObject> RenameView(const char* className, float height, Ref<engine::Text>* message, Ref<engine::Transform>* iconAnchor) {
    // The message and iconAnchor pointers choose the parts: null leaves the part out. The parts
    // are handed out instead of being set here because T need not have fields for them; it does
    // need m_InputField, m_ConfirmButton and OnClickConfirmButton.
    Ref<SceneObject> root = views::Root(className, Vector2(600, height), true);
    Ref<T> dialog = root->AddComponent<T>();
    // Message and icon are placed from the top edge, input and button from the bottom, so extra
    // height opens room between them. For 260, top is 130: message at 85, input at 10, button at
    // -75. For 340, top is 170: icon anchor at 90, input at -30, button at -115.
    const float top = height / 2.0f;
    if (iconAnchor) *iconAnchor = views::Anchor(root->transform(), "IconAnchor", Vector2(0, top - 80));
    if (message)
        *message = views::Text(root->transform(), "Message", Vector2(0, top - 45), Vector2(560, 40), 24, "");
    dialog->m_InputField = views::Input(root->transform(), RenameDialog::INPUT, Vector2(0, -top + 140), Vector2(520, 56));
    dialog->m_ConfirmButton = views::Button(root->transform(), RenameDialog::CONFIRM_BUTTON, Vector2(0, -top + 55),
                                            DialogTexts::Resolve("common_confirm", true),
                                            Calling(dialog, &T::OnClickConfirmButton));
    return root;
}

Ref<SceneObject> RenameGroupView() { return RenameView<RenameGroupDialog>(RenameGroupDialog::ClassName, 220, nullptr, nullptr); }

Ref<SceneObject> RenameGroupCommonView() {
    // Held in a local first, because the dialog that will keep the text is made inside RenameView.
    Ref<engine::Text> message;
    Ref<SceneObject> root = RenameView<RenameGroupDialog_Common>(RenameGroupDialog_Common::ClassName, 260, &message, nullptr);
    root->GetComponent<RenameGroupDialog_Common>()->m_Message = message;
    return root;
}

Ref<SceneObject> BundleRenameView() {
    Ref<engine::Transform> anchor;
    // The 340 units make room for an 80-unit icon, which spans 50 to 130 above the centre, clear
    // of the input, whose upper edge is at -2.
    Ref<SceneObject> root = RenameView<BundleRenameDialog>(BundleRenameDialog::ClassName, 340, nullptr, &anchor);
    root->GetComponent<BundleRenameDialog>()->m_IconAnchor = anchor;
    return root;
}

Ref<SceneObject> PhoneCallView() {
    Ref<SceneObject> root = views::Root(PhoneCallDialog::ClassName, Vector2(600, 250), true);
    Ref<PhoneCallDialog> dialog = root->AddComponent<PhoneCallDialog>();
    Ref<engine::Image> icon = views::IconImage(root->transform(), "Icon", Vector2(0, 70), Vector2(70, 70));
    icon->SetSprite(notices::RoundIcon(engine::Color(0.3f, 0.8f, 0.45f, 1)));
    // The number is the one text left empty and kept; the fixed answers are resolved here and
    // reach Accept and Decline through Calling, so a click after the dialog is gone does nothing.
    dialog->m_NumberText = views::Text(root->transform(), "Number", Vector2(0, 0), Vector2(560, 44), 30, "");
    views::Button(root->transform(), PhoneCallDialog::ACCEPT_BUTTON, Vector2(-120, -80), DialogTexts::Resolve("common_accept", true),
                  Calling(dialog, &PhoneCallDialog::Accept));
    views::Button(root->transform(), PhoneCallDialog::DECLINE_BUTTON, Vector2(120, -80),
                  DialogTexts::Resolve("common_decline", true), Calling(dialog, &PhoneCallDialog::Decline));
    return root;
}

// The call tip and the message notice: an icon, who it is from and the template's line.
template <class T>
Ref<SceneObject> NumberNoticeView(const char* className, const engine::Color& colour, const char* line) {
    // T needs m_PhoneNumber and m_Message. The line is a localisation key, resolved as the view is
    // built, while the number starts empty. The icon spans -265 to -195 and the texts -190 to 270,
    // which leaves 5 units between them.
    Ref<SceneObject> root = views::Root(className, Vector2(600, 168), false);
    Ref<T> dialog = root->AddComponent<T>();
    Ref<engine::Image> icon = views::IconImage(root->transform(), "Icon", Vector2(-230, 0), Vector2(70, 70));
    icon->SetSprite(notices::RoundIcon(colour));
    dialog->m_PhoneNumber = views::Text(root->transform(), "PhoneNumber", Vector2(40, 25), Vector2(460, 44), 30, "");
    dialog->m_Message = views::Text(root->transform(), "Message", Vector2(40, -30), Vector2(460, 40), 22, DialogTexts::Resolve(line, true));
    return root;
}

Ref<SceneObject> PhoneCallTipView() {
    return NumberNoticeView<PhoneCallTipDialog>(PhoneCallTipDialog::ClassName, engine::Color(0.3f, 0.8f, 0.45f, 1), "dialog_phone_call_tip");
}

Ref<SceneObject> SmsMessageView() {
    return NumberNoticeView<SmsMessageDialog>(SmsMessageDialog::ClassName, engine::Color(0.26f, 0.6f, 0.96f, 1), "dialog_sms_message_tip");
}

}  // namespace

// ContainerView has the same value as DialogModule::ViewTemplate, by which the module instantiates
// this view; if one changes alone, the module asks for a path that isn't registered here.
void DialogTemplates::Register() {
    // The moving object carries the follower, its adapter and the default container; the dialogs'
    // views go under its Content, one canvas unit a millimetre.
    engine::Templates::Register(ContainerView, [] {
        Ref<SceneObject> view = SceneObject::Create("DialogContainerView");
        Ref<SceneObject> content = SceneObject::Create("Content", view->transform());
        // Scaled by 0.001, a dialog of 600 x 168 units measures 0.6 x 0.168 m. The scale sits on
        // Content and not on the view, so the object that follows the head stays unscaled.
        content->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
        Ref<CameraSmoothFollow> follow = view->AddComponent<CameraSmoothFollow>();
        Ref<DialogFollowAdapter> adapter = view->AddComponent<DialogFollowAdapter>();
        adapter->m_SmoothFollow = follow;
        adapter->m_VisibleSize = Vector2(0.5f, 0.16f);
        Ref<DialogContainer> container = view->AddComponent<DialogContainer>();
        container->isDefault = true;
        container->Content = content->transform();
        return view;
    });
    // A builder has to be paired with its own dialog's class name: the builders share one type, so
    // a mismatched pair compiles and puts another dialog's view under that path.
    RegisterView(MessageDialog::ClassName, &MessageView);
    RegisterView(MessageDialog_Common::ClassName, &CommonMessageView);
    RegisterView(SimpleDialog_Common::ClassName, &SimpleView);
    RegisterView(QuestionDialog_Common::ClassName, &QuestionView);
    RegisterView(ShutdownDialog::ClassName, &ShutdownView);
    RegisterView(RGBCameraErrorAlertDialog::ClassName, &RGBCameraErrorView);
    RegisterView(AlertDialog_Common::ClassName, &AlertCommonView);
    RegisterView(LaserLostDialog_Common::ClassName, &LaserLostView);
    RegisterView(LowBatteryDialog_Common::ClassName, &LowBatteryCommonView);
    RegisterView(PictureSaveDialog::ClassName, &PictureSaveView);
    RegisterView(AlertDialog::ClassName, &ClassicAlertView);
    RegisterView(LowBatteryDialog::ClassName, &LowBatteryCountdownView);
    RegisterView(MediaPlayDialog_Common::ClassName, &MediaPlayView);
    RegisterView(MediaPlayWithIconDialog_Common::ClassName, &MediaPlayWithIconView);
    RegisterView(PushMsgDialog_Common::ClassName, &PushMessageView);
    RegisterView(RenameGroupDialog::ClassName, &RenameGroupView);
    RegisterView(RenameGroupDialog_Common::ClassName, &RenameGroupCommonView);
    RegisterView(BundleRenameDialog::ClassName, &BundleRenameView);
    RegisterView(PhoneCallDialog::ClassName, &PhoneCallView);
    RegisterView(PhoneCallTipDialog::ClassName, &PhoneCallTipView);
    RegisterView(SmsMessageDialog::ClassName, &SmsMessageView);

    const engine::Color amber(1.0f, 0.75f, 0.2f, 1), red(0.93f, 0.26f, 0.21f, 1), blue(0.26f, 0.6f, 0.96f, 1),
        green(0.3f, 0.8f, 0.45f, 1);
    // The name is the last part of the icon's path: "BatteryYellow" becomes
    // "Views/Dialogs/Icons/BatteryYellow". A path spelt otherwise is logged by DialogIcon::Load
    // and shows no icon.
    for (const char* name : {"AppLimit", "GlassesTemperatureYellow", "BatteryYellow", "TrackingQualityIsLow"})
        RegisterIcon(name, amber);
    for (const char* name : {"GlassesTemperatureRed", "BatteryRed", "LaserLost", "RGBCameraError"}) RegisterIcon(name, red);
    for (const char* name : {"TrackingResuming", "TrackingModeSwitching"}) RegisterIcon(name, blue);
    RegisterIcon("IncomingCall", green);
}

}  // namespace dirudu
