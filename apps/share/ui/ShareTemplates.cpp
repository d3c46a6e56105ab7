/*
 * Builds the object trees of the share panels, bars and list items in code, and registers the
 * builders as templates under fixed names. Small helpers make an image, a text, a button or a
 * field under a given parent; the builders arrange these, add the behaviour that drives the tree
 * and fill its public fields with the parts just made. Behaviours that make further items are
 * given the name of another template registered here, so names and registrations must stay in
 * step. Nothing is remembered between builds: the only shared data are the size and colour
 * constants.
 */
#include "apps/share/ui/ShareTemplates.h"

#include <string>

#include "apps/share/ui/ChannelUserUI.h"
#include "apps/share/ui/ContentSizeForText.h"
#include "apps/share/ui/DynamicLayout.h"
#include "apps/share/ui/EmailItemUI.h"
#include "apps/share/ui/MessageChannelUserRemind.h"
#include "apps/share/ui/MessageTMPTextInput.h"
#include "apps/share/ui/RecentItemUI.h"
#include "apps/share/ui/ShareExitPanelUI.h"
#include "apps/share/ui/ShareInputUI.h"
#include "apps/share/ui/ShareParent.h"
#include "apps/share/ui/AgoraTestPages.h"
#include "apps/share/ui/ShareWebViewBars.h"
#include "apps/share/ui/ShareWidgetBottomUI.h"
#include "apps/share/ui/UserShareView.h"
#include "apps/share/ui/WidgetBottomChannelUI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "framework/uikit/LocalizedText.h"
#include "home/shell/window/WidgetFadeCanvasElement.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/components/MXToggle.h"
#include "ui/pictures/Picture.h"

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
// The input panel and the canvas in BuildShareParent both take this size, so the one covers the
// other exactly. Parts measured from the panel's top or bottom edge follow a change here, while
// the reminder, the notice and the recent contacts stand at fixed heights and do not.
constexpr float kPanelHeight = 560.0f;
constexpr float kRowWidth = 680.0f;
constexpr float kRowHeight = 50.0f;
// The gap between invitees, between recent contacts and between heads on the bar. Two entries of
// 334 with one gap make 678 of the row's 680, so a pair fits with 2 to spare.
constexpr float kRowSpacing = 10.0f;
constexpr float kHead = 40.0f;
constexpr float kBarHead = 56.0f;
constexpr float kBarButton = 56.0f;
// From the middle of one bar button to the middle of the next: a button's 56 and a gap of 20.
constexpr float kBarStep = 76.0f;
// Two invitees to a row.
constexpr float kEntryWidth = (kRowWidth - kRowSpacing) / 2 - 1;
// BgLayout's change at the first row: the threshold less the first row's height.
constexpr float kBgFirstShrink = 50.0f + kRowHeight / 2;
// Components run from 0 to 1 with alpha last, so the panels at 0.94 let a little of what is behind
// them show through.
const Color kPanelColor(0.12f, 0.13f, 0.16f, 0.94f);
const Color kRowColor(0.92f, 0.93f, 0.95f, 1.0f);
const Color kButtonColor(0.2f, 0.45f, 0.95f, 1.0f);
const Color kPlainButtonColor(0.32f, 0.33f, 0.37f, 1.0f);

using engine::NewRect;

// A null parent makes the image a root of its own, which is how the item templates, the exit panel
// and the reminder start.
Ref<engine::Image> ImageAt(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                           const Vector2& size, const Color& color) {
    Ref<engine::Image> image = NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

// The text starts without words; callers that know them set them afterwards, and the rest is left
// to the behaviour that receives the text.
Ref<engine::Text> TextAt(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                         const Vector2& size, int fontSize, const Color& color,
                         engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    Ref<engine::Text> text = NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetColor(color);
    // Text lies over button faces and fields, and as a raycast target it could take the pointer's
    // hit in place of the face below it.
    text->SetRaycastTarget(false);
    return text;
}

// A canvas a thousandth of its parent's unit, which the laser reaches.
Ref<Transform> LaserCanvas(const Ref<SceneObject>& object, const Vector2& size) {
    object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    object->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    // The raycaster and the raycast target are what the picture's canvas in BuildUserShareScreen
    // goes without, since that one takes no pointer.
    object->AddComponent<engine::GraphicRaycaster>();
    object->AddComponent<CanvasRaycastTarget>();
    // The 760 by 560 panel thus measures 0.76 by 0.56 in the parent's units. The canvas's own
    // position is not scaled by this, so callers give it in the parent's units, such as -0.06 for
    // z.
    object->transform()->SetLocalScale(Vector3::one * 0.001f);
    return object->transform();
}

// The label is written through the pointer without a check, so it must not be null, even when the
// caller has no further use for the text.
Ref<engine::Button> TextButton(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                               const Vector2& size, const Color& color, Ref<engine::Text>* label) {
    Ref<engine::Image> face = ImageAt(name, parent, position, size, color);
    Ref<engine::Button> button = face->sceneObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    *label = TextAt("Text", face->transform(), {0, 0}, size, 24, Color::white);
    return button;
}

// The field is made at its parent's middle; the caller moves it, as BuildEmailItem does, or leaves
// its place to a row layout.
Ref<engine::InputField> Field(const std::string& name, const Ref<Transform>& parent, const Vector2& size, const Color& back) {
    Ref<engine::Image> face = ImageAt(name, parent, {0, 0}, size, back);
    // Text and placeholder share one rectangle, 10 in from either side of the face, so typed words
    // begin just where the hint did.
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

// A bare node that only carries the name; it has no canvas and no behaviour of its own.
Ref<SceneObject> BuildRoot() { return SceneObject::Create(ShareTemplates::RootScreenShare); }

Ref<SceneObject> BuildShareParent() {
    Ref<SceneObject> root = SceneObject::Create(ShareTemplates::ShareUIParent);
    Ref<SceneObject> canvas = SceneObject::Create("Canvas", root->transform());
    LaserCanvas(canvas, {kPanelWidth, kPanelHeight});
    // A little before the window's face, towards the wearer.
    canvas->transform()->SetLocalPosition(Vector3(0, 0, -0.06f));
    // The behaviour sits on the root and not on the canvas, so destroying its scene object takes
    // the canvas along. The canvas field is filled after the component is added, and code that
    // runs inside AddComponent still finds it empty.
    Ref<ShareParent> parent = root->AddComponent<ShareParent>();
    parent->canvas = canvas->transform();
    return root;
}

Ref<SceneObject> BuildEmailItem() {
    Ref<engine::Image> bg = ImageAt(ShareTemplates::InviteEmailItem, nullptr, {0, 0}, {kEntryWidth, kRowHeight}, kRowColor);
    // With the pivot in the middle of the left edge, a position given to the entry is where its
    // left edge goes. The address field in BuildInputPanel has the same pivot, so the row layout
    // can place both alike.
    bg->rectTransform()->SetPivot({0.0f, 0.5f});
    Ref<SceneObject> root = bg->sceneObject();
    Ref<engine::Button> selectable = root->AddComponent<engine::Button>();
    selectable->SetTargetGraphic(bg);
    Ref<ARInteractiveItem> item = root->AddComponent<ARInteractiveItem>();
    // The parts are measured from the entry's middle: its left edge is at -167, and the head, 40
    // wide and 10 in from the edge, has its middle at -137.
    const float left = -kEntryWidth / 2;
    Ref<engine::RawImage> head = NewRect("Head", root->transform(), {left + 10 + kHead / 2, 0}, {kHead, kHead})
                                     ->sceneObject()
                                     ->AddComponent<engine::RawImage>();
    head->SetRaycastTarget(false);
    // Disabled because it has no picture yet; whoever sets one has to enable the image as well.
    head->SetEnabled(false);
    // Of the entry's 334, the head takes 40 and the margins 30, which leaves 264 for the address.
    // Its middle is at 25, so it runs from -107 to 157, 10 short of the right edge.
    const Vector2 textSize(kEntryWidth - kHead - 30, kRowHeight);
    const Vector2 textAt(left + kHead + 20 + textSize.x / 2, 0);
    Ref<engine::Text> email = TextAt("Email", root->transform(), textAt, textSize, 20, Color::black, engine::TextAnchor::MiddleLeft);
    // A wrong address: the field to correct it on the left, the reason on the right.
    const float fieldWidth = textSize.x * 0.6f;
    // The field and the reason divide the address's own rectangle. The field takes 158.4 from -107
    // on, a gap of 6 follows, and the reason has the remaining 99.6, ending at 157 where the
    // address ends.
    const float fieldLeft = textAt.x - textSize.x / 2;
    Ref<engine::InputField> reEnter = Field("ReEnter", root->transform(), {fieldWidth, kRowHeight - 10}, Color(1, 0.95f, 0.95f, 1));
    reEnter->GetComponent<engine::RectTransform>()->SetAnchoredPosition({fieldLeft + fieldWidth / 2, 0});
    // The field overlaps the address text, so it starts inactive and the address shows alone.
    reEnter->sceneObject()->SetActive(false);
    const float errorWidth = textSize.x - fieldWidth - 6;
    Ref<engine::Text> error = TextAt("Error", root->transform(), {fieldLeft + fieldWidth + 6 + errorWidth / 2, 0},
                                     {errorWidth, kRowHeight}, 16, Color(1, 0, 0, 1), engine::TextAnchor::MiddleLeft);
    Ref<EmailItemUI> entry = root->AddComponent<EmailItemUI>();
    // Despite its name, this field takes the Button on the background and not the Image; the image
    // is reached as the button's target graphic.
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
    // Almost transparent, yet still a graphic for the pointer to hit. The hover, head, mark and
    // name above it are all taken out of raycasting, so the whole 120 by 110 area answers as one
    // item.
    Ref<engine::Image> face =
        ImageAt(ShareTemplates::RecentContactItem, nullptr, {0, 0}, {width, height}, Color(1, 1, 1, 0.01f));
    Ref<SceneObject> root = face->sceneObject();
    Ref<ARInteractiveItem> item = root->AddComponent<ARInteractiveItem>();
    Ref<engine::Image> hover = ImageAt("Hover", root->transform(), {0, 0}, {width, height}, Color(1, 1, 1, 0.15f));
    hover->SetRaycastTarget(false);
    hover->sceneObject()->SetActive(false);
    Ref<engine::RawImage> head =
        NewRect("Head", root->transform(), {0, 15}, {56, 56})->sceneObject()->AddComponent<engine::RawImage>();
    head->SetRaycastTarget(false);
    // As with an invitee's head, nothing is drawn until a picture is set and the image enabled.
    head->SetEnabled(false);
    Ref<engine::Image> checked = ImageAt("Checked", root->transform(), {30, 35}, {22, 22}, kButtonColor);
    checked->SetRaycastTarget(false);
    checked->sceneObject()->SetActive(false);
    Ref<engine::Text> nick = TextAt("NickName", root->transform(), {0, -35}, {width, 30}, 18, Color::white);
    Ref<RecentItemUI> recent = root->AddComponent<RecentItemUI>();
    recent->m_InteractiveItem = item;
    recent->m_NickNameText = nick;
    recent->m_HeadImage = head;
    // The mark and the hover are handed over as scene objects, not as images, so they are shown
    // and hidden by activating them. Both start inactive, which is the state of a contact neither
    // picked nor pointed at.
    recent->m_CheckedImage = checked->sceneObject();
    recent->m_HoverImage = hover->sceneObject();
    return root;
}

Ref<SceneObject> BuildInputPanel() {
    Ref<SceneObject> root = SceneObject::Create(ShareTemplates::ShareInputWidget);
    // The panel is a plain rectangle without a canvas or raycaster, so it has to be placed under a
    // canvas that has them, such as the one BuildShareParent makes.
    Ref<engine::RectTransform> canvas = root->AddComponent<engine::RectTransform>();
    canvas->SetSizeDelta({kPanelWidth, kPanelHeight});
    const Ref<Transform> at = root->transform();
    const float top = kPanelHeight / 2;
    // Hung from its top edge: the row layout's formula makes it grow as much above as below. Its
    // size leaves room for the rows' shrink at the first layout, which brings it to the panel's.
    Ref<engine::Image> bg = ImageAt("Bg", at, {0, top}, {kPanelWidth, kPanelHeight + kBgFirstShrink}, kPanelColor);
    bg->rectTransform()->SetPivot({0.5f, 1.0f});

    // The invitees flow in rows of two, the address field after them; five rows fit above the rest.
    Ref<engine::RectTransform> emails = NewRect("Emails", at, {0, top - 30 - kRowHeight}, {kRowWidth, kRowHeight});
    // The layout sits on the node that holds both the entries and the address field, so the field
    // is laid out as one more cell. That is why it has an entry's width and height.
    Ref<DynamicLayout> rows = emails->sceneObject()->AddComponent<DynamicLayout>();
    rows->Spacing = Vector2(kRowSpacing, kRowSpacing);
    rows->cellHeight = kRowHeight;
    Ref<engine::InputField> field = Field("EmailInput", emails->transform(), {kEntryWidth, kRowHeight}, kRowColor);
    field->GetComponent<engine::RectTransform>()->SetPivot({0.0f, 0.5f});

    // From here down the parts are stacked closely: the reminder spans -45 to -75, the notice -75
    // to -105, the recent contacts -105 to -215 and the buttons -220 to the panel's bottom at
    // -280. Making one taller means moving those below it.
    Ref<engine::Text> remind = TextAt("Remind", at, {0, -60}, {kRowWidth, 30}, 18, Color(0.7f, 0.72f, 0.78f, 1));
    Ref<engine::Text> notice = TextAt("Notice", at, {0, -90}, {kRowWidth, 30}, 20, Color(1, 0.75f, 0.3f, 1));
    // The notice line keeps its place but starts hidden. The sizing and message behaviours are on
    // this same object, so they are inactive with it until it is activated.
    notice->sceneObject()->SetActive(false);
    notice->sceneObject()->AddComponent<ContentSizeForText>();
    Ref<MessageTMPTextInput> noticeLine = notice->sceneObject()->AddComponent<MessageTMPTextInput>();
    noticeLine->m_MessageText = notice;

    Ref<engine::RectTransform> recents = NewRect("RecentContacts", at, {0, -160}, {kRowWidth, 110});
    Ref<engine::HorizontalLayoutGroup> row = recents->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(kRowSpacing);
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // With expanding and size control off, the contacts keep their own 120 by 110 and are only
    // lined up from the left. Five of them with gaps take 640 of the row's 680; a sixth would need
    // 770.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);

    Ref<engine::Text> cancelText;
    // The buttons are 200 wide with middles at -110 and 110, which leaves 20 between them. The
    // offset of 30 is half their height, so they stand on the panel's bottom edge.
    Ref<engine::Button> cancel = TextButton("CancelBtn", at, {-110, -top + 30}, {200, 60}, kPlainButtonColor, &cancelText);
    // The words are looked up once, when the panel is built; a later change of language does not
    // reach a panel that already stands.
    cancelText->SetText(LocalizedText::GetText("common_cancel"));
    Ref<engine::Text> shareText;
    Ref<engine::Button> share = TextButton("ShareBtn", at, {110, -top + 30}, {200, 60}, kButtonColor, &shareText);
    shareText->SetText(LocalizedText::GetText("share_input_share_button"));

    Ref<ShareInputUI> panel = root->AddComponent<ShareInputUI>();
    panel->m_Canvas = canvas;
    panel->m_Bg = bg->rectTransform();
    // The background is made 635 high, the panel's 560 and 75 more, and this offset of 37.5 is
    // half of that extra. The 75 contains the 50 of m_RevisionBgHeightThreshold, which keeps its
    // default of -50 because it is not set here, so the two must change together.
    panel->m_BgTopOffset = kBgFirstShrink / 2;
    panel->m_DynamicLayout = rows;
    // The item templates are passed by name. The names have to be the ones used in Register, or
    // the panel cannot build its rows.
    panel->m_RecentContactsPrefab = ShareTemplates::RecentContactItem;
    panel->m_RecentContactsParent = recents->transform();
    panel->m_InviteEmailPrefab = ShareTemplates::InviteEmailItem;
    panel->m_EmailPrefabParent = emails->transform();
    panel->m_EmailInputField = field;
    // Field made the placeholder as a Text, so this cast gets back the very component that shows
    // the hint.
    panel->m_PlaceText = field->placeholder().As<engine::Text>();
    panel->m_RemindText = remind->sceneObject();
    // Cancel is handed over as the laser's item, added beside the Button on the same object, while
    // share is handed over as the Button itself.
    panel->m_CancelBtn = cancel->sceneObject()->AddComponent<ARInteractiveItem>();
    panel->m_ShareBtn = share;
    panel->m_ShareBtnText = shareText;
    // The same node as m_RecentContactsParent, so whatever is done to one of the two fields
    // affects the other.
    panel->m_shareNodes = recents;
    panel->m_MessageText = noticeLine;
    return root;
}

// A round head: the picture, the sound state in its corner, and the laser's item.
Ref<SceneObject> BuildHead(const std::string& name, const Ref<Transform>& parent, const Vector2& position) {
    // The face shows as a rim of 3 around the picture, which is 50 across inside the 56. It is
    // also what the laser hits, as the picture and the sound state are out of raycasting.
    Ref<engine::Image> face = ImageAt(name, parent, position, {kBarHead, kBarHead}, Color(0.3f, 0.32f, 0.38f, 1));
    Ref<SceneObject> root = face->sceneObject();
    root->AddComponent<ARInteractiveItem>();
    Ref<engine::RawImage> picture = NewRect("Head", root->transform(), {0, 0}, {kBarHead - 6, kBarHead - 6})
                                        ->sceneObject()
                                        ->AddComponent<engine::RawImage>();
    picture->SetRaycastTarget(false);
    // The middle of the sound state is 8 in from the right and bottom edges, at 20 and -20. Being
    // 22 across, it reaches 31 and so stands 3 beyond the head.
    Ref<engine::Image> permission =
        ImageAt("Permission", root->transform(), {kBarHead / 2 - 8, -kBarHead / 2 + 8}, {22, 22}, Color::white);
    permission->SetRaycastTarget(false);
    Ref<ChannelUserUI> head = root->AddComponent<ChannelUserUI>();
    head->m_HeadRawImage = picture;
    head->m_PermissionImage = permission;
    return root;
}

// The same head as the owner's on the bar, but without a parent or a place, since the row it joins
// lines it up.
Ref<SceneObject> BuildPartnerHead() { return BuildHead(ShareTemplates::PartnerHead, nullptr, {0, 0}); }

Ref<ARInteractiveItem> BarItem(const std::string& name, const Ref<Transform>& parent, const Vector2& position, const std::string& label,
                               Ref<engine::Text>* text = nullptr) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {kBarButton, kBarButton}, kPlainButtonColor);
    // The caption is 20 wider than the button on either side, which is just the gap to the next
    // button at the usual step. A longer word can spill over the face without running into its
    // neighbour.
    Ref<engine::Text> caption = TextAt("Text", face->transform(), {0, 0}, {kBarButton + 40, kBarButton}, 16, Color::white);
    caption->SetText(label);
    // The caption is handed back only on request, for a button whose words change later; the other
    // callers leave the pointer null.
    if (text) *text = caption;
    return face->sceneObject()->AddComponent<ARInteractiveItem>();
}

