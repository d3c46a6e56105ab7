/*
 * Finds the user's country by asking the check-IP endpoint in a routine, while callers poll for
 * the outcome. The first Try call starts the lookup if nobody has, and later ones read the flags
 * and data that Lookup leaves behind. Public calls go through Sync first, which drops the state of
 * an earlier engine run.
 */
#include "apps/media/data/CountryGetter.h"

#include "apps/media/online/YoutubeManager.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "foundation/singleton/SingletonSupport.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {

// Resets once when the run number changes. Run 0 leaves the state as it is.
CountryGetter& CountryGetter::Sync() {
    const std::uint64_t run = singleton_detail::CurrentRun();
    if (run != 0 && run != m_Run) {
        m_Run = run;
        m_IsSendRequest = false;
        m_IsReturnResult = false;
        m_LookupFailed = false;
        m_CountryData.reset();
        url = SharedSettings::Domain() + CheckIpPath;
    }
    return *this;
}

void CountryGetter::SendCountryRequest() {
    Sync();
    // Set before the routine starts, so polling during the wait does not start another lookup. An
    // answer already received still counts, as m_IsReturnResult is not cleared.
    m_IsSendRequest = true;
    m_LookupFailed = false;
    AsyncCoroutineRunner::Run(Lookup(m_Run));
}

bool CountryGetter::TryCheckCountryUS(bool& isTvCountry) {
    Sync();
    if (!m_IsSendRequest) SendCountryRequest();
    // Taken from the edition setting and not from the looked-up country, so it is valid even while
    // the return value is false.
    isTvCountry = !SharedSettings::IsMainland();
    return m_IsReturnResult;
}

bool CountryGetter::TryGetCountryByIp(std::string& countryCode) {
    Sync();
    if (!m_IsSendRequest) SendCountryRequest();
    countryCode = m_CountryData ? m_CountryData->data.country : std::string();
    return m_IsReturnResult;
}

bool CountryGetter::GetIsTvCountry(const std::string& str) {
    for (const char* country : {"US", "JP", "KR", "GB", "ES", "DE"})
        if (str == country) return true;
    return false;
}

engine::Routine CountryGetter::Lookup(std::uint64_t run) {
    co_await engine::WaitUntil{[] { return ZVSessionManager::Instance().IsInitialized(); }};
    co_await engine::WaitUntil{[] {
        return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    }};
    // The check-IP endpoint is asked bare: no header of the application's own.
    auto request = engine::WebRequest::Get(url);
    co_await request->SendWebRequest();
    // A new run may have reset the state during the wait; a late answer of the old run must not
    // write into it.
    if (run != m_Run) co_return;

    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Debug::LogError("[bicycle] get countryData fail! response.IsSuccess ==false!");
        // Said to those who wait for the answer (the media module's loading), which would wait
        // for ever otherwise.
        if (!m_IsReturnResult) m_LookupFailed = true;
        co_return;
    }
    // Set before parsing, so an unreadable body also counts as an answer and pollers stop waiting.
    m_IsReturnResult = true;
    try {
        const auto* handler = request->downloadHandler();
        m_CountryData = intake::ParseJson(handler ? handler->text() : std::string()).get<IpCountry>();
        // A country outside the list, say FR, is kept in m_CountryData but leaves the region
        // unchanged.
        if (m_CountryData->msg == "success" && GetIsTvCountry(m_CountryData->data.country))
            YoutubeManager::Region = m_CountryData->data.country;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[bicycle] 解析国家错误:") + error.what());
    }
}

}  // namespace dirudu
