/*
 * Holds the riding catalogue and the history of ridden routes, and keeps the two in step.
 * Registration requests the catalogue over HTTP and reads the history from a JSON file; a valid
 * reply is then sorted by continent, merged with the history and announced after a delay. A failed
 * reply leads to a delayed question that can start the request again. During a ride the current
 * history entry collects the progress, which reaches the disk only through SaveTraceBicycleData.
 * Network and timer callbacks hold the proxy weakly, so they do nothing once it is gone.
 */
#include "apps/riding/BicycleDataProxy.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "apps/riding/BicycleAnalysis.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/ConstantData.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/timing/DelayActionManager.h"
#include "framework/net/NetLoader.h"
#include "framework/settings/SharedSettings.h"
#include "intake/DamagedFile.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultLanguage = "en";

}  // namespace

BicycleDataProxy::BicycleDataProxy() : mvc::Proxy(NAME) {}

BicycleDataProxy::~BicycleDataProxy() {
    // Covers a proxy destroyed without OnRemove; the flag keeps the handler from being removed
    // twice.
    if (m_Subscribed)
        ZVSessionManager::OnGlassesDisconnect -= ZVEvent<GlassesDisconnectReason>::Handler(this, &BicycleDataProxy::OnGlassesDisconnect);
}

void BicycleDataProxy::OnRegister() {
    LoadBicycleDataHttp(HttpDataUrl());
    // The history is read at registration because UnionArray needs it when the reply is handled
    // and does not read the file itself.
    ReadLoaclTraceBicycleData();
    // Registering again must not add a second handler, or one disconnect would save and report
    // twice.
    if (!m_Subscribed) {
        ZVSessionManager::OnGlassesDisconnect += ZVEvent<GlassesDisconnectReason>::Handler(this, &BicycleDataProxy::OnGlassesDisconnect);
        m_Subscribed = true;
    }
}

void BicycleDataProxy::OnRemove() {
    if (m_Subscribed)
        ZVSessionManager::OnGlassesDisconnect -= ZVEvent<GlassesDisconnectReason>::Handler(this, &BicycleDataProxy::OnGlassesDisconnect);
    m_Subscribed = false;
}

std::string BicycleDataProxy::LocalTraceBicyclePath() { return engine::Application::persistentDataPath() + "/TraceBicycleData.json"; }

std::string BicycleDataProxy::LocalBicyclePath() { return engine::Application::persistentDataPath() + "/BicycleData.json"; }

std::string BicycleDataProxy::HttpDataUrl() { return SharedSettings::Domain() + CatalogueRoute; }

void BicycleDataProxy::LoadBicycleDataHttp(const std::string& url) {
    engine::Ref<NetLoader> loader = NetLoader::Instance();
    if (!loader) return;
    // The loader can outlive the proxy, so the callback must not keep a plain pointer.
    // weak_from_this needs the proxy to be owned by a shared_ptr; otherwise the pointer is empty
    // and the reply is dropped.
    std::weak_ptr<BicycleDataProxy> alive = weak_from_this();
    m_IsLoadingNetData = true;
    loader->LoadStringWithHeader(url, [alive](const std::optional<std::string>& text) {
        if (const std::shared_ptr<BicycleDataProxy> self = alive.lock()) {
            // Cleared before the reply is handled, so the flag is down on each path through the
            // handler, failures included.
            self->m_IsLoadingNetData = false;
            self->HandleHttpBicycleData(text);
        }
    });
}

void BicycleDataProxy::Open() {
    // The start of the session's duration; a glasses disconnect reports the time elapsed since
    // this point.
    StartTime = engine::Time::time();
    m_IsOpen = true;
}

