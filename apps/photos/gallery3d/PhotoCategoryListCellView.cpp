/*
 * Fills one album cell and moves it between the places of the carousel. UpdateContent stores the
 * album and lets the photo list fetch it through a delegate, while AdjustMotionNode takes the cell
 * to a node's pose, width and alpha. The first move is a jump and later ones are tweens. Only the
 * cell at node 0 takes input, and a cell that has faded out switches itself off.
 */
#include "apps/photos/gallery3d/PhotoCategoryListCellView.h"

#include "apps/photos/gallery3d/GallleryMotionNode.h"
#include "apps/photos/gallery3d/PhotoCategoryListView.h"
#include "apps/photos/gallery3d/PhotoListView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/layout/MasonryLayoutGroup.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"
#include "tween/UITweens.h"

namespace dirudu::gallery {

namespace {

// A limit just above zero, so the test for a hidden cell does not depend on an exact float. An
// alpha of 0 falls below it, 0.45 does not.
constexpr float kHiddenAlpha = 0.001f;

}  // namespace

void PhotoCategoryListCellView::Awake()
{
    m_RectTransform = GetComponent<engine::RectTransform>();
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!m_CanvasGroup) m_CanvasGroup = sceneObject()->AddComponent<engine::CanvasGroup>();
    if (toggleBar) toggleBar->SetInteractable(false);
    // Read once, before any move resizes the cell, and used as the height for every node.
    if (m_RectTransform) m_DefaultRectHeight = m_RectTransform->rect().height;
    if (photoList) m_MasonryLayout = photoList->GetComponent<MasonryLayoutGroup>();
    m_FocusReceiver = GetComponentInChildren<ScrollViewFocusReceiver>(true);
    m_FocusTrigger = GetComponentInChildren<FocusTrigger>(true);
}

void PhotoCategoryListCellView::OnDestroy()
{
    // Running tweens would otherwise go on working on a transform and a canvas group that are
    // being destroyed.
    tween::TweenManager::Kill(engine::Ref<engine::Object>(transform()));
    if (m_CanvasGroup) tween::TweenManager::Kill(engine::Ref<engine::Object>(m_CanvasGroup));
}

int PhotoCategoryListCellView::Count() const { return photoList ? photoList->Count() : 0; }

void PhotoCategoryListCellView::UpdateContent(const engine::Ref<PhotoCategoryListView>& list, const PhotoGroupInfo& album)
{
    photoCategoryListView = list;
    PhotoBucketName = album.bucketName;
    m_Album = album;
    if (m_Date) m_Date->SetText(album.GetFormattedAddedDate());
    // An album without a name leaves the tab's text as it was.
    if (m_TabText && !album.bucketName.empty()) m_TabText->SetText(ShortAlbumName(album.bucketName));
    if (!photoList) return;
    engine::Ref<PhotoCategoryListCellView> self(this);
    // The delegate reads m_Album when it is called, so it hands out the album of the latest
    // update. That is why the album is stored before the photo list is refreshed below.
    photoList->dataSourceDelegate = [self](const PhotoListView::GroupCallback& callback) {
        if (self && callback) callback(self->m_Album);
    };
    photoList->UpdateContent(list);
}

void PhotoCategoryListCellView::FitParentHeight()
{
    if (m_MasonryLayout) m_MasonryLayout->ResetParentSize();
}

void PhotoCategoryListCellView::AdjustMotionNode(const engine::Ref<GallleryMotionNode>& node)
{
    // No node means the album has no place in the carousel, so the cell goes dark and inactive at
    // once, without a fade.
    if (!node) {
        if (toggleBar) toggleBar->SetIsOn(false);
        sceneObject()->SetActive(false);
        return;
    }
    // The cell may have been switched off by an earlier fade, so it is activated before it moves.
    sceneObject()->SetActive(true);
    const bool front = node->nodeID == 0;
    if (toggleBar) toggleBar->SetIsOn(front);
    if (m_CanvasGroup) m_CanvasGroup->SetBlocksRaycasts(front);
    if (m_FocusReceiver) m_FocusReceiver->SetEnabled(front);
    if (m_FocusTrigger) m_FocusTrigger->SetEnabled(front);
    const engine::Vector2 size(node->nodeWidth, m_DefaultRectHeight);
    // A new cell has no earlier place to move from, so it takes the pose directly and fits its
    // layout straight away.
    if (m_FirstAdjustMotion) {
        transform()->SetLocalPosition(node->nodeLocalPosition);
        transform()->SetLocalEulerAngles(node->nodeLocalEulerAngles);
        if (m_RectTransform) m_RectTransform->SetSizeDelta(size);
        if (m_CanvasGroup) m_CanvasGroup->SetAlpha(node->nodeAlpha);
        FitParentHeight();
        m_FirstAdjustMotion = false;
        return;
    }
    // A move may start while the last one still runs. Ending the old tweens first keeps two of
    // them from pulling at the same values, and keeps an old fade from switching off a cell that
    // is coming back.
    tween::TweenManager::Kill(engine::Ref<engine::Object>(transform()));
    if (m_CanvasGroup) tween::TweenManager::Kill(engine::Ref<engine::Object>(m_CanvasGroup));
    const float duration = GallleryMotionNode::MOTION_DURATION;
    tween::LocalMove(transform(), node->nodeLocalPosition, duration);
    tween::LocalRotate(transform(), node->nodeLocalEulerAngles, duration);
    engine::Ref<PhotoCategoryListCellView> self(this);
    if (m_RectTransform)
        tween::SizeDelta(m_RectTransform, size, duration).OnComplete([self] {
            // The layout is fitted once the width is final, and only if the cell is still in front
            // by then.
            if (self && self->toggleBar && self->toggleBar->isOn()) self->FitParentHeight();
        });
    const float alpha = node->nodeAlpha;
    if (m_CanvasGroup)
        tween::Fade(m_CanvasGroup, alpha, duration).OnComplete([self, alpha] {
            if (self && alpha < kHiddenAlpha) self->sceneObject()->SetActive(false);
        });
}

}  // namespace dirudu::gallery
