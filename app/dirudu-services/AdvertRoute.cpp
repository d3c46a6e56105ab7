/*
 * Composes the VAST answer as plain text and registers the public route that serves it. The
 * document is built anew for every request from the slot count and the server's base address at
 * that moment. Text goes in unescaped, so clip names and the base address must hold no XML markup.
 */
#include "app/dirudu-services/AdvertRoute.h"

#include <string>

#include "app/dirudu-services/MediaRoute.h"
#include "app/dirudu-services/ServicesServer.h"

namespace dirudu {

namespace {

constexpr const char* kClips[] = {"spring", "bolt"};

}  // namespace

std::string AdvertRoute::Answer(int slots, const std::string& baseUrl) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VAST version=\"3.0\">\n";
    for (int slot = 0; slot < slots; ++slot) {
        // Three slots give spring, bolt, spring as ad-1, ad-2 and ad-3. The 2 is the length of
        // kClips and has to change with it.
        const std::string clip = kClips[slot % 2];
        const std::string id = "ad-" + std::to_string(slot + 1);
        xml += "  <Ad id=\"" + id + "\">\n    <InLine>\n      <AdSystem>Dirudu services</AdSystem>\n";
        xml += "      <AdTitle>" + clip + "</AdTitle>\n      <Impression></Impression>\n";
        xml += "      <Creatives>\n        <Creative id=\"" + id + "-c\" sequence=\"1\">\n          <Linear>\n";
        xml += "            <Duration>00:00:12</Duration>\n            <TrackingEvents></TrackingEvents>\n";
        xml += "            <AdParameters></AdParameters>\n";
        xml += "            <VideoClicks><ClickThrough id=\"" + id + "-click\"></ClickThrough></VideoClicks>\n";
        xml += "            <MediaFiles>\n              <MediaFile id=\"" + id + "-m\" delivery=\"streaming\" "
               "type=\"application/vnd.apple.mpegurl\" bitrate=\"800\" width=\"640\" height=\"360\" scalable=\"true\" "
               "maintainAspectRatio=\"true\">" +
               baseUrl + MediaRoute::kAdvertPath + clip + "/index.m3u8</MediaFile>\n            </MediaFiles>\n";
        xml += "          </Linear>\n        </Creative>\n      </Creatives>\n    </InLine>\n  </Ad>\n";
    }
    return xml + "</VAST>\n";
}

void AdvertRoute::Add(ServicesServer& server) {
    RouteOptions open;
    // The exchange is not the maker's: it is asked without the maker's header.
    open.Public = true;
    // The handler holds a reference, so the server must outlive the route and stay at its address.
    server.AddRoute("GET", kPath, [&server](const ServiceRequest& request, ServiceResponse& response) {
        const std::string text = request.GetParam("slot_count");
        int slots = kMaxSlots;
        // Only a single digit from 1 to 3 counts; "0", "4" and "03" leave kMaxSlots. The '3'
        // repeats kMaxSlots and has to follow it.
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '3') slots = text[0] - '0';
        response.ContentType = "application/xml";
        response.Body = Answer(slots, server.GetBaseUrl());
    }, open);
}

}  // namespace dirudu
