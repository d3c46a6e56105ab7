#pragma once

namespace dirudu {

// The reference size handed to the sampled decoder.
struct TextureSize {
    int width = 0;
    int height = 0;
};

}  // namespace dirudu
