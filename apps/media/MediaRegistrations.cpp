/*
 * Makes a new LiveMediaCentreService on each call and hands it to LiveMediaCentre::Register.
 */
#include "apps/media/MediaRegistrations.h"

#include <memory>

#include "apps/media/LiveMediaCentreService.h"

namespace dirudu {

void MediaRegistrations::Register() { LiveMediaCentre::Register(std::make_shared<LiveMediaCentreService>()); }

}  // namespace dirudu
