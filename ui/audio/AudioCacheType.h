#pragma once

namespace dirudu {

// How a manager keeps the clips it has loaded.
enum class AudioCacheType {
    // No preloading and no release.
    None = 0,
    // Every file of the manager's folder is loaded at start and kept.
    All = 1,
    // Loaded on demand; with the release flag a clip is let go once no player holds it.
    Used = 2,
};

}  // namespace dirudu
