#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Pose.h"

namespace zvsim {

// The simulated glasses' own world-map file: a JSON object
//   {"map":"dirudu-simulated-world-map","version":1,
//    "anchors":[{"id":3,"position":[x,y,z],"rotation":[x,y,z,w]},...],
//    "points":[{"id":17,"position":[x,y,z],"confidence":2.5},...]}
// with anchor poses in the room (engine frame) and the feature points a mapping run saw.
// zv_api's world map and zv_tracking's point cloud both write it; zv_api reads its anchors.
struct WorldMapFile {
    struct Anchor {
        std::int32_t id = 0;
        engine::Pose pose = engine::Pose::identity;
    };
    struct Point {
        std::int64_t id = 0;
        engine::Vector3 position;
        float confidence = 0;
    };
    std::vector<Anchor> anchors;
    std::vector<Point> points;

    // Through a temporary file beside path, renamed over it: a crash leaves the old file or the
    // new one. False when it cannot be written.
    bool Write(const std::filesystem::path& path) const;
    // Nothing for a missing, oversized or malformed file (any field of the wrong kind, an anchor
    // id below 1 or repeated, a value that is not finite).
    static std::optional<WorldMapFile> Read(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace zvsim