void BicycleDataProxy::OfferRetry() {
    engine::Ref<DelayActionManager> delays = DelayActionManager::Instance();
    if (!delays) return;
    std::weak_ptr<BicycleDataProxy> alive = weak_from_this();
    delays->AddDelayEvent(
        [alive] {
            const std::shared_ptr<BicycleDataProxy> self = alive.lock();
            // The application may have been closed during the delay, and the question must not
            // appear then.
            if (!self || !self->m_IsOpen) return;
            engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
            if (!manager) {
                ZVLogger::Warning("[bicycle] no panel manager for the retry question");
                return;
            }
            // The request is sent only when the panel runs this callback. The address is built
            // anew, so it uses the domain set at that moment.
            manager->OpenRefreshCommon([alive] {
                if (const std::shared_ptr<BicycleDataProxy> again = alive.lock()) again->LoadBicycleDataHttp(HttpDataUrl());
            });
        },
        RetryDelay);
}

void BicycleDataProxy::HandleHttpBicycleData(const std::optional<std::string>& data) {
    // A reply that arrives while the application is not open is dropped without a retry. After one
    // catalogue has been accepted, further replies are ignored, because the routes are appended
    // below and would appear twice.
    if (m_IsLoadedNetData || !m_IsOpen) return;
    if (!data || data->empty()) {
        OfferRetry();
        return;
    }
    const std::string language = Localization::CurrentLanguageType();
    // Order-keeping: the routes are listed in the order of the reply's keys under "data".
    const nlohmann::ordered_json reply = intake::TryParseOrderedJson(*data);
    // The code must be a JSON integer: 200 passes, while "200" or 200.0 counts as unreadable.
    const auto code = reply.is_object() ? reply.find("code") : reply.end();
    // Only a valid 200 reply counts as the catalogue; anything else may be asked again.
    if (!reply.is_object() || code == reply.end() || !code->is_number_integer()) {
        ZVLogger::Error("[bicycle] http 数据异常 unreadable reply");
        OfferRetry();
        return;
    }
    if (code->get<long long>() != 200) {
        ZVLogger::Error("[bicycle] http 数据异常 code =" + std::to_string(code->get<long long>()));
        OfferRetry();
        return;
    }
    std::vector<BicycleItemDataPtr> routes;
    // A 200 reply without an object under "data" is still accepted: it adds no routes, and no
    // retry is offered.
    const auto body = reply.find("data");
    if (body != reply.end() && body->is_object()) {
        for (const auto& [key, list] : body->items()) {
            if (!list.is_array()) {
                ZVLogger::Error("[bicycle] the routes of " + key + " are not a list");
                continue;
            }
            for (const nlohmann::ordered_json& entry : list) {
                // Caught for each route, so one unreadable entry is logged and left out while the
                // rest of the catalogue stays.
                try {
                    auto route = std::make_shared<BicycleItemData>(BicycleItemData::FromJson(nlohmann::json(entry)));
                    route->UpdateLanguageData(language, kDefaultLanguage);
                    routes.push_back(std::move(route));
                } catch (const std::exception& error) {
                    ZVLogger::Error(std::string("[bicycle] a route of the catalogue is unreadable: ") + error.what());
                }
            }
        }
    }
    m_IsLoadedNetData = true;
    m_BicycleDataList.insert(m_BicycleDataList.end(), routes.begin(), routes.end());
    // The continents must be numbered before the merge, since UnionArray copies each route's
    // continent index into the history.
    SetIndexContinent();
    UnionArray();
    ZVLogger::Info("[bicycle] catalogue routes = " + std::to_string(m_BicycleDataList.size()));
    engine::Ref<DelayActionManager> delays = DelayActionManager::Instance();
    if (!delays) return;
    std::weak_ptr<BicycleDataProxy> alive = weak_from_this();
    // The proxy travels with the notification as a strong pointer, so it stays alive while the
    // receivers run.
    delays->AddDelayEvent(
        [alive] {
            if (const std::shared_ptr<BicycleDataProxy> self = alive.lock())
                self->SendNotification(ConstantData::Command_DataInitComplete, self);
        },
        ReadyDelay);
}

