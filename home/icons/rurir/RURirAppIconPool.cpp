#include "home/icons/rurir/RURirAppIconPool.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

engine::Ref<engine::SceneObject> RURirAppIconPool::Get(const engine::Ref<engine::Transform>& parent) {
    std::erase_if(m_Idle, [](const engine::Ref<engine::SceneObject>& icon) { return !icon; });
    if (m_Idle.empty()) return engine::SceneObject::Create("RURirAppIcon", parent);
    engine::Ref<engine::SceneObject> icon = m_Idle.back();
    m_Idle.pop_back();
    icon->transform()->SetParent(parent, false);
    icon->SetActive(true);
    return icon;
}

void RURirAppIconPool::Release(const engine::Ref<engine::SceneObject>& icon) {
    if (!icon || std::find(m_Idle.begin(), m_Idle.end(), icon) != m_Idle.end()) return;
    icon->SetActive(false);
    m_Idle.push_back(icon);
}

}  // namespace dirudu
