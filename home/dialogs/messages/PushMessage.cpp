/*
 * Converts the message centre's answer from JSON, and the stored history from and to JSON. Each
 * from_json first insists on an object and then fills the struct member by member through the Read
 * overloads, which decide what missing and null mean. The history's messages go through EachMember
 * in both directions, so reading and writing use the same names.
 */
#include "home/dialogs/messages/PushMessage.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

using Json = nlohmann::ordered_json;

// A member by name; missing and null leave the default.
template <class T>
void Read(const Json& json, const char* name, T& value) {
    // A value of the wrong kind throws in get_to, but numbers convert among themselves: 1.5 read
    // into createdTime becomes 1.
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    it->get_to(value);
}

// A kept-as-is member: present, even as null, replaces the default.
void Read(const Json& json, const char* name, Json& value) {
    if (const auto it = json.find(name); it != json.end()) value = *it;
}

void Read(const Json& json, const char* name, std::optional<std::string>& value) {
    // Null leaves the optional as it is, and an empty optional is written as null, so the value
    // survives a round trip.
    if (const auto it = json.find(name); it != json.end() && !it->is_null()) value = it->get<std::string>();
}

template <class T>
Json Written(const T& value) {
    return Json(value);
}

Json Written(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

// The stored message's members in the order the file has them; reading and writing both walk it.
template <class Message, class Visit>
void EachMember(Message& message, Visit visit) {
    // The strings are the keys in the history file. After a rename, files written earlier no
    // longer supply that value and the member keeps its default; a newly added member likewise
    // reads as its default from older files.
    visit("id", message.id);
    visit("title", message.title);
    visit("messageStr", message.messageStr);
    visit("iconUrl", message.iconUrl);
    visit("createdTime", message.createdTime);
    visit("publishedTime", message.publishedTime);
    visit("expiredTime", message.expiredTime);
    visit("requestOffset", message.requestOffset);
    visit("type", message.type);
    visit("jumpLink", message.jumpLink);
    visit("unionLink", message.unionLink);
    visit("options", message.options);
    visit("isRead", message.isRead);
}

void RequireObject(const Json& json, const char* what) {
    // find() on something that isn't an object just finds nothing, so without this check an array
    // or a string would pass as a struct full of defaults. 302 is the JSON library's own number
    // for a type mismatch.
    if (!json.is_object()) throw Json::type_error::create(302, std::string(what) + " must be an object, not " + json.type_name(), &json);
}

void from_json(const Json& json, PushMessage& message) {
    RequireObject(json, "a stored message");
    // The member's type picks the Read overload: options takes the one that accepts null, jumpLink
    // the one for optional strings, the rest the template.
    EachMember(message, [&json](const char* name, auto& value) { Read(json, name, value); });
}

}  // namespace

void from_json(const Json& json, AttributesItem& item) {
    RequireObject(json, "an attribute");
    Read(json, "label", item.label);
    Read(json, "options", item.options);
    Read(json, "type", item.type);
    Read(json, "unionLink", item.unionLink);
}

void from_json(const Json& json, Payload& payload) {
    RequireObject(json, "a payload");
    Read(json, "title", payload.title);
    Read(json, "context", payload.context);
    Read(json, "coverImg", payload.coverImg);
    // The library converts the elements one by one with the from_json above; a single bad element
    // makes the whole answer throw.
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
    // Kept apart from the other members so that an absent or null data leaves the optional empty,
    // which differs from data that holds no messages.
    if (const auto it = json.find("data"); it != json.end() && !it->is_null()) root.data = it->get<PushMessageData>();
    Read(json, "msg", root.msg);
}

void to_json(Json& json, const PushMessage& message) {
    // Starting from an empty object drops earlier content, and the ordered type keeps the keys in
    // the order they are added.
    json = Json::object();
    EachMember(message, [&json](const char* name, const auto& value) { json[name] = Written(value); });
}

void to_json(Json& json, const PushMessageHistory& history) {
    json = Json::object();
    json["isNoReaded"] = history.isNoReaded;
    // Created as an array, so that a history without messages is written as [] and not as null.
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
        // Iterating over a JSON object would visit its member values as if they were messages, so
        // the kind is checked first. Null and missing both count as an empty list.
        if (!it->is_array()) throw Json::type_error::create(302, "pushMessageList must be an array", &*it);
        for (const Json& message : *it) {
            PushMessage stored;
            // Called by name because the library couldn't find it: argument-dependent lookup
            // doesn't reach into an unnamed namespace. A message that can't be read throws out of
            // the function, so no partial history is returned.
            from_json(message, stored);
            history.pushMessageList.push_back(std::move(stored));
        }
    }
    return history;
}

}  // namespace dirudu