// A bar button showing a picture of the table in place of a caption.
Ref<ARInteractiveItem> BarPicture(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                                  const std::string& picture) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {kBarButton, kBarButton}, kPlainButtonColor);
    // The icon takes six tenths of the button, 33.6 of 56, and is tinted white so that the picture
    // keeps its own colours.
    Picture::Show(ImageAt("Icon", face->transform(), {0, 0}, {kBarButton * 0.6f, kBarButton * 0.6f}, Color::white), picture);
    return face->sceneObject()->AddComponent<ARInteractiveItem>();
}

// The channel's bar: the owner's head, name and time, the guests' heads, and the buttons; on the
// shared window's bottom margin, or, for a shared ride, in the ride screen's bottom view with its
// row under "Canvas/Content".
Ref<SceneObject> BuildBottomBar(const char* name, bool ride) {
    constexpr float width = 1120.0f;
    constexpr float height = 80.0f;
    Ref<SceneObject> root = SceneObject::Create(name);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    // In the shared window's bottom margin, where the window's own bottom bar stands; below the
    // ride screen's bottom parts.
    root->transform()->SetLocalPosition(ride ? Vector3(0, -140, -1) : Vector3(0, -410, -0.005f));
    Ref<ShareWidgetBottomUI> bar = root->AddComponent<ShareWidgetBottomUI>();
    Ref<Transform> holder = root->transform();
    if (ride) {
        // These two levels exist so that the row is found under the path "Canvas/Content".
        // Renaming either breaks that path.
        Ref<engine::RectTransform> canvas = NewRect("Canvas", holder, {0, 0}, {width, height});
        Ref<engine::RectTransform> content = NewRect("Content", canvas, {0, 0}, {width, height});
        // The ride's row starts fully transparent and stays unseen until the group's alpha is
        // raised.
        content->sceneObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
        holder = content;
    }
    Ref<engine::Image> bg = ImageAt("Bg", holder, {0, 0}, {width, height}, kPanelColor);
    // Its window is handed over when the bar is placed on one.
    if (!ride) bg->sceneObject()->AddComponent<WidgetFadeCanvasElement>();
    // From here on both kinds of bar are built alike, on the background, wherever it was hung.
    const Ref<Transform> row = bg->transform();
    const float left = -width / 2;
    bar->m_BgRect = bg->rectTransform();
    bar->m_Canvas = root->transform();
    // The owner's head is part of the bar from the start, with its middle at -512, while the
    // guests' heads are made later from the template named below.
    bar->m_MasterHeadUi = BuildHead("MasterHead", row, {left + 20 + kBarHead / 2, 0})->GetComponent<ChannelUserUI>();
    // Name and time share a column from -480 to -340, starting 4 after the head's right edge at
    // -484, with the name above the middle and the time below it.
    bar->m_NickNameText = TextAt("NickName", row, {left + 150, 12}, {140, 30}, 20, Color::white, engine::TextAnchor::MiddleLeft);
    bar->m_TimeText = TextAt("Time", row, {left + 150, -16}, {140, 26}, 18, Color(0.7f, 0.72f, 0.78f, 1), engine::TextAnchor::MiddleLeft);
    // This area runs from -280 to 160, between the name and the buttons. Heads keep their 56 and a
    // gap of 10, so six items take 386 of the 440, the add button counted among them; seven would
    // take 452.
    Ref<engine::RectTransform> partners = NewRect("Partners", row, {-60, 0}, {440, kBarHead});
    Ref<engine::HorizontalLayoutGroup> heads = partners->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    heads->SetSpacing(kRowSpacing);
    heads->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    heads->SetChildForceExpandWidth(false);
    heads->SetChildForceExpandHeight(false);
    heads->SetChildControlWidth(false);
    heads->SetChildControlHeight(false);
    bar->m_PartnerPrefab = ShareTemplates::PartnerHead;
    bar->m_PartnerParent = partners;
    // The add button is a child of the heads' row, so the layout group sets its place and the
    // position given here does not matter. Where it stands among the heads depends on the order of
    // the children.
    bar->m_AddPartnerBtn = BarItem("AddPartnerBtn", partners->transform(), {0, 0}, "+");
    // The buttons are counted from the right edge inwards: report at 512, pack up at 436, end
    // share at 360 and the microphone at 284. A new one goes at the next multiple of the step.
    const float right = width / 2 - 20 - kBarButton / 2;
    // The report button starts with an empty caption, and the bar keeps the text so that it can
    // fill it in.
    bar->m_ReportBtn = BarItem("ReportBtn", row, {right, 0}, "", &bar->m_ReportText);
    bar->m_PackUpBtn = BarItem("PackUpBtn", row, {right - kBarStep, 0}, "-");
    bar->m_EndShareBtn = BarPicture("EndShareBtn", row, {right - 2 * kBarStep, 0}, "close");
    bar->m_MikeBtn = BarPicture("MikeBtn", row, {right - 3 * kBarStep, 0}, "share_mic");
    return root;
}

