#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

// The maker's message centre's answer to "obtain", mapped by member name; times are milliseconds
// since 1970-01-01 UTC. Missing or null members keep their defaults; a member of the wrong kind
// makes the reading throw (nlohmann::json::exception).
struct AttributesItem {
    std::string label;
    // The jump's options, handed on untouched (member order too).
    nlohmann::ordered_json options;
    std::string type;
    std::string unionLink;
};

struct Payload {
    std::string title;
    std::string context;
    std::string coverImg;
    // Jump targets; only the first is used.
    std::vector<AttributesItem> attributes;
};

struct InnerMessageItem {
    std::string id;
    std::string label;
    std::string description;
    Payload payload;
    std::int64_t createdTime = 0;
    std::int64_t updatedTime = 0;
    std::int64_t launchedTime = 0;
    std::int64_t publishedTime = 0;
    std::int64_t expiredTime = 0;
};

struct PushMessageData {
    // The server's cursor for the next request.
    std::int64_t offset = 0;
    std::vector<InnerMessageItem> innerMessage;
};

struct PushMessageRoot {
    int code = 0;
    bool success = false;
    std::optional<PushMessageData> data;
    std::string msg;
};

void from_json(const nlohmann::ordered_json& json, AttributesItem& item);
void from_json(const nlohmann::ordered_json& json, Payload& payload);
void from_json(const nlohmann::ordered_json& json, InnerMessageItem& item);
void from_json(const nlohmann::ordered_json& json, PushMessageData& data);
void from_json(const nlohmann::ordered_json& json, PushMessageRoot& root);

// One stored message; times in seconds. Every field goes into the history file.
struct PushMessage {
    std::string id;
    std::string title;
    std::string messageStr;
    std::string iconUrl;
    std::int64_t createdTime = 0;
    std::int64_t publishedTime = 0;
    std::int64_t expiredTime = 0;
    // The offset of the newest answer since the message came.
    std::int64_t requestOffset = 0;
    std::string type;
    // Never filled: written as null.
    std::optional<std::string> jumpLink;
    std::string unionLink;
    nlohmann::ordered_json options;
    bool isRead = false;
};

// The history file's content: whether any message is unread, and the messages in arrival order.
struct PushMessageHistory {
    bool isNoReaded = false;
    std::vector<PushMessage> pushMessageList;
};

// Members in declaration order, as the file has them.
void to_json(nlohmann::ordered_json& json, const PushMessage& message);
void to_json(nlohmann::ordered_json& json, const PushMessageHistory& history);
// Throws nlohmann::json::exception when the text is not a history.
PushMessageHistory ParsePushMessageHistory(const std::string& text);

}  // namespace dirudu
