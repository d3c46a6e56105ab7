#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/riding/BicycleItemData.h"
#include "mvc/Proxy.h"
#include "sdk/core/device/GlassesDisconnectReason.h"

namespace dirudu {

using BicycleItemDataPtr = std::shared_ptr<BicycleItemData>;

// The route catalogue on the riding facade: the server's routes in the wearer's language ordered
// by continent, and the ridden routes of "/TraceBicycleData.json", most recent first. The catalogue
// counts as loaded only after a reply with code 200; until then each failed request offers the
// retry question. The ridden file is written through a temporary file, and a file that cannot be
// read is moved aside. Made with make_shared: requests and delays answered after it went do nothing.
// Main thread.
class BicycleDataProxy : public mvc::Proxy, public std::enable_shared_from_this<BicycleDataProxy> {
public:
    static constexpr const char* NAME = "BicycleDataProxy";
    static constexpr float CaloriesPerMinute = 4.9f;
    static constexpr const char* CatalogueRoute = "/api/dirudu/v1/isc/bicycle/videos";
    static constexpr float RetryDelay = 0.3f;
    static constexpr float ReadyDelay = 0.1f;

    BicycleDataProxy();
    ~BicycleDataProxy() override;

    // Requests the catalogue, reads the ridden file and follows the glasses' disconnection.
    void OnRegister() override;
    void OnRemove() override;

    void LoadBicycleDataHttp(const std::string& url);
    void LoadDataHttp() { LoadBicycleDataHttp(HttpDataUrl()); }
    // A catalogue reply, none when the request failed.
    void HandleHttpBicycleData(const std::optional<std::string>& data);

    void Open();
    void Close() { m_IsOpen = false; }

    BicycleItemDataPtr GetBicycleItemData(int itemIndex) const;
    BicycleItemDataPtr GetCyclingPassportItemData(int itemIndex) const;
    // The catalogue's route of that id, none when it lists none.
    BicycleItemDataPtr FindBicycleItemData(const std::string& id) const;
    int GetFirstPathIndex(int continentIndex) const;
    int GetConitentIndex(const std::string& continentKey) const;
    bool IsNeedChangeContinent(int itemIndex) const;

    // A ride of the route begins: its ridden entry moves to the front (a new one is the route itself).
    void AddTraceBicycleData(const BicycleItemDataPtr& route);
    // Keeps the larger of the stored and the given share of the current ridden entry.
    void UpdateCurrentDataProgress(float progress);
    bool SaveTraceBicycleData();
    bool ReadLoaclTraceBicycleData();
    bool ReadLocalBicycleData();
    ResolutionType RaiseResolution(bool& max);
    ResolutionType DropResolution(bool& min);

    // The catalogue ordered by the continent list, each continent numbered among those present.
    void SetIndexContinent();
    // The ridden entries take the catalogue's data of their route; entries no longer offered go.
    void UnionArray();

    static std::string LocalTraceBicyclePath();
    static std::string LocalBicyclePath();
    static std::string HttpDataUrl();

    const std::vector<BicycleItemDataPtr>& BicycleDataList() const { return m_BicycleDataList; }
    const std::vector<BicycleItemDataPtr>& TraceBicycleDataList() const { return m_TraceBicycleDataList; }
    // A ridden-routes list exists once the ridden file was read or a first ride began.
    bool HasTraceBicycleDataList() const { return m_HasTraceList; }
    bool IsOpen() const { return m_IsOpen; }
    bool IsLoadedNetData() const { return m_IsLoadedNetData; }
    // A catalogue request is under way.
    bool IsLoadingNetData() const { return m_IsLoadingNetData; }
    int CurrentContinentIndex() const { return m_CurrentContinentIndex; }
    void SetCurrentContinentIndex(int index) { m_CurrentContinentIndex = index; }

    const std::vector<std::string> m_ContinentSortName{"NorthAmerica", "SouthAmerica", "Europe", "Africa",
                                                        "Asia",         "Australia",    "Antarctica"};
    std::vector<BicycleItemDataPtr> m_BicycleDataList;
    std::vector<BicycleItemDataPtr> m_TraceBicycleDataList;
    bool m_IsOpen = false;
    bool m_IsLoadedNetData = false;
    bool m_IsLoadingNetData = false;
    float StartTime = 0.0f;
    int m_CurrentContinentIndex = 0;
    BicycleItemDataPtr m_CurrentTraceData;

private:
    void OnGlassesDisconnect(GlassesDisconnectReason reason);
    void OfferRetry();
    static std::vector<BicycleItemDataPtr> ReadList(const std::string& text, std::string& error);

    bool m_Subscribed = false;
    bool m_HasTraceList = false;
    // Held while the proxy lives: work it queues on the main thread runs only then.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace dirudu
