/*
 * Fetches the catalogue's lists over HTTP, keeps each in its own slot with the time of its last
 * success, and notifies listeners of the outcome. A pull checks the slot's age, builds the URL and
 * starts a numbered request; the answer is accepted only if its number is still the latest of that
 * slot, and then replaces the list as a whole. Finished requestors are collected and released at a
 * later request, because an answer arrives while its own requestor is still running.
 */
#include "home/icons/rurir/RURirAppInfoProxy.h"

#include <algorithm>
#include <exception>
#include <random>
#include <utility>

#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/http/HttpRequestor.h"
#include "framework/serverconfig/ServerConfigRequest.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/icons/rurir/NotifyAppLstUpdate.h"
#include "home/icons/rurir/RURirAppConfig.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

std::string TypeNumber(RURirAppLstType type) { return std::to_string(static_cast<std::int32_t>(type)); }

std::string TypeName(RURirAppLstType type) {
    switch (type) {
        case RURirAppLstType::Normal: return "Normal";
        case RURirAppLstType::Game: return "Game";
        case RURirAppLstType::Recommend: return "Recommend";
        case RURirAppLstType::Search: return "Search";
        default: return TypeNumber(type) == "0" ? "Unknown" : TypeNumber(type);
    }
}

// Keeps caches between client and server from answering.
std::string RandomQueryValue() {
    // Seeded once and then shared by all calls; the range leaves out zero and the largest 32-bit
    // value.
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::int32_t> range(1, 2147483646);
    return std::to_string(range(engine));
}

std::string BaseRequestURL() {
    const auto encode = ServerConfigRequest::EncodeQueryValue;
    // Text values pass through encode because a character such as an ampersand would otherwise
    // split the query; the numbers need no encoding. Only page 1 is requested, with a page size of
    // 100.
    return SharedSettings::Domain() + RURirAppInfoProxy::URL_REQ_PATH +
           "?hardwareCode=" + std::to_string(ServerConfigRequest::DeviceTypeNumber("[RURir] RURirAppInfoProxy")) +
           "&versionCode=" + encode(SharedSettings::VersionCode()) + "&operatorCode=" + encode(SharedSettings::OperatorCode()) +
           "&operatorCountryCode=" + encode(SharedSettings::OperatorCountry()) +
           "&countryCode=" + encode(SharedSettings::SimCountryIso()) +
           "&pageSize=" + std::to_string(RURirAppInfoProxy::MAX_COUNT_APPS) + "&pageNum=1";
}

}  // namespace

// The m_Life token exists only to be watched by the request callbacks. Being the last member, it
// is destroyed first, so it has expired before the requestors in m_Requests are destroyed.
RURirAppInfoProxy::RURirAppInfoProxy() : mvc::Proxy(NAME), m_Life(std::make_shared<int>(0)) {}

RURirAppInfoProxy::~RURirAppInfoProxy() {
    for (auto& [number, requestor] : m_Requests) requestor->Dispose();
}

RURirAppInfoProxy::Slot* RURirAppInfoProxy::SlotOf(RURirAppLstType type) {
    // The enum values 1 to 4 map to the indexes 0 to 3: Normal is 0 and Search is 3. Unknown gives
    // -1 and therefore no slot, which callers must check.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(m_Lists.size()) ? &m_Lists[index] : nullptr;
}

const RURirAppInfoProxy::Slot* RURirAppInfoProxy::SlotOf(RURirAppLstType type) const {
    return const_cast<RURirAppInfoProxy*>(this)->SlotOf(type);
}

std::shared_ptr<const RURirAppInfoProxy::AppList> RURirAppInfoProxy::GetAppLst(RURirAppLstType type) const {
    const Slot* slot = SlotOf(type);
    // Callers share the slot's own vector, which is cleared and refilled in place, so a list kept
    // from an earlier call changes with the next answer.
    return slot ? slot->apps : nullptr;
}

float RURirAppInfoProxy::TimeStamp(RURirAppLstType type) const {
    const Slot* slot = SlotOf(type);
    return slot ? slot->timeStamp : NEVER_FETCHED;
}

void RURirAppInfoProxy::PullAppLst(RURirAppLstType type, bool force, const std::string& keyword) {
    Slot* slot = SlotOf(type);
    if (!slot) return;
    if (!force && type != RURirAppLstType::Search) {
        // A list stamped at 100 s is still fresh at 160 s, as the age of 60 is within the limit,
        // and is fetched again at 161 s. NEVER_FETCHED is so far below zero that the age exceeds
        // two billion seconds and the fetch goes ahead.
        const double age = engine::Time::realtimeSinceStartupAsDouble() - static_cast<double>(slot->timeStamp);
        if (age <= CACH_TIME) return;
    }
    PullAppLstImpl(type, keyword);
}

std::string RURirAppInfoProxy::GetRequestURL(RURirAppLstType type, const std::string& keyword) {
    std::string url = BaseRequestURL();
    // Normal and Game go out as appType 1 and 2. Recommend is a flag of its own on the server's
    // side of the query, and the keyword is used for Search alone.
    if (type == RURirAppLstType::Search)
        url += "&name=" + ServerConfigRequest::EncodeQueryValue(keyword);
    else if (type == RURirAppLstType::Recommend)
        url += "&isRecommend=true";
    else
        url += "&appType=" + TypeNumber(type);
    return url + "&rand=" + RandomQueryValue();
}

