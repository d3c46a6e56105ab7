/*
 * Builds the advert request address, fetches the VAST answer through the proxy's Get, and reads
 * such XML in two ways. An answer goes through AnalysisJson, which stores one media address per Ad
 * in AdvertAdUrls, and the stored action follows only if that succeeds. ResultVAST instead returns
 * the whole document as records, changes no member, and throws as soon as a required element is
 * absent.
 */
#include <iterator>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "apps/media/data/LiveInfoProxy.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/serverconfig/ServerConfigRequest.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/streaming/NetworkUtils.h"

namespace dirudu {

namespace {

// No document type: an entity the answer declares is never expanded.
constexpr unsigned kXmlOptions = pugi::parse_default & ~pugi::parse_doctype;

// A null pugixml node reads as empty text without complaint, so a missing element has to be turned
// into an error here, with its name in the message.
pugi::xml_node Required(const pugi::xml_node& parent, const char* name) {
    pugi::xml_node node = parent.child(name);
    if (!node) throw std::runtime_error(std::string("the element ") + name + " is missing");
    return node;
}

// Keeps an absent element apart from an empty one: no Error element gives nullopt, while an empty
// one gives an empty string.
std::optional<std::string> Optional(const pugi::xml_node& parent, const char* name) {
    const pugi::xml_node node = parent.child(name);
    return node ? std::optional<std::string>(node.text().get()) : std::nullopt;
}

std::string Encode(const std::string& value) { return ServerConfigRequest::EncodeQueryValue(value); }

}  // namespace

std::string LiveInfoProxy::CreateVodUrl(const std::string& typeStr, const std::string& title) {
    // A configured exchange address replaces the domain and the path together; AdExchangePath is
    // added only to the shared domain.
    const std::string endpoint =
        AppSettings::AdExchangeUrl().empty() ? SharedSettings::Domain() + AdExchangePath : AppSettings::AdExchangeUrl();
    std::string url = endpoint;
    // This part opens the query with a question mark and the later parts begin with an ampersand,
    // so it must stay first.
    url += StringUtility::Format("?site_id={0}&app_bundle={1}&app_name={2}", AdSiteId, AdAppBundle,
                                 Encode(engine::Application::identifier()));
    // When no local IPv4 address is found, the ip parameter is still sent, with an empty value.
    url += StringUtility::Format(
        "&app_store_url={0}&id={1}&app_version={2}&format=vast&slot_count=3&max_ad_duration=120&player_width=1920&player_height=1080&ip={3}",
        {Encode(AppSettings::AppStorePageUrl()), AdStoreId, Encode(engine::Application::version()),
         Encode(NetworkUtils::GetLocalIPv4().value_or(""))});
    // Both texts are free-form and must be encoded: in a title like "A & B" the ampersand would
    // otherwise start a new parameter.
    url += StringUtility::Format("&content_genre={0}&content_title={1}", Encode(typeStr), Encode(title));
    return url;
}

void LiveInfoProxy::RequestAdXml(const std::string& url, Action action) {
    m_AdUrlAction = std::move(action);
    Get(url, [this](bool ok, const std::string& text) { OnResult_AdXml(ok, text); });
}

void LiveInfoProxy::OnResult_AdXml(bool ok, const std::string& text) {
    if (!ok || text.empty()) {
        ZVDebugger::Error(std::string(ProxyTag) + " Request AdXml failed!");
        return;
    }
    // On failure the action is not raised, though AdvertAdUrls may already have been cleared and
    // partly refilled.
    if (!AnalysisJson(text)) {
        ZVLogger::Error(std::string(ProxyTag) + " DeserializeAdXml failed!");
        return;
    }
    if (m_AdUrlAction) m_AdUrlAction();
}

bool LiveInfoProxy::AnalysisJson(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str(), kXmlOptions)) return false;
    const pugi::xml_node vast = document.child("VAST");
    if (!vast) return false;
    // Cleared only once the text has proved to be a VAST document, so unreadable XML or another
    // root keeps the earlier addresses. A document with no Ad gives an empty list and counts as
    // success.
    AdvertAdUrls.clear();
    for (const pugi::xml_node& ad : vast.children("Ad")) {
        // Each child() takes the first match, and on a null node gives null again, so the chain
        // needs a single check at its end. Later Creative or MediaFile elements are not looked at.
        const pugi::xml_node file = ad.child("InLine").child("Creatives").child("Creative").child("Linear").child("MediaFiles").child("MediaFile");
        // One Ad without a media file ends the read: if the second of three lacks it, the list
        // keeps just the first one's address.
        if (!file) return false;
        AdvertAdUrls.push_back(AdUrl{ad.attribute("id").value(), file.text().get()});
    }
    return true;
}

