#pragma once

// What the live-television templates share: the window's size and colours, and the labelled
// graphics, buttons, canvases, bars and bodies their views are built of.
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/Text.h"

namespace dirudu {

class ARInteractiveItem;
class LiveMediaPlayer;
class LivePreview;
class LiveProgramMainView;
class MediaPlayerDisplay;
class MXTweenButton;
class ViewHover;
class VodMoveWidgetBarUIView;

namespace live_templates {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;

// A metre is this many canvas units.
constexpr float kUnit = 0.001f;
constexpr float kWindowWidth = 1600.0f;
constexpr float kWindowHeight = 900.0f;
// A media window's bar over its top edge, and the area beside its right edge where its layout
// buttons stand and that calls them.
constexpr float kBarY = kWindowHeight / 2 + 45, kBarHeight = 70.0f;
constexpr float kLayoutAreaX = kWindowWidth / 2 + 80, kLayoutAreaWidth = 140.0f, kLayoutAreaHeight = 420.0f;
// The main view is a metre wide at its 2.5 m.
constexpr float kMainViewUnit = 0.0006f;

const Color kPanel(0.07f, 0.07f, 0.09f, 0.92f);
const Color kButton(0.22f, 0.22f, 0.26f, 1.0f);
const Color kAccent(0.16f, 0.45f, 0.95f, 1.0f);
const Color kWhite(1, 1, 1, 1);

template <class G>
Ref<G> Graphic(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, const Color& colour,
               bool raycast = false) {
    Ref<G> graphic = NewRect(name, parent, position, size)->sceneObject()->template AddComponent<G>();
    graphic->SetColor(colour);
    graphic->SetRaycastTarget(raycast);
    return graphic;
}

Ref<engine::Text> Label(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, int fontSize,
                        const std::string& text, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A label in the current language: the table's text of the key.
Ref<engine::Text> KeyedLabel(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, int fontSize,
                             const std::string& key, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A world-space canvas of the given size in units under parent.
Ref<engine::RectTransform> Canvas(const Ref<Transform>& parent, Vector2 size, float unit = kUnit);
// A button: a pointable background with a label.
Ref<MXTweenButton> Button(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                          const std::string& text, const Color& colour = kButton);
// A button showing a picture of the table (ui/pictures) in place of a label.
Ref<MXTweenButton> IconButton(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                              const std::string& picture, const Color& colour = kButton);
// A button whose label is the table's text of the key in the current language.
Ref<MXTweenButton> KeyedButton(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                               const std::string& key, const Color& colour = kButton);
// An image showing a picture of the table.
Ref<engine::Image> PictureImage(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                                const std::string& picture);
// The pixel width the covers' drawings are drawn at.
constexpr int kCoverPixels = 512;
// The bar of a media window: move, title, back and close.
Ref<VodMoveWidgetBarUIView> Bar(const Ref<Transform>& parent, float y, float width, const Ref<ARInteractiveItem>& body);
// A body the laser carries: a collider just behind the canvas, the carrying physics and the item.
Ref<ARInteractiveItem> Body(const Ref<SceneObject>& root, Vector2 size, float unit = kUnit);
// A text field: the pointable background and the input showing its text or, while empty, the
// placeholder of the key at the given opacity. The background is the input's object.
Ref<engine::InputField> TextField(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                                  Vector2 textSize, int fontSize, const std::string& placeholderKey, float placeholderAlpha);
// The content clips its items and stacks them 10 apart from its top, each at its own size.
void StackRows(const Ref<engine::RectTransform>& content);
// A video surface: the raw image the player's picture is drawn into.
Ref<MediaPlayerDisplay> Display(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                                const Ref<LiveMediaPlayer>& player);

// A media window's video: the film's picture on a protected surface (out of captures) and a plain
// one, under the cover that shows while it loads or has failed.
struct VideoSurfaces {
    Ref<SceneObject> protectedCanvas, plainCanvas;
    Ref<engine::Image> cover;
    Ref<SceneObject> loading, failed;
};
// The surfaces under `surfaces`, the cover on `canvas`.
VideoSurfaces BuildVideoSurfaces(const Ref<Transform>& surfaces, const Ref<Transform>& canvas, Vector2 video,
                                 const Ref<LiveMediaPlayer>& player);

// A media window's video surfaces and cover, and its loading and failed texts.
template <class Window>
void SetVideoSurfaces(Window& window, const VideoSurfaces& surfaces) {
    window.m_ProtectCanvasObj = surfaces.protectedCanvas;
    window.m_NoProtectCanvasObj = surfaces.plainCanvas;
    window.m_BgIcon = surfaces.cover;
    window.m_CloudLoadingObj = surfaces.loading;
    window.m_CloudCloseObj = surfaces.failed;
}

// What a media window shows around its video: the title over the video, the drop tip under it
// and the area beside it that, like the bar's move button, calls the layout buttons.
struct WindowTips {
    Ref<SceneObject> title, dropTip;
    Ref<ARInteractiveItem> layoutArea;
};
WindowTips BuildWindowTips(const Ref<Transform>& canvas);
// The tips become the window's, and its bar's close and move buttons with them.
template <class Window>
void SetWindowTips(Window& window, const WindowTips& tips) {
    window.m_OperateTitleObj = tips.title;
    window.m_MoveGuideTipObj = tips.dropTip;
    window.m_LayoutInter = tips.layoutArea;
    window.m_MoveInter = window.m_MoveBarUIView->m_MoveBtn;
    window.m_CloseBtn = window.m_MoveBarUIView->m_CloseBtn;
    window.m_MoveBtn = window.m_MoveBarUIView->m_MoveBtn;
}

// The layout buttons of a window: smart layout, theatre and leaving it, add.
struct LayoutButtons {
    Ref<SceneObject> root;
    Ref<MXTweenButton> smart, theatre, exitTheatre, add;
    Ref<engine::Image> smartImage;
    Ref<ViewHover> smartHover;
};
LayoutButtons BuildLayoutButtons(const Ref<Transform>& parent, Vector2 at);
// A card: the cover over the video, the name and the guide below.
Ref<LivePreview> BuildCard(const Ref<Transform>& parent, Vector2 position);

// The catalogue's templates (LiveCatalogueTemplates.cpp).
Ref<SceneObject> BuildQueryResultItem();
Ref<SceneObject> BuildCategoryButton();
Ref<SceneObject> BuildCategoryFilmRow();
Ref<SceneObject> BuildPublicityPage();
Ref<SceneObject> BuildPublicityItem();
inline constexpr const char* kPublicityPage = "Prefab/PublicityPage";
inline constexpr const char* kPublicityItem = "Prefab/PublicityItem";

// The film window's templates (VodWindowTemplates.cpp).
Ref<SceneObject> BuildVodWindow();
Ref<SceneObject> BuildEpiItem();
Ref<SceneObject> BuildEpisodesItem();
inline constexpr const char* kEpiItem = "Prefab/EpiItem";
inline constexpr const char* kEpisodesItem = "Prefab/EpisodesItem";

}  // namespace live_templates
}  // namespace dirudu
