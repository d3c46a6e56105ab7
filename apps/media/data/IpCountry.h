#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace dirudu {

struct CountryNameData {
    // Two-letter region code.
    std::string country;
};

// The check-IP endpoint's answer; msg is "success" on success.
struct IpCountry {
    int code = 0;
    std::string msg;
    CountryNameData data;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CountryNameData, country)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IpCountry, code, msg, data)

}  // namespace dirudu
