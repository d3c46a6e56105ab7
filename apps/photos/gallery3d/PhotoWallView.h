#pragma once

#include "apps/photos/gallery3d/PhotoWallInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/views/MaskAreaData.h"

namespace dirudu {
class MaskArea;
}

namespace dirudu::gallery {

class PhotoEntityManager;

// The photo wall: the slots of the "PhotoWall" asset and the content the photos gather under.
class PhotoWallView : public engine::Behaviour {
public:
    static constexpr const char* DATA_ASSET = "PhotoWall";

    engine::Ref<PhotoEntityManager> photoEntityManager;
    PhotoWallScriptableObject photoWallData;
    engine::Ref<engine::Transform> m_Content;
    engine::Ref<MaskArea> m_MaskArea;

    const engine::Ref<engine::Transform>& Content() const { return m_Content; }
    MaskAreaData GetMaskArea() const;

    // Authoring: stores each wall entity's pose into its slot (ids above 0) in the data.
    void SaveData();
    // Authoring: a wall entity for every slot of the data under the content.
    void LoadData();

    // Reads the slots from the asset; a missing or broken asset leaves the wall without slots.
    void Awake() override;
};

}  // namespace dirudu::gallery
