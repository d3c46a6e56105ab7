// Parses JSON text; malformed text makes nlohmann throw a parse_error.
nlohmann::json ParseJson(std::string_view text) { return nlohmann::json::parse(text); }
