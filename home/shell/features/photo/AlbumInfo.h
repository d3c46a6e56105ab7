#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dirudu {

// One album of the phone's gallery: a bucket of the media store with its photos, newest first.
struct AlbumInfo {
    std::int64_t bucketId = 0;
    std::string name;
    // File paths of the photos.
    std::vector<std::string> photos;

    int Count() const { return static_cast<int>(photos.size()); }
    bool operator==(const AlbumInfo&) const = default;
};

}  // namespace dirudu
