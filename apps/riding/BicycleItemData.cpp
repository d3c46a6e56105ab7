/*
 * Turns a route's JSON into a BicycleItemData and back, and picks which of its videos plays and in
 * which language its texts show. FromJson checks types through the small readers at the top and
 * throws on a wrong one, while an unfit tag or video is only dropped. The choice of video rests on
 * two values: the route's own m_CurrentPlayType and the preferred type s_CurrentResolutionType,
 * which all routes share. GetResolutionsUrl, RaiseResolution and DropResolution can write both, so
 * a change made on one route decides where another route's GetCurrentResolutionsUrl starts its
 * search.
 */
#include "apps/riding/BicycleItemData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

// One value for all routes. ToJson does not write it, so it starts at 1080p again with each run of
// the program.
ResolutionType BicycleItemData::s_CurrentResolutionType = ResolutionType::Res1080P;

namespace {

// A missing key and null both read as empty, matching the null that TextOrNull writes. On a value
// that is no object, find gives end(), so a list entry such as 5 yields empty texts and does not
// throw.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    return found->get<std::string>();
}

// Keeps "no number given" apart from 0. A number with a fraction part, even 720.0, is refused,
// because nlohmann stores it as floating point.
std::optional<int> OptionalInt(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_number_integer()) throw std::invalid_argument(std::string("\"") + key + "\" is not a whole number");
    return found->get<int>();
}

// The pointer refers into the given object and holds only while that object lives unchanged. Null
// means absent, which is different from an empty list.
const nlohmann::json* Array(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    if (!found->is_array()) throw std::invalid_argument(std::string("\"") + key + "\" is not a list");
    return &*found;
}

// A tag becomes part of a picture's path, so only plain names pass.
bool IsPlainName(const std::string& tag) {
    // An empty tag would pass the loop below, as there is no character to refuse.
    if (tag.empty()) return false;
    for (const char c : tag)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

nlohmann::ordered_json TextOrNull(const std::string& text) { return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(text); }

nlohmann::ordered_json IntOrNull(const std::optional<int>& value) { return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(); }

}  // namespace

// Absent or null fields keep the defaults of a new route. A throw leaves nothing behind, since the
// route is built locally.
BicycleItemData BicycleItemData::FromJson(const nlohmann::json& object) {
    if (!object.is_object()) throw std::invalid_argument("a route is not an object");
    BicycleItemData route;
    route.id = Text(object, "id");
    route.resourceConfigName = Text(object, "resourceConfigName");
    if (const nlohmann::json* tags = Array(object, "configTags")) {
        // The list is made before its entries are filtered, so one whose tags are all dropped ends
        // up empty but present and is written as [], not null.
        route.configTags.emplace();
        for (const nlohmann::json& tag : *tags) {
            if (tag.is_string() && IsPlainName(tag.get<std::string>())) route.configTags->push_back(tag.get<std::string>());
            else ZVLogger::Warning("[bicycle] a route tag that is not a plain name is dropped: " + tag.dump());
        }
    }
    route.continent = Text(object, "continent");
    route.country = Text(object, "country");
    route.city = Text(object, "city");
    route.duration = Text(object, "duration");
    route.coverImage = Text(object, "coverImage");
    route.videoOriginUrl = Text(object, "videoOriginUrl");
    route.videoWidth = OptionalInt(object, "videoWidth");
    route.videoHeight = OptionalInt(object, "videoHeight");
    route.videoDurationSecond = OptionalInt(object, "videoDurationSecond");
    if (const nlohmann::json* videos = Array(object, "resolutions")) {
        route.resolutions.emplace();
        for (const nlohmann::json& video : *videos) {
            // An entry without "transcodeUrl" gets an empty address here and is dropped by the
            // next check.
            ResolutionVideo entry{Text(video, "name"), Text(video, "transcodeUrl")};
            if (IsWebAddress(entry.transcodeUrl)) route.resolutions->push_back(std::move(entry));
            else ZVLogger::Warning("[bicycle] a route video that is not an http(s) address is dropped: " + entry.transcodeUrl);
        }
    }
    if (const nlohmann::json* languages = Array(object, "languageList")) {
        route.languageList.emplace();
        for (const nlohmann::json& language : *languages)
            route.languageList->push_back({Text(language, "lang"), Text(language, "title"), Text(language, "continent"),
                                           Text(language, "country"), Text(language, "city")});
    }
    route.color = Text(object, "color");
    if (const auto found = object.find("indexContinent"); found != object.end() && !found->is_null()) {
        if (!found->is_number_integer()) throw std::invalid_argument("\"indexContinent\" is not a whole number");
        route.indexContinent = found->get<int>();
    }
    if (const auto found = object.find("isTrace"); found != object.end() && !found->is_null()) {
        if (!found->is_boolean()) throw std::invalid_argument("\"isTrace\" is not true or false");
        route.isTrace = found->get<bool>();
    }
    if (const auto found = object.find("progress"); found != object.end() && !found->is_null()) {
        // Whole numbers are accepted too, so a progress of 0 or 1 written without decimals still
        // reads.
        if (!found->is_number()) throw std::invalid_argument("\"progress\" is not a number");
        route.progress = found->get<float>();
    }
    if (const auto found = object.find("m_CurrentPlayType"); found != object.end() && !found->is_null()) {
        if (!found->is_number_integer()) throw std::invalid_argument("\"m_CurrentPlayType\" is not a whole number");
        const int type = found->get<int>();
        // The range is checked before the cast, so only 0, 1 and 2 become a type. Length, 3, is
        // just the count and is refused.
        if (type < 0 || type >= static_cast<int>(ResolutionType::Length)) throw std::invalid_argument("\"m_CurrentPlayType\" is out of range");
        route.m_CurrentPlayType = static_cast<ResolutionType>(type);
    }
    return route;
}

