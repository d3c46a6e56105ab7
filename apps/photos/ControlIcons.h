#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace dirudu {

// The pictures of the photo and video windows' controls, drawn in code: a white shape on a clear
// ground, or on a light disc for the highlighted look.
enum class ControlIcon { Play, Pause, VolumeDown, VolumeUp, Volume, FullScreen, Back, Like, Liked, Spark, Left, Right, Delete, Rotate, Wall };

// A 64 x 64 picture of the icon in the colour.
engine::Ref<engine::Sprite> IconSprite(ControlIcon icon, bool highlighted, const engine::Color& colour = engine::Color(1, 1, 1, 1));

// Whether the icon's shape covers the point, in [-1, 1] with y up.
bool IconCovers(ControlIcon icon, float x, float y);

}  // namespace dirudu