Ref<SceneObject> BuildShareBottom() { return BuildBottomBar(ShareTemplates::ShareBottom, false); }

Ref<SceneObject> BuildShareRideBottom() { return BuildBottomBar(ShareTemplates::ShareRideBottom, true); }

Ref<SceneObject> BuildUserRemind() {
    // The strip stands 70 above the middle of whatever it is put on and sizes its text 10 in from
    // either end.
    Ref<engine::Image> bg = ImageAt(ShareTemplates::UserRemind, nullptr, {0, 70}, {420, 40}, Color(0, 0, 0, 0.6f));
    Ref<MessageChannelUserRemind> remind = bg->sceneObject()->AddComponent<MessageChannelUserRemind>();
    remind->m_MessageText = TextAt("Text", bg->transform(), {0, 0}, {400, 40}, 18, Color::white);
    return bg->sceneObject();
}

Ref<SceneObject> BuildExitPanel() {
    constexpr float width = 620.0f;
    constexpr float height = 300.0f;
    Ref<engine::Image> bg = ImageAt(ShareTemplates::ExitChannelUI, nullptr, {0, 0}, {width, height}, kPanelColor);
    Ref<SceneObject> root = bg->sceneObject();
    Ref<ShareExitPanelUI> panel = root->AddComponent<ShareExitPanelUI>();
    panel->m_TitleText = TextAt("Title", root->transform(), {0, 100}, {width - 40, 40}, 28, Color::white);
    // The title and the button words are set below, but the content is left empty, so whoever
    // opens the panel has to supply the question.
    panel->m_ContentText = TextAt("Content", root->transform(), {0, 20}, {width - 40, 90}, 22, Color(0.85f, 0.86f, 0.9f, 1));
    Ref<engine::Text> cancelText;
    panel->m_CancelBtn = TextButton("CancelBtn", root->transform(), {-140, -95}, {220, 60}, kPlainButtonColor, &cancelText);
    // The label goes straight into the panel's field. TextButton fills it before returning, so it
    // can be given its words a few lines on.
    panel->m_EntryBtn = TextButton("EntryBtn", root->transform(), {140, -95}, {220, 60}, kButtonColor, &panel->m_EntryText);
    panel->m_TitleText->SetText(LocalizedText::GetText("share_channel_share"));
    cancelText->SetText(LocalizedText::GetText("common_cancel"));
    panel->m_EntryText->SetText(LocalizedText::GetText("common_confirm"));
    return root;
}

