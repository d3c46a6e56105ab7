/*
 * Turns a trigger drag on a scroll rect into a glide between evenly spaced stops. InitByCount
 * computes the normalized stops, jumps to one and lays out three image slots around it. Update
 * then records where a drag starts, hands its release to OnEndDrag, which picks the next stop and
 * prepares a slot, and eases the scroll rect towards that stop. The current index, the stops and
 * the drag and stop flags are shared by all these steps, so the stops must be built before a drag
 * can end in a glide.
 */
#include "ui/views/images/SwitchScrollViewHandle.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"

namespace dirudu {

namespace {
// The second modulo keeps negative indices in range, as C++ gives −1 % 3 = −1: image −1 maps to
// slot 2, where the layout around image 0 expects it.
int Mod3(int index) { return ((index % 3) + 3) % 3; }
}  // namespace

void SwitchScrollViewHandle::Awake() {
    if (m_ScrollRect) m_ScrollReceiver = m_ScrollRect->GetComponent<ScrollViewFocusReceiver>();
    if (m_ARInteract) {
        auto enableReceiver = [this](bool enabled) {
            if (m_ScrollReceiver) m_ScrollReceiver->SetEnabled(enabled);
        };
        // OnDestroy pairs these tokens with their events by position, so both lists must keep the
        // same order. The handlers capture this and must not outlive the view.
        m_ItemTokens = {m_ARInteract->OnHover.Subscribe([enableReceiver] { enableReceiver(true); }),
                        m_ARInteract->OnOut.Subscribe([enableReceiver] { enableReceiver(false); }),
                        m_ARInteract->OnSelected.Subscribe([enableReceiver] { enableReceiver(false); }),
                        m_ARInteract->OnDeselected.Subscribe([this] { DeSelected(); })};
    }
    if (m_ScrollReceiver) {
        m_ScrollReceiver->TouchScrollUnit = 1000.0f;
        m_ScrollReceiver->IsControlMove = true;
        m_ScrollReceiver->JudgeMoveDistance = 0.03f;
    }
    InitByCount(7, 0);
}

void SwitchScrollViewHandle::OnDestroy() {
    if (!m_ARInteract || m_ItemTokens.size() != 4) return;
    m_ARInteract->OnHover.Unsubscribe(m_ItemTokens[0]);
    m_ARInteract->OnOut.Unsubscribe(m_ItemTokens[1]);
    m_ARInteract->OnSelected.Unsubscribe(m_ItemTokens[2]);
    m_ARInteract->OnDeselected.Unsubscribe(m_ItemTokens[3]);
    m_ItemTokens.clear();
}

void SwitchScrollViewHandle::InitByCount(int count, int index) {
    // Cleared here as well because SetContentSize returns early without a scroll rect or content;
    // InitPos then finds no stops and changes nothing.
    m_PosList.clear();
    SetContentSize(count);
    // The shown image is the current one, or the next drag would be judged from a stale image.
    if (IsLegalIndex(index)) m_ImageIndex = index;
    InitPos(index);
}

void SwitchScrollViewHandle::SetContentSize(int count) {
    m_ImageInfosCount = count;
    if (!m_ScrollRect || !m_Content) return;
    const engine::Ref<engine::RectTransform> view = m_ScrollRect->GetComponent<engine::RectTransform>();
    const engine::Vector2 size = view->rect().Size();
    const float step = size.x + m_ScrollSpace;
    m_Content->SetSizeDelta(engine::Vector2(step * static_cast<float>(count), size.y));
    // The content travels its width less one step while the normalized position goes from 0 to 1.
    // Five images in a content 4800 wide with a step of 960 give a run of 3840 and stops at 0,
    // 0.25, 0.5, 0.75 and 1.
    const float run = m_Content->rect().width - step;
    m_PosList.clear();
    for (int i = 0; i < count; ++i)
        m_PosList.push_back(SafeDivide(step * static_cast<float>(i), run));
}

void SwitchScrollViewHandle::InitPos(int index) {
    if (index < 0 || index >= static_cast<int>(m_PosList.size()) || !m_ScrollRect) return;
    m_TargetThorizental = m_PosList[static_cast<std::size_t>(index)];
    m_ScrollRect->SetHorizontalNormalizedPosition(m_TargetThorizental);
    m_StartTime = 0.9f;
    m_StartDragHorizontal = m_TargetThorizental;
    m_IsDrag = false;
    // Keeps Update from easing after the jump, until the next drag ends.
    m_IsStopMove = true;
    InitIndexPos(index);
}

// Gives the image and its two neighbours to the slots their indices map to. For index 4, slot 1
// takes 4, slot 0 takes 3 and slot 2 takes 5.
void SwitchScrollViewHandle::InitIndexPos(int index) {
    switch (Mod3(index)) {
        case 0: m_FirstIndex = index; m_SecondIndex = index + 1; m_ThirdIndex = index - 1; break;
        case 1: m_FirstIndex = index - 1; m_SecondIndex = index; m_ThirdIndex = index + 1; break;
        default: m_FirstIndex = index + 1; m_SecondIndex = index - 1; m_ThirdIndex = index; break;
    }
    PlaceSlot(0, m_FirstIndex, false);
    PlaceSlot(1, m_SecondIndex, index == 0);
    // At the first image the unused third slot waits where image 1 would be.
    if (index == 0 && !IsLegalIndex(m_ThirdIndex)) {
        if (m_ThirdRects) m_ThirdRects->SetAnchoredPosition(GetVec2(1));
        if (m_RawImageThird) m_RawImageThird->sceneObject()->SetActive(false);
    } else {
        PlaceSlot(2, m_ThirdIndex, false);
    }
}

// An index outside the list hides the slot's image; its rect stays where it was unless moveIllegal
// asks for it to be moved too.
void SwitchScrollViewHandle::PlaceSlot(int slot, int index, bool moveIllegal) {
    const engine::Ref<engine::RectTransform> rect = slot == 0 ? m_FirstRects : slot == 1 ? m_SecondRects : m_ThirdRects;
    const engine::Ref<engine::RawImage> image = slot == 0 ? m_RawImageFirst : slot == 1 ? m_RawImageSecond : m_RawImageThird;
    const bool legal = IsLegalIndex(index);
    if (rect && (legal || moveIllegal)) rect->SetAnchoredPosition(GetVec2(index));
    if (image) image->sceneObject()->SetActive(legal);
}

void SwitchScrollViewHandle::Update() {
    if (!m_ScrollRect) return;
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        m_IsDrag = true;
        m_StartDragHorizontal = m_ScrollRect->horizontalNormalizedPosition();
    }
    // Handled before the early return below, so the glide takes its first step in the frame of the
    // release.
    if (ZVInput::GetButtonUp(ControllerButton::TRIGGER)) OnEndDrag();
    if (m_IsDrag || m_IsStopMove) return;
    m_StartTime += engine::Time::deltaTime();
    // Grows from 0 to 1 over the glide, 0.2 seconds at the default 5. The interpolation starts
    // from the present position, not the drag's start, so the motion is not linear.
    const float t = m_StartTime * m_Smooting;
    m_ScrollRect->SetHorizontalNormalizedPosition(
        engine::Mathf::Lerp(m_ScrollRect->horizontalNormalizedPosition(), m_TargetThorizental, t));
    if (t >= 1.0f) m_IsStopMove = true;
}

