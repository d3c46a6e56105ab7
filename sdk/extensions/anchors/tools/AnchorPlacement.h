#pragma once

#include <map>
#include <optional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ZVWorldAnchorStore;

// The steps the item panels of the anchor tool and the local-map sample share: pick an item up on
// the controller, drop the carried one as an anchor, and hang the stored keys' items back.
namespace AnchorPlacement {

// Replaces the carried item by a clone of item 1 m ahead of the right controller model, facing
// its way, without its box collider.
void PickUp(const engine::Ref<engine::SceneObject>& item, engine::Ref<engine::Transform>& target);
// Drops the carried item as an anchor of its key, replacing an earlier one; whether an anchor was
// made, or nothing when there is nothing to drop.
std::optional<bool> Drop(ZVWorldAnchorStore& store, engine::Ref<engine::Transform>& target,
                         std::map<std::string, engine::Ref<engine::SceneObject>>& placed);
// A clone of the template of key, hung on the key's anchor; null without a template.
engine::Ref<engine::SceneObject> LoadItem(ZVWorldAnchorStore& store, const std::string& key,
                                          const std::map<std::string, engine::Ref<engine::SceneObject>>& templates);

}  // namespace AnchorPlacement

}  // namespace dirudu
