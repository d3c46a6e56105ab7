#include "home/dialogs/messages/PushMessage.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

using Json = nlohmann::ordered_json;

// A member by name; missing and null leave the default.
template <class T>
void Read(const Json& json, const char* name, T& value) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    it->get_to(value);
}

void RequireObject(const Json& json, const char* what) {
    if (!json.is_object()) throw Json::type_error::create(302, std::string(what) + " must be an object, not " + json.type_name(), &json);
}

void from_json(const Json& json, PushMessage& message) {
    RequireObject(json, "a stored message");
    Read(json, "id", message.id);
    Read(json, "title", message.title);
    Read(json, "messageStr", message.messageStr);
    Read(json, "iconUrl", message.iconUrl);
    Read(json, "createdTime", message.createdTime);
    Read(json, "publishedTime", message.publishedTime);
    Read(json, "expiredTime", message.expiredTime);
    Read(json, "requestOffset", message.requestOffset);
    Read(json, "type", message.type);
    if (const auto it = json.find("jumpLink"); it != json.end() && !it->is_null()) message.jumpLink = it->get<std::string>();
    Read(json, "unionLink", message.unionLink);
    if (const auto it = json.find("options"); it != json.end()) message.options = *it;
    Read(json, "isRead", message.isRead);
}

}  // namespace

void from_json(const Json& json, AttributesItem& item) {
    RequireObject(json, "an attribute");
    Read(json, "label", item.label);
    if (const auto it = json.find("options"); it != json.end()) item.options = *it;
    Read(json, "type", item.type);
    Read(json, "unionLink", item.unionLink);
}

void from_json(const Json& json, Payload& payload) {
    RequireObject(json, "a payload");
    Read(json, "title", payload.title);
    Read(json, "context", payload.context);
    Read(json, "coverImg", payload.coverImg);
    Read(json, "attributes", payload.attributes);
}

void from_json(const Json& json, InnerMessageItem& item) {
    RequireObject(json, "a message");
    Read(json, "id", item.id);
    Read(json, "label", item.label);
    Read(json, "description", item.description);
    Read(json, "payload", item.payload);
    Read(json, "createdTime", item.createdTime);
    Read(json, "updatedTime", item.updatedTime);
    Read(json, "launchedTime", item.launchedTime);
    Read(json, "publishedTime", item.publishedTime);
    Read(json, "expiredTime", item.expiredTime);
}

void from_json(const Json& json, PushMessageData& data) {
    RequireObject(json, "the data");
    Read(json, "offset", data.offset);
    Read(json, "innerMessage", data.innerMessage);
}

void from_json(const Json& json, PushMessageRoot& root) {
    RequireObject(json, "the answer");
    Read(json, "code", root.code);
    Read(json, "success", root.success);
    if (const auto it = json.find("data"); it != json.end() && !it->is_null()) root.data = it->get<PushMessageData>();
    Read(json, "msg", root.msg);
}

void to_json(Json& json, const PushMessage& message) {
    json = Json::object();
    json["id"] = message.id;
    json["title"] = message.title;
    json["messageStr"] = message.messageStr;
    json["iconUrl"] = message.iconUrl;
    json["createdTime"] = message.createdTime;
    json["publishedTime"] = message.publishedTime;
    json["expiredTime"] = message.expiredTime;
    json["requestOffset"] = message.requestOffset;
    json["type"] = message.type;
    json["jumpLink"] = message.jumpLink ? Json(*message.jumpLink) : Json(nullptr);
    json["unionLink"] = message.unionLink;
    json["options"] = message.options;
    json["isRead"] = message.isRead;
}

void to_json(Json& json, const PushMessageHistory& history) {
    json = Json::object();
    json["isNoReaded"] = history.isNoReaded;
    Json list = Json::array();
    for (const PushMessage& message : history.pushMessageList) list.push_back(message);
    json["pushMessageList"] = std::move(list);
}

PushMessageHistory ParsePushMessageHistory(const std::string& text) {
    const Json json = intake::ParseOrderedJson(text);
    RequireObject(json, "the history");
    PushMessageHistory history;
    Read(json, "isNoReaded", history.isNoReaded);
    if (const auto it = json.find("pushMessageList"); it != json.end() && !it->is_null()) {
        if (!it->is_array()) throw Json::type_error::create(302, "pushMessageList must be an array", &*it);
        for (const Json& message : *it) {
            PushMessage stored;
            from_json(message, stored);
            history.pushMessageList.push_back(std::move(stored));
        }
    }
    return history;
}

}  // namespace dirudu
