#pragma once

#include <memory>
#include <string>

#include "apps/photos/photo/JustifiedLayoutGroup.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "home/frame/photos/PhotoInfo.h"
#include "tween/Tween.h"

namespace dirudu {
class ARInteractiveItem;
}

namespace dirudu::photo {

class ImageLoadMonitorInstruction;
class PhotoThumbnailListView;

// One thumbnail of an album window: the item's picture from "CACHE_LRU_THUMBNAIL", pinned while the
// cell shows it, a video's duration, a lifted copy while pointed at, and a click that asks for a
// single-photo window. Main thread.
class PhotoThumbnailListCellView : public engine::Behaviour, public JustifiedLayoutGroup::IItemView {
public:
    static constexpr const char* THUMBNAIL_CACHE = "CACHE_LRU_THUMBNAIL";
    static constexpr float LIFT_DURATION = 0.6f;
    static constexpr float LIFT_SCALE = 1.05f;
    static constexpr float LIFT_SCALE_DURATION = 0.5f;
    static constexpr float LIMIT_DIALOG_SECONDS = 3.0f;

    engine::Ref<engine::RawImage> m_Image;
    engine::Ref<ARInteractiveItem> m_ARInterItem;
    engine::Ref<engine::RawImage> m_Icon;
    engine::Ref<engine::Text> m_VideoDuration;
    engine::Ref<engine::Text> m_VideoDurationHover;
    engine::Ref<engine::RectTransform> m_ImageRectTrans;
    engine::Ref<engine::RectTransform> m_RectTrans;
    engine::Color m_OriginalColor{1.0f, 1.0f, 1.0f, 0.29803923f};
    engine::Ref<engine::Texture> m_OriginalTexture;

    void InitImageInfo(int bucketId, const engine::Ref<engine::Transform>& parent, std::shared_ptr<PhotoInfo> imageInfo);
    void SetView(const engine::Ref<PhotoThumbnailListView>& view) { m_ThumbnailView = view; }
    const std::shared_ptr<PhotoInfo>& GetImageInfo() const { return m_ImageInfo; }
    // Placeholder picture and tint back.
    void ClearTexture();
    void OnBecomeVisible() {}
    // Back to the placeholder, the running load dropped and the picture's pin given back.
    void OnBecomeInvisible();

    // "mm:ss" below an hour, "hh:mm:ss" from one on.
    static std::string FormatDuration(std::int64_t milliseconds);

    engine::Ref<engine::RectTransform> RectTransform() const override { return m_RectTrans; }
    float UnscaledWidth() const override { return m_UnscaledWidth; }
    float UnscaledHeight() const override { return m_UnscaledHeight; }
    void SetRectTransformSize(float width, float height) override;

    void OnHover();
    void OnOut();
    void OnClick();

    bool IsHover() const { return m_IsHover; }
    bool IsLoaded() const { return m_Loaded; }
    const std::string& Uri() const { return m_URI; }
    // The address whose thumbnail the cell holds a pin on; empty without one.
    const std::string& PinnedUri() const { return m_URICache; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadImage(std::string imageUri);
    void ReleasePin();
    void StopLoad();

    bool m_IsHover = false;
    bool m_Loaded = false;
    std::shared_ptr<PhotoInfo> m_ImageInfo;
    engine::Ref<engine::Transform> m_ParentTrans;
    int m_SingleListViewMaxCountDialogID = -1;
    int m_BucketId = 0;
    std::string m_URI;
    std::string m_URICache;
    engine::Ref<PhotoThumbnailListView> m_ThumbnailView;
    float m_UnscaledWidth = 1.0f;
    float m_UnscaledHeight = 1.0f;
    tween::Tween m_HoverInTween;
    std::shared_ptr<ImageLoadMonitorInstruction> m_Instruction;
    engine::RoutineHandle m_Load;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_ClickToken = 0;
};

}  // namespace dirudu::photo
