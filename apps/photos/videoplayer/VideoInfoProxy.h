#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/photos/videoplayer/VideoInfo.h"
#include "mvc/Proxy.h"

namespace dirudu {

// The local video catalogue: the phone's "MultiScreenVideoConfig.xml" grouped by category. The
// file is read on the first request and kept once it parsed; until then every request reads it
// again.
class VideoInfoProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "VideoInfoProxy";

    // "/storage/emulated/0/ZVResource/VideoResources/".
    static std::string VideoResourcesPath();
    // The video folder given here stands for the phone's one (tests, the simulated storage).
    explicit VideoInfoProxy(std::optional<std::string> videoResourcesPath = std::nullopt);

    const std::string& videoResourcesPath() const { return m_VideoResourcesPath; }
    std::string VideoConfigPath() const;

    const std::vector<videoplayer::VideoGroupInfo>& GetVideoConfig();
    // The first group of exactly this category (an unset one matches an unset one), or null.
    const videoplayer::VideoGroupInfo* GetVideoGroupInfo(const std::optional<std::string>& videoCategory);
    static void AddVideoToGroup(std::vector<videoplayer::VideoGroupInfo>& groups, const videoplayer::VideoInfo& videoInfo);

    // The video folder joined with an entry's relative path; nothing (logged with the entry) for
    // an unset, absolute, scheme-carrying or ".." path, which would reach outside the folder.
    static std::optional<std::string> ResolvePath(std::string_view folder, const std::optional<std::string>& relative,
                                                  const videoplayer::VideoInfo& entry);
    std::optional<std::string> ResolvePath(const std::optional<std::string>& relative,
                                           const videoplayer::VideoInfo& entry) const {
        return ResolvePath(m_VideoResourcesPath, relative, entry);
    }

private:
    std::string m_VideoResourcesPath;
    std::optional<std::vector<videoplayer::VideoGroupInfo>> m_CachedData;
    std::vector<videoplayer::VideoGroupInfo> m_Empty;
};

}  // namespace dirudu
