/*
 * Builds the browsing page from the top down: the category list makes a row per group, the row
 * feeds its thumbnail list, and that list makes a cell per entry, which asks the manager for a
 * thumbnail. Each level pulls its data through a delegate that must be set before Refresh. Sizes
 * then travel the other way round: a loaded picture sets the cell's preferred size, and the
 * finished layout sets the thumbnail's scale.
 */
#include "apps/photos/videoplayer/VideoListViews.h"

#include <memory>

#include "apps/photos/videoplayer/VideoEntity.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/layout/HorizontalMasonryLayoutGroup.h"

namespace dirudu {

void VideoListCellView::Awake() { m_LayoutElement = GetComponent<engine::LayoutElement>(); }

void VideoListCellView::Refresh() {
    // The entity is made once. Without a manager nothing is made and m_VideoEntity stays empty, so
    // a later Refresh can still do it.
    if (m_VideoEntity || !videoEntityManager) return;
    m_VideoEntity = videoEntityManager->AddEntity(VideoInfo, transform());
    if (!m_VideoEntity) return;
    engine::Ref<VideoListCellView> self(this);
    m_VideoEntity->onLoadDelegate.Subscribe([self] {
        // The load can end long after this call, so the cell is tested again when the event
        // arrives.
        if (self) self->OnEntityTextureLoaded();
    });
}

void VideoListCellView::OnEntityTextureLoaded() {
    if (!m_VideoEntity || !m_LayoutElement) return;
    // A picture that did not load leaves the template's size.
    const engine::Ref<engine::Texture> texture = m_VideoEntity->Texture();
    if (!texture) return;
    // The picture's pixel size is only a wish, from which the layout gets the proportions; the
    // size finally given comes back through OnLayoutChanged.
    m_LayoutElement->SetPreferredWidth(static_cast<float>(texture->width()));
    m_LayoutElement->SetPreferredHeight(static_cast<float>(texture->height()));
}

void VideoListCellView::OnLayoutChanged() {
    if (!m_VideoEntity) return;
    const engine::Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The laid-out size is used directly as scale: a cell of 320 by 180 gives (320, 180, 70).
    m_VideoEntity->transform()->SetLocalScale(engine::Vector3(rect->rect().width, rect->rect().height, THUMBNAIL_DEPTH));
}

void VideoListView::Awake() {
    m_Content = transform()->Find("Content");
    if (!m_Content) return;
    m_LayoutGroup = m_Content->GetComponent<HorizontalMasonryLayoutGroup>();
    // Without a layout group nothing is subscribed here, and layout changes are not passed on to
    // the cells.
    if (!m_LayoutGroup) return;
    engine::Ref<VideoListView> self(this);
    m_LayoutGroup->onLayoutChangedDelegate.push_back([self] {
        if (self) self->OnLayoutChanged();
    });
}

void VideoListView::Refresh() {
    if (!dataSourceDelegate) return;
    engine::Ref<VideoListView> self(this);
    dataSourceDelegate([self](const videoplayer::VideoGroupInfo& group) {
        if (!self) return;
        // Cells are added to those already in m_Cells; nothing is cleared first.
        for (const videoplayer::VideoInfo& info : group.videos) self->AddCell(info);
    });
}

engine::Ref<VideoListCellView> VideoListView::AddCell(const videoplayer::VideoInfo& videoInfo) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(cellBase, m_Content ? m_Content : transform());
    if (!object) return nullptr;
    object->SetActive(true);
    engine::Ref<VideoListCellView> cell = object->GetComponent<VideoListCellView>();
    if (!cell) return nullptr;
    // A manager already set on the template's cell takes precedence over the list's.
    if (!cell->videoEntityManager) cell->videoEntityManager = videoEntityManager;
    // The entry has to be in place before Refresh, which hands it to the manager to make the
    // thumbnail.
    cell->VideoInfo = videoInfo;
    cell->Refresh();
    m_Cells.push_back(cell);
    return cell;
}

void VideoListView::OnLayoutChanged() {
    for (const engine::Ref<VideoListCellView>& cell : m_Cells)
        if (cell) cell->OnLayoutChanged();
}

void VideoCategoryCellView::Refresh() {
    if (!dataSourceDelegate) return;
    engine::Ref<VideoCategoryCellView> self(this);
    dataSourceDelegate([self](const videoplayer::VideoGroupInfo& group) {
        if (!self) return;
        if (self->categoryText) self->categoryText->SetText(group.videoCategory.value_or(""));
        if (!self->videoListView) return;
        // The group is a reference belonging to the caller, while the new delegate may be called
        // at any later time. The shared copy keeps the data alive for as long as the delegate or a
        // copy of it exists.
        auto kept = std::make_shared<videoplayer::VideoGroupInfo>(group);
        self->videoListView->dataSourceDelegate = [kept](const VideoListView::Callback& callback) { callback(*kept); };
        self->videoListView->Refresh();
    });
}

// Has to run before the first Refresh: cells are hung under m_Content, and without it they go
// directly under this view's own transform.
void VideoCategoryListView::Awake() {
    m_Content = transform()->Find("Content");
    // Every thumbnail made from now on is clipped by the list's area.
    if (videoEntityManager) videoEntityManager->maskArea = m_MaskArea;
}

void VideoCategoryListView::Refresh() {
    if (!dataSourceDelegate) return;
    engine::Ref<VideoCategoryListView> self(this);
    dataSourceDelegate([self](const std::vector<videoplayer::VideoGroupInfo>& groups) {
        if (!self) return;
        for (const videoplayer::VideoGroupInfo& group : groups) self->AddCell(group);
    });
}

engine::Ref<VideoCategoryCellView> VideoCategoryListView::AddCell(const videoplayer::VideoGroupInfo& group) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_CellBase, m_Content ? m_Content : transform());
    if (!object) return nullptr;
    object->SetActive(true);
    engine::Ref<VideoCategoryCellView> cell = object->GetComponent<VideoCategoryCellView>();
    if (!cell) return nullptr;
    auto kept = std::make_shared<videoplayer::VideoGroupInfo>(group);
    cell->dataSourceDelegate = [kept](const VideoCategoryCellView::Callback& callback) { callback(*kept); };
    // The manager must reach the inner list before the row is refreshed, because that refresh goes
    // down to the cells, and a cell without a manager makes no thumbnail.
    if (cell->videoListView && !cell->videoListView->videoEntityManager) cell->videoListView->videoEntityManager = videoEntityManager;
    cell->Refresh();
    m_Cells.push_back(cell);
    return cell;
}

}  // namespace dirudu
