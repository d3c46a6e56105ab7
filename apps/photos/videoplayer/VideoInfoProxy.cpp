/*
 * Reads the catalogue file on demand, groups its entries by category and keeps the result in
 * m_CachedData for later calls. Lookups by category go through the same getter, so whichever
 * request comes first does the reading. ResolvePath is separate from the cache: it joins an
 * entry's relative path to a folder after checking its form.
 */
#include "apps/photos/videoplayer/VideoInfoProxy.h"

#include <string>
#include <utility>

#include "engine/app/Debug.h"
#include "foundation/text/XmlSerializeHelper.h"
#include "framework/files/FileUtility.h"
#include "sdk/core/tools/ZVTools.h"

namespace dirudu {

using videoplayer::VideoConfig;
using videoplayer::VideoGroupInfo;
using videoplayer::VideoInfo;

std::string VideoInfoProxy::VideoResourcesPath() {
    std::string folder = ZVTools::GetSdcardPath() + "ZVResource/VideoResources/";
    const std::string scheme = "file://";
    for (std::size_t at = folder.find(scheme); at != std::string::npos; at = folder.find(scheme))
        folder.erase(at, scheme.size());
    return folder;
}

VideoInfoProxy::VideoInfoProxy(std::optional<std::string> videoResourcesPath)
    : mvc::Proxy(NAME), m_VideoResourcesPath(videoResourcesPath ? std::move(*videoResourcesPath) : VideoResourcesPath()) {}

std::string VideoInfoProxy::VideoConfigPath() const { return m_VideoResourcesPath + "MultiScreenVideoConfig.xml"; }

const std::vector<VideoGroupInfo>& VideoInfoProxy::GetVideoConfig() {
    if (m_CachedData) return *m_CachedData;
    m_Empty.clear();
    const std::string path = VideoConfigPath();
    const std::optional<std::string> text = FileUtility::ReadFile(path);
    if (!text) {
        engine::Debug::LogError("missing video config file" + path);
        return m_Empty;
    }
    const std::optional<VideoConfig> config = XmlSerializeHelper::DeSerialize<VideoConfig>(*text);
    // Neither failure fills the cache, so the next call tries the file again.
    if (!config) return m_Empty;
    std::vector<VideoGroupInfo> groups;
    for (const VideoInfo& info : config->videos) AddVideoToGroup(groups, info);
    m_CachedData = std::move(groups);
    return *m_CachedData;
}

// The pointer leads into the cached groups, which are not changed once stored. With no catalogue
// the loop runs over an empty list and the result is null.
const VideoGroupInfo* VideoInfoProxy::GetVideoGroupInfo(const std::optional<std::string>& videoCategory) {
    for (const VideoGroupInfo& group : GetVideoConfig())
        if (group.videoCategory == videoCategory) return &group;
    return nullptr;
}

// Groups stand in the order their category first appears: entries of categories A, B, A give A
// with the first and third entry, then B with the second. Unset categories share one group, apart
// from that of an empty text.
void VideoInfoProxy::AddVideoToGroup(std::vector<VideoGroupInfo>& groups, const VideoInfo& videoInfo) {
    for (VideoGroupInfo& group : groups) {
        if (group.videoCategory == videoInfo.videoCategory) {
            group.videos.push_back(videoInfo);
            return;
        }
    }
    VideoGroupInfo group;
    group.videoCategory = videoInfo.videoCategory;
    group.videos.push_back(videoInfo);
    groups.push_back(std::move(group));
}

std::optional<std::string> VideoInfoProxy::ResolvePath(std::string_view folder, const std::optional<std::string>& relative,
                                                       const VideoInfo& entry) {
    if (!relative) return std::nullopt;
    const std::string& path = *relative;
    bool safe = !path.empty() && path.front() != '/' && path.front() != '\\' && path.find(':') == std::string::npos;
    // Any ".." segment, with either separator.
    for (std::size_t start = 0; safe && start <= path.size();) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        // Whole segments are compared: "a/../b" is cut into "a", ".." and "b" and refused at the
        // second, while "a..b" is a single segment and passes.
        if (path.compare(start, end - start, "..") == 0) safe = false;
        start = end + 1;
    }
    if (!safe) {
        engine::Debug::LogError("[VideoInfoProxy] refused the path \"" + path + "\" of video " + std::to_string(entry.videoID) +
                                " \"" + entry.videoName.value_or("") + "\": it leaves the video folder");
        return std::nullopt;
    }
    // Plain joining, so the folder has to end with its own separator.
    return std::string(folder) + path;
}

}  // namespace dirudu
