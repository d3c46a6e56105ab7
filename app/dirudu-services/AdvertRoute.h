#pragma once

#include <string>

namespace dirudu {

class ServicesServer;

// The advert exchange's server-to-server bid: GET "/v1/s2s-hb" answers a VAST document with
// slot_count adverts (1 to 3, 3 when not given), each an InLine ad whose media file is one of the
// generated clips under "/media/adverts/", taken in turn.
class AdvertRoute {
public:
    static constexpr const char* kPath = "/v1/s2s-hb";
    static constexpr int kMaxSlots = 3;

    // The answer for that many slots, its addresses under the base address.
    static std::string Answer(int slots, const std::string& baseUrl);
    static void Add(ServicesServer& server);
};

}  // namespace dirudu
