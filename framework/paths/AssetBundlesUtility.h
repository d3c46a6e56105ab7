#pragma once

#include "ui/bundles/Utility.h"

namespace dirudu {

// The asset-bundle loader's names (default root, platform folder), as the paths use them.
using AssetBundlesUtility = AssetBundles::Utility;

}  // namespace dirudu
