#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/photos/videoplayer/VideoInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class HorizontalMasonryLayoutGroup;
class MaskArea;
class VideoEntity;
class VideoEntityManager;

// One thumbnail in a category's masonry: the cell asks for its picture's pixel size, and its
// thumbnail takes the cell's laid-out size.
class VideoListCellView : public engine::Behaviour {
public:
    static constexpr float THUMBNAIL_DEPTH = 70.0f;

    engine::Ref<VideoEntityManager> videoEntityManager;
    videoplayer::VideoInfo VideoInfo;

    void Awake() override;
    // Makes the thumbnail the first time.
    void Refresh();
    void OnEntityTextureLoaded();
    void OnLayoutChanged();
    const engine::Ref<VideoEntity>& videoEntity() const { return m_VideoEntity; }

private:
    engine::Ref<VideoEntity> m_VideoEntity;
    engine::Ref<engine::LayoutElement> m_LayoutElement;
};

// A category's thumbnails in a two-row horizontal masonry.
class VideoListView : public engine::Behaviour {
public:
    using Callback = std::function<void(const videoplayer::VideoGroupInfo& group)>;
    using DataSourceDelegate = std::function<void(const Callback& callback)>;

    DataSourceDelegate dataSourceDelegate;
    // The template each cell is made from.
    std::string cellBase;
    engine::Ref<VideoEntityManager> videoEntityManager;

    void Awake() override;
    void Refresh();
    engine::Ref<VideoListCellView> AddCell(const videoplayer::VideoInfo& videoInfo);
    void OnLayoutChanged();
    const std::vector<engine::Ref<VideoListCellView>>& cells() const { return m_Cells; }

private:
    std::vector<engine::Ref<VideoListCellView>> m_Cells;
    engine::Ref<engine::Transform> m_Content;
    engine::Ref<HorizontalMasonryLayoutGroup> m_LayoutGroup;
};

// One category: its title over its thumbnails.
class VideoCategoryCellView : public engine::Behaviour {
public:
    using Callback = std::function<void(const videoplayer::VideoGroupInfo& group)>;
    using DataSourceDelegate = std::function<void(const Callback& callback)>;

    DataSourceDelegate dataSourceDelegate;
    engine::Ref<engine::Text> categoryText;
    engine::Ref<VideoListView> videoListView;

    void Refresh();
};

// The catalogue's categories, one row each, in the catalogue's order.
class VideoCategoryListView : public engine::Behaviour {
public:
    using Callback = std::function<void(const std::vector<videoplayer::VideoGroupInfo>& groups)>;
    using DataSourceDelegate = std::function<void(const Callback& callback)>;

    DataSourceDelegate dataSourceDelegate;
    engine::Ref<VideoEntityManager> videoEntityManager;
    // The template each category row is made from.
    std::string m_CellBase;
    engine::Ref<MaskArea> m_MaskArea;

    void Awake() override;
    void Refresh();
    engine::Ref<VideoCategoryCellView> AddCell(const videoplayer::VideoGroupInfo& group);
    const std::vector<engine::Ref<VideoCategoryCellView>>& cells() const { return m_Cells; }

private:
    engine::Ref<engine::Transform> m_Content;
    std::vector<engine::Ref<VideoCategoryCellView>> m_Cells;
};

}  // namespace dirudu
