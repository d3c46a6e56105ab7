#pragma once

#include "engine/resources/ResourceRequest.h"

namespace engine {

// The operation of AssetBundle::LoadAssetAsync; asset() is null when the bundle had no such asset.
class AssetBundleRequest : public ResourceRequest {};

}  // namespace engine
