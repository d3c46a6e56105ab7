#include "framework/views/MaskArea.h"

#include "engine/core/Transform.h"

namespace dirudu {

MaskAreaData MaskArea::GetMaskArea() const {
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 s = transform()->lossyScale();
    MaskAreaData data;
    data.direction = direction;
    const bool vertical = direction == MaskAreaData::Direction::Vertical;
    const float along = vertical ? p.y : p.x;
    const float extent = vertical ? s.y : s.x;
    data.areaPos = engine::Vector4(along + extent * 0.5f, along - extent * 0.5f, p.z + s.z * 0.5f, p.z - s.z * 0.5f);
    data.fade = fade;
    return data;
}

}  // namespace dirudu