// The owner's picture over the share window's face, its owner named in the corner.
Ref<SceneObject> BuildUserShareScreen() {
    constexpr float width = 1120.0f;
    constexpr float height = 700.0f;
    Ref<SceneObject> root = SceneObject::Create(UserShareView::TemplateName);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    // A canvas without a raycaster, holding a picture and a text that are both out of raycasting,
    // so the pointer passes through to the window behind. LaserCanvas would put a pointer target
    // in the way.
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    root->transform()->SetLocalScale(Vector3::one * 0.001f);
    root->transform()->SetLocalPosition(Vector3(0, 0, -0.002f));
    Ref<engine::RawImage> picture = root->AddComponent<engine::RawImage>();
    // White leaves the colours of the incoming picture as they are.
    picture->SetColor(Color::white);
    picture->SetRaycastTarget(false);
    Ref<UserShareView> view = root->AddComponent<UserShareView>();
    // The name's rectangle runs from -550 to -230 across and from 308 to 344 up, which keeps it 10
    // from the left edge and 6 from the top.
    view->txt = TextAt("Owner", root->transform(), {-width / 2 + 170, height / 2 - 24}, {320, 36}, 18, Color(1, 1, 1, 0.85f),
                       engine::TextAnchor::MiddleLeft);
    return root;
}