// The index refers to the list in its current order, which SetIndexContinent changes; an index
// taken before the catalogue was handled may name another route afterwards. Negative or too large
// values give null.
BicycleItemDataPtr BicycleDataProxy::GetBicycleItemData(int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(m_BicycleDataList.size())) return nullptr;
    return m_BicycleDataList[static_cast<std::size_t>(itemIndex)];
}

BicycleItemDataPtr BicycleDataProxy::GetCyclingPassportItemData(int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(m_TraceBicycleDataList.size())) return nullptr;
    return m_TraceBicycleDataList[static_cast<std::size_t>(itemIndex)];
}

BicycleItemDataPtr BicycleDataProxy::FindBicycleItemData(const std::string& id) const {
    for (const BicycleItemDataPtr& route : m_BicycleDataList)
        if (route && route->id == id) return route;
    return nullptr;
}

// After SetIndexContinent the routes of one continent lie next to each other, so the first match
// is the start of that continent's block. Gives -1 when none matches.
int BicycleDataProxy::GetFirstPathIndex(int continentIndex) const {
    for (std::size_t i = 0; i < m_BicycleDataList.size(); ++i)
        if (m_BicycleDataList[i]->indexContinent == continentIndex) return static_cast<int>(i);
    return -1;
}

// Looks through the routes, not the sort list, so a continent without routes gives -1.
int BicycleDataProxy::GetConitentIndex(const std::string& continentKey) const {
    for (const BicycleItemDataPtr& route : m_BicycleDataList)
        if (route->continent == continentKey) return route->indexContinent;
    return -1;
}

// An invalid index gives false, so it never asks for a change of continent.
bool BicycleDataProxy::IsNeedChangeContinent(int itemIndex) const {
    const BicycleItemDataPtr route = GetBicycleItemData(itemIndex);
    return route && route->indexContinent != m_CurrentContinentIndex;
}

// Rebuilds the list in the order of m_ContinentSortName and numbers only the continents that have
// routes. With the names A, B, C and routes in A and C, A gets 0 and C gets 1, so the numbers have
// no gaps. Within a continent the earlier order is kept. Routes whose continent is not among the
// names drop out of the list.
void BicycleDataProxy::SetIndexContinent() {
    std::vector<BicycleItemDataPtr> all;
    // The list is emptied into a local one first, because the loop refills it while reading the
    // old entries.
    all.swap(m_BicycleDataList);
    int counter = 0;
    for (const std::string& key : m_ContinentSortName) {
        bool any = false;
        for (const BicycleItemDataPtr& route : all) {
            if (route->continent != key) continue;
            route->indexContinent = counter;
            m_BicycleDataList.push_back(route);
            any = true;
        }
        if (!any) {
            ZVLogger::Info("[Bicycle] not find continent:" + key);
            continue;
        }
        ++counter;
    }
}

// Merges in both directions: the catalogue route receives the ridden mark and the progress, and
// the history entry receives the catalogue's current media, place and language data. This changes
// only the lists in memory; the history file follows at the next save.
void BicycleDataProxy::UnionArray() {
    if (m_TraceBicycleDataList.empty()) return;
    for (const BicycleItemDataPtr& ridden : m_TraceBicycleDataList) {
        // Start from "not found": an entry whose id the catalogue does not hold keeps -1 and is
        // removed by the last loop.
        ridden->indexContinent = -1;
        const BicycleItemDataPtr route = FindBicycleItemData(ridden->id);
        if (!route || route == ridden) {
            if (route) ridden->indexContinent = route->indexContinent;
            continue;
        }
        ridden->indexContinent = route->indexContinent;
        route->isTrace = true;
        route->progress = ridden->progress;
        ridden->coverImage = route->coverImage;
        ridden->resolutions = route->resolutions;
        ridden->videoOriginUrl = route->videoOriginUrl;
        ridden->color = route->color;
        ridden->configTags = route->configTags;
        ridden->continent = route->continent;
        ridden->city = route->city;
        ridden->country = route->country;
        ridden->duration = route->duration;
        // Set, not copied: the quality chosen in an earlier ride does not carry over, and the
        // merged entry starts at 1080P.
        ridden->m_CurrentPlayType = ResolutionType::Res1080P;
        ridden->languageList = route->languageList;
    }
    // Runs from the back so that erasing an entry does not shift those still to be visited. The
    // test compares before it decrements, so with three entries i is 2, 1, 0 and the unsigned
    // index never wraps inside the loop.
    for (std::size_t i = m_TraceBicycleDataList.size(); i-- > 0;)
        if (m_TraceBicycleDataList[i]->indexContinent == -1) m_TraceBicycleDataList.erase(m_TraceBicycleDataList.begin() + static_cast<std::ptrdiff_t>(i));
}

