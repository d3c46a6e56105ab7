#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace dirudu {

class ARInteractiveItem;
class ScrollViewFocusReceiver;

// A horizontal browser of many large images with three recycled slots: image i always shows in
// slot i mod 3, and only the current image and its neighbours are shown. A trigger drag ends by
// gliding to the nearest image, at most one image from the current one, and the slot that left
// the view is moved ahead to receive the next image in the direction of travel.
class SwitchScrollViewHandle : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> m_RawImageFirst, m_RawImageSecond, m_RawImageThird;
    engine::Ref<engine::RectTransform> m_FirstRects, m_SecondRects, m_ThirdRects;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_Content;
    // The view's pointable item: the focus receiver of the scroll view's object scrolls only while
    // it is hovered and not carried. Set before the view wakes.
    engine::Ref<ARInteractiveItem> m_ARInteract;
    float PosY = 50.0f;
    // The slot box.
    float m_Width = 960.0f;
    float m_Height = 470.0f;
    float m_ScrollSpace = 0.0f;
    // A glide lasts 1 / m_Smooting seconds.
    float m_Smooting = 5.0f;
    // How far, in drag lengths, a drag is extended when it ends.
    float m_Sensitivity = 1.0f;

    void InitByCount(int count, int index);
    void SetContentSize(int count);
    // Jumps to the image at once; an index outside the list changes nothing.
    void InitPos(int index);
    void InitIndexPos(int index);
    void SetPos(int index, bool isRight);
    // Fits an image of this pixel size into the slot box, keeping its aspect and never enlarging it.
    void SetViewSize(float width, float height, const engine::Ref<engine::RawImage>& image) const;
    engine::Ref<engine::RawImage> GetRawImageByIndex(int index) const;
    bool IsLegalIndex(int index) const { return index >= 0 && index < m_ImageInfosCount; }
    engine::Vector2 GetVec2(int index) const;
    static float SafeDivide(float dividend, float divisor);

    // Let go by a laser: the view snaps back to the current image.
    void DeSelected();

    int imageIndex() const { return m_ImageIndex; }
    const std::vector<float>& posList() const { return m_PosList; }
    float targetHorizontal() const { return m_TargetThorizental; }
    bool isRightMove() const { return m_IsRightMove; }
    bool isIdenticalIndex() const { return m_IsIdenticalIndex; }
    int slotIndex(int slot) const { return slot == 0 ? m_FirstIndex : slot == 1 ? m_SecondIndex : m_ThirdIndex; }

    const engine::Ref<ScrollViewFocusReceiver>& scrollReceiver() const { return m_ScrollReceiver; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnEndDrag();
    void PlaceSlot(int slot, int index, bool moveIllegal);
    engine::Ref<engine::RectTransform> GetRectByIndex(int index) const;

    int m_FirstIndex = 0, m_SecondIndex = 0, m_ThirdIndex = 0;
    int m_ImageInfosCount = 0;
    std::vector<float> m_PosList;
    int m_ImageIndex = 0;
    float m_TargetThorizental = 0.0f;
    float m_StartDragHorizontal = 0.0f;
    bool m_IsDrag = false;
    bool m_IsStopMove = true;
    float m_StartTime = 0.0f;
    bool m_IsRightMove = false;
    bool m_IsIdenticalIndex = false;
    engine::Ref<ScrollViewFocusReceiver> m_ScrollReceiver;
    std::vector<engine::EventToken> m_ItemTokens;
};

}  // namespace dirudu
