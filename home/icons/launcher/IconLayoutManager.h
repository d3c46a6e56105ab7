#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

class AndroidPackage;
class AppInfoItem;

// The package launcher's tiles under its object, in rows of five centred on the object, rows going
// upwards. It arranges them 2 s after it wakes, then every 2 s, and 0.1 s after packages change.
// One per scene (Instance). Main thread.
class IconLayoutManager : public engine::Behaviour {
public:
    static constexpr int ROW_LENGTH = 5;
    static constexpr float COLUMN_SPACING = 2.7f;
    static constexpr float ROW_SPACING = 2.5f;
    static constexpr float ARRANGE_DURATION = 0.2f;

    static engine::Ref<IconLayoutManager> Instance();

    // The tiles by package name.
    const std::map<std::string, engine::Ref<AppInfoItem>>& icons() const { return m_Icons; }

    // Shows a tile for each installed package and removes those of the uninstalled; arranges once
    // 0.1 s later when either list held anything.
    void UpdatePackages(const std::vector<std::shared_ptr<AndroidPackage>>& installed,
                        const std::vector<std::shared_ptr<AndroidPackage>>& uninstalled);
    void ShowIcon(AndroidPackage& package, bool rearrange);
    void RemoveIcon(AndroidPackage& package, bool rearrange);
    // Tweens every child of the object to its place in the rows.
    void ArrangeIcons();
    // The place of the child at index among count children.
    static engine::Vector3 TilePosition(int index, int count);

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<IconLayoutManager> s_Instance;
    std::map<std::string, engine::Ref<AppInfoItem>> m_Icons;
};

}  // namespace dirudu
