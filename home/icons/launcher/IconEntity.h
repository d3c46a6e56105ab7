#pragma once

#include <cstdint>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/android/PackageInfo.h"

namespace dirudu {

// The picture of a launcher tile: the package's launcher icon as the phone's icon loader gives
// it, at 150 x 150 pixels with trilinear filtering, over the tile's background, and the
// application's name under it. Main thread.
class IconEntity : public engine::Behaviour {
public:
    static constexpr int ICON_SIZE = 150;

    engine::Ref<engine::SpriteRenderer> Icon;
    engine::Ref<engine::SceneObject> Background;
    engine::Ref<engine::TextMesh> Name;

    // Stores the package, shows its icon and its name. An icon the phone does not give, or bytes
    // that do not decode, leave the picture empty with an error log.
    void SetupPakage(const PackageInfo& package);
    const PackageInfo& packageInfo() const { return m_Package; }

    // The icon's encoded bytes decoded and rescaled to ICON_SIZE square; none when they do not decode.
    static engine::Ref<engine::Sprite> MakeIconSprite(const std::vector<std::uint8_t>& bytes);

private:
    PackageInfo m_Package;
};

}  // namespace dirudu