// The counterpart of BarItem for the web view's bars: the same face, but an MXTweenButton in place
// of the laser's item, and a caption that is not handed back.
Ref<MXTweenButton> SmallButton(const std::string& name, const Ref<Transform>& parent, const Vector2& position, const std::string& label) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {kBarButton, kBarButton}, kPlainButtonColor);
    TextAt("Text", face->transform(), {0, 0}, {kBarButton, kBarButton}, 18, Color::white)->SetText(label);
    return face->sceneObject()->AddComponent<MXTweenButton>();
}

// A small button showing a picture of the table.
Ref<MXTweenButton> SmallPicture(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                                const std::string& picture) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {kBarButton, kBarButton}, kPlainButtonColor);
    Picture::Show(ImageAt("Icon", face->transform(), {0, 0}, {kBarButton * 0.6f, kBarButton * 0.6f}, Color::white), picture);
    return face->sceneObject()->AddComponent<MXTweenButton>();
}

Ref<SceneObject> BuildShareWebViewBar() {
    constexpr float width = 1120.0f;
    constexpr float height = 80.0f;
    // The object's name and the key it is registered under are two separate constants, OBJECT_NAME
    // here and TEMPLATE in Register; the one does not stand in for the other.
    Ref<SceneObject> root = SceneObject::Create(ShareWebViewBarUI::OBJECT_NAME);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    // Inside the window's top margin, a millimetre before its face.
    root->transform()->SetLocalPosition(Vector3(0, -47.5f, -1));
    Ref<ShareWebViewBarUI> bar = root->AddComponent<ShareWebViewBarUI>();
    Ref<engine::Image> content = ImageAt("Content", root->transform(), {0, 0}, {width, height}, kPanelColor);
    bar->m_Content = content->transform();
    // The close button's middle is at 514, which leaves 18 between its face and the bar's edge.
    // The toggle, 84 further in at 430, stands 28 clear of it.
    const float right = width / 2 - 46;
    bar->m_CloseBtn = SmallPicture("CloseBtn", content->transform(), {right, 0}, "close");
    bar->m_MoveBtn = SmallPicture("MoveBtn", content->transform(), {0, 0}, "move");
    Ref<engine::Image> toggleFace = ImageAt("MinMaxToggle", content->transform(), {right - 84, 0}, {kBarButton, kBarButton}, kPlainButtonColor);
    // The mark for the on state covers all but a rim of 4 of the face. It is out of raycasting, so
    // the laser reaches the toggle's item on the face whether or not the mark is showing.
    Ref<engine::Image> on = ImageAt("On", toggleFace->transform(), {0, 0}, {kBarButton - 8, kBarButton - 8}, kButtonColor);
    on->SetRaycastTarget(false);
    Ref<MXToggle> toggle = toggleFace->sceneObject()->AddComponent<MXToggle>();
    toggle->m_InteractiveItem = toggleFace->sceneObject()->AddComponent<ARInteractiveItem>();
    toggle->m_CheckOnMark = on->sceneObject();
    bar->m_MinMaxToggle = toggle;
    return root;
}

