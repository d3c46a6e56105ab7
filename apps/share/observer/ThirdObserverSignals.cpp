/*
 * Turns the observer signals into JSON text and back. Each ToJson lists its keys in a fixed order,
 * and each FromJson runs a chain of Reader calls over a default record, then takes either the
 * whole record or nothing. ThirdObserverSignalText wraps such a text twice for sending, first with
 * its message id and then as a messaging record.
 */
#include "apps/share/observer/ThirdObserverSignals.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "apps/share/signals/IMMessageData.h"
#include "intake/JsonDepth.h"

namespace dirudu::observer {
namespace {

using Json = nlohmann::ordered_json;

// A float written as its shortest decimal form, as the peer's mapper writes it (1.7777778, not
// 1.7777777910232544).
double Shortest(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // The JSON writer prints a double, so the short text is parsed back into the double nearest to
    // it, which then prints as that same text. to_chars adds no terminator; written.ptr marks the
    // end.
    double parsed = value;
    std::from_chars(text, written.ptr, parsed);
    return parsed;
}

// Reads the present keys of one object into fields of their own type; the first mistyped key
// fails the whole record.
class Reader {
public:
    // Text that does not parse, or whose root is not an object, leaves m_Ok false, and every later
    // read is then a no-op.
    explicit Reader(const std::string& text) : m_Value(intake::TryParseJson(text)) {
        m_Ok = !m_Value.is_discarded() && m_Value.is_object();
    }

