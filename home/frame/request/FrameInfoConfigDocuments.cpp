/*
 * Reads the layout and detail answers from JSON into plain structs, and turns one widget detail
 * into the FrameInfo shown on the wall. The from_json overloads are found by the JSON library
 * through the argument type, so a get on a whole answer reaches the nested lists through them.
 * ToFrameInfo then takes one of two routes by frame type: an ordinary frame with an optional model
 * and links, or a shortcut wrapping an AppInfo. Both routes parse jump options with
 * TranslateJumpOption. Members of the wrong type throw while reading, whereas an unknown frame
 * type or an unknown shortcut jump type is logged and yields null.
 */
#include "home/frame/request/FrameInfoConfigDocuments.h"

#include <exception>
#include <utility>

#include "engine/math/Quaternion.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/serverconfig/ConfiguredAppInfoFill.h"
#include "framework/serverconfig/JsonData_ConfiguredAppInfo.h"
#include "framework/serverconfig/ServerJsonRead.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "intake/JsonDepth.h"

namespace dirudu {

using serverjson::Read;
using serverjson::ReadOptional;

namespace {

// The frame's title, size, place and check value, as the layout and the detail both carry them.
template <class Widget>
void ReadWidgetPlacement(const nlohmann::json& j, Widget& value) {
    // The two structs share no base class; the template relies on both having members with exactly
    // these names.
    Read(j, "widgetTitle", value.widgetTitle);
    Read(j, "widgetHeight", value.widgetHeight);
    Read(j, "widgetWidth", value.widgetWidth);
    Read(j, "widgetX", value.widgetX);
    Read(j, "widgetY", value.widgetY);
    Read(j, "checkValue", value.checkValue);
}

}  // namespace

void from_json(const nlohmann::json& j, JsonData_FrameInfoLayout& value) {
    Read(j, "id", value.id);
    ReadWidgetPlacement(j, value);
}

void from_json(const nlohmann::json& j, JsonData_AllFrameInfoLayout& value) {
    Read(j, "id", value.id);
    Read(j, "groupDes", value.groupDes);
    Read(j, "checkValue", value.checkValue);
    // Optional, so that an absent list can be told from an empty one. The decoder skips an absent
    // blacklist but refuses a layout whose widgetList is absent.
    ReadOptional(j, "blacklist", value.blacklist);
    ReadOptional(j, "widgetList", value.widgetList);
}

void from_json(const nlohmann::json& j, JsonData_AllFrameInfoLayoutResult& value) { serverjson::ReadAnswer(j, value); }

void from_json(const nlohmann::json& j, JsonData_FrameInfoDetailResourceMeta& value) {
    Read(j, "image", value.image);
    Read(j, "icon", value.icon);
    Read(j, "model", value.model);
    Read(j, "posX", value.posX);
    Read(j, "posY", value.posY);
    Read(j, "posZ", value.posZ);
    Read(j, "rotX", value.rotX);
    Read(j, "rotY", value.rotY);
    Read(j, "rotZ", value.rotZ);
    // Each axis falls back to 1 by itself, so a document with only scaleX = 2 gives a scale of (2,
    // 1, 1) and the model does not collapse.
    Read(j, "scaleX", value.scaleX);
    Read(j, "scaleY", value.scaleY);
    Read(j, "scaleZ", value.scaleZ);
    Read(j, "width", value.width);
    Read(j, "height", value.height);
    // Kept as text: a bare JSON number here is a wrong type and throws. Whether the text is a
    // decimal number only matters later, in ToFrameInfo.
    Read(j, "distance", value.distance);
    Read(j, "title", value.title);
    Read(j, "frontView", value.frontView);
    Read(j, "backView", value.backView);
    Read(j, "jumpType", value.jumpType);
    Read(j, "jumpUnionLink", value.jumpUnionLink);
    Read(j, "jumpLink", value.jumpLink);
    // This member is JSON wrapped in a string. It is stored unparsed, so broken options do not
    // make the reading of the document fail.
    Read(j, "jumpOptions", value.jumpOptions);
}

void from_json(const nlohmann::json& j, JsonData_FrameInfoDetail& value) {
    Read(j, "id", value.id);
    Read(j, "layoutId", value.layoutId);
    Read(j, "frameType", value.frameType);
    ReadWidgetPlacement(j, value);
    auto it = j.find("resourceMetadata");
    // Leaves the list absent, which differs from an empty array: ToFrameInfo gives a frame with an
    // empty array an empty link list, and a frame without the member no link list.
    if (it == j.end() || it->is_null()) return;
    // Needed because looping over a JSON object would visit its member values, and a lone resource
    // would pass for a list.
    if (!it->is_array()) throw std::invalid_argument("resourceMetadata is not an array");
    value.resourceMetadata.emplace();
    for (const nlohmann::json& element : *it) {
        if (element.is_null()) {
            // Keeps the position of a null element. This matters because ToFrameInfo looks at the
            // first element in particular.
            value.resourceMetadata->emplace_back(std::nullopt);
        } else {
            value.resourceMetadata->emplace_back(element.get<JsonData_FrameInfoDetailResourceMeta>());
        }
    }
}

void from_json(const nlohmann::json& j, JsonData_AllFrameInfoDetailResult& value) { serverjson::ReadAnswer(j, value); }

std::shared_ptr<nlohmann::json> JsonData_FrameInfoDetailResourceMeta::TranslateJumpOption() const {
    // Two quote characters are valid JSON for an empty string and would parse without error, so
    // they are sorted out here as "no options".
    if (jumpOptions.empty() || jumpOptions == "\"\"") return nullptr;
    try {
        return std::make_shared<nlohmann::json>(intake::ParseJson(jumpOptions));
    } catch (const std::exception& error) {
        ZVLogger::Error("ToNormalInfo Exception: title={0}, jumpUnionLink={1}, msg={2}", title, jumpUnionLink,
                        std::string(error.what()));
        // Unreadable options cost only the options; the link or shortcut itself is still built.
        return nullptr;
    }
}

FrameRecommendLinkInfo JsonData_FrameInfoDetailResourceMeta::ToNormalInfo() const {
    FrameRecommendLinkInfo link;
    link.title = title;
    link.linkTextureUrl = image;
    link.sourceIconUrl = icon;
    auto message = std::make_shared<FrameRecommendJumpMessage>();
    message->fromSource = FrameRecommendJumpMessage::Source::FrameRecommend;
    message->jumpTypeMetdata = jumpType;
    // The converted type is stored beside the raw text, and an unknown type is not refused here,
    // unlike on the shortcut route of ToFrameInfo.
    message->jumpType = AppInfoProxy::ConvertHttpParamToAppType(jumpType);
    message->jumpUnionLink = jumpUnionLink;
    message->options = TranslateJumpOption();
    link.jumpMessage = std::move(message);
    return link;
}

std::shared_ptr<FrameInfo> JsonData_FrameInfoDetail::ToFrameInfo() const {
    const FrameType type = FrameInfoProxy::ConvertHttpJsonToFrameType(frameType);
    if (type == FrameType::Unknown) {
        ZVLogger::Error("To FrameInfo failed! AppType is unknown: frameType={0}, idFrame={1}", frameType, id);
        return nullptr;
    }
    // Points into resourceMetadata and owns nothing, so it is valid only while this object stays
    // unchanged.
    const JsonData_FrameInfoDetailResourceMeta* meta = nullptr;
    // The tests run in this order because front() needs a list that is present and not empty, and
    // its element may still be null.
    if (resourceMetadata && !resourceMetadata->empty() && resourceMetadata->front()) meta = &*resourceMetadata->front();

    if (type != FrameType::WrapAppInfo) {
        auto frame = std::make_shared<FrameInfo>(id, type);
        frame->name = widgetTitle;
        frame->position = {widgetX, widgetY};
        frame->size = {widgetWidth, widgetHeight};
        // Only the first resource supplies the model. Without it the frame keeps FrameInfo's own
        // model defaults.
        if (meta) {
            frame->glbUrl = meta->model;
            frame->glbPos = {meta->posX, meta->posY, meta->posZ};
            frame->glbRot = engine::Quaternion::Euler(meta->rotX, meta->rotY, meta->rotZ);
            frame->glbScale = {meta->scaleX, meta->scaleY, meta->scaleZ};
        }
        // The first resource counts here too: for [A, null, B] the model comes from A and the
        // links are A and B.
        if (resourceMetadata) {
            frame->allRecommendLinkInfo.emplace();
            for (const auto& resource : *resourceMetadata) {
                if (resource) frame->allRecommendLinkInfo->push_back(resource->ToNormalInfo());
            }
        }
        return frame;
    }

    // A shortcut takes its target from the first resource alone, so a null there rejects it even
    // if others follow.
    if (!meta) {
        ZVLogger::Error("To AppInfo failed! Meta info is null: " + id);
        return nullptr;
    }
    const APPType appType = AppInfoProxy::ConvertHttpParamToAppType(meta->jumpType);
    if (appType == APPType::Unknown) {
        ZVLogger::Error("To AppInfo failed! AppType is unknown. Type = " + meta->jumpType);
        return nullptr;
    }
    auto info = std::make_shared<AppInfo>(appType, widgetTitle, meta->jumpType, meta->jumpUnionLink, meta->jumpUnionLink,
                                          meta->jumpLink, meta->width, meta->height);
    info->staticOptions = meta->TranslateJumpOption();
    // A false result drops the shortcut. The title has already gone into the AppInfo, so only
    // place and size are left to set on the frame.
    if (!FillConfiguredAppInfo(*info, meta->distance, meta->image, meta->frontView, meta->backView, meta->jumpUnionLink))
        return nullptr;
    auto frame = std::make_shared<FrameInfo>(info);
    frame->position = {widgetX, widgetY};
    frame->size = {widgetWidth, widgetHeight};
    return frame;
}

}  // namespace dirudu
