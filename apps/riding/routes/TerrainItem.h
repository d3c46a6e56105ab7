#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

namespace dirudu {

// One terrain icon of a route: shown with its picture, hidden otherwise.
class TerrainItem : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> m_TerrainImage;

    void Show(const engine::Ref<engine::Texture>& texture);
    void Close();
};

}  // namespace dirudu
