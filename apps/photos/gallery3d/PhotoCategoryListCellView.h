#pragma once

#include <string>

#include "apps/photos/gallery3d/PhotoInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {
class FocusTrigger;
class MasonryLayoutGroup;
class ScrollViewFocusReceiver;
}  // namespace dirudu

namespace dirudu::gallery {

class GallleryMotionNode;
class PhotoCategoryListView;
class PhotoListView;

// One album of the carousel: its tab with the album name, its date and the masonry of its photos.
// Only the album in front takes the laser and scrolls.
class PhotoCategoryListCellView : public engine::Behaviour {
public:
    engine::Ref<PhotoListView> photoList;
    engine::Ref<engine::Toggle> toggleBar;
    engine::Ref<engine::Text> m_TabText;
    engine::Ref<engine::Text> m_Date;
    std::string PhotoBucketName;
    engine::Ref<PhotoCategoryListView> photoCategoryListView;

    int Count() const;
    void UpdateContent(const engine::Ref<PhotoCategoryListView>& list, const PhotoGroupInfo& album);
    // To the node's pose at once the first time, over 0.6 s after; no node hides the cell.
    void AdjustMotionNode(const engine::Ref<GallleryMotionNode>& node);
    const engine::Ref<engine::CanvasGroup>& canvasGroup() const { return m_CanvasGroup; }

    void Awake() override;
    void OnDestroy() override;

private:
    void FitParentHeight();

    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<MasonryLayoutGroup> m_MasonryLayout;
    engine::Ref<ScrollViewFocusReceiver> m_FocusReceiver;
    engine::Ref<FocusTrigger> m_FocusTrigger;
    bool m_FirstAdjustMotion = true;
    float m_DefaultRectHeight = 0.0f;
    PhotoGroupInfo m_Album;
};

}  // namespace dirudu::gallery
