/*
 * Runs one point-cloud mapping session as a polling coroutine. Create makes the shared creator and
 * its native cloud, and Init starts UpdatePoints on the PointCloudCoroutine host. Each poll that
 * finds a change copies the native list into the drawer point by point and then draws once.
 */
#include "sdk/extensions/anchors/ZVPointCloudCreator.h"

#include "sdk/extensions/anchors/IPointCloudDrawer.h"
#include "sdk/extensions/anchors/PointCloudCoroutine.h"

namespace dirudu {

std::shared_ptr<ZVPointCloudCreator> ZVPointCloudCreator::s_Instance;

std::shared_ptr<ZVPointCloudCreator> ZVPointCloudCreator::Create(std::shared_ptr<IPointCloudDrawer> drawer) {
    if (s_Instance) return s_Instance;
    s_Instance = std::make_shared<ZVPointCloudCreator>();
    s_Instance->m_NativePointCloud.Create();
    s_Instance->m_PointCloudDrawer = std::move(drawer);
    // Init compares this with s_Instance, so the static must be set by now; otherwise the routine
    // would get a null creator and end at once.
    s_Instance->Init();
    return s_Instance;
}

void ZVPointCloudCreator::Init() {
    if (m_IsInited) return;
    engine::Ref<PointCloudCoroutine> host = PointCloudCoroutine::Instance();
    if (!host) return;
    m_IsInited = true;
    m_Routine = host->StartCoroutine(UpdatePoints(s_Instance.get() == this ? s_Instance : nullptr));
}

engine::Routine ZVPointCloudCreator::UpdatePoints(std::shared_ptr<ZVPointCloudCreator> creator) {
    if (!creator) co_return;
    while (!creator->m_Destroyed) {
        co_await engine::WaitForSeconds{kPollSeconds};
        // Destroy may have run during the wait, so the flag is read again before the native cloud
        // is touched.
        if (creator->m_Destroyed) co_return;
        if (!creator->IsUpdatedThisFrame()) continue;
        NativePointCloud& cloud = creator->m_NativePointCloud;
        const std::uint64_t list = cloud.CreatPointCloudList();
        cloud.UpdatePointCloudList(list);
        const int size = cloud.GetSize(list);
        if (size > 0 && creator->m_PointCloudDrawer) {
            for (int i = 0; i < size; ++i) creator->m_PointCloudDrawer->Update(cloud.AquireItem(list, i));
            creator->m_PointCloudDrawer->Draw();
        }
        cloud.DestroyPointCloudList(list);
    }
}

void ZVPointCloudCreator::Destroy() {
    m_NativePointCloud.Destroy();
    // This flag is not set back, so a new run needs a new creator from Create.
    m_Destroyed = true;
    if (engine::Ref<PointCloudCoroutine> host = PointCloudCoroutine::Instance(); host && m_Routine)
        host->StopCoroutine(m_Routine);
    m_Routine = {};
    m_IsInited = false;
    if (s_Instance.get() == this) s_Instance.reset();
}

}  // namespace dirudu
