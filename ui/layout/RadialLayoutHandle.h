#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class RadialLayout;

// Fills itself with 36 copies of an item (its template, by path) for its radial layout to arrange.
class RadialLayoutHandle : public engine::Behaviour {
public:
    static constexpr int ItemCount = 36;

    std::string m_ItemObj;

    void Start() override;
    // Makes count copies of the item under itself and sizes itself 640 wide and (item height +
    // 10) × count high.
    void CreateItems(int count);

    const std::vector<engine::Ref<engine::SceneObject>>& items() const { return m_Objs; }

private:
    std::vector<engine::Ref<engine::SceneObject>> m_Objs;
    float m_RectHeight = 0.0f;
    engine::Ref<RadialLayout> m_RadialLayout;
};

}  // namespace dirudu
