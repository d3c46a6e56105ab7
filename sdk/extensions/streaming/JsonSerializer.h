#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

// The session's serialiser: a record as the UTF-8 text of its JSON object, and back. A record
// maps itself with to_json / from_json. Deserialize throws nlohmann::json::exception on text that
// is not JSON or does not fit the record.
class JsonSerializer {
public:
    template <class T>
    std::vector<std::uint8_t> Serialize(const T& value) const {
        const std::string text = nlohmann::json(value).dump();
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    template <class T>
    T Deserialize(const std::vector<std::uint8_t>& bytes) const {
        return nlohmann::json::parse(bytes.begin(), bytes.end()).get<T>();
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
