/*
 * Turns the parsed catalogue XML into VideoInfo entries. ReadXml checks the root, then fills one
 * entry per matching child, using Text for the optional strings and DecimalId for the number.
 * Order and duplicates are kept as the document gives them.
 */
#include "apps/photos/videoplayer/VideoInfo.h"

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace dirudu::videoplayer {

VideoInfo VideoInfo::CopyFrom(const VideoInfo& info) {
    VideoInfo copy;
    copy.videoID = info.videoID;
    copy.videoName = info.videoName;
    copy.videoType = info.videoType;
    copy.videoPath = info.videoPath;
    copy.hthumbnail = info.hthumbnail;
    copy.vthumbnail = info.vthumbnail;
    copy.describe = info.describe;
    copy.extraInfo = info.extraInfo;
    return copy;
}

namespace {

// A missing attribute gives nullopt, while one written as name="" gives an empty string; the
// grouping by category relies on that difference.
std::optional<std::string> Text(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

std::int32_t DecimalId(const char* text) {
    // Surrounding blanks are allowed, as the number parser of the file format allows them.
    const char* begin = text;
    const char* end = text + std::strlen(text);
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\r' || *begin == '\n')) ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n')) --end;
    // from_chars takes a minus sign but no plus sign, so a leading plus is skipped by hand.
    if (begin < end && *begin == '+') ++begin;
    std::int32_t value = 0;
    const auto [last, error] = std::from_chars(begin, end, value);
    // The whole text must be used up: " 42 " gives 42, "12a" stops at the 'a' and throws, and
    // 2147483648 throws as out of range.
    if (begin == end || error != std::errc() || last != end)
        throw std::runtime_error(std::string("The string '") + text + "' is not a valid Int32 value.");
    return value;
}

}  // namespace

void ReadXml(const pugi::xml_document& document, VideoConfig& config) {
    const pugi::xml_node root = document.document_element();
    // A document without a root element has an empty name here, so it throws too.
    if (std::strcmp(root.name(), "VideoList") != 0)
        throw std::runtime_error(std::string("<") + root.name() + "> was not expected.");
    for (const pugi::xml_node& node : root.children("VideoInfo")) {
        VideoInfo info;
        if (const pugi::xml_attribute id = node.attribute("videoID")) info.videoID = DecimalId(id.value());
        info.videoName = Text(node, "videoName");
        info.videoType = Text(node, "videoType");
        info.videoPath = Text(node, "videoPath");
        info.videoCategory = Text(node, "videoCategory");
        info.videoLength = Text(node, "videoLength");
        info.hthumbnail = Text(node, "hthumbnail");
        info.vthumbnail = Text(node, "vthumbnail");
        info.describe = Text(node, "describe");
        info.extraInfo = Text(node, "extraInfo");
        // Entries are added as they are read, so when a later videoID throws, config already holds
        // the earlier ones.
        config.videos.push_back(std::move(info));
    }
}

}  // namespace dirudu::videoplayer
