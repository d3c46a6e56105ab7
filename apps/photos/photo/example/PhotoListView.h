#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/photos/photo/JustifiedLayoutGroup.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "home/frame/photos/PhotoInfo.h"

namespace dirudu {
class ARInteractiveItem;
class ScrollViewFocusReceiver;
}  // namespace dirudu

namespace dirudu::photo {
class ImageLoadMonitorInstruction;
class PhotoTextureLoader;
}  // namespace dirudu::photo

namespace dirudu::photo::example {

// One picture of the example list, a 100 x 100 thumbnail from the example's own loader.
class PhotoListItemView : public engine::Behaviour, public JustifiedLayoutGroup::IItemView {
public:
    engine::Ref<engine::RawImage> m_Image;
    std::shared_ptr<PhotoInfo> ImageInfo;

    void Init(const std::shared_ptr<PhotoInfo>& imageInfo);
    void OnBecomeVisible() {}
    // No picture, the running load dropped.
    void OnBecomeInvisible();

    engine::Ref<engine::RectTransform> RectTransform() const override;
    float UnscaledWidth() const override { return m_UnscaledWidth; }
    float UnscaledHeight() const override { return m_UnscaledHeight; }
    void SetRectTransformSize(float width, float height) override;

    bool HasPicture() const;

    void OnDestroy() override;

private:
    engine::Routine LoadImage();

    float m_UnscaledWidth = 1.0f;
    float m_UnscaledHeight = 1.0f;
    std::shared_ptr<ImageLoadMonitorInstruction> m_Instruction;
    engine::RoutineHandle m_Load;
};

// All images of the phone in justified rows, on its own: the layout, the texture loader and the
// gallery access without the photo window. The scroll bar's label names the first picture of the
// row at the bar's position. Main thread.
class PhotoListView : public engine::Behaviour {
public:
    static constexpr const char* LOADER_OBJECT_NAME = "TextureLoader";
    static constexpr const char* CACHE = "CACHE_LRU_THUMBNAIL";
    static constexpr std::int64_t CACHE_BYTES = 125829120;
    static constexpr int THUMBNAIL_SIZE = 100;
    static constexpr const char* SCENE_NAME = "PhotoListExample";
    static constexpr const char* ITEM_TEMPLATE = "PhotoExample/PhotoListItem";

    // Feeds the layout the phone's images; the bar follows the rows but is never hidden.
    class JustifiedLayoutAdapter : public JustifiedLayoutGroup::IAdapter {
    public:
        JustifiedLayoutAdapter(engine::Ref<PhotoListView> scrollView, const std::vector<ImageInfo>& imageInfos);
        int Size() const override { return static_cast<int>(m_ImageInfos.size()); }
        const JustifiedLayoutGroup::IItemInfo* GetItemInfo(int i) const override;
        void OnRowBecomeVisible(JustifiedLayoutGroup::Row& row, JustifiedLayoutGroup::PlaceEnum place) override;
        void OnRowBecomeInvisible(JustifiedLayoutGroup::Row& row, JustifiedLayoutGroup::PlaceEnum place) override;
        void OnValueChanged(float value) override;

        struct Item : JustifiedLayoutGroup::IItemInfo {
            explicit Item(std::shared_ptr<PhotoInfo> photo) : info(std::move(photo)) {}
            std::shared_ptr<PhotoInfo> info;
            int Width() const override { return info->Width(); }
            int Height() const override { return info->Height(); }
        };

    private:
        engine::Ref<PhotoListView> m_ScrollView;
        std::vector<Item> m_ImageInfos;
    };

    engine::Ref<JustifiedLayoutGroup> m_LayoutGroup;
    std::string m_ItemBase = ITEM_TEMPLATE;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::Scrollbar> m_Scrollbar;
    engine::Ref<ARInteractiveItem> m_ScrollBarInteractive;
    engine::Ref<ScrollViewFocusReceiver> m_ScrollReceiver;

    // The example's loader: made on first use with its one bounded cache and kept for the run.
    static engine::Ref<PhotoTextureLoader> TextureLoader();

    void ScrollBar_OnValueChanged(float v);
    void ScrollBar_OnDown() { m_IsScrollbarDown = true; }
    void ScrollBar_OnUp() { m_IsScrollbarDown = false; }
    void OnValueChanged(engine::Vector2 value);
    void OnValueChanged(float value);
    engine::Ref<PhotoListItemView> CreateItem(const engine::Ref<engine::Transform>& parent,
                                              const JustifiedLayoutGroup::IItemInfo* imageInfo);
    void RecycleItem(JustifiedLayoutGroup::IItemView* item);
    int GenerateID() { return ++_ID; }

    const std::vector<ImageInfo>& ImageInfos() const { return m_ImageInfos; }
    const engine::Ref<engine::Text>& ScrollBarText() const { return m_ScrollBarText; }
    bool IsScrollbarDown() const { return m_IsScrollbarDown; }

    // The sample scene: the list on a world-space canvas before the wearer.
    static void RegisterTemplates();
    static void BuildScene();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Begin();

    std::vector<ImageInfo> m_ImageInfos;
    engine::Ref<engine::Text> m_ScrollBarText;
    bool m_IsScrollbarDown = false;
    std::deque<engine::Ref<PhotoListItemView>> m_Pool;
    std::shared_ptr<JustifiedLayoutAdapter> m_Adapter;
    int _ID = 0;
    engine::EventToken m_FocusToken = 0, m_DownToken = 0, m_UpToken = 0;

    static engine::Ref<PhotoTextureLoader> m_Loader;
};

// Hands its graphic's material the horizontal band of the mask rectangle, in the canvas's space,
// as "_FadeMaskRect" = (left, right, 0, 0).
class PhotoMask : public engine::Behaviour {
public:
    static constexpr const char* FADE_MASK_RECT = "_FadeMaskRect";

    engine::Ref<engine::RectTransform> m_Mask;
    engine::Ref<engine::Transform> m_Canvas;

    void Start() override;
};

}  // namespace dirudu::photo::example
