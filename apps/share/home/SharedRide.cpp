/*
 * Keeps the one registered ride in a function-local static, built on first use, so even
 * registration during static initialisation finds it ready.
 */
#include "apps/share/home/SharedRide.h"

#include <utility>

namespace dirudu {

namespace {
std::shared_ptr<SharedRide>& Registered() {
    static std::shared_ptr<SharedRide> ride;
    return ride;
}
}  // namespace

void SharedRide::Register(std::shared_ptr<SharedRide> ride) { Registered() = std::move(ride); }

SharedRide* SharedRide::Current() { return Registered().get(); }

}  // namespace dirudu
