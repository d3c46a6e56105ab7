#include "apps/photos/PhotoViewDataManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

const engine::Vector3 PhotoViewDataManager::COLLECT_START{1.0f, 0.0f, 0.0f};

namespace {

struct Book {
    std::vector<engine::Ref<PhotoThumbnailListViewBase>> thumbnails;
    std::vector<engine::Ref<PhotoSingleListViewBase>> singles;
    std::deque<engine::Ref<PhotoThumbnailListViewBase>> recycled;
    engine::Ref<engine::Transform> attachParent;
};

Book& TheBook() {
    static Book s_Book;
    std::erase_if(s_Book.thumbnails, [](const auto& view) { return !view; });
    std::erase_if(s_Book.singles, [](const auto& view) { return !view; });
    std::erase_if(s_Book.recycled, [](const auto& view) { return !view; });
    return s_Book;
}

}  // namespace

bool PhotoViewDataManager::IsCanCreateThumbnailView() {
    return static_cast<int>(TheBook().thumbnails.size()) < m_ThumbnailMaxCount;
}

bool PhotoViewDataManager::IsCanCreateSingleView() { return static_cast<int>(TheBook().singles.size()) < m_SingleMaxCount; }

engine::Ref<PhotoThumbnailListViewBase> PhotoViewDataManager::GetThumbnailView() {
    Book& book = TheBook();
    if (book.recycled.empty()) return {};
    engine::Ref<PhotoThumbnailListViewBase> view = book.recycled.front();
    book.recycled.pop_front();
    return view;
}

void PhotoViewDataManager::AddPhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view) {
    Book& book = TheBook();
    if (view && std::find(book.thumbnails.begin(), book.thumbnails.end(), view) == book.thumbnails.end())
        book.thumbnails.push_back(view);
}

void PhotoViewDataManager::RemovePhotoThumbnailListView(const engine::Ref<PhotoThumbnailListViewBase>& view) {
    Book& book = TheBook();
    const auto it = std::find(book.thumbnails.begin(), book.thumbnails.end(), view);
    if (!view || it == book.thumbnails.end()) return;
    book.thumbnails.erase(it);
    view->SetViewState(false);
    book.recycled.push_back(view);
}

void PhotoViewDataManager::AddPhotoSingleListView(const engine::Ref<PhotoSingleListViewBase>& view) {
    Book& book = TheBook();
    if (view && std::find(book.singles.begin(), book.singles.end(), view) == book.singles.end()) book.singles.push_back(view);
}

void PhotoViewDataManager::RemovePhotoSingleListView(const engine::Ref<PhotoSingleListViewBase>& view) {
    Book& book = TheBook();
    const auto it = std::find(book.singles.begin(), book.singles.end(), view);
    if (!view || it == book.singles.end()) return;
    book.singles.erase(it);
    engine::Object::Destroy(view->sceneObject());
}

void PhotoViewDataManager::RemoveAllPhotoThumbnailListView() {
    const std::vector<engine::Ref<PhotoThumbnailListViewBase>> open = TheBook().thumbnails;
    for (const auto& view : open) RemovePhotoThumbnailListView(view);
}

void PhotoViewDataManager::RemoveAllPhotoSingleListView() {
    const std::vector<engine::Ref<PhotoSingleListViewBase>> open = TheBook().singles;
    for (const auto& view : open) RemovePhotoSingleListView(view);
}

void PhotoViewDataManager::ClearDic() {
    Book& book = TheBook();
    book.thumbnails.clear();
    book.singles.clear();
    book.recycled.clear();
}

void PhotoViewDataManager::SetAttachParent(const engine::Ref<engine::Transform>& parent) { TheBook().attachParent = parent; }

void PhotoViewDataManager::CollectAndAttachAll() {
    Book& book = TheBook();
    if (!book.attachParent) return;
    float offset = 0.0f;
    for (const auto& view : book.thumbnails) {
        view->SetPos(book.attachParent, book.attachParent->TransformPoint(COLLECT_START + engine::Vector3(offset, 0, 0)));
        offset += COLLECT_SPACING;
    }
    for (const auto& view : book.singles) {
        view->transform()->SetParent(book.attachParent, true);
        view->transform()->SetPosition(book.attachParent->TransformPoint(COLLECT_START + engine::Vector3(offset, 0, 0)));
        offset += COLLECT_SPACING;
    }
}

void PhotoViewDataManager::DisAttachAll(const engine::Ref<engine::Transform>& parent) {
    Book& book = TheBook();
    for (const auto& view : book.thumbnails) view->transform()->SetParent(parent, true);
    for (const auto& view : book.singles) view->transform()->SetParent(parent, true);
}

int PhotoViewDataManager::ThumbnailCount() { return static_cast<int>(TheBook().thumbnails.size()); }
int PhotoViewDataManager::SingleCount() { return static_cast<int>(TheBook().singles.size()); }
int PhotoViewDataManager::RecycledCount() { return static_cast<int>(TheBook().recycled.size()); }

}  // namespace dirudu
