/*
 * Centres the active children around the parent's origin, in child order; inactive ones take no
 * place.
 */
#include "home/icons/bundles/IconBundleLayout.h"

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

void IconBundleLayout::UpdateLayout() {
    std::vector<engine::Ref<engine::Transform>> children;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (engine::Ref<engine::Transform> child = transform()->GetChild(i); child->sceneObject()->activeSelf()) children.push_back(child);
    const int n = static_cast<int>(children.size());
    if (n <= 2) {
        // With the default space two cells sit at x -0.05 and 0.05, a single one at 0.
        for (int k = 0; k < n; ++k)
            children[static_cast<std::size_t>(k)]->SetLocalPosition(engine::Vector3(space.x * (k - (n - 1) / 2.0f), 0.0f, 0.0f));
        return;
    }
    const int c = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    const float b = (c - 1) / 2.0f;
    for (int k = 0; k < n; ++k) {
        engine::Vector3 position;
        if (n <= 4) {
            // Filled from the last child, so a short top row holds the first.
            const int r = n - 1 - k;
            const int row = r / c;
            const int column = r % c;
            // With three cells c is 2: the first child has r = 2 and is alone in row 1, at x 0 and
            // z 0.05, above the other two. With four, n / c is 2, a row never reached, so both
            // rows hold two.
            const int inRow = row == n / c ? n % c : c;
            position = engine::Vector3(space.x * (column - (inRow - 1) / 2.0f), 0.0f, space.y * (row - b));
        } else {
            position = engine::Vector3(-space.x * ((k % c) - b), 0.0f, -space.y * ((k / c) - b));
        }
        children[static_cast<std::size_t>(k)]->SetLocalPosition(position);
    }
}

}  // namespace dirudu
