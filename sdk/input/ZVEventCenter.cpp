#include "sdk/input/ZVEventCenter.h"

#include <utility>

namespace dirudu {

namespace {
ZVEventCenter::TargetReader& RegisteredReader() {
    static ZVEventCenter::TargetReader s_Reader;
    return s_Reader;
}
ZVEventCenter::HitReader& RegisteredHitReader() {
    static ZVEventCenter::HitReader s_Reader;
    return s_Reader;
}
}  // namespace

void ZVEventCenter::RegisterRaycastTarget(TargetReader reader) { RegisteredReader() = std::move(reader); }

engine::Ref<engine::SceneObject> ZVEventCenter::GetCurrentRaycastTarget() {
    const TargetReader& reader = RegisteredReader();
    return reader ? reader() : engine::Ref<engine::SceneObject>();
}

void ZVEventCenter::RegisterRaycastHit(HitReader reader) { RegisteredHitReader() = std::move(reader); }

engine::RaycastResult ZVEventCenter::GetCurrentRaycastHit() {
    const HitReader& reader = RegisteredHitReader();
    return reader ? reader() : engine::RaycastResult();
}

}  // namespace dirudu
