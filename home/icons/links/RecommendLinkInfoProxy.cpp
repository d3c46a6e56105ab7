/*
 * Fetches the recommended links from the server and holds the decoded list. RequestData builds the
 * address and starts the request, whose callback hands the reply to the decoder; a good reply
 * replaces the list and is announced by a notification, while a failed one clears the list without
 * any. Decoding builds pages with their secondary links, and these point back to their page.
 */
#include "home/icons/links/RecommendLinkInfoProxy.h"

#include <exception>

#include "foundation/logging/ZVLogger.h"
#include "framework/http/HttpRequestor.h"
#include "framework/serverconfig/ServerConfigRequest.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

// A missing member and one that isn't a string both give an empty string, so a badly typed text
// field doesn't fail the whole reply.
std::string Text(const nlohmann::json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

RecommendJumpMessage JumpOf(const nlohmann::json& object, const std::string& groupCode) {
    RecommendJumpMessage jump;
    jump.fromSource = RecommendJumpMessage::Source::RecommendLinkView;
    jump.groupCode = groupCode;
    jump.type = Text(object, "type");
    jump.unionLink = Text(object, "unionLink");
    jump.jumpLink = Text(object, "jumpLink");
    // A JSON null counts as no options, the same as a missing member.
    if (const auto options = object.find("options"); options != object.end() && !options->is_null()) jump.options = *options;
    return jump;
}

}  // namespace

RecommendLinkInfoProxy::RecommendLinkInfoProxy() : mvc::Proxy(NAME) {}

RecommendLinkInfoProxy::~RecommendLinkInfoProxy() {
    // Disposes of a request that may still be running when the proxy goes.
    if (m_Request) m_Request->Dispose();
}

std::string RecommendLinkInfoProxy::RequestUrl() {
    // The text settings go through the encoder before they join the query; the two numbers need no
    // encoding.
    const auto encode = ServerConfigRequest::EncodeQueryValue;
    return SharedSettings::Domain() + URL_PATH +
           "?hardwareCode=" + std::to_string(ServerConfigRequest::DeviceTypeNumber("[RecommendLinkInfoProxy]")) +
           "&versionCode=" + encode(SharedSettings::VersionCode()) + "&operatorCode=" + encode(SharedSettings::OperatorCode()) +
           "&operatorCountryCode=" + encode(SharedSettings::OperatorCountry()) +
           "&countryCode=" + encode(SharedSettings::SimCountryIso()) + "&requestVersion=" + std::to_string(REQUEST_VERSION);
}

void RecommendLinkInfoProxy::RequestData() {
    // Building the address is inside the try as well, so an exception there is logged and doesn't
    // reach the caller.
    try {
        const std::string url = RequestUrl();
        ZVLogger::Info("[RecommendLinkInfoProxy] RequestData url = " + url);
        // Each call replaces the previous request, so the proxy holds one at a time.
        if (m_Request) m_Request->Dispose();
        m_Request = std::make_unique<HttpRequestor>(url);
        // The callback holds a plain pointer to the proxy. It checks this weak pointer first, so a
        // reply that arrives after the proxy is gone is dropped before the pointer is used.
        std::weak_ptr<int> life = m_Life;
        m_Request->DoRequest([this, life](bool ok, const std::string& text) {
            if (!life.expired()) OnReceiveData_AllRecommendLinkInfo(ok, text);
        });
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[RecommendLinkInfoProxy] RequestData failed! Error: ") + error.what());
    }
}

void RecommendLinkInfoProxy::OnReceiveData_AllRecommendLinkInfo(bool isSuccess, const std::string& result) {
    ZVLogger::Info("OnReceiveData_AllRecommendLinkInfo : isSuccess=" + std::string(isSuccess ? "True" : "False") + ", result=\n" + result);
    if (isSuccess && DecodeAllRecommendLinkInfo(result)) {
        // The list is certain to be set here, as the decoder returns true only after storing it.
        // With an empty multiton key it is stored but not announced.
        if (!MultitonKey().empty()) SendNotification(EVENT_RECOMMEND_LINK_REFRESH_VIEW, *m_AllRecommendLinkInfoList);
        return;
    }
    ZVLogger::Error("[RecommendLinkInfoProxy] OnReceiveData_AllRecommendLinkInfo: Failed!");
    // A failed refresh also drops the list of an earlier successful one.
    m_AllRecommendLinkInfoList.reset();
}

bool RecommendLinkInfoProxy::DecodeAllRecommendLinkInfo(const std::string& result) {
    if (result.empty()) {
        ZVLogger::Error("DecodeAllRecommendLinkInfo failed! Result string is null or empty!");
        return false;
    }
    try {
        const nlohmann::json reply = intake::ParseJson(result);
        // A missing "success" reads as false. One of another type, such as the string "true",
        // makes value() throw, which ends in the catch below.
        if (!reply.value("success", false)) return false;
        const auto data = reply.find("data");
        const bool hasList = data != reply.end() && data->is_object() && data->contains("recommendInfos") &&
                             (*data)["recommendInfos"].is_array();
        if (!hasList) {
            ZVLogger::Error("DecodeAllRecommendLinkInfo failed! Info List is null or empty!");
            return false;
        }
        // The group code stands once beside the list and is copied into the jump of every page and
        // secondary link.
        const std::string groupCode = Text(*data, "groupCode");
        LinkList links;
        for (const nlohmann::json& object : (*data)["recommendInfos"]) {
            // Entries that aren't objects are skipped and the rest still load: of 4 entries with
            // one a number, 3 pages remain.
            if (!object.is_object()) continue;
            auto link = std::make_shared<RecommendLinkInfo>();
            link->title = Text(object, "title");
            link->linkTextureUrl = Text(object, "pagePicUrl");
            link->sourceName = Text(object, "videoSourceName");
            link->sourceIconUrl = Text(object, "videoSourceIconUrl");
            link->jumpMessage = JumpOf(object, groupCode);
            if (const auto attachments = object.find("attachmentPosition"); attachments != object.end() && attachments->is_array()) {
                std::vector<std::shared_ptr<RecommendChildLinkInfo>> children;
                for (const nlohmann::json& attachment : *attachments) {
                    if (!attachment.is_object()) continue;
                    auto child = std::make_shared<RecommendChildLinkInfo>();
                    // The page owns its children through shared pointers, so the way back is weak;
                    // a shared one would form a cycle and neither would be freed.
                    child->parentInfo = link;
                    child->title = Text(attachment, "title");
                    child->jumpMessage = JumpOf(attachment, groupCode);
                    children.push_back(std::move(child));
                }
                // An empty array, or one without a single object, leaves childLinkList unset, so a
                // list that is set has at least one child.
                if (!children.empty()) link->childLinkList = std::move(children);
            }
            links.push_back(std::move(link));
        }
        // Stored only once the whole reply is decoded, so an exception midway never leaves a
        // half-filled list in the member.
        m_AllRecommendLinkInfoList = std::move(links);
        return true;
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("DecodeAllRecommendLinkInfo failed! Error: ") + error.what());
        return false;
    }
}

}  // namespace dirudu
