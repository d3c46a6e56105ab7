/*
 * Converts messages to the JSON record that client and server exchange, and reads such records
 * back. ToJson writes the whole message, while FromJson checks each member's type before reading
 * it and takes only one-to-one conversations whose elements are text. What ToJson writes for such
 * a message, FromJson accepts.
 */
#include "vendor/im/ImMessage.h"

namespace vendor {

nlohmann::json ToJson(const ImMessage& message) {
    nlohmann::json elems = nlohmann::json::array();
    for (const ImElem& elem : message.Elems)
        elems.push_back({{"type", static_cast<int>(elem.Type)}, {"text", elem.Text}});
    return {{"convType", static_cast<int>(message.ConvType)},
            {"convId", message.ConvId},
            {"sender", message.Sender},
            {"serverTime", message.ServerTime},
            {"msgId", message.MsgId},
            {"elems", std::move(elems)},
            {"cloudCustomData", message.CloudCustomData}};
}

// The record is built in a local and moved out at the end, so a false return leaves the caller's
// message as it was. ConvType is not copied, because the one value accepted is already its
// default. An empty elems array is accepted.
bool FromJson(const nlohmann::json& value, ImMessage& message) {
    if (!value.is_object()) return false;
    const auto convType = value.find("convType");
    const auto convId = value.find("convId");
    const auto elems = value.find("elems");
    if (convType == value.end() || !convType->is_number_integer() ||
        convType->get<int>() != static_cast<int>(ImConvType::C2C))
        return false;
    if (convId == value.end() || !convId->is_string()) return false;
    if (elems == value.end() || !elems->is_array()) return false;
    ImMessage read;
    read.ConvId = convId->get<std::string>();
    for (const auto& elem : *elems) {
        if (!elem.is_object()) return false;
        const auto type = elem.find("type");
        const auto text = elem.find("text");
        if (type == elem.end() || !type->is_number_integer() || type->get<int>() != static_cast<int>(ImElemType::Text))
            return false;
        if (text == elem.end() || !text->is_string()) return false;
        read.Elems.push_back({ImElemType::Text, text->get<std::string>()});
    }
    // Reads an optional string: an absent member leaves the field empty and passes, a member of
    // another type refuses the whole record.
    const auto stringOf = [&](const char* name, std::string& out) {
        const auto found = value.find(name);
        if (found == value.end()) return true;
        if (!found->is_string()) return false;
        out = found->get<std::string>();
        return true;
    };
    if (!stringOf("sender", read.Sender) || !stringOf("msgId", read.MsgId) ||
        !stringOf("cloudCustomData", read.CloudCustomData))
        return false;
    if (const auto time = value.find("serverTime"); time != value.end()) {
        if (!time->is_number_integer()) return false;
        read.ServerTime = time->get<std::int64_t>();
    }
    message = std::move(read);
    return true;
}

}  // namespace vendor