// ordered_json keeps the keys in the order they are set here, where plain json would sort them by
// name. The key names must match those FromJson reads.
nlohmann::ordered_json BicycleItemData::ToJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["id"] = TextOrNull(id);
    object["resourceConfigName"] = TextOrNull(resourceConfigName);
    object["configTags"] = configTags ? nlohmann::ordered_json(*configTags) : nlohmann::ordered_json();
    object["continent"] = TextOrNull(continent);
    object["country"] = TextOrNull(country);
    object["city"] = TextOrNull(city);
    object["duration"] = TextOrNull(duration);
    object["coverImage"] = TextOrNull(coverImage);
    object["videoOriginUrl"] = TextOrNull(videoOriginUrl);
    object["videoWidth"] = IntOrNull(videoWidth);
    object["videoHeight"] = IntOrNull(videoHeight);
    object["videoDurationSecond"] = IntOrNull(videoDurationSecond);
    if (resolutions) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // Each inner pair starts with a text, so nlohmann reads the braces as an object and not as
        // a list of lists.
        for (const ResolutionVideo& video : *resolutions)
            list.push_back(nlohmann::ordered_json{{"name", TextOrNull(video.name)}, {"transcodeUrl", TextOrNull(video.transcodeUrl)}});
        object["resolutions"] = std::move(list);
    } else {
        object["resolutions"] = nullptr;
    }
    if (languageList) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const BicycleLanguageData& language : *languageList)
            list.push_back(nlohmann::ordered_json{{"lang", TextOrNull(language.lang)},
                                                  {"title", TextOrNull(language.title)},
                                                  {"continent", TextOrNull(language.continent)},
                                                  {"country", TextOrNull(language.country)},
                                                  {"city", TextOrNull(language.city)}});
        object["languageList"] = std::move(list);
    } else {
        object["languageList"] = nullptr;
    }
    object["color"] = TextOrNull(color);
    object["indexContinent"] = indexContinent;
    object["isTrace"] = isTrace;
    object["progress"] = progress;
    object["m_CurrentPlayType"] = static_cast<int>(m_CurrentPlayType);
    return object;
}

// Compares with the lower-case names of ResolutionToString. A value such as Length has no name and
// is never present.
bool BicycleItemData::Has(ResolutionType type) const {
    const char* name = ResolutionToString(type);
    if (!resolutions || name == nullptr) return false;
    for (const ResolutionVideo& video : *resolutions)
        if (video.name == name) return true;
    return false;
}

std::optional<std::string> BicycleItemData::GetResolutionsUrl(ResolutionType resolutionType, bool willChangeSelfResolution,
                                                              bool isWillChangeGlobalResolution) {
    if (!resolutions || resolutions->empty()) return std::nullopt;
    // Looks for one type and, only when it is found, writes the remembered values, so a failed
    // lookup changes neither. With two videos of the same name the first wins.
    auto pick = [&](int t) -> std::optional<std::string> {
        const char* name = ResolutionToString(static_cast<ResolutionType>(t));
        for (const ResolutionVideo& video : *resolutions) {
            // The null check must come first, because comparing a std::string with a null pointer
            // is undefined.
            if (name == nullptr || video.name != name) continue;
            if (willChangeSelfResolution) m_CurrentPlayType = static_cast<ResolutionType>(t);
            if (isWillChangeGlobalResolution) s_CurrentResolutionType = static_cast<ResolutionType>(t);
            return video.transcodeUrl;
        }
        return std::nullopt;
    };
    const int highest = static_cast<int>(ResolutionType::Res1080P);
    // Upwards first, starting at the wanted type. With 480p and 1080p present and 720p wanted, t =
    // 1 fails and t = 2 gives 1080p.
    for (int t = static_cast<int>(resolutionType); t <= highest; ++t)
        if (auto url = pick(t)) return url;
    // Reached only when nothing at or above the wanted type exists, so the first hit from the top
    // is the nearest lower one. With only 480p present and 1080p wanted, t runs 2, 1, 0 and gives
    // 480p.
    for (int t = highest; t >= static_cast<int>(ResolutionType::Res480P); --t)
        if (auto url = pick(t)) return url;
    return std::nullopt;
}