void SwitchScrollViewHandle::OnEndDrag() {
    if (m_PosList.empty()) return;
    const float position = m_ScrollRect->horizontalNormalizedPosition();
    // Lets a short flick turn the image. With stops 0.25 apart, a drag from 0.25 to 0.36 is
    // extended to 0.47 and picks 0.5, though 0.36 itself is nearer to 0.25.
    const float extended = engine::Mathf::Clamp01(position + (position - m_StartDragHorizontal) * m_Sensitivity);
    int nearest = 0;
    for (std::size_t i = 1; i < m_PosList.size(); ++i)
        if (std::fabs(extended - m_PosList[i]) < std::fabs(extended - m_PosList[static_cast<std::size_t>(nearest)]))
            nearest = static_cast<int>(i);
    // Both flags compare with the image shown before the drag, so they are set before m_ImageIndex
    // changes.
    m_IsIdenticalIndex = nearest == m_ImageIndex;
    m_IsRightMove = nearest < m_ImageIndex;
    // SetPos refills a single slot, so a longer jump would arrive at an image that no slot holds.
    if (nearest < m_ImageIndex - 1) nearest = m_ImageIndex - 1;
    if (nearest > m_ImageIndex + 1) nearest = m_ImageIndex + 1;
    m_ImageIndex = nearest;
    m_TargetThorizental = m_PosList[static_cast<std::size_t>(nearest)];
    m_IsDrag = false;
    m_IsStopMove = false;
    m_StartTime = 0.0f;
    SetPos(nearest, m_IsRightMove);
}