// Makes the route the current ride and moves it to the front, with no second entry for the same
// id: riding B with the history A, B, C gives B, A, C. A known route keeps its existing entry, and
// with it the progress reached before. A new route is shared with the caller, so later progress
// shows in the caller's object too.
void BicycleDataProxy::AddTraceBicycleData(const BicycleItemDataPtr& route) {
    if (!route) return;
    const auto found = std::find_if(m_TraceBicycleDataList.begin(), m_TraceBicycleDataList.end(),
                                    [&](const BicycleItemDataPtr& ridden) { return ridden->id == route->id; });
    if (found != m_TraceBicycleDataList.end()) {
        // The pointer is copied before the erase, which invalidates the iterator and drops the
        // list's own reference.
        m_CurrentTraceData = *found;
        m_TraceBicycleDataList.erase(found);
    } else {
        m_CurrentTraceData = route;
    }
    m_TraceBicycleDataList.insert(m_TraceBicycleDataList.begin(), m_CurrentTraceData);
    m_HasTraceList = true;
    m_CurrentTraceData->isTrace = true;
}

void BicycleDataProxy::UpdateCurrentDataProgress(float progress) {
    // Progress only rises: after 0.6, a ride that starts over and reports 0.2 leaves 0.6. Without
    // a current ride the value is ignored.
    if (m_CurrentTraceData && progress > m_CurrentTraceData->progress) m_CurrentTraceData->progress = progress;
}

