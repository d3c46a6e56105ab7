#include "home/frame/recommend/FrameViewRecommend.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "home/frame/gltf/GLTFModel.h"
#include "home/frame/layout/LayoutRotation.h"
#include "home/frame/recommend/FrameRecommendDisplayView.h"
#include "ui/views/paging/InfiniteScrollPageView.h"

namespace dirudu {

FrameViewRecommend::FrameViewRecommend() = default;

FrameViewRecommend::~FrameViewRecommend() {
    if (m_GltfModel) m_GltfModel->Dispose();
}

void FrameViewRecommend::OnFeedData() {
    if (!m_FrameInfo) return;
    if (titleTxt) titleTxt->SetText(m_FrameInfo->name);
    const engine::Ref<FrameViewRecommend> self(this);
    if (m_FrameRecommendDisplayView) {
        m_FrameRecommendDisplayView->FeedData(m_FrameInfo->allRecommendLinkInfo, self);
        if (engine::Ref<InfiniteScrollPageView> pages = m_FrameRecommendDisplayView->scrollPageView)
            pages->SetExternalScrollDelegate(
                [self] {
                    if (self) self->BeginScrollFrame();
                },
                [self](engine::Vector2 delta) { return self ? self->ScrollingFrame(delta) : false; },
                [self] {
                    if (self) self->EndScrollFrame();
                });
    }
    LoadGLTFModel();
}

bool FrameViewRecommend::Hover() {
    if (!FrameViewSystem::Hover()) return false;
    if (m_LayoutRotation) m_LayoutRotation->SetCanRotation(false);
    m_HoldsRotation = true;
    return true;
}

bool FrameViewRecommend::Out() {
    if (!FrameViewSystem::Out()) return false;
    if (m_LayoutRotation) m_LayoutRotation->SetCanRotation(true);
    m_HoldsRotation = false;
    return true;
}

void FrameViewRecommend::DoHoverAnimation() {
    SetTitleViewEffect(true);
    DoScaleAnimation(hoverScale);
}

void FrameViewRecommend::DoNormalAnimation() {
    SetTitleViewEffect(false);
    DoScaleAnimation(1.0f);
}

void FrameViewRecommend::OnEnterEditorMode() {
    SetIconShakingEnabled(true);
    if (m_FrameRecommendDisplayView && m_FrameRecommendDisplayView->scrollPageView)
        m_FrameRecommendDisplayView->scrollPageView->SetForbidScroll(true);
}

void FrameViewRecommend::OnExitEditorMode() {
    SetIconShakingEnabled(false);
    if (m_FrameRecommendDisplayView && m_FrameRecommendDisplayView->scrollPageView)
        m_FrameRecommendDisplayView->scrollPageView->SetForbidScroll(false);
}

void FrameViewRecommend::OnDestroy() {
    FrameViewSystem::OnDestroy();
    // A frame removed under the pointer gets no Out: the wall must not stay deaf to the touch pad.
    if (m_HoldsRotation && m_LayoutRotation) m_LayoutRotation->SetCanRotation(true);
    if (m_GltfModel) m_GltfModel->Dispose();
    m_GltfModel.reset();
}

void FrameViewRecommend::LoadGLTFModel() {
    if (!m_FrameInfo || m_FrameInfo->glbUrl.empty()) return;
    engine::Debug::Log("[FrameViewRecommend] LoadGLTFModel: " + m_FrameInfo->glbUrl);
    if (m_GltfModel) m_GltfModel->Dispose();
    m_GltfModel = std::make_unique<GLTFModel>();
    m_GltfModel->Load(m_FrameInfo->glbUrl, m_Root3DModel, m_FrameInfo->glbPos, m_FrameInfo->glbRot,
                      m_FrameInfo->glbScale);
}

void FrameViewRecommend::BeginScrollFrame() { m_WaitingCheckScroll = true; }

void FrameViewRecommend::EndScrollFrame() { m_WaitingCheckScroll = true; }

bool FrameViewRecommend::ScrollingFrame(const engine::Vector2& delta) {
    if (m_WaitingCheckScroll) {
        if (delta.x * delta.x + delta.y * delta.y < ZERO_DELTA) return true;
        m_WaitingCheckScroll = false;
        m_UseChildPageScroll = !(std::fabs(delta.x) > std::fabs(delta.y));
    }
    if (m_UseChildPageScroll) return false;
    if (m_LayoutRotation) m_LayoutRotation->SetExternalDragDelta(delta);
    return true;
}

}  // namespace dirudu