// Reuses the slot left behind for the image after the new one. Moving from image 1 to 2 prepares
// image 3, which maps to slot 0, until then holding image 0. Past either end of the list the slot
// is moved but hidden.
void SwitchScrollViewHandle::SetPos(int index, bool isRight) {
    const int prepared = isRight ? index - 1 : index + 1;
    const engine::Ref<engine::RectTransform> rect = GetRectByIndex(prepared);
    const engine::Ref<engine::RawImage> image = GetRawImageByIndex(prepared);
    if (rect) rect->SetAnchoredPosition(GetVec2(prepared));
    if (image) image->sceneObject()->SetActive(IsLegalIndex(prepared));
    switch (Mod3(prepared)) {
        case 0: m_FirstIndex = prepared; break;
        case 1: m_SecondIndex = prepared; break;
        default: m_ThirdIndex = prepared; break;
    }
}

// With the default box, 800 × 940 is limited by height and becomes 400 × 470. For 1920 × 1080,
// fitting the width would leave a height of 540, so the height decides again and the result is
// about 836 × 470. An image smaller than the box keeps its own size.
void SwitchScrollViewHandle::SetViewSize(float width, float height, const engine::Ref<engine::RawImage>& image) const {
    if (!image) return;
    float fittedWidth = width;
    float fittedHeight = height;
    if (width <= m_Width && height > m_Height) {
        fittedWidth = m_Height / height * width;
        fittedHeight = m_Height;
    } else if (width > m_Width) {
        const float scaledHeight = m_Width / width * height;
        if (height <= m_Height || scaledHeight <= m_Height) {
            fittedWidth = m_Width;
            fittedHeight = scaledHeight;
        } else {
            fittedWidth = m_Width * m_Height / scaledHeight;
            fittedHeight = m_Height;
        }
    }
    const engine::Ref<engine::RectTransform> rect = image->GetComponent<engine::RectTransform>();
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, fittedWidth);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, fittedHeight);
}

engine::Ref<engine::RawImage> SwitchScrollViewHandle::GetRawImageByIndex(int index) const {
    switch (Mod3(index)) {
        case 0: return m_RawImageFirst;
        case 1: return m_RawImageSecond;
        default: return m_RawImageThird;
    }
}

engine::Ref<engine::RectTransform> SwitchScrollViewHandle::GetRectByIndex(int index) const {
    switch (Mod3(index)) {
        case 0: return m_FirstRects;
        case 1: return m_SecondRects;
        default: return m_ThirdRects;
    }
}

engine::Vector2 SwitchScrollViewHandle::GetVec2(int index) const {
    return engine::Vector2((m_Width + m_ScrollSpace) * static_cast<float>(index), PosY);
}

// A single image leaves no run to scroll; its stop becomes 0 instead of the NaN that 0 / 0 would
// give.
float SwitchScrollViewHandle::SafeDivide(float dividend, float divisor) {
    return std::fabs(divisor) < std::numeric_limits<float>::min() ? 0.0f : dividend / divisor;
}

void SwitchScrollViewHandle::DeSelected() {
    if (!m_ScrollRect || m_ImageIndex < 0 || m_ImageIndex >= static_cast<int>(m_PosList.size())) return;
    const float position = m_PosList[static_cast<std::size_t>(m_ImageIndex)];
    m_ScrollRect->SetHorizontalNormalizedPosition(position);
    // Moved along with the view, so a release handled after the snap measures no drag and stays on
    // this image.
    m_StartDragHorizontal = position;
}

}  // namespace dirudu
