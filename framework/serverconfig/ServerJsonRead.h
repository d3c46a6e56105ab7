#pragma once

#include <optional>

#include <nlohmann/json.hpp>

// Member readers for the maker's configuration answers: an absent or null member keeps its
// default, a member of the wrong type throws (the caller turns that into its decode error).
namespace dirudu::serverjson {

template <class T>
void Read(const nlohmann::json& j, const char* key, T& target) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    it->get_to(target);
}

template <class T>
void ReadOptional(const nlohmann::json& j, const char* key, std::optional<T>& target) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    target = it->template get<T>();
}

}  // namespace dirudu::serverjson
