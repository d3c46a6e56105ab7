#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "intake/JsonDepth.h"

namespace dirudu {

// The session's serialiser: a record as the UTF-8 text of its JSON object, and back. A record
// maps itself with to_json / from_json. Deserialize throws a std::exception on text that is not
// JSON (or too large or deep to read) or does not fit the record.
class JsonSerializer {
public:
    template <class T>
    std::vector<std::uint8_t> Serialize(const T& value) const {
        const std::string text = nlohmann::json(value).dump();
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    template <class T>
    T Deserialize(const std::vector<std::uint8_t>& bytes) const {
        return intake::ParseJson(intake::AsText(bytes.data(), bytes.size())).get<T>();
    }
};

// The one shared serialiser.
class SerializerFactory {
public:
    static const JsonSerializer& Create() {
        static const JsonSerializer s_Serializer;
        return s_Serializer;
    }
};

}  // namespace dirudu
