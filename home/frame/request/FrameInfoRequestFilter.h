#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/applist/filters/IFilter.h"
#include "home/frame/model/FrameInfo.h"
#include "home/frame/request/FrameInfoConfigDocuments.h"

namespace dirudu {

class HttpRequestor;

using IFrameInfoFilter = IFilter<FrameInfoList>;

// The first stage of the frame table: fetches the home frame's layout and then the details of
// the widgets it names, and turns them into frames. Without both answers within the waiting
// time it uses the cache of the last good answer, and failing that the configuration shipped for
// the edition. It ignores its input. One filter serves one run. Main thread.
class FrameInfoRequestFilter : public IFrameInfoFilter {
public:
    static constexpr float RequestMaximumWaitingTime = 4.0f;
    static constexpr const char* LayoutPath = "/api/dirudu/v1/isc/admin/home/layout/config";
    static constexpr const char* DetailPath = "/api/dirudu/v1/isc/admin/home/widget/config";
    static constexpr const char* DefaultLayoutUniversal = "FrameInfoConfigs/DefaultFrameInfoLayoutConfig_Universal";
    static constexpr const char* DefaultDetailUniversal = "FrameInfoConfigs/DefaultFrameInfoDetailConfig_Universal";
    static constexpr const char* DefaultLayoutMainland = "FrameInfoConfigs/DefaultFrameInfoLayoutConfig_Mainland";
    static constexpr const char* DefaultDetailMainland = "FrameInfoConfigs/DefaultFrameInfoDetailConfig_Mainland";

    FrameInfoRequestFilter();
    ~FrameInfoRequestFilter() override;

    engine::Routine Execute(FrameInfoList input, Callback callback) override;

    static std::string ConfigFolderPath();
    static std::string LayoutCacheFilePath();
    static std::string DetailCacheFilePath();
    static std::string LayoutUrl();
    // Each id is percent-encoded; the commas between them stay.
    static std::string DetailUrl(const std::string& layoutId, const std::vector<std::string>& frameIds);

    // True only when both answers arrived and both texts were kept.
    void RequestFrameInfo(std::function<void(bool)> callback);
    // Fills the output; false for an empty or undecodable text. Frames come only when both
    // answers say "success".
    bool DecodeFramesFromLayoutAndDetail(const std::string& layoutJson, const std::string& detailJson);
    bool TryReadFrameInfoConfigFromLocal();
    void WriteConfigsToLocal();
    void UseDefaultFrameInfoConfig();

    const std::optional<FrameInfoList>& output() const { return m_Output; }

private:
    void RequestFrameInfoLayout(std::function<void(bool, const std::string&)> callback);
    void RequestFrameInfoDetail(const std::string& layoutId, const std::vector<std::string>& frameIds,
                                std::function<void(bool, const std::string&)> callback);

    std::string CachedFrameLayoutConfigJson;
    std::string CachedFrameDetailConfigJson;
    std::optional<FrameInfoConfigRequestHistory> m_TempRequestInfo;
    std::optional<FrameInfoList> m_Output;
    bool hasTriedReadLocalConfig = false;
    bool m_Finished = false;
    bool m_Succeeded = false;
    std::unique_ptr<HttpRequestor> m_LayoutRequestor;
    std::unique_ptr<HttpRequestor> m_DetailRequestor;
};

}  // namespace dirudu
