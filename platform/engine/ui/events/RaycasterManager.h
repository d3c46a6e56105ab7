#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class BaseRaycaster;

// The enabled raycasters, in the order they were enabled.
class RaycasterManager {
public:
    static void AddRaycaster(const Ref<BaseRaycaster>& raycaster);
    static void RemoveRaycaster(const Ref<BaseRaycaster>& raycaster);
    static std::vector<Ref<BaseRaycaster>> GetRaycasters();
};

} // namespace engine
