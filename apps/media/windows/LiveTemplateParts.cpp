// The live-television templates' shared pieces.
#include "apps/media/windows/LiveTemplateParts.h"
#include "apps/media/windows/LiveTemplates.h"


#include <algorithm>
#include <string>

#include "apps/media/online/YoutubeTemplates.h"
#include "apps/media/vod/AdvertHandle.h"
#include "apps/media/vod/CategoryFilmItemRoot.h"
#include "apps/media/vod/CategoryFilmItemView.h"
#include "apps/media/vod/CategroyFilmItemsHandle.h"
#include "apps/media/vod/DoubleSpeedHandle.h"
#include "apps/media/vod/EpisodesViewHandle.h"
#include "apps/media/vod/PublicityDetailView.h"
#include "apps/media/vod/PublicityView.h"
#include "apps/media/vod/FilmDetailInfoView.h"
#include "apps/media/vod/QueryHandleView.h"
#include "apps/media/vod/QueryResultItem.h"
#include "apps/media/vod/QueryResultView.h"
#include "apps/media/vod/RelatedView.h"
#include "apps/media/vod/VodMoveWidgetBarUIView.h"
#include "apps/media/vod/VodProgramCategoryItem.h"
#include "apps/media/vod/VodWindowView.h"
#include "apps/media/vod/WatchNowTemplates.h"
#include "apps/media/vod/WatchNowViewHandle.h"
#include "apps/media/windows/CollectView.h"
#include "apps/media/windows/HandleViews.h"
#include "apps/media/windows/LiveMediaPlayer.h"
#include "apps/media/windows/LivePreview.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LivingProgramWindow.h"
#include "apps/media/windows/LivingWindow.h"
#include "apps/media/windows/TVCategoryItem.h"
#include "apps/media/windows/ViewHover.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "home/shell/statusbar/VolumeView.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/layout/TemplateRects.h"
#include "ui/localization/TextLocalizationTarget.h"
#include "ui/pictures/Picture.h"
#include "ui/pictures/PictureTable.h"
#include "ui/sliders/CustomSlider.h"
#include "ui/views/paging/InfiniteScrollPageView.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"


