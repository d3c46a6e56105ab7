#include "apps/share/home/ShareBrowserState.h"

#include <utility>

namespace dirudu {

namespace {
ShareBrowserState::Query& Registered() {
    static ShareBrowserState::Query query;
    return query;
}
}  // namespace

void ShareBrowserState::Register(Query inWaterfall) { Registered() = std::move(inWaterfall); }

bool ShareBrowserState::InWaterfall() { return Registered() && Registered()(); }

}  // namespace dirudu
