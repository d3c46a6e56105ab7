#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace dirudu {

// The digital pet's record on the user-profile service; a field without a value goes out as null.
struct PetInfo {
    std::optional<std::string> id;
    std::optional<std::string> petCode;
    std::optional<std::string> petName;
    std::optional<std::string> petType;
    std::optional<std::string> petEggInit;
    std::optional<std::string> petDragonInit;

    std::string ToJson() const;
    // The record of a JSON object; throws std::runtime_error when it is none or a field is neither a
    // string nor null.
    static PetInfo FromJson(const std::string& text);
};

// Pet times are file times: the local clock converted to UTC, in 100 ns steps since 1601-01-01.
namespace PetTime {
// The local wall clock the system frames share.
std::tm LocalNow();
std::int64_t ToFileTime(const std::tm& local);
std::tm ToLocal(std::int64_t fileTime);
std::int64_t Now();
// The local midnights between the stored time and now.
int DayCount(std::int64_t stored);
// A decimal file time; throws std::invalid_argument for anything else.
std::int64_t Parse(const std::string& text);
}  // namespace PetTime

}  // namespace dirudu
