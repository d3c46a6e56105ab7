#include "engine/math/Pose.h"

namespace engine {

const Pose Pose::identity{};

} // namespace engine
