#include "apps/riding/BicycleCommon.h"

#include "engine/core/SceneObject.h"

namespace dirudu {

engine::Ref<engine::SceneObject>& BicycleCommon::Parent() {
    static engine::Ref<engine::SceneObject> s_Parent;
    return s_Parent;
}

}  // namespace dirudu
