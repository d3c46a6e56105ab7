/*
 * Places the children by index, measuring rows and columns from the grid's middle so that it stays
 * centred for odd and even counts.
 */
#include "devtools/sdk_samples/display/ObjectGrid.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace dirudu {

void ObjectGrid::Range() {
    if (row <= 0 || col <= 0) return;
    const engine::Ref<engine::Transform> own = transform();
    const int cells = row * col;
    const float middleRow = static_cast<float>(row - 1) / 2.0f;
    const float middleCol = static_cast<float>(col - 1) / 2.0f;
    for (int k = 0; k < cells && k < own->childCount(); ++k) {
        // With 2 rows, 3 columns and spacing 0.15, child 5 is row 1, column 2, at x 0.15 and y
        // -0.075.
        const int i = k / col;
        const int j = k % col;
        const engine::Vector3 position = engine::Vector3::up * (Spacing.y * (middleRow - static_cast<float>(i))) +
                                         engine::Vector3::right * (Spacing.x * (static_cast<float>(j) - middleCol));
        own->GetChild(k)->SetLocalPosition(position);
    }
}

}  // namespace dirudu
