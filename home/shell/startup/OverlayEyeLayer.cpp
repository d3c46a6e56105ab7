/*
 * Keeps one replaceable maker in a registered slot and builds each eye's layer through it.
 */
#include "home/shell/startup/OverlayEyeLayer.h"

#include "home/shell/RegisteredSlot.h"
#include "home/shell/startup/ZVOverlayEyeLayer.h"

#include <utility>

namespace dirudu {
namespace {

OverlayEyeLayer::Maker& Registered() { return RegisteredSlot<OverlayEyeLayer, OverlayEyeLayer::Maker>::Held(); }

}  // namespace

void OverlayEyeLayer::RegisterMaker(Maker maker) { Registered() = std::move(maker); }

std::shared_ptr<OverlayEyeLayer> OverlayEyeLayer::Make(const engine::Ref<engine::SceneObject>& object, Side side) {
    const Maker& maker = Registered();
    // An empty maker, whether never set or reset with nullptr, falls through to the compositor's
    // own layer.
    return maker ? maker(object, side) : ZVOverlayEyeLayer::Make(object, side);
}

}  // namespace dirudu