// With false the preference stays as it was, so a route that offers only 480p does not lower the
// choice for the routes after it.
std::optional<std::string> BicycleItemData::GetCurrentResolutionsUrl(bool isWillChangeResolution) {
    return GetResolutionsUrl(s_CurrentResolutionType, true, isWillChangeResolution);
}

// Steps from the type this route plays, not from the preferred one, and skips missing types: from
// 480p with only 1080p above, one call gives 1080p and sets max.
ResolutionType BicycleItemData::RaiseResolution(bool& max) {
    for (int t = static_cast<int>(m_CurrentPlayType) + 1; t <= static_cast<int>(ResolutionType::Res1080P); ++t) {
        if (!Has(static_cast<ResolutionType>(t))) continue;
        m_CurrentPlayType = s_CurrentResolutionType = static_cast<ResolutionType>(t);
        // Must follow the assignment above, as CanRaise looks upwards from the new
        // m_CurrentPlayType.
        max = !CanRaise();
        return m_CurrentPlayType;
    }
    max = true;
    return m_CurrentPlayType;
}

// The mirror of RaiseResolution: from 1080p with 720p and 480p present, the first call gives 720p
// with min false, the second 480p with min true.
ResolutionType BicycleItemData::DropResolution(bool& min) {
    for (int t = static_cast<int>(m_CurrentPlayType) - 1; t >= static_cast<int>(ResolutionType::Res480P); --t) {
        if (!Has(static_cast<ResolutionType>(t))) continue;
        m_CurrentPlayType = s_CurrentResolutionType = static_cast<ResolutionType>(t);
        min = !CanDrop();
        return m_CurrentPlayType;
    }
    min = true;
    return m_CurrentPlayType;
}

bool BicycleItemData::CanRaise() const {
    for (int t = static_cast<int>(m_CurrentPlayType) + 1; t <= static_cast<int>(ResolutionType::Res1080P); ++t)
        if (Has(static_cast<ResolutionType>(t))) return true;
    return false;
}

bool BicycleItemData::CanDrop() const {
    for (int t = static_cast<int>(m_CurrentPlayType) - 1; t >= static_cast<int>(ResolutionType::Res480P); --t)
        if (Has(static_cast<ResolutionType>(t))) return true;
    return false;
}

// Upper-case labels, unlike the lower-case names that videos are matched by. The two sets can't be
// swapped, as Has compares exactly.
const char* BicycleItemData::GetCurrentPlayingResolution() const {
    switch (m_CurrentPlayType) {
        case ResolutionType::Res480P: return "480P";
        case ResolutionType::Res720P: return "720P";
        case ResolutionType::Res1080P: return "1080P";
        default: return nullptr;
    }
}

ResolutionType BicycleItemData::GetGlobalCurrentResolutionType() { return s_CurrentResolutionType; }

void BicycleItemData::ChangeGlobalCurrentResolutionType(ResolutionType type) { s_CurrentResolutionType = type; }

const char* BicycleItemData::ResolutionToString(ResolutionType type) {
    switch (type) {
        case ResolutionType::Res480P: return "480p";
        case ResolutionType::Res720P: return "720p";
        case ResolutionType::Res1080P: return "1080p";
        default: return nullptr;
    }
}

std::optional<std::string> BicycleItemData::DurationSplitMin() const {
    if (duration.empty()) return std::nullopt;
    const std::size_t ascii = duration.find(':');
    const std::size_t wide = duration.find("\xEF\xBC\x9A");  // the full-width colon
    // A colon that is not found gives npos, the largest value, so min picks the one that is
    // present, or the earlier of two. "12:30" gives "12", and a text with no colon is returned
    // whole.
    return duration.substr(0, std::min(ascii, wide));
}

void BicycleItemData::UpdateLanguageData(const std::string& currentLanguageStr, const std::string& defaultLanguageStr) {
    if (!languageList || languageList->empty()) return;
    const BicycleLanguageData* fallback = nullptr;
    const BicycleLanguageData* current = nullptr;
    for (const BicycleLanguageData& language : *languageList) {
        // The first entry of a language wins. Both pointers refer into languageList, which must
        // not change until the texts are copied.
        if (fallback == nullptr && language.lang == defaultLanguageStr) fallback = &language;
        if (current == nullptr && language.lang == currentLanguageStr) current = &language;
    }
    if (current != nullptr) {
        // Works field by field: with an entry whose title is set but whose city is empty, the
        // title is its own and the city comes from the default language. Without a default entry,
        // an empty text leaves the field as it was.
        auto choose = [fallback](std::string& field, const std::string& own, std::string BicycleLanguageData::*member) {
            if (!own.empty()) field = own;
            else if (fallback != nullptr) field = fallback->*member;
        };
        choose(resourceConfigName, current->title, &BicycleLanguageData::title);
        choose(continent, current->continent, &BicycleLanguageData::continent);
        choose(country, current->country, &BicycleLanguageData::country);
        choose(city, current->city, &BicycleLanguageData::city);
    } else if (fallback != nullptr) {
        resourceConfigName = fallback->title;
        continent = fallback->continent;
        country = fallback->country;
        city = fallback->city;
    }
}

}  // namespace dirudu
