/*
 * Enabled raycasters add themselves to one shared list, from which the event system takes a
 * snapshot for each raycast. Each raycaster also caches its outermost ancestor raycaster until its
 * place in the hierarchy changes.
 */
#include "engine/ui/events/BaseRaycaster.h"

#include <algorithm>

#include "engine/ui/events/RaycasterManager.h"

namespace engine {

namespace {
std::vector<Ref<BaseRaycaster>>& Registered()
{
    static std::vector<Ref<BaseRaycaster>> list;
    return list;
}
} // namespace

void RaycasterManager::AddRaycaster(const Ref<BaseRaycaster>& raycaster)
{
    if (!raycaster)
        return;
    auto& list = Registered();
    // Dead references are dropped on each access to the list, and the search below keeps a
    // raycaster from being listed twice.
    std::erase_if(list, [](const Ref<BaseRaycaster>& r) { return !r; });
    if (std::find(list.begin(), list.end(), raycaster) == list.end())
        list.push_back(raycaster);
}

void RaycasterManager::RemoveRaycaster(const Ref<BaseRaycaster>& raycaster)
{
    auto& list = Registered();
    std::erase_if(list, [&](const Ref<BaseRaycaster>& r) { return !r || r == raycaster; });
}

std::vector<Ref<BaseRaycaster>> RaycasterManager::GetRaycasters()
{
    auto& list = Registered();
    std::erase_if(list, [](const Ref<BaseRaycaster>& r) { return !r; });
    // Returns a copy, so a raycaster enabled or disabled during a raycast does not disturb the
    // caller's loop.
    return list;
}

Ref<BaseRaycaster> BaseRaycaster::rootRaycaster() const
{
    if (!m_RootRaycaster) {
        auto all = GetComponentsInParent<BaseRaycaster>();
        m_RootRaycaster = all.empty() ? Ref<BaseRaycaster>(const_cast<BaseRaycaster*>(this)) : all.back();
    }
    return m_RootRaycaster;
}

void BaseRaycaster::OnEnable() { RaycasterManager::AddRaycaster(Ref<BaseRaycaster>(this)); }

void BaseRaycaster::OnDisable() { RaycasterManager::RemoveRaycaster(Ref<BaseRaycaster>(this)); }

// Only clears the cache; the next rootRaycaster() call searches again.
void BaseRaycaster::OnTransformParentChanged() { m_RootRaycaster = Ref<BaseRaycaster>(); }

void BaseRaycaster::OnCanvasHierarchyChanged() { m_RootRaycaster = Ref<BaseRaycaster>(); }

} // namespace engine
