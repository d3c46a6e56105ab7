#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "sdk/extensions/anchors/NativePointCloud.h"

namespace dirudu {

class IPointCloudDrawer;

// The one mapping run: the native point cloud, polled every 0.5 s and, when it changed, handed
// point by point to a drawer. Main thread.
class ZVPointCloudCreator {
public:
    static constexpr float kPollSeconds = 0.5f;

    // The running creator, or a new one feeding drawer (which a running one ignores).
    static std::shared_ptr<ZVPointCloudCreator> Create(std::shared_ptr<IPointCloudDrawer> drawer);
    static std::shared_ptr<ZVPointCloudCreator> instance() { return s_Instance; }
    // The map confidence of the run, -1 without one.
    static int confidence() { return NativePointCloud::GetConfidence(); }

    // Starts the refresh once.
    void Init();
    bool IsUpdatedThisFrame() { return m_NativePointCloud.IsUpdatedThisFrame(); }
    bool Save(const std::string& path) { return m_NativePointCloud.SaveMap(path); }
    // Ends the run: the native cloud goes and the refresh stops.
    void Destroy();

    NativePointCloud& nativePointCloud() { return m_NativePointCloud; }
    const std::shared_ptr<IPointCloudDrawer>& PointCloudDrawer() const { return m_PointCloudDrawer; }
    bool isInited() const { return m_IsInited; }

private:
    static engine::Routine UpdatePoints(std::shared_ptr<ZVPointCloudCreator> creator);

    static std::shared_ptr<ZVPointCloudCreator> s_Instance;
    NativePointCloud m_NativePointCloud;
    std::shared_ptr<IPointCloudDrawer> m_PointCloudDrawer;
    bool m_IsInited = false;
    bool m_Destroyed = false;
    engine::RoutineHandle m_Routine;
};

}  // namespace dirudu
