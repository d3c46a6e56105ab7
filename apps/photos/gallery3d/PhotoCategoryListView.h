#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "apps/photos/gallery3d/PhotoInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace dirudu {
class MaskArea;
}

namespace dirudu::gallery {

class GallleryMotionNode;
class PhotoCategoryListCellView;
class PhotoEntityManager;

// The phone's albums as a carousel: each album cell stands on the motion node of its place
// relative to the album in front, only that one pointable; touch-pad swipes turn it. Refreshes
// add the new albums at the end and drop the vanished ones. Main thread.
class PhotoCategoryListView : public engine::Behaviour {
public:
    enum class SwipeDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

    static constexpr float MIN_SWIPE_INTERVAL = 0.6f;
    static constexpr float MIN_SWIPE_DISTANCE = 0.18f;
    static constexpr float CELL_INTERVAL = 0.1f;
    static constexpr const char* EVENT_ON_PHOTO_CATEGORY_CHANGED = "event_on_photo_category_changed";

    using GroupsCallback = std::function<void(std::vector<PhotoGroupInfo>& groups)>;
    using DataSourceDelegate = std::function<void(const GroupsCallback& callback)>;

    DataSourceDelegate dataSourceDelegate;
    engine::Ref<PhotoEntityManager> photoEntityManager;
    // The template each album cell is made from.
    std::string m_CellBase;
    engine::Ref<MaskArea> m_MaskArea;
    std::vector<engine::Ref<GallleryMotionNode>> m_MotionNodes;

    void Refresh();
    engine::Routine LoadCategorys(std::vector<PhotoGroupInfo> groups);
    engine::Ref<PhotoCategoryListCellView> AddCell(const PhotoGroupInfo& group, int motionNodeIndex);
    // Brings the album at the index to the front; beyond the list nothing happens.
    void ShowGalleryCategoryListCell(int index);
    void OnSwipe(SwipeDirection direction);
    void ShowLastGalleryCategory();
    void ShowNextGalleryCategory();
    engine::Ref<PhotoCategoryListCellView> GetCurrentCategory() const;
    void InitMotionNodes();

    const std::vector<engine::Ref<PhotoCategoryListCellView>>& Cells() const { return m_Cells; }
    int CurrentIndex() const { return m_CurrentIndex; }
    bool IsChanging() const { return m_IsChanging; }
    const std::vector<int>& NodeIds() const { return m_NodeIDList; }

    void Start() override;
    void Update() override;

private:
    engine::Routine GalleryCategoryExcuteMotion();
    engine::Ref<PhotoCategoryListCellView> FindCell(const std::string& bucketName) const;

    engine::Ref<engine::Transform> m_Content;
    std::vector<engine::Ref<PhotoCategoryListCellView>> m_Cells;
    std::map<int, engine::Ref<GallleryMotionNode>> m_NodesDict;
    // The node ids of this view's carousel; a reopened gallery starts a fresh list.
    std::vector<int> m_NodeIDList;
    int m_CurrentIndex = 0;
    bool m_IsChanging = false;
    engine::RoutineHandle m_Motion;
    float m_TouchDownTime = 0.0f;
    engine::Vector2 m_TouchDownPos;
    engine::Vector2 m_TouchPreviousPos;
};

}  // namespace dirudu::gallery
