#include "apps/share/ui/ShareTemplates.h"

#include <string>

#include "apps/share/ui/ContentSizeForText.h"
#include "apps/share/ui/EmailItemUI.h"
#include "apps/share/ui/MessageTMPTextInput.h"
#include "apps/share/ui/RecentItemUI.h"
#include "apps/share/ui/ShareExitPanelUI.h"
#include "apps/share/ui/ShareInputUI.h"
#include "apps/share/ui/ShareParent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "framework/uikit/LocalizedText.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Sizes in the canvas's thousandth space.
constexpr float kPanelWidth = 760.0f;
constexpr float kPanelHeight = 560.0f;
constexpr float kRowWidth = 680.0f;
constexpr float kRowHeight = 50.0f;
constexpr float kRowSpacing = 10.0f;
constexpr float kHead = 40.0f;
const Color kPanelColor(0.12f, 0.13f, 0.16f, 0.94f);
const Color kRowColor(0.92f, 0.93f, 0.95f, 1.0f);
const Color kButtonColor(0.2f, 0.45f, 0.95f, 1.0f);
const Color kPlainButtonColor(0.32f, 0.33f, 0.37f, 1.0f);

Ref<engine::RectTransform> Rect(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                                const Vector2& size) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Ref<engine::Image> ImageAt(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                           const Vector2& size, const Color& color) {
    Ref<engine::Image> image = Rect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

Ref<engine::Text> TextAt(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                         const Vector2& size, int fontSize, const Color& color,
                         engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    Ref<engine::Text> text = Rect(name, parent, position, size)->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

// A canvas a thousandth of its parent's unit, which the laser reaches.
Ref<Transform> LaserCanvas(const Ref<SceneObject>& object, const Vector2& size) {
    object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    object->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    object->AddComponent<engine::GraphicRaycaster>();
    object->AddComponent<CanvasRaycastTarget>();
    object->transform()->SetLocalScale(Vector3::one * 0.001f);
    return object->transform();
}

Ref<engine::Button> TextButton(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                               const Vector2& size, const Color& color, Ref<engine::Text>* label) {
    Ref<engine::Image> face = ImageAt(name, parent, position, size, color);
    Ref<engine::Button> button = face->sceneObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    *label = TextAt("Text", face->transform(), {0, 0}, size, 24, Color::white);
    return button;
}

Ref<engine::InputField> Field(const std::string& name, const Ref<Transform>& parent, const Vector2& size, const Color& back) {
    Ref<engine::Image> face = ImageAt(name, parent, {0, 0}, size, back);
    Ref<engine::Text> text = TextAt("Text", face->transform(), {0, 0}, {size.x - 20, size.y}, 22, Color::black,
                                    engine::TextAnchor::MiddleLeft);
    Ref<engine::Text> placeholder = TextAt("Placeholder", face->transform(), {0, 0}, {size.x - 20, size.y}, 22,
                                           Color(0.4f, 0.4f, 0.45f, 1), engine::TextAnchor::MiddleLeft);
    Ref<engine::InputField> input = face->sceneObject()->AddComponent<engine::InputField>();
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    input->SetTargetGraphic(face);
    return input;
}

Ref<SceneObject> BuildRoot() { return SceneObject::Create(ShareTemplates::RootScreenShare); }

Ref<SceneObject> BuildShareParent() {
    Ref<SceneObject> root = SceneObject::Create(ShareTemplates::ShareUIParent);
    Ref<SceneObject> canvas = SceneObject::Create("Canvas", root->transform());
    LaserCanvas(canvas, {kPanelWidth, kPanelHeight});
    // A little before the window's face, towards the wearer.
    canvas->transform()->SetLocalPosition(Vector3(0, 0, -0.06f));
    Ref<ShareParent> parent = root->AddComponent<ShareParent>();
    parent->canvas = canvas->transform();
    return root;
}

Ref<SceneObject> BuildEmailItem() {
    Ref<engine::Image> bg = ImageAt(ShareTemplates::InviteEmailItem, nullptr, {0, 0}, {kRowWidth, kRowHeight}, kRowColor);
    Ref<SceneObject> root = bg->sceneObject();
    Ref<engine::Button> selectable = root->AddComponent<engine::Button>();
    selectable->SetTargetGraphic(bg);
    Ref<ARInteractiveItem> item = root->AddComponent<ARInteractiveItem>();
    const float left = -kRowWidth / 2;
    Ref<engine::RawImage> head = Rect("Head", root->transform(), {left + 10 + kHead / 2, 0}, {kHead, kHead})
                                     ->sceneObject()
                                     ->AddComponent<engine::RawImage>();
    head->SetRaycastTarget(false);
    head->SetEnabled(false);
    const Vector2 textSize(kRowWidth - kHead - 40, kRowHeight);
    const Vector2 textAt(left + kHead + 30 + textSize.x / 2, 0);
    Ref<engine::Text> email = TextAt("Email", root->transform(), textAt, textSize, 22, Color::black, engine::TextAnchor::MiddleLeft);
    Ref<engine::Text> error = TextAt("Error", root->transform(), {textAt.x, -kRowHeight / 2 - 12}, {textSize.x, 24}, 18,
                                     Color(1, 0, 0, 1), engine::TextAnchor::MiddleLeft);
    Ref<engine::InputField> reEnter = Field("ReEnter", root->transform(), {textSize.x, kRowHeight - 10}, Color(1, 0.95f, 0.95f, 1));
    reEnter->GetComponent<engine::RectTransform>()->SetAnchoredPosition(textAt);
    reEnter->sceneObject()->SetActive(false);
    Ref<EmailItemUI> entry = root->AddComponent<EmailItemUI>();
    entry->m_BgImage = selectable;
    entry->m_BgItem = item;
    entry->m_UserRawImage = head;
    entry->m_EmailText = email;
    entry->m_ErrorText = error;
    entry->m_ReEnterInputField = reEnter;
    return root;
}

Ref<SceneObject> BuildRecentItem() {
    constexpr float width = 120.0f;
    constexpr float height = 110.0f;
    Ref<engine::Image> face =
        ImageAt(ShareTemplates::RecentContactItem, nullptr, {0, 0}, {width, height}, Color(1, 1, 1, 0.01f));
    Ref<SceneObject> root = face->sceneObject();
    Ref<ARInteractiveItem> item = root->AddComponent<ARInteractiveItem>();
    Ref<engine::Image> hover = ImageAt("Hover", root->transform(), {0, 0}, {width, height}, Color(1, 1, 1, 0.15f));
    hover->SetRaycastTarget(false);
    hover->sceneObject()->SetActive(false);
    Ref<engine::RawImage> head = Rect("Head", root->transform(), {0, 15}, {56, 56})->sceneObject()->AddComponent<engine::RawImage>();
    head->SetRaycastTarget(false);
    head->SetEnabled(false);
    Ref<engine::Image> checked = ImageAt("Checked", root->transform(), {30, 35}, {22, 22}, kButtonColor);
    checked->SetRaycastTarget(false);
    checked->sceneObject()->SetActive(false);
    Ref<engine::Text> nick = TextAt("NickName", root->transform(), {0, -35}, {width, 30}, 18, Color::white);
    Ref<RecentItemUI> recent = root->AddComponent<RecentItemUI>();
    recent->m_InteractiveItem = item;
    recent->m_NickNameText = nick;
    recent->m_HeadImage = head;
    recent->m_CheckedImage = checked->sceneObject();
    recent->m_HoverImage = hover->sceneObject();
    return root;
}

Ref<SceneObject> BuildInputPanel() {
    Ref<SceneObject> root = SceneObject::Create(ShareTemplates::ShareInputWidget);
    Ref<engine::RectTransform> canvas = root->AddComponent<engine::RectTransform>();
    canvas->SetSizeDelta({kPanelWidth, kPanelHeight});
    const Ref<Transform> at = root->transform();
    ImageAt("Bg", at, {0, 0}, {kPanelWidth, kPanelHeight}, kPanelColor);
    const float top = kPanelHeight / 2;

    // The invitees stand in one column above the address field.
    Ref<engine::RectTransform> emails = Rect("Emails", at, {0, top - 30 - 125}, {kRowWidth, 250});
    Ref<engine::VerticalLayoutGroup> column = emails->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(kRowSpacing);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    Ref<engine::InputField> field = Field("EmailInput", emails->transform(), {kRowWidth, kRowHeight}, kRowColor);

    Ref<engine::Text> remind = TextAt("Remind", at, {0, -15}, {kRowWidth, 30}, 18, Color(0.7f, 0.72f, 0.78f, 1));
    Ref<engine::Text> notice = TextAt("Notice", at, {0, -45}, {kRowWidth, 30}, 20, Color(1, 0.75f, 0.3f, 1));
    notice->sceneObject()->SetActive(false);
    notice->sceneObject()->AddComponent<ContentSizeForText>();
    Ref<MessageTMPTextInput> noticeLine = notice->sceneObject()->AddComponent<MessageTMPTextInput>();
    noticeLine->m_MessageText = notice;

    Ref<engine::RectTransform> recents = Rect("RecentContacts", at, {0, -120}, {kRowWidth, 110});
    Ref<engine::HorizontalLayoutGroup> row = recents->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(kRowSpacing);
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);

    Ref<engine::Text> cancelText;
    Ref<engine::Button> cancel = TextButton("CancelBtn", at, {-110, -top + 50}, {200, 60}, kPlainButtonColor, &cancelText);
    cancelText->SetText(LocalizedText::GetText("common_cancel"));
    Ref<engine::Text> shareText;
    Ref<engine::Button> share = TextButton("ShareBtn", at, {110, -top + 50}, {200, 60}, kButtonColor, &shareText);
    shareText->SetText(LocalizedText::GetText("share_input_share_button"));

    Ref<ShareInputUI> panel = root->AddComponent<ShareInputUI>();
    panel->m_Canvas = canvas;
    panel->m_RecentContactsPrefab = ShareTemplates::RecentContactItem;
    panel->m_RecentContactsParent = recents->transform();
    panel->m_InviteEmailPrefab = ShareTemplates::InviteEmailItem;
    panel->m_EmailPrefabParent = emails->transform();
    panel->m_EmailInputField = field;
    panel->m_PlaceText = field->placeholder().As<engine::Text>();
    panel->m_RemindText = remind->sceneObject();
    panel->m_CancelBtn = cancel->sceneObject()->AddComponent<ARInteractiveItem>();
    panel->m_ShareBtn = share;
    panel->m_ShareBtnText = shareText;
    panel->m_shareNodes = recents;
    panel->m_MessageText = noticeLine;
    return root;
}

Ref<SceneObject> BuildExitPanel() {
    constexpr float width = 620.0f;
    constexpr float height = 300.0f;
    Ref<engine::Image> bg = ImageAt(ShareTemplates::ExitChannelUI, nullptr, {0, 0}, {width, height}, kPanelColor);
    Ref<SceneObject> root = bg->sceneObject();
    Ref<ShareExitPanelUI> panel = root->AddComponent<ShareExitPanelUI>();
    panel->m_TitleText = TextAt("Title", root->transform(), {0, 100}, {width - 40, 40}, 28, Color::white);
    panel->m_ContentText = TextAt("Content", root->transform(), {0, 20}, {width - 40, 90}, 22, Color(0.85f, 0.86f, 0.9f, 1));
    Ref<engine::Text> cancelText;
    panel->m_CancelBtn = TextButton("CancelBtn", root->transform(), {-140, -95}, {220, 60}, kPlainButtonColor, &cancelText);
    panel->m_EntryBtn = TextButton("EntryBtn", root->transform(), {140, -95}, {220, 60}, kButtonColor, &panel->m_EntryText);
    panel->m_TitleText->SetText(LocalizedText::GetText("share_channel_share"));
    cancelText->SetText(LocalizedText::GetText("common_cancel"));
    panel->m_EntryText->SetText(LocalizedText::GetText("common_confirm"));
    return root;
}

}  // namespace

void ShareTemplates::Register() {
    engine::Templates::Register(RootScreenShare, BuildRoot);
    engine::Templates::Register(ShareUIParent, BuildShareParent);
    engine::Templates::Register(ShareInputWidget, BuildInputPanel);
    engine::Templates::Register(InviteEmailItem, BuildEmailItem);
    engine::Templates::Register(RecentContactItem, BuildRecentItem);
    engine::Templates::Register(ExitChannelUI, BuildExitPanel);
}

}  // namespace dirudu
