#include "home/frame/pet/PetInfo.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "home/shell/statusbar/HomeStatusBarV2.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kEpochOffset = 11'644'473'600;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::int64_t DayOf(const std::tm& local) {
    return DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
}

}  // namespace

std::string PetInfo::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    const auto put = [&out](const char* key, const std::optional<std::string>& value) {
        out[key] = value ? nlohmann::json(*value) : nlohmann::json();
    };
    put("id", id);
    put("petCode", petCode);
    put("petName", petName);
    put("petType", petType);
    put("petEggInit", petEggInit);
    put("petDragonInit", petDragonInit);
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

PetInfo PetInfo::FromJson(const std::string& text) {
    const nlohmann::json document = intake::TryParseJson(text);
    if (document.is_discarded() || !document.is_object()) throw std::runtime_error("the pet record is no JSON object");
    PetInfo info;
    const auto take = [&document](const char* key, std::optional<std::string>& field) {
        const auto it = document.find(key);
        if (it == document.end() || it->is_null()) return;
        if (!it->is_string()) throw std::runtime_error(std::string("the pet's ") + key + " is no text");
        field = it->get<std::string>();
    };
    take("id", info.id);
    take("petCode", info.petCode);
    take("petName", info.petName);
    take("petType", info.petType);
    take("petEggInit", info.petEggInit);
    take("petDragonInit", info.petDragonInit);
    return info;
}

namespace PetTime {

std::tm LocalNow() { return HomeStatusBarV2::Clock()(); }

std::int64_t ToFileTime(const std::tm& local) {
    std::tm copy = local;
    copy.tm_isdst = -1;
    const std::time_t utc = std::mktime(&copy);
    return (static_cast<std::int64_t>(utc) + kEpochOffset) * kTicksPerSecond;
}

std::tm ToLocal(std::int64_t fileTime) {
    const std::time_t utc = static_cast<std::time_t>(fileTime / kTicksPerSecond - kEpochOffset);
    std::tm local{};
    localtime_r(&utc, &local);
    return local;
}

std::int64_t Now() { return ToFileTime(LocalNow()); }

int DayCount(std::int64_t stored) {
    return static_cast<int>(DayOf(LocalNow()) - DayOf(ToLocal(stored)));
}

std::int64_t Parse(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("'" + text + "' is no time");
    return value;
}

}  // namespace PetTime

}  // namespace dirudu