// Writes a temporary file beside the real one and renames it over the old, so a failed write
// leaves the previous history in place. Returns false on failure, with the lists in memory
// unchanged.
bool BicycleDataProxy::SaveTraceBicycleData() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BicycleItemDataPtr& ridden : m_TraceBicycleDataList) list.push_back(ridden->ToJson());
    const fs::path file = LocalTraceBicyclePath();
    const fs::path partial = file.string() + ".tmp";
    std::error_code ec;
    // The result is not checked here: if the folder cannot be made, opening the file below fails
    // and is reported there.
    fs::create_directories(file.parent_path(), ec);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << list.dump();
        // Flushing brings a failed buffered write to light before the stream is tested. The end of
        // the block then closes the file, which has to happen before the rename.
        out.flush();
        if (!out) {
            ZVLogger::Error("[bicycle] SaveTraceBicycleData failed! cannot write " + partial.string());
            fs::remove(partial, ec);
            return false;
        }
    }
    fs::rename(partial, file, ec);
    if (ec) {
        ZVLogger::Error("[bicycle] SaveTraceBicycleData failed! " + ec.message());
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

// All or nothing, unlike the catalogue reply: one unreadable entry empties the result and sets the
// error. An empty array is valid and leaves the error as it was, so callers must judge by the
// error and not by the list's size.
std::vector<BicycleItemDataPtr> BicycleDataProxy::ReadList(const std::string& text, std::string& error) {
    std::vector<BicycleItemDataPtr> list;
    const nlohmann::json parsed = intake::TryParseJson(text);
    if (!parsed.is_array()) {
        error = "not a list of routes";
        return list;
    }
    try {
        for (const nlohmann::json& entry : parsed) list.push_back(std::make_shared<BicycleItemData>(BicycleItemData::FromJson(entry)));
    } catch (const std::exception& failure) {
        error = failure.what();
        list.clear();
    }
    return list;
}

bool BicycleDataProxy::ReadLoaclTraceBicycleData() {
    const fs::path file = LocalTraceBicyclePath();
    const intake::FileText read = intake::ReadRegularFile(file);
    // No file is the normal case before the first save, so it is neither logged nor treated as
    // damage.
    if (read.status == intake::FileText::Status::Missing) return false;
    // Starts with the reader's own error, so that a failed read and a failed parse share the
    // branch below.
    std::string error = read.error;
    std::vector<BicycleItemDataPtr> list;
    if (read) list = ReadList(read.text, error);
    if (!read || !error.empty()) {
        // Kept aside rather than deleted, so the ridden routes can still be looked at.
        ZVLogger::Error("[bicycle] ReadLoaclTraceBicycleData failed! reason:" + error);
        intake::MoveAside(file);
        m_TraceBicycleDataList.clear();
        return false;
    }
    const std::string language = Localization::CurrentLanguageType();
    // Texts are put into the current language before the list is taken over, so history entries
    // can be shown even before the catalogue arrives.
    for (const BicycleItemDataPtr& ridden : list) ridden->UpdateLanguageData(language, kDefaultLanguage);
    m_TraceBicycleDataList = std::move(list);
    m_HasTraceList = true;
    return true;
}

// Takes the catalogue from disk in the file's order, without numbering the continents or merging
// the history. On failure the list in memory stays as it was, whereas a damaged history file
// clears its list.
bool BicycleDataProxy::ReadLocalBicycleData() {
    const fs::path file = LocalBicyclePath();
    const intake::FileText read = intake::ReadRegularFile(file);
    if (read.status == intake::FileText::Status::Missing) {
        ZVLogger::Info("[bicycle] LocalBicyclePath not exists");
        return false;
    }
    std::string error = read.error;
    std::vector<BicycleItemDataPtr> list;
    if (read) list = ReadList(read.text, error);
    if (!read || !error.empty()) {
        ZVLogger::Error("[bicycle] ReadLocalBicycleData failed! reason:" + error);
        intake::MoveAside(file);
        return false;
    }
    m_BicycleDataList = std::move(list);
    return true;
}

ResolutionType BicycleDataProxy::RaiseResolution(bool& max) {
    // Without a current ride there is nothing to raise, so the limit is reported as reached along
    // with the global quality. DropResolution mirrors this at the lower end.
    if (!m_CurrentTraceData) {
        max = true;
        return BicycleItemData::GetGlobalCurrentResolutionType();
    }
    return m_CurrentTraceData->RaiseResolution(max);
}

ResolutionType BicycleDataProxy::DropResolution(bool& min) {
    if (!m_CurrentTraceData) {
        min = true;
        return BicycleItemData::GetGlobalCurrentResolutionType();
    }
    return m_CurrentTraceData->DropResolution(min);
}

// The SDK raises the disconnect on a thread of its own; the ride's state and the clock are the
// main thread's, so the open ride is saved and its close sent there (ahead of the SDK's release,
// which queues behind).
void BicycleDataProxy::OnGlassesDisconnect(GlassesDisconnectReason reason) {
    (void)reason;
    // The token is locked on the main thread, when the queued work runs, because the proxy may be
    // gone by then and the plain this pointer would be invalid. The duration is in seconds: opened
    // at 100 and disconnected at 160, it reports 60.
    MainThreadDispather::QueueOnMainThread([this, alive = std::weak_ptr<int>(m_Alive)] {
        if (!alive.lock() || !m_IsOpen) return;
        SaveTraceBicycleData();
        BicycleAnalysis::CloseBicycle(engine::Time::time() - StartTime);
    });
}

}  // namespace dirudu
