#include <nlohmann/json.hpp>

// json::parse(text) in a comment is no parse.
nlohmann::json Read(const std::string& text) { return intake::ParseJson(text); }
nlohmann::json ReadRaw(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }
