/*
 * Fills the panels around the video screen: the poster of the thumbnail pointed at, the details of
 * the playing video and the row of related videos, and gives the page buttons their hover effect.
 * Callers set a view's data fields first and then call Enter, which starts the loading; pictures
 * go up in a callback that may come later. The poster and detail views number their loads in
 * m_Load, so a callback holding an outdated number does nothing. Clicks on related videos leave as
 * facade notifications.
 */
#include "apps/photos/videoplayer/VideoBrowsingViews.h"

#include <algorithm>

#include "apps/photos/videoplayer/VideoInfoProxy.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/textures/SharedTexture.h"
#include "foundation/textures/TextureManager.h"
#include "mvc/Facade.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"
#include "ui/audio/SEManager.h"

namespace dirudu {
namespace {

constexpr const char* kFacade = "VideoPlayerModule";

void Send(const std::string& name, std::any body) {
    // Senders never make the facade: without the module nobody listens.
    if (mvc::Facade::HasCore(kFacade)) mvc::Facade::GetInstance(kFacade)->SendNotification(name, std::move(body));
}

// The texture service reads files by URI.
std::string FileUri(const std::string& path) { return !path.empty() && path.front() == '/' ? "file://" + path : path; }

// Loads the entry's picture under the folder into the default pool; the callback gets null when
// the path is refused or the picture cannot be loaded.
void LoadPicture(const std::string& folder, const std::optional<std::string>& relative, const videoplayer::VideoInfo& entry,
                 std::function<void(const SharedTexture&)> done) {
    // A refused path calls done before LoadPicture returns, while a real load may answer later, so
    // any state the callback reads must be set before the call.
    const std::optional<std::string> path = VideoInfoProxy::ResolvePath(folder, relative, entry);
    if (!path) {
        done(SharedTexture());
        return;
    }
    TextureManager::LoadTexture(FileUri(*path), TextureManager::DEFAULT_CACHE_POOL, std::move(done));
}

void ShowFitted(const engine::Ref<engine::RawImage>& image, const SharedTexture& texture, float maxWidth) {
    image->SetTexture(texture.Get());
    image->sceneObject()->SetActive(true);
    // This overwrites the width laid out in the scene, which is why the limit comes in as maxWidth
    // and is not read from the rect here: after a picture 200 wide, the next one could not get
    // wider than 200.
    image->rectTransform()->SetSizeDelta(
        FitPictureWidth(static_cast<float>(texture.width()), static_cast<float>(texture.height()), maxWidth));
}

void SetText(const engine::Ref<engine::Text>& text, const std::optional<std::string>& value) {
    // A missing value clears the text, so nothing of the entry shown before stays.
    if (text) text->SetText(value.value_or(""));
}

}  // namespace

engine::Vector2 FitPictureWidth(float width, float height, float maxWidth) {
    // Written as a negation so that NaN is turned away along with zero and negative widths; the
    // division below needs a positive width.
    if (!(width > 0.0f)) return engine::Vector2(0.0f, 0.0f);
    // Pictures are shrunk but not enlarged: with maxWidth 400, 800 × 1200 becomes 400 × 600, while
    // 200 × 100 keeps its size.
    const float fitted = std::min(width, maxWidth);
    return engine::Vector2(fitted, fitted * height / width);
}

void VideoPosterView::Awake() {
    if (!image) return;
    image->sceneObject()->SetActive(false);
    // Read here, before ShowFitted first changes the size, and kept as the limit for later
    // posters.
    m_MaxWidth = image->rectTransform()->sizeDelta().x;
}

void VideoPosterView::Enter() {
    // A hide still pending from leaving the last thumbnail is dropped.
    tween::TweenManager::Kill(sceneObject());
    CancelInvoke();
    if (!image) return;
    // A new number makes the callbacks of earlier loads stale, so a slow picture cannot replace
    // the poster of a thumbnail entered after it.
    const unsigned load = ++m_Load;
    engine::Ref<VideoPosterView> self(this);
    TextureManager::LoadTexture(FileUri(imagePath), TextureManager::DEFAULT_CACHE_POOL, [self, load](const SharedTexture& texture) {
        // Only the latest poster asked for shows, and none that could not be loaded.
        if (!self || load != self->m_Load || !texture) return;
        ShowFitted(self->image, texture, self->m_MaxWidth);
    });
}

void VideoPosterView::Exit() {
    engine::Ref<VideoPosterView> self(this);
    Invoke(
        "HidePoster",
        [self] {
            if (!self || !self->image) return;
            // Also outdates a load still under way, which would otherwise switch the poster back
            // on after it was hidden.
            ++self->m_Load;
            self->image->sceneObject()->SetActive(false);
        },
        HIDE_DELAY);
}

void VideoDetailView::Awake() {
    if (image) {
        image->sceneObject()->SetActive(false);
        m_MaxWidth = image->rectTransform()->sizeDelta().x;
    }
    if (engine::Ref<engine::Transform> content = transform()->Find("Content")) m_Content = content->sceneObject();
    if (m_Content) m_Content->SetActive(false);
}

void VideoDetailView::Enter() {
    // Hidden until the new picture arrives, so the old picture does not stand beside the new
    // title. If no picture can be loaded, the content stays hidden.
    if (m_Content) m_Content->SetActive(false);
    SetText(title, videoInfo.videoName);
    SetText(description, videoInfo.describe);
    const unsigned load = ++m_Load;
    engine::Ref<VideoDetailView> self(this);
    LoadPicture(videoFolder, videoInfo.vthumbnail, videoInfo, [self, load](const SharedTexture& texture) {
        if (!self || load != self->m_Load || !texture) return;
        if (self->m_Content) self->m_Content->SetActive(true);
        if (self->image) ShowFitted(self->image, texture, self->m_MaxWidth);
    });
}

void RelatedVideosViewCell::Awake() {
    if (!button) return;
    tween::Tween lift = tween::LocalMoveZ(transform(), HOVER_Z, 0.2f);
    // Without auto-kill the tween survives its own end, so the button can use the same one for
    // each hover; paused, it does not start by itself.
    lift.SetAutoKill(false).Pause();
    button->SetHoverTween(lift);
}

void RelatedVideosViewCell::Refresh() {
    engine::Ref<RelatedVideosViewCell> self(this);
    LoadPicture(videoFolder, videoInfo.hthumbnail, videoInfo, [self](const SharedTexture& texture) {
        if (self && self->image) self->image->SetTexture(texture.Get());
    });
    // The texts do not wait for the picture, which the callback above may add later.
    SetText(title, videoInfo.videoName);
    SetText(length, videoInfo.videoLength);
}

void RelatedVideosViewCell::OnClick() { Send("EVENT_ON_CLICK_RELATED_VIDEO", videoInfo); }

void RelatedVideosView::Enter() {
    // Clearing the list only drops references, so the scene objects are destroyed first. The list
    // must be empty before Refresh, which skips videos it already finds there.
    for (const engine::Ref<RelatedVideosViewCell>& cell : m_Cells)
        if (cell) engine::Object::Destroy(cell->sceneObject());
    m_Cells.clear();
    Refresh(videoCategory);
}

void RelatedVideosView::Refresh(const std::optional<std::string>& category) {
    if (!dataSourceDelegate) return;
    engine::Ref<RelatedVideosView> self(this);
    dataSourceDelegate(category, [self](const videoplayer::VideoGroupInfo* group) {
        if (!self || !group) return;
        for (const videoplayer::VideoInfo& info : group->videos) {
            // AddCell appends to m_Cells, so this test also sees cells made earlier in the same
            // loop: IDs 7, 9, 7 give two cells. Refresh called without Enter adds only the videos
            // the row lacks.
            const bool shown = std::any_of(self->m_Cells.begin(), self->m_Cells.end(), [&](const auto& cell) {
                return cell && cell->videoInfo.videoID == info.videoID;
            });
            if (!shown) self->AddCell(info);
        }
    });
}

// Returns null, with the list unchanged, when the template gives no object or the object has no
// cell component.
engine::Ref<RelatedVideosViewCell> RelatedVideosView::AddCell(const videoplayer::VideoInfo& info) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_CellBase, m_Content ? m_Content : transform());
    if (!object) return nullptr;
    object->SetActive(true);
    engine::Ref<RelatedVideosViewCell> cell = object->GetComponent<RelatedVideosViewCell>();
    if (!cell) return nullptr;
    cell->videoInfo = info;
    cell->videoFolder = videoFolder;
    // Reads videoInfo and videoFolder, so both are filled in before this call.
    cell->Refresh();
    m_Cells.push_back(cell);
    return cell;
}

void ControlButton::Start() {
    // The target is worked out once, from the scale at Start: a button at 0.5 grows to 0.6.
    tween::Tween grow = tween::Scale(transform(), transform()->localScale() * 1.2f, 0.2f);
    grow.SetAutoKill(false).Pause();
    SetHoverTween(grow);
}

bool ControlButton::Hover() {
    MXTweenButton::Hover();
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->PlayAtPoint(HOVER_SOUND, transform()->position(), 1.0f);
    return true;
}

}  // namespace dirudu
