#pragma once

namespace dirudu {

// Which planes the native tracking looks for.
enum class TrackablePlaneFindingMode { DISABLE = 0, HORIZONTAL = 1, VERTICLE = 2, BOTH = 3 };
// Whether the native tracking looks for the images of a database.
enum class TrackableImageFindingMode { DISABLE = 0, ENABLE = 1 };

// The member names ("HORIZONTAL"), "Unknown" for other values.
const char* ToString(TrackablePlaneFindingMode mode);
const char* ToString(TrackableImageFindingMode mode);

}  // namespace dirudu
