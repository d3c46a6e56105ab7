/*
 * Fetches the weather over HTTP and fills the frame's two texts and its icon. Start launches
 * LoadWeather, which waits for GetWeather to store either a parsed record or nothing in
 * m_WeatherInfo; that optional decides between the three setters and LoadDefault. The setters lean
 * on static helpers that turn a record into strings and a resource path. Two of those helpers
 * write converted Fahrenheit back into the record, so they must run once per fetched record.
 */
#include "home/frame/system/FrameViewSysWeather.h"

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "framework/http/HttpRequestCore.h"
#include "framework/settings/SharedSettings.h"
#include "sdk/core/ZVDebugger.h"
#include "ui/localization/Localization.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

constexpr const char* kDegree = "°";

// 20 gives 68, and -40 stays -40.
float Fahrenheit(float celsius) { return celsius * 9.0f / 5.0f + 32.0f; }

// std::round takes an exact half away from zero.
std::string Degrees(float value) { return std::to_string(static_cast<long>(std::lround(value))) + kDegree; }

// Characters, not bytes: "°" and the labels of every language count one a letter.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80, so a
    // character counts by its first byte: "12°" is four bytes but three characters.
    for (const unsigned char c : text)
        if ((c & 0xC0u) != 0x80u) ++count;
    return count;
}

bool IsIconName(const std::string& name) {
    // An empty name would leave a path that is just the folder.
    if (name.empty()) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::optional<WeatherInfo> FrameViewSysWeather::ParseWeather(const std::string& body) {
    try {
        const nlohmann::json answer = intake::ParseJson(body);
        // A missing code reads as 0 and is refused like any other value than 200.
        if (answer.value("code", 0) != 200) {
            ZVDebugger::Info("[HomeCener] GetWeather response faield,msg={0}", body);
            return std::nullopt;
        }
        // at throws when data is absent, and the handler below turns that, like a failed parse or
        // conversion, into no record.
        return answer.at("data").get<WeatherInfo>();
    } catch (const std::exception& e) {
        ZVDebugger::Info("[HomeCener] GetWeather json error,msg={0},exception={1}", body, std::string(e.what()));
        return std::nullopt;
    }
}

std::string FrameViewSysWeather::TemperatureText(WeatherInfo& info) {
    // The converted value replaces the Celsius one, so a second call on the same record would
    // convert again: 20 becomes 68, then 154.4.
    if (info.country == "US") info.temperature = Fahrenheit(info.temperature);
    return Degrees(info.temperature);
}

std::string FrameViewSysWeather::RangeText(WeatherInfo& info, const std::string& lo, const std::string& hi,
                                           bool& topLeft) {
    // The US text stays on one line whatever its length, with no space between a label and its
    // number.
    if (info.country == "US") {
        info.temperatureMin = Fahrenheit(info.temperatureMin);
        info.temperatureMax = Fahrenheit(info.temperatureMax);
        topLeft = false;
        return lo + Degrees(info.temperatureMin) + " " + hi + Degrees(info.temperatureMax);
    }
    const std::string first = lo + " " + Degrees(info.temperatureMin);
    // With the label "Low" and 12 degrees the first part is "Low 12°", 7 characters, and the text
    // keeps one line; "Lowest 12°" has 10, so the highest goes below.
    topLeft = Characters(first) > RANGE_LINE_LIMIT;
    return first + (topLeft ? "\n" : " ") + hi + " " + Degrees(info.temperatureMax);
}

std::optional<std::string> FrameViewSysWeather::IconPath(const WeatherInfo& info, bool mainland) {
    // The server's name becomes a resource path: only a plain name is taken.
    if (mainland) {
        if (!IsIconName(info.iconCnUrl)) return std::nullopt;
        return std::string(ICON_FOLDER_CN) + info.iconCnUrl;
    }
    const std::string& url = info.iconUrl;
    const std::size_t query = url.find_first_of("?#");
    const std::string path = url.substr(0, query);
    const std::size_t slash = path.find_last_of('/');
    const std::string segment = slash == std::string::npos ? path : path.substr(slash + 1);
    if (segment.size() < 3) return std::nullopt;
    const std::string name = segment.substr(0, 3);
    if (!IsIconName(name)) return std::nullopt;
    return std::string(ICON_FOLDER_EN) + name;
}

void FrameViewSysWeather::Start() {
    FrameViewSystem::Start();
    StartCoroutine(LoadWeather());
}

engine::Routine FrameViewSysWeather::LoadWeather() {
    // Nothing is shown until the request has ended, because the branch reads what GetWeather
    // stored.
    co_await GetWeather();
    if (m_WeatherInfo) {
        SetTemperature();
        SetTemperatureRang();
        SetInset();
    } else {
        LoadDefault();
    }
}

engine::Routine FrameViewSysWeather::GetWeather() {
    const std::string url = SharedSettings::Domain() + m_Api_Suffix;
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    // The maker's services answer only requests that name the application.
    request->SetRequestHeader(HttpRequestCore::DEFAULT_HEADER_KEY, HttpRequestCore::DEFAULT_HEADER_VALUE);
    co_await request->SendWebRequest();
    const std::string body = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    ZVDebugger::Info("[HomeCenter] GetWeather  url={0},result={1}", url, body);
    // A failure is only logged here: ParseWeather still judges the body, and a refused one empties
    // m_WeatherInfo.
    if (request->result() != engine::WebRequest::Result::Success) ZVDebugger::Info("[HomeCenter] GetWeather faield,result=");
    m_WeatherInfo = ParseWeather(body);
}

void FrameViewSysWeather::SetTemperature() {
    if (m_WeatherInfo && tmpTxt) tmpTxt->SetText(TemperatureText(*m_WeatherInfo));
}

void FrameViewSysWeather::SetTemperatureRang() {
    if (!m_WeatherInfo || !tmpRangeTxt) return;
    bool topLeft = false;
    tmpRangeTxt->SetText(RangeText(*m_WeatherInfo, Localization::GetText("widget_weather_min"),
                                   Localization::GetText("widget_weather_max"), topLeft));
    tmpRangeTxt->SetAlignment(topLeft ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleLeft);
}

void FrameViewSysWeather::SetInset() {
    if (!viewIcon || !m_WeatherInfo) return;
    // Switched on before the lookup, so that a missing icon leaves the template's own sprite on
    // show.
    viewIcon->sceneObject()->SetActive(true);
    const std::optional<std::string> path = IconPath(*m_WeatherInfo, SharedSettings::IsMainland());
    engine::Ref<engine::Texture2D> texture = path ? engine::Resources::Load<engine::Texture2D>(*path) : nullptr;
    if (!texture) {
        // Only the icon falls back: the temperatures just shown are real and stay.
        ZVDebugger::Info("FrameViewSysWeather SetInset faield");
        return;
    }
    viewIcon->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                                     static_cast<float>(texture->height())),
                                               {0.5f, 0.5f}));
}

// Runs when no record was parsed. The numbers are fixed and skip the Fahrenheit conversion.
void FrameViewSysWeather::LoadDefault() {
    ZVDebugger::Info("FrameViewSysWeather LoadDefault");
    if (viewIcon) viewIcon->sceneObject()->SetActive(true);
    if (tmpTxt) tmpTxt->SetText("26°");
    if (tmpRangeTxt)
        tmpRangeTxt->SetText(Localization::GetText("widget_weather_min") + "19° " + Localization::GetText("widget_weather_max") +
                             "28°");
}

}  // namespace dirudu
