#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace dirudu {

// The envelope of the maker's services' answers: {code, msg, data, success}.
template <class T>
struct AgoraHttpsPostData {
    std::int32_t code = 0;
    std::string msg;
    std::optional<T> data;
    bool success = false;

    // Missing members keep their defaults; a member of the wrong type throws nlohmann's
    // type error. `read` turns the "data" member into a T.
    template <class Reader>
    static AgoraHttpsPostData Parse(const nlohmann::json& body, Reader read) {
        if (!body.is_object()) throw nlohmann::json::type_error::create(302, "answer is not an object", &body);
        AgoraHttpsPostData envelope;
        if (auto it = body.find("code"); it != body.end() && !it->is_null()) envelope.code = it->get<std::int32_t>();
        if (auto it = body.find("msg"); it != body.end() && !it->is_null()) envelope.msg = it->get<std::string>();
        if (auto it = body.find("success"); it != body.end() && !it->is_null()) envelope.success = it->get<bool>();
        if (auto it = body.find("data"); it != body.end() && !it->is_null()) envelope.data = read(*it);
        return envelope;
    }
};

}  // namespace dirudu