namespace dirudu {
namespace live_templates {

using engine::NewRect;
using engine::Vector3;

// The base of the text builders here: white text with the given size and alignment. A caller that
// wants another colour sets it on the result, as TextField does for its placeholder.
Ref<engine::Text> Label(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, int fontSize,
                        const std::string& text, engine::TextAnchor alignment) {
    Ref<engine::Text> label = Graphic<engine::Text>(name, parent, position, size, kWhite);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetText(text);
    return label;
}

Ref<engine::Text> KeyedLabel(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, int fontSize,
                             const std::string& key, engine::TextAnchor alignment) {
    // The label is made empty because its words come from the key through the binding, not from
    // this call.
    return TextLocalizationTarget::Bind(Label(name, parent, position, size, fontSize, "", alignment), key);
}

// The object is always named "Canvas". Body multiplies a size by a unit as well, so giving both
// the same pair makes the collider cover the canvas exactly.
Ref<engine::RectTransform> Canvas(const Ref<Transform>& parent, Vector2 size, float unit) {
    return NewWorldCanvas("Canvas", parent, size, unit);
}

// A button: a pointable background with a label.
Ref<MXTweenButton> Button(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                          const std::string& text, const Color& colour) {
    Ref<engine::Image> image = Graphic<engine::Image>(name, parent, position, size, colour, true);
    // The font takes 42% of the button's height, cut to a whole number: a height of 110 gives 46,
    // and 20 gives 8. The label fills the button, so long text has no side margin.
    Label("Label", image->transform(), {0, 0}, size, static_cast<int>(size.y * 0.42f), text);
    return image->sceneObject()->AddComponent<MXTweenButton>();
}

Ref<MXTweenButton> KeyedButton(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                               const std::string& key, const Color& colour) {
    Ref<MXTweenButton> button = Button(name, parent, position, size, "", colour);
    // Finds the label by searching the button's children for a text, so Button must go on creating
    // exactly one. The font size still follows the button's height, as the label was built with
    // empty text.
    TextLocalizationTarget::Bind(button->GetComponentInChildren<engine::Text>(), key);
    return button;
}

Ref<engine::Image> PictureImage(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                                const std::string& picture) {
    // White keeps the picture's own colours; a caller can tint the returned image afterwards.
    Ref<engine::Image> image = Graphic<engine::Image>(name, parent, position, size, kWhite);
    Picture::Show(image, picture);
    return image;
}

// A button showing a picture of the table: the pointable background with the picture's icon in it.
Ref<MXTweenButton> IconButton(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                              const std::string& picture, const Color& colour) {
    Ref<engine::Image> image = Graphic<engine::Image>(name, parent, position, size, colour, true);
    // The icon is a square with 70% of the shorter side, so it never sticks out of a wide or tall
    // button: 80 by 60 gives 42, and 110 by 110 gives 77.
    const float side = std::min(size.x, size.y) * 0.7f;
    Picture::Show(Graphic<engine::Image>("Icon", image->transform(), {0, 0}, {side, side}, kWhite), picture);
    return image->sceneObject()->AddComponent<MXTweenButton>();
}

// The bar of a media window: move, title, back and close.
Ref<VodMoveWidgetBarUIView> Bar(const Ref<Transform>& parent, float y, float width, const Ref<ARInteractiveItem>& body) {
    Ref<engine::RectTransform> object = NewRect("MoveBarUIView", parent, {0, y}, {width, kBarHeight});
    Ref<VodMoveWidgetBarUIView> bar = object->sceneObject()->AddComponent<VodMoveWidgetBarUIView>();
    // The component sits on the outer object and everything visible hangs under Root, so the
    // contents can be switched off without deactivating the component itself.
    Ref<engine::RectTransform> root = NewRect("Root", object, {0, 0}, {width, kBarHeight});
    bar->m_ViewBarUIRoot = root->sceneObject();
    bar->m_InterItem = body;
    // Back and close keep their centres 50 in from either end, whatever the width: at 1000 wide
    // they stand at -450 and 450.
    bar->m_BlackBtn = IconButton("BlackBtn", root, {-width / 2 + 50, 0}, {80, 60}, "back");
    bar->m_MoveBtn = Button("MoveBtn", root, {0, 0}, {220, 20}, "", Color(1, 1, 1, 0.6f));
    bar->m_CloseBtn = IconButton("CloseBtn", root, {width / 2 - 50, 0}, {80, 60}, "close");
    // The 600-wide title is placed by its centre, so 300 is added to put its left edge 120 from
    // the bar's left end. The back button ends at 90, which leaves a gap of 30. Other title widths
    // need half their value here.
    bar->m_WidgetTitleText = Label("Title", root, {-width / 2 + 120 + 300, 0}, {600, 60}, 30, "", engine::TextAnchor::MiddleLeft);
    // Each tip shares its button's x and stands 60 higher, so moving a button means moving its tip
    // as well.
    bar->m_BlackBtnTipObj = KeyedLabel("BlackTip", root, {-width / 2 + 50, 60}, {200, 40}, 22, "media_back")->sceneObject();
    bar->m_CloseBtnTipObj = KeyedLabel("CloseTip", root, {width / 2 - 50, 60}, {200, 40}, 22, "media_close")->sceneObject();
    return bar;
}

// A body the laser carries: a collider just behind the canvas, the carrying physics and the item.
Ref<ARInteractiveItem> Body(const Ref<SceneObject>& root, Vector2 size, float unit) {
    Ref<engine::BoxCollider> body = root->AddComponent<engine::BoxCollider>();
    // Centred at 0.01 with a depth of 0.005, the collider fills z from 0.0075 to 0.0125. It stays
    // behind the canvas plane at 0, so a ray from the front meets the controls before the body. A
    // thicker box or a smaller offset could cover them.
    body->SetCenter(Vector3(0, 0, 0.01f));
    // Canvas units become world units here: 1200 wide at a unit of 0.001 gives 1.2.
    body->SetSize(Vector3(size.x * unit, size.y * unit, 0.005f));
    root->AddComponent<MoveablePhysicsObject>();
    return root->AddComponent<ARInteractiveItem>();
}

Ref<engine::InputField> TextField(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                                  Vector2 textSize, int fontSize, const std::string& placeholderKey, float placeholderAlpha) {
    Ref<engine::Image> field = Graphic<engine::Image>(name, parent, position, size, Color(1, 1, 1, 0.12f), true);
    // The typed text and the placeholder share one rectangle, font size and alignment, so the
    // words do not jump when typing replaces the hint. textSize is separate from the field's size
    // to allow a margin around the text.
    Ref<engine::Text> text = Label("Text", field->transform(), {0, 0}, textSize, fontSize, "", engine::TextAnchor::MiddleLeft);
    Ref<engine::Text> placeholder =
        KeyedLabel("Placeholder", field->transform(), {0, 0}, textSize, fontSize, placeholderKey, engine::TextAnchor::MiddleLeft);
    // KeyedLabel makes white text, so the placeholder is faded afterwards; the typed text stays
    // fully white.
    placeholder->SetColor(Color(1, 1, 1, placeholderAlpha));
    Ref<engine::InputField> input = field->sceneObject()->AddComponent<engine::InputField>();
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    return input;
}

// Rows are stacked from the top centre and clipped at the content's edges. Call it once for a
// content object, as each call adds both components.
void StackRows(const Ref<engine::RectTransform>& content) {
    content->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::VerticalLayoutGroup> rows = content->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    rows->SetSpacing(10.0f);
    rows->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // With height expansion and size control off, rows keep their own width and height, so each
    // row must bring its size. Rows 60 high then start at 0, 70 and 140 from the top.
    rows->SetChildForceExpandHeight(false);
    rows->SetChildControlHeight(false);
    rows->SetChildControlWidth(false);
}

WindowTips BuildWindowTips(const Ref<Transform>& canvas) {
    WindowTips tips;
    // Starts empty and hidden; whoever holds the returned tips sets the words and shows it. It
    // stands 50 inside the window's top edge, while the drop tip below stands 50 outside the
    // bottom edge.
    tips.title = Label("OperateTitle", canvas, {0, kWindowHeight / 2 - 50}, {800, 50}, 28, "")->sceneObject();
    tips.title->SetActive(false);
    tips.dropTip = KeyedLabel("MoveGuideTip", canvas, {0, -kWindowHeight / 2 - 50}, {900, 50}, 28, "media_drop_window")->sceneObject();
    tips.dropTip->SetActive(false);
    // Almost invisible at 4% opacity, yet it takes the pointer. Unlike the two tips, it is left
    // active.
    Ref<engine::Image> area =
        Graphic<engine::Image>("LayoutArea", canvas, {kLayoutAreaX, 0}, {kLayoutAreaWidth, kLayoutAreaHeight}, Color(1, 1, 1, 0.04f), true);
    tips.layoutArea = area->sceneObject()->AddComponent<ARInteractiveItem>();
    return tips;
}

// A video surface: the raw image the player's picture is drawn into.
Ref<MediaPlayerDisplay> Display(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                                const Ref<LiveMediaPlayer>& player) {
    Ref<engine::RawImage> image = Graphic<engine::RawImage>(name, parent, position, size, kWhite);
    Ref<MediaPlayerDisplay> display = image->sceneObject()->AddComponent<MediaPlayerDisplay>();
    // The display refers to the player without owning its surface exclusively: BuildVideoSurfaces
    // gives one player to two displays.
    display->m_MediaPlayer = player;
    display->m_RawImage = image;
    return display;
}

VideoSurfaces BuildVideoSurfaces(const Ref<Transform>& surfaces, const Ref<Transform>& canvas, Vector2 video,
                                 const Ref<LiveMediaPlayer>& player) {
    // Two surfaces of the same size in the same place, both fed by one player. They differ in
    // layer: the protected canvas and its video each get ProtectedLayer, the plain pair keeps its
    // own. Both are returned active, so the caller decides which one is seen.
    Ref<engine::RectTransform> protectedCanvas = NewRect("ProtectCanvas", surfaces, {0, 0}, video);
    Ref<engine::RectTransform> plainCanvas = NewRect("NoProtectCanvas", surfaces, {0, 0}, video);
    protectedCanvas->sceneObject()->SetLayer(CaptureBehaviourBase::ProtectedLayer);
    Display("ProtectVideo", protectedCanvas, {0, 0}, video, player)
        ->sceneObject()
        ->SetLayer(CaptureBehaviourBase::ProtectedLayer);
    Display("Video", plainCanvas, {0, 0}, video, player);
    VideoSurfaces built;
    built.protectedCanvas = protectedCanvas->sceneObject();
    built.plainCanvas = plainCanvas->sceneObject();
    // The cover goes under the window's canvas and not under the surfaces, so it stays independent
    // of which surface is shown.
    built.cover = Graphic<engine::Image>("BgIcon", canvas, {0, 0}, video, kWhite);
    built.cover->SetSprite(PictureTable::DrawingOf("video_cover", kCoverPixels));
    // Both texts are children of the cover and vanish with it. They fill the same rectangle, so
    // one should be shown at a time.
    built.loading = KeyedLabel("CloudLoading", built.cover->transform(), {0, 0}, {600, 60}, 34, "media_loading")->sceneObject();
    built.failed = KeyedLabel("CloudClose", built.cover->transform(), {0, 0}, {600, 60}, 34, "media_loading_failed")->sceneObject();
    return built;
}

// A card: the cover over the video, the name and the guide below. The whole card takes the pointer.
Ref<LivePreview> BuildCard(const Ref<Transform>& parent, Vector2 position) {
    const float w = LiveTemplates::kCardWidth;
    const float h = LiveTemplates::kCardHeight;
    Ref<engine::Image> body = Graphic<engine::Image>("LivePreview", parent, position, {w, h}, Color(0.14f, 0.14f, 0.17f, 1), true);
    Ref<SceneObject> object = body->sceneObject();
    Ref<MXTweenButton> button = object->AddComponent<MXTweenButton>();
    Ref<LiveMediaPlayer> player = object->AddComponent<LiveMediaPlayer>();
    Ref<LivePreview> card = object->AddComponent<LivePreview>();
    // One component serves both as the card's pointer item and as its button, so hovering and
    // pressing share a single target.
    card->m_InterItem = button;
    card->m_BgBtn = button;
    card->m_MediaPlayer = player;
    // The video is 10 in from the sides and top at 16:9. A card 500 wide and 600 high gets a video
    // of 480 by 270 with its centre at 300 - 10 - 135 = 155.
    const Vector2 video{w - 20, (w - 20) * 9.0f / 16.0f};
    const float videoY = h / 2 - 10 - video.y / 2;
    // Children are created from back to front: the panel with the video, the title, the cover, the
    // live mark, then the waiting face. Keep this order when adding parts.
    Ref<engine::RectTransform> panel = NewRect("LivePanel", body->transform(), {0, 0}, {w, h});
    card->m_LivePanelObj = panel->sceneObject();
    Ref<engine::RectTransform> play = NewRect("PlayCanvas", panel, {0, videoY}, video);
    card->m_PlayCanvasObj = play->sceneObject();
    card->m_PluginVideoObj = Display("PluginVideo", play, {0, 0}, video, player)->sceneObject();
    // The guide runs from 40 to 240 below the video's lower edge. A card 500 wide therefore needs
    // a height of at least 10 + 270 + 240 = 520 to hold it.
    Ref<engine::RectTransform> guide = NewRect("Guide", panel, {0, videoY - video.y / 2 - 140}, {w - 20, 200});
    guide->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::VerticalLayoutGroup> rows = guide->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    rows->SetSpacing(4.0f);
    rows->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // As in StackRows, rows keep their own size and must bring it with them; here they stand 4
    // apart.
    rows->SetChildForceExpandHeight(false);
    rows->SetChildControlHeight(false);
    rows->SetChildControlWidth(false);
    card->m_ContentObj = guide->sceneObject();
    card->m_ProgramTitle = Label("ProgramTitle", body->transform(), {0, videoY - video.y / 2 - 24}, {w - 20, 40}, 26, "");
    // Dark until the channel's picture arrives.
    card->m_ProgramConverIcon = Graphic<engine::Image>("Cover", body->transform(), {0, videoY}, video, Color(0.2f, 0.2f, 0.24f, 1));
    card->m_LivingIcon = Graphic<engine::Image>("LivingIcon", body->transform(), {w / 2 - 30, h / 2 - 30}, {24, 24}, kAccent);
    card->m_LivingIcon->sceneObject()->SetActive(false);
    // Covers the whole card, name and guide included, and carries the three state texts, so one
    // switch hides them all.
    Ref<engine::Image> waiting = Graphic<engine::Image>("BgIcon", body->transform(), {0, 0}, {w, h}, Color(0.1f, 0.1f, 0.12f, 1));
    card->m_BgIconObj = waiting->sceneObject();
    card->m_BgLoadingObj = KeyedLabel("Loading", waiting->transform(), {0, 0}, {w, 50}, 26, "media_loading")->sceneObject();
    card->m_BgCloseObj = KeyedLabel("Failed", waiting->transform(), {0, 0}, {w, 50}, 26, "media_loading_failed")->sceneObject();
    // Stands 60 lower than the other two texts, so it can be read together with either of them.
    card->m_NoNetTextObj = KeyedLabel("NoNet", waiting->transform(), {0, -60}, {w, 40}, 22, "media_no_network")->sceneObject();
    // The loading text stays active inside the hidden face: activating m_BgIconObj alone shows the
    // card as loading, while the failed and no-network texts need their own switch.
    card->m_BgIconObj->SetActive(false);
    card->m_BgCloseObj->SetActive(false);
    card->m_NoNetTextObj->SetActive(false);
    return card;
}

LayoutButtons BuildLayoutButtons(const Ref<Transform>& parent, Vector2 at) {
    LayoutButtons buttons;
    // Three slots of 110 at 130, 0 and -130 leave gaps of 20 and reach 185 from the centre, just
    // inside the root's half height of 190.
    Ref<engine::RectTransform> root = NewRect("CollectRoot", parent, at, {120, 380});
    buttons.root = root->sceneObject();
    // Put together by hand instead of with IconButton, which returns the button alone, because the
    // caller also needs the picture's image.
    buttons.smart = Button("SmartLayOutBtn", root, {0, 130}, {110, 110}, "");
    // The button's picture: white while usable, grey while not.
    buttons.smartImage = PictureImage("Icon", buttons.smart->transform(), {0, 0}, {60, 60}, "media_smart_layout");
    buttons.smartHover = buttons.smart->sceneObject()->AddComponent<ViewHover>();
    buttons.smartHover->m_InteractiveItem = buttons.smart;
    buttons.smartHover->m_IconObj = buttons.smart->transform()->GetChild(0)->sceneObject();
    // The tip spans -240 to -60 and so ends exactly at the root's left edge, clear of the buttons.
    buttons.smartHover->m_BtnTipObj = KeyedLabel("SmartTip", root, {-150, 130}, {180, 40}, 22, "media_smart_layout")->sceneObject();
    buttons.smartHover->IsLayout = true;
    // The enter and exit buttons share the middle slot and both start active, so the caller must
    // show one and hide the other.
    buttons.theatre = IconButton("TheatherBtn", root, {0, 0}, {110, 110}, "media_theatre");
    buttons.exitTheatre = IconButton("ExitTheatherBtn", root, {0, 0}, {110, 110}, "media_exit_theatre");
    buttons.add = IconButton("AddBtn", root, {0, -130}, {110, 110}, "plus");
    return buttons;
}

}  // namespace live_templates
}  // namespace dirudu