std::string RURirAppInfoProxy::GetAllAppsRequestURL() { return BaseRequestURL() + "&rand=" + RandomQueryValue(); }

void RURirAppInfoProxy::PullAppLstImpl(RURirAppLstType type, const std::string& keyword) {
    Slot* slot = SlotOf(type);
    if (!slot) return;
    DropFinishedRequests();
    const std::string url = GetRequestURL(type, keyword);
    ZVLogger::Info("[RURir] RURirAppInfoProxy PullAppLstImpl : {0}", url);
    const std::uint64_t number = ++m_NextRequest;
    // Recorded before the request starts, so that an answer to any earlier request for this list
    // is already outdated.
    slot->lastRequest = number;
    auto requestor = std::make_unique<HttpRequestor>(url);
    HttpRequestor& started = *requestor;
    // The map owns the requestor before DoRequest runs; the reference stays valid because moving
    // the unique_ptr does not move the object.
    m_Requests.emplace(number, std::move(requestor));
    std::weak_ptr<int> life = m_Life;
    started.DoRequest([this, life, number, type, keyword](bool ok, const std::string& text) {
        // Must come before any use of this, which may dangle once the token has expired.
        if (life.expired()) return;
        OnRequestDone(number, type, keyword, ok, text);
    });
}

void RURirAppInfoProxy::DropFinishedRequests() {
    for (std::uint64_t number : m_Finished) {
        auto found = m_Requests.find(number);
        if (found == m_Requests.end()) continue;
        found->second->Dispose();
        m_Requests.erase(found);
    }
    m_Finished.clear();
}

void RURirAppInfoProxy::OnRequestDone(std::uint64_t request, RURirAppLstType type, const std::string& keyword, bool ok,
                                      const std::string& text) {
    Slot* slot = SlotOf(type);
    // A newer request for the same list decides its content; an older answer must not overwrite it.
    if (!slot || request != slot->lastRequest) {
        ZVLogger::Info("[RURir] RURirAppInfoProxy dropped a superseded answer for list {0}", TypeName(type));
        m_Finished.push_back(request);
        return;
    }
    // Also resets the time stamp, so after a failure the next unforced pull is not held back by
    // the age check.
    ClearAppLst(type);
    NotifyAppLstUpdate update;
    update.AppLstType = type;
    update.SearchKeyword = keyword;
    // A refusal of the server or an unreadable reply is a failure as much as a lost connection:
    // the views offer their refresh, and nothing is counted as fresh.
    if (ok && OnReceiveJsonCfg(text, type)) {
        slot->timeStamp = engine::Time::realtimeSinceStartup();
        update.IsSuccess = true;
        update.LstApps = slot->apps;
    } else {
        slot->apps->clear();
    }
    SendNotification(Constant::Event_RURirAppsUpdate, update);
    // The requestor is still on the call stack (a listener may have asked for more meanwhile);
    // it goes at the next request or with the proxy.
    m_Finished.push_back(request);
}

bool RURirAppInfoProxy::OnReceiveJsonCfg(const std::string& json, RURirAppLstType type) {
    try {
        // The whole reply is converted before the first Add, so a malformed record further down
        // leaves nothing of the reply in the list.
        const RURirAppConfig config = intake::ParseJson(json).get<RURirAppConfig>();
        ZVLogger::Info("[RURir] RURirAppInfoProxy OnReceiveJsonCfg : {0}, {1}-{2}\n{3}",
                       {TypeName(type), std::string(config.success ? "True" : "False"),
                        std::to_string(config.data.data.size()), json});
        if (!config.success) return false;
        for (const std::shared_ptr<RURirAppInfo>& info : config.data.data) Add(info, type);
        return true;
    } catch (const std::exception& error) {
        ZVLogger::Error("[RURir] RURirAppInfoProxy OnReceiveJsonCfg exception : {0}, content : {1}",
                        std::string(error.what()), json);
        return false;
    }
}

void RURirAppInfoProxy::Add(const std::shared_ptr<RURirAppInfo>& info, RURirAppLstType type) {
    if (!info) return;
    ZVLogger::Info("[RURir] RURirAppInfoProxy AddApp: {0}-{1}-{2}", TypeName(type), info->name, info->id);
    Slot* slot = SlotOf(type);
    if (!slot) {
        ZVLogger::Warning("[RURir] RURirAppInfoProxy Add app unknow: {0}-{1}", info->id, info->name);
        return;
    }
    // Compares pointers, not ids: two separate records with the same id are both kept.
    if (std::find(slot->apps->begin(), slot->apps->end(), info) == slot->apps->end()) slot->apps->push_back(info);
}

void RURirAppInfoProxy::Clear() {
    for (RURirAppLstType type : {RURirAppLstType::Game, RURirAppLstType::Normal, RURirAppLstType::Recommend,
                                 RURirAppLstType::Search})
        ClearAppLst(type);
}

void RURirAppInfoProxy::ClearAppLst(RURirAppLstType type) {
    Slot* slot = SlotOf(type);
    if (!slot) return;
    slot->apps->clear();
    slot->timeStamp = NEVER_FETCHED;
}

void RURirAppInfoProxy::OnRemove() {
    // Disposes the requestors but leaves them in the map, so none is destroyed during its own
    // callback.
    for (auto& [number, requestor] : m_Requests) requestor->Dispose();
    m_Finished.clear();
    // Disposed requestors may still be on the call stack of their own answer; they go with the proxy.
}

}  // namespace dirudu
