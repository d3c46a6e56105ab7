#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace dirudu::videoplayer {

// One entry of the local video catalogue. A text the file does not give stays unset, which is
// not the same as an empty text.
struct VideoInfo {
    std::int32_t videoID = 0;
    std::optional<std::string> videoName;
    // A screen type's name or number.
    std::optional<std::string> videoType;
    // Relative to the video folder, as are both pictures.
    std::optional<std::string> videoPath;
    std::optional<std::string> videoCategory;
    std::optional<std::string> videoLength;
    std::optional<std::string> hthumbnail;
    std::optional<std::string> vthumbnail;
    std::optional<std::string> describe;
    std::optional<std::string> extraInfo;

    // A copy without the category and the length.
    static VideoInfo CopyFrom(const VideoInfo& info);
};

// The catalogue file's root: the entries in file order.
struct VideoConfig {
    std::vector<VideoInfo> videos;
};

// The entries of one category, in file order.
struct VideoGroupInfo {
    std::optional<std::string> videoCategory;
    std::vector<VideoInfo> videos;
};

// Root "VideoList" with one "VideoInfo" element per entry, its fields as attributes. Throws when
// the root is another element or a videoID is not a decimal 32-bit number.
void ReadXml(const pugi::xml_document& document, VideoConfig& config);

}  // namespace dirudu::videoplayer