Ref<SceneObject> BuildShareWebViewBottom() {
    constexpr float width = 1120.0f;
    constexpr float height = 80.0f;
    Ref<SceneObject> root = SceneObject::Create(ShareWebViewBottomUI::OBJECT_NAME);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    // Inside the window's bottom margin, a millimetre before its face.
    root->transform()->SetLocalPosition(Vector3(0, 47.5f, -1));
    Ref<ShareWebViewBottomUI> bottom = root->AddComponent<ShareWebViewBottomUI>();
    Ref<engine::Image> content = ImageAt("Content", root->transform(), {0, 0}, {width, height}, kPanelColor);
    bottom->m_Content = content->transform();
    const float right = width / 2 - 46;
    // Made with an empty caption, as the head and the number are laid over the face instead.
    bottom->m_ChannelBtn = SmallButton("ChannelBtn", content->transform(), {right, 0}, "");
    // This behaviour shares its object with the button it is given, so deactivating the button
    // stops both.
    Ref<WidgetBottomChannelUI> channel = bottom->m_ChannelBtn->sceneObject()->AddComponent<WidgetBottomChannelUI>();
    channel->m_ChannelBtn = bottom->m_ChannelBtn;
    channel->m_HeadRawImage = NewRect("Head", bottom->m_ChannelBtn->transform(), {0, 0}, {kBarButton - 12, kBarButton - 12})
                                  ->sceneObject()
                                  ->AddComponent<engine::RawImage>();
    channel->m_HeadRawImage->SetRaycastTarget(false);
    // The number is centred on the button's lower right corner, so half of it hangs outside the
    // face.
    channel->m_ChannelNumText = TextAt("Number", bottom->m_ChannelBtn->transform(), {kBarButton / 2, -kBarButton / 2}, {30, 24}, 16, Color::white);
    // The theater behaviour sits on an empty holder with its button as a child. The button can
    // then be hidden without making the behaviour's own object inactive.
    Ref<engine::RectTransform> theater = NewRect("TheaterMode", content->transform(), {right - 84, 0}, {kBarButton, kBarButton});
    bottom->m_TheaterModeUI = theater->sceneObject()->AddComponent<ShareTheaterModeUI>();
    bottom->m_TheaterModeUI->m_EnterTheaterModeBtn = SmallPicture("EnterTheaterModeBtn", theater->transform(), {0, 0}, "media_theatre");
    return root;
}

// Only the face and the caption are made here; the choices are left to the page that receives the
// control.
Ref<engine::Dropdown> Drop(const std::string& name, const Ref<Transform>& parent, const Vector2& position) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {140, 40}, kRowColor);
    Ref<engine::Dropdown> drop = face->sceneObject()->AddComponent<engine::Dropdown>();
    drop->SetTargetGraphic(face);
    drop->SetCaptionText(TextAt("Label", face->transform(), {0, 0}, {130, 40}, 18, Color::black));
    return drop;
}

