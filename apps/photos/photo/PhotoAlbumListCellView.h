#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/textures/SharedTexture.h"
#include "home/shell/features/photo/AlbumInfo.h"
#include "tween/Tween.h"

namespace dirudu {
class ARInteractiveItem;
}

namespace dirudu::photo {

// One album cell of the album strip: the album's name, its count and the cover of its first item
// (a 200 x 200 thumbnail from "CACHE_ORDINARY") fitted into the 110 x 110 box. A click opens the
// album, unless the touch moved more than JUDGE_TOUCH_MOVED_DISTANCE while the trigger was held.
class PhotoAlbumListCellView : public engine::Behaviour {
public:
    static constexpr float JUDGE_TOUCH_MOVED_DISTANCE = 0.15f;
    static constexpr float HOVER_SCALE = 1.15f;
    static constexpr float HOVER_DEPTH = -20.0f;
    static constexpr float HOVER_DURATION = 0.4f;
    static constexpr float HoveringDistanceRatio = 0.2f;
    static constexpr float COVER_RATIO = -0.36f;

    engine::Ref<ARInteractiveItem> m_Interactive;
    engine::Ref<engine::Text> m_BucketDisplayNameText;
    engine::Ref<engine::RawImage> m_BucketImage;
    engine::Ref<engine::Transform> m_MaskTrans;
    engine::Ref<engine::Text> m_ImageCountText;
    // The point the fade measures the cell's distance from.
    engine::Ref<engine::Transform> m_StandardTrans;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_Width = 110.0f;
    float m_Height = 110.0f;

    // The cell's transform and album, on a click that counts.
    engine::Event<const engine::Ref<engine::Transform>&, const AlbumInfo&> onIdClick;

    void UpdateContent(const AlbumInfo& albumInfo);
    void SetTitle(const std::string& title);
    // The cover's size for a picture of that size: one scale factor for both sides.
    void SetViewSize(float width, float height);
    void SetHoverState(bool isHover);
    void SetObjRayCast(bool isRay);
    void OnHover();
    void OnOut();
    void OnClick();
    void CloseUI();
    // The touch tracking of a frame: the trigger went down now, or is held, with the pad's touch.
    void TrackTouch(bool pressed, bool held, engine::Vector2 touch);

    const AlbumInfo& Album() const { return m_AlbumInfo; }
    const std::string& Title() const { return m_Title; }
    engine::Vector2 CoverSize() const { return m_CoverSize; }
    const SharedTexture& Cover() const { return m_Cover; }
    bool IsHover() const { return m_IsHover; }
    bool TouchMoved() const { return m_TouchMoved; }

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine LoadCover(bool isImage, std::string uri);
    void StartCoverLoad();
    void UpdateFade();
    void UpdateTilt();
    void MoveBack(const engine::Ref<engine::Transform>& target, const engine::Vector3& to, float duration,
                  tween::Tween& handle);

    AlbumInfo m_AlbumInfo;
    std::string m_Title;
    engine::Vector2 m_CoverSize{110.0f, 110.0f};
    SharedTexture m_Cover;
    bool m_IsHover = false;
    bool m_TouchMoved = false;
    engine::Vector2 m_TouchDownPos;
    engine::Vector3 m_CachedLocalPosition;
    engine::Vector3 m_CachedLocalScale{1.0f, 1.0f, 1.0f};
    bool m_Cached = false;
    engine::Vector3 m_ImageOriginPos, m_MaskOriginPos, m_NamePos;
    tween::Tween m_HoverInTween;
    tween::Tween m_MaskTween, m_ImageTween, m_NameTween;
    engine::RoutineHandle m_Coroutine;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_ClickToken = 0;
};

}  // namespace dirudu::photo