bool LiveInfoProxy::InitXml(const std::string& xml) {
    AnalysisJson(xml);
    return true;
}

VAST LiveInfoProxy::ResultVAST(const std::string& xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(xml.c_str(), kXmlOptions);
    if (!parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node root = Required(document, "VAST");
    VAST vast;
    vast.version = root.attribute("version").value();
    const auto ads = root.children("Ad");
    // The range has no size of its own, so the count for the log comes from walking it once before
    // the real loop.
    const std::size_t count = static_cast<std::size_t>(std::distance(ads.begin(), ads.end()));
    engine::Debug::LogError("VAST Ad count: " + std::to_string(count));
    for (const pugi::xml_node& node : root.children("Ad")) {
        Ad ad;
        ad.id = node.attribute("id").value();
        const pugi::xml_node inLine = Required(node, "InLine");
        ad.ins.AdSystem = Required(inLine, "AdSystem").text().get();
        ad.ins.AdTitle = Optional(inLine, "AdTitle");
        ad.ins.Description = Optional(inLine, "Description");
        ad.ins.Error = Optional(inLine, "Error");
        // Impressions may repeat or be absent; none simply leaves the list empty.
        for (const pugi::xml_node& impression : inLine.children("Impression")) ad.ins.Impression.push_back(impression.text().get());
        // Nodes are light handles into the document, and the range holds its own, so it stays
        // valid after the temporary from Required is gone.
        for (const pugi::xml_node& creativeNode : Required(inLine, "Creatives").children("Creative")) {
            Creative creative;
            creative.id = creativeNode.attribute("id").value();
            creative.sequence = creativeNode.attribute("sequence").value();
            // A Creative without a Linear element is still added, with just its id and sequence.
            // Once Linear is present, the elements asked for through Required below must exist,
            // though they may be empty; if one is missing, the exception discards all records
            // built so far.
            if (const pugi::xml_node linearNode = creativeNode.child("Linear")) {
                Linear linear;
                linear.Duration = Required(linearNode, "Duration").text().get();
                for (const pugi::xml_node& tracking : Required(linearNode, "TrackingEvents").children("Tracking"))
                    linear.TrackingEvents.tracking.push_back(Tracking{tracking.attribute("event").value(), tracking.text().get()});
                linear.AdParameters = Required(linearNode, "AdParameters").text().get();
                // The nested calls make the message name whichever of the two elements is missing.
                const pugi::xml_node click = Required(Required(linearNode, "VideoClicks"), "ClickThrough");
                linear.videoClicks.clickThrough = ClickThrough{click.attribute("id").value(), click.text().get()};
                for (const pugi::xml_node& file : Required(linearNode, "MediaFiles").children("MediaFile")) {
                    MediaFile media;
                    // Attributes are kept as text: a width of 1920 is stored as "1920", and an
                    // absent attribute as an empty string.
                    media.id = file.attribute("id").value();
                    media.delivery = file.attribute("delivery").value();
                    media.typeStr = file.attribute("type").value();
                    media.bitrate = file.attribute("bitrate").value();
                    media.width = file.attribute("width").value();
                    media.height = file.attribute("height").value();
                    media.scalable = file.attribute("scalable").value();
                    media.maintainAspectRatio = file.attribute("maintainAspectRatio").value();
                    media.url = file.text().get();
                    linear.mediaFiles.mediaFiles.push_back(std::move(media));
                }
                creative.linear = std::move(linear);
            }
            ad.ins.creatives.creatives.push_back(std::move(creative));
        }
        vast.ins.push_back(std::move(ad));
    }
    return vast;
}

}  // namespace dirudu