Ref<engine::Slider> SliderAt(const std::string& name, const Ref<Transform>& parent, const Vector2& position) {
    Ref<engine::Image> track = ImageAt(name, parent, position, {300, 20}, kPlainButtonColor);
    Ref<engine::Image> handle = ImageAt("Handle", track->transform(), {0, 0}, {20, 30}, Color::white);
    // The slider is on the track, but the handle is both the part that moves and the target
    // graphic.
    Ref<engine::Slider> slider = track->sceneObject()->AddComponent<engine::Slider>();
    slider->SetHandleRect(handle->rectTransform());
    slider->SetTargetGraphic(handle);
    // The value is a fraction from 0 to 1, so a page that needs real units has to convert it or
    // set other limits.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    return slider;
}

// A tester's encoder settings beside the shared window.
Ref<SceneObject> BuildAgoraButtons() {
    Ref<SceneObject> root = SceneObject::Create(ShareTemplates::AgoraButtons);
    const Ref<Transform> at = LaserCanvas(root, {520, 300});
    // Set outside the canvas's scale, so this is in the parent's units. The page is 0.52 wide and
    // spans -1.21 to -0.69, clear of a picture 1.12 wide that ends at -0.56.
    root->transform()->SetLocalPosition(Vector3(-0.95f, 0, 0));
    Ref<engine::Image> bg = ImageAt("Bg", at, {0, 0}, {520, 300}, kPanelColor);
    Ref<AgoraConfigurationTest> page = root->AddComponent<AgoraConfigurationTest>();
    // The three lists are 140 wide and 170 apart, which leaves 30 between them and 20 to either
    // edge of the page.
    page->m_ScreenSizeDrop = Drop("ScreenSize", bg->transform(), {-170, 110});
    page->m_FrameRateRrop = Drop("FrameRate", bg->transform(), {0, 110});
    page->m_MinFrameRateDrop = Drop("MinFrameRate", bg->transform(), {170, 110});
    page->m_ScreenSizeText = TextAt("ScreenSizeText", bg->transform(), {0, 60}, {480, 30}, 18, Color::white);
    // In both slider rows the track runs from -210 to 90 and its reading from 110 to 230, so a
    // longer reading has little room to grow.
    page->m_BitrateSlider = SliderAt("Bitrate", bg->transform(), {-60, 10});
    page->m_BitrateText = TextAt("BitrateText", bg->transform(), {170, 10}, {120, 30}, 18, Color::white);
    page->m_MinBitrateSlider = SliderAt("MinBitrate", bg->transform(), {-60, -50});
    page->m_MinBitrateText = TextAt("MinBitrateText", bg->transform(), {170, -50}, {120, 30}, 18, Color::white);
    return root;
}

// A tester's statistics of the channel user under the laser.
Ref<SceneObject> BuildAgoraNetParameterPanel() {
    Ref<SceneObject> root = SceneObject::Create(ShareTemplates::AgoraNetParameterPanel);
    const Ref<Transform> at = LaserCanvas(root, {520, 400});
    // The mirror of the encoder page's place, so both can be open at once on either side of the
    // window.
    root->transform()->SetLocalPosition(Vector3(0.95f, 0, 0));
    Ref<engine::Image> bg = ImageAt("Bg", at, {0, 0}, {520, 400}, kPanelColor);
    Ref<AgoraNetParameterUITest> page = root->AddComponent<AgoraNetParameterUITest>();
    // Anchored at the upper left, so the lines begin in the same place however many there are. The
    // rectangle leaves a margin of 10 all round.
    page->Text = TextAt("Text", bg->transform(), {0, 0}, {500, 380}, 16, Color::white, engine::TextAnchor::UpperLeft);
    return root;
}

}  // namespace

// Has to run before a template is asked for by name. The functions themselves are passed on, not
// finished trees. A new builder needs its line here, and the item names handed to the panels and
// bars must be among these keys.
void ShareTemplates::Register() {
    engine::Templates::Register(RootScreenShare, BuildRoot);
    engine::Templates::Register(ShareUIParent, BuildShareParent);
    engine::Templates::Register(ShareInputWidget, BuildInputPanel);
    engine::Templates::Register(InviteEmailItem, BuildEmailItem);
    engine::Templates::Register(RecentContactItem, BuildRecentItem);
    engine::Templates::Register(ExitChannelUI, BuildExitPanel);
    engine::Templates::Register(ShareBottom, BuildShareBottom);
    engine::Templates::Register(ShareRideBottom, BuildShareRideBottom);
    engine::Templates::Register(PartnerHead, BuildPartnerHead);
    engine::Templates::Register(UserRemind, BuildUserRemind);
    engine::Templates::Register(UserShareView::TemplateName, BuildUserShareScreen);
    engine::Templates::Register(ShareWebViewBarUI::TEMPLATE, BuildShareWebViewBar);
    engine::Templates::Register(ShareWebViewBottomUI::TEMPLATE, BuildShareWebViewBottom);
    engine::Templates::Register(AgoraButtons, BuildAgoraButtons);
    engine::Templates::Register(AgoraNetParameterPanel, BuildAgoraNetParameterPanel);
}

}  // namespace dirudu
