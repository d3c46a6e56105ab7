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
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogFollowAdapter.h"
#include "home/dialogs/DialogTexts.h"
#include "home/dialogs/DialogViewParts.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/RGBCameraErrorAlertDialog.h"
#include "home/dialogs/RectTransformChangeDetector.h"
#include "home/dialogs/ShutdownDialog.h"
#include "home/dialogs/SimpleDialog_Common.h"
#include "sdk/core/notices/NoticeViews.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
namespace views = dialog_views;

// A round mark of the icon's colour, 80 mm across.
void RegisterIcon(const std::string& name, const engine::Color& colour) {
    engine::Templates::Register("Views/Dialogs/Icons/" + name, [name, colour] {
        Ref<engine::Image> icon = notices::Panel(name, nullptr, Vector2(0, 0), Vector2(80, 80), colour);
        icon->SetSprite(notices::RoundIcon(colour));
        icon->SetRaycastTarget(false);
        return icon->sceneObject();
    });
}

void RegisterView(const char* className, engine::Templates::Builder builder) {
    engine::Templates::Register(std::string(DialogTemplates::DialogsFolder) + className, std::move(builder));
}

// The message fills the view but for a margin.
Ref<engine::Text> MessageText(const Ref<SceneObject>& root) {
    Ref<engine::Text> message = views::Text(root->transform(), "Message", Vector2(0, 0), Vector2(560, 128), 28, "");
    Ref<engine::RectTransform> rect = message->rectTransform();
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetSizeDelta(Vector2(-40, -40));
    return message;
}

// The normal outline, and the media player's, hidden.
void Outlines(const Ref<SceneObject>& root, Ref<SceneObject>& normal, Ref<SceneObject>& media) {
    normal = views::Outline(root, "BgOutLine");
    media = views::Outline(root, "BgOutLineMedia");
    media->GetComponent<engine::Image>()->SetColor(engine::Color(0.45f, 0.3f, 0.9f, 0.25f));
    media->SetActive(false);
}

Ref<SceneObject> MessageView() {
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
    dialog->m_Message = views::Text(root->transform(), "Message", Vector2(0, 45), Vector2(560, 120), 28, "");
    dialog->m_ConfirmBtnTxt = views::TextOf(views::Button(root->transform(), QuestionDialog_Common::CONFIRM_BUTTON,
                                                          Vector2(-120, -75), "", [dialog] {
                                                              if (dialog) dialog->OnClickConfirmButton();
                                                          }));
    dialog->m_CancelBtnTxt = views::TextOf(views::Button(root->transform(), QuestionDialog_Common::CANCEL_BUTTON,
                                                         Vector2(120, -75), "", [dialog] {
                                                             if (dialog) dialog->OnClickCancelButton();
                                                         }));
    return root;
}

Ref<SceneObject> ShutdownView() {
    Ref<SceneObject> root = views::Root(ShutdownDialog::ClassName, Vector2(600, 250), true);
    Ref<ShutdownDialog> dialog = root->AddComponent<ShutdownDialog>();
    dialog->m_Message = views::Text(root->transform(), "Message", Vector2(0, 45), Vector2(560, 120), 28,
                                    DialogTexts::Resolve(ShutdownDialog::MESSAGE_KEY, true));
    views::Button(root->transform(), ShutdownDialog::EXIT_BUTTON, Vector2(-120, -75), DialogTexts::Resolve("common_exit", true),
                  [dialog] {
                      if (dialog) dialog->OnClickExitButton();
                  });
    views::Button(root->transform(), ShutdownDialog::CANCEL_BUTTON, Vector2(120, -75),
                  DialogTexts::Resolve("common_cancel", true), [dialog] {
                      if (dialog) dialog->OnClickCancelButton();
                  });
    return root;
}

Ref<SceneObject> RGBCameraErrorView() {
    Ref<SceneObject> root = views::Root(RGBCameraErrorAlertDialog::ClassName, Vector2(600, 350), true);
    Ref<RGBCameraErrorAlertDialog> dialog = root->AddComponent<RGBCameraErrorAlertDialog>();
    dialog->m_IconAnchor = views::Anchor(root->transform(), "IconAnchor", Vector2(0, 115));
    dialog->m_Title = views::Text(root->transform(), "Title", Vector2(0, 50), Vector2(560, 40), 28, "");
    dialog->m_Message = views::Text(root->transform(), "Message", Vector2(0, -15), Vector2(560, 90), 24, "");
    dialog->m_ConfirmBtnTxt = views::TextOf(views::Button(root->transform(), RGBCameraErrorAlertDialog::CONFIRM_BUTTON,
                                                          Vector2(0, -120), "", [dialog] {
                                                              if (dialog) dialog->OnClickConfirmButton();
                                                          }));
    return root;
}

}  // namespace

void DialogTemplates::Register() {
    // The moving object carries the follower, its adapter and the default container; the dialogs'
    // views go under its Content, one canvas unit a millimetre.
    engine::Templates::Register(ContainerView, [] {
        Ref<SceneObject> view = SceneObject::Create("DialogContainerView");
        Ref<SceneObject> content = SceneObject::Create("Content", view->transform());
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
    RegisterView(MessageDialog::ClassName, &MessageView);
    RegisterView(MessageDialog_Common::ClassName, &CommonMessageView);
    RegisterView(SimpleDialog_Common::ClassName, &SimpleView);
    RegisterView(QuestionDialog_Common::ClassName, &QuestionView);
    RegisterView(ShutdownDialog::ClassName, &ShutdownView);
    RegisterView(RGBCameraErrorAlertDialog::ClassName, &RGBCameraErrorView);

    const engine::Color amber(1.0f, 0.75f, 0.2f, 1), red(0.93f, 0.26f, 0.21f, 1), blue(0.26f, 0.6f, 0.96f, 1),
        green(0.3f, 0.8f, 0.45f, 1);
    for (const char* name : {"AppLimit", "GlassesTemperatureYellow", "BatteryYellow", "TrackingQualityIsLow"})
        RegisterIcon(name, amber);
    for (const char* name : {"GlassesTemperatureRed", "BatteryRed", "LaserLost", "RGBCameraError"}) RegisterIcon(name, red);
    for (const char* name : {"TrackingResuming", "TrackingModeSwitching"}) RegisterIcon(name, blue);
    RegisterIcon("IncomingCall", green);
}

}  // namespace dirudu