    // An absent or null key leaves the field at its default and is no error. Returning the reader
    // lets the calls be chained; the temporary lives until the full expression ends.
    Reader& operator()(const char* key, std::string& into) {
        if (const nlohmann::json* value = Find(key)) {
            if (value->is_string()) into = value->get<std::string>();
            else m_Ok = false;
        }
        return *this;
    }
    // Only JSON true and false are taken; 1 or "true" fails the record.
    Reader& operator()(const char* key, bool& into) {
        if (const nlohmann::json* value = Find(key)) {
            if (value->is_boolean()) into = value->get<bool>();
            else m_Ok = false;
        }
        return *this;
    }
    Reader& operator()(const char* key, float& into) {
        if (const nlohmann::json* value = Find(key)) {
            // is_number also accepts integers, so a peer may send 60 as well as 60.0.
            if (value->is_number()) into = static_cast<float>(value->get<double>());
            else m_Ok = false;
        }
        return *this;
    }
    // Takes the integer fields, since string, bool and float match the plain overloads above. A
    // number with a fraction part, even 1.0, is refused.
    template <typename I>
    Reader& operator()(const char* key, I& into) {
        if (const nlohmann::json* value = Find(key)) {
            if (!value->is_number_integer()) {
                m_Ok = false;
            } else if (value->is_number_unsigned()) {
                // The parser stores non-negative integers as unsigned and negative ones as signed,
                // so each branch compares within its own signedness. For a 16-bit unsigned field,
                // 70000 fails here and -1 fails in the branch below.
                const auto number = value->get<std::uint64_t>();
                if (number > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) m_Ok = false;
                else into = static_cast<I>(number);
            } else {
                const auto number = value->get<std::int64_t>();
                if (number < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                    number > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
                    m_Ok = false;
                else into = static_cast<I>(number);
            }
        }
        return *this;
    }

    // Called last in the chain, when the fields have been filled through their references. Fields
    // set before a failure are discarded with the record. An empty object succeeds with all
    // defaults, so a caller that needs a key has to test for it.
    template <typename T>
    std::optional<T> Result(const T& record) const {
        if (!m_Ok) return std::nullopt;
        return record;
    }

private:
    const nlohmann::json* Find(const char* key) const {
        if (!m_Ok) return nullptr;
        auto it = m_Value.find(key);
        // The pointer leads into m_Value and is good only as long as the reader lives.
        return it == m_Value.end() || it->is_null() ? nullptr : &*it;
    }

    nlohmann::json m_Value;
    bool m_Ok = false;
};

}  // namespace

// ordered_json keeps the keys in the order written here; a plain json object would sort them.
// dump() throws if a string is not valid UTF-8.
std::string IMWrapMessage::ToJson() const { return Json{{"msgId", msgId}, {"content", content}}.dump(); }

std::optional<IMWrapMessage> IMWrapMessage::FromJson(const std::string& text) {
    IMWrapMessage record;
    return Reader(text)("msgId", record.msgId)("content", record.content).Result(record);
}

std::string InviteRequestMessage::ToJson() const {
    return Json{{"sessionKey", sessionKey}, {"userId", userId}, {"userName", userName}, {"inviteTime", inviteTime}}.dump();
}

std::optional<InviteRequestMessage> InviteRequestMessage::FromJson(const std::string& text) {
    InviteRequestMessage record;
    return Reader(text)("sessionKey", record.sessionKey)("userId", record.userId)("userName", record.userName)(
               "inviteTime", record.inviteTime)
        .Result(record);
}

// The key is spelled "aggree" on the wire. Changing it in one direction only would go unnoticed by
// the reader, which treats the missing key as its default.
std::string InviteResponseMessage::ToJson() const { return Json{{"sessionKey", sessionKey}, {"aggree", aggree}}.dump(); }

std::optional<InviteResponseMessage> InviteResponseMessage::FromJson(const std::string& text) {
    InviteResponseMessage record;
    return Reader(text)("sessionKey", record.sessionKey)("aggree", record.aggree).Result(record);
}

std::string CreateRoomRequestMessage::ToJson() const {
    return Json{{"sessionKey", sessionKey}, {"enableAudio", enableAudio}, {"useGlassesBlender", useGlassesBlender}}.dump();
}

std::optional<CreateRoomRequestMessage> CreateRoomRequestMessage::FromJson(const std::string& text) {
    CreateRoomRequestMessage record;
    return Reader(text)("sessionKey", record.sessionKey)("enableAudio", record.enableAudio)(
               "useGlassesBlender", record.useGlassesBlender)
        .Result(record);
}

std::string CreateRoomResponseMessage::ToJson() const {
    return Json{{"sessionKey", sessionKey}, {"channelName", channelName}, {"success", success}, {"environment", environment}}
        .dump();
}

std::optional<CreateRoomResponseMessage> CreateRoomResponseMessage::FromJson(const std::string& text) {
    CreateRoomResponseMessage record;
    return Reader(text)("sessionKey", record.sessionKey)("channelName", record.channelName)("success", record.success)(
               "environment", record.environment)
        .Result(record);
}

// A 16:9 aspect held as a float goes out as 1.7777778, and a fov of 60 as 60.0.
std::string CreateCameraRequestMessage::ToJson() const {
    return Json{{"sessionKey", sessionKey}, {"fov", Shortest(fov)}, {"aspect", Shortest(aspect)}}.dump();
}

std::optional<CreateCameraRequestMessage> CreateCameraRequestMessage::FromJson(const std::string& text) {
    CreateCameraRequestMessage record;
    return Reader(text)("sessionKey", record.sessionKey)("fov", record.fov)("aspect", record.aspect).Result(record);
}

std::string CreateCameraResponseMessage::ToJson() const { return Json{{"sessionKey", sessionKey}, {"success", success}}.dump(); }

std::optional<CreateCameraResponseMessage> CreateCameraResponseMessage::FromJson(const std::string& text) {
    CreateCameraResponseMessage record;
    return Reader(text)("sessionKey", record.sessionKey)("success", record.success).Result(record);
}

// A single pair in double braces still makes an object, such as {"sessionKey":"k1"}, because its
// first element is a string.
std::string StopRecordRequestMessage::ToJson() const { return Json{{"sessionKey", sessionKey}}.dump(); }

std::optional<StopRecordRequestMessage> StopRecordRequestMessage::FromJson(const std::string& text) {
    StopRecordRequestMessage record;
    return Reader(text)("sessionKey", record.sessionKey).Result(record);
}

std::string StopRecordResponseMessage::ToJson() const { return Json{{"sessionKey", sessionKey}}.dump(); }

std::optional<StopRecordResponseMessage> StopRecordResponseMessage::FromJson(const std::string& text) {
    StopRecordResponseMessage record;
    return Reader(text)("sessionKey", record.sessionKey).Result(record);
}

// The text is the same as that of the stop request and the stop response; only the message id in
// the wrap tells the three apart.
std::string StartSaveRecordMessage::ToJson() const { return Json{{"sessionKey", sessionKey}}.dump(); }

std::optional<StartSaveRecordMessage> StartSaveRecordMessage::FromJson(const std::string& text) {
    StartSaveRecordMessage record;
    return Reader(text)("sessionKey", record.sessionKey).Result(record);
}

// The content is itself JSON text, so it is escaped as a string inside the wrap: id 3 with
// {"sessionKey":"k1"} gives {"msgId":3,"content":"{\"sessionKey\":\"k1\"}"}. A receiver unpacks in
// the reverse order.
std::string ThirdObserverSignalText(IMMessageID id, const std::string& content) {
    IMWrapMessage wrap;
    wrap.msgId = static_cast<std::uint16_t>(id);
    wrap.content = content;
    IMMessageData record;
    record.msgShareType = 0;
    // The outer id names the shared channel for these signals; which signal it is stands only in
    // the wrap's msgId.
    record.msgId = IMCustomMessageType::ThirdShareMsgChannel;
    record.msgBody = wrap.ToJson();
    return record.ToJson();
}

}  // namespace dirudu::observer
