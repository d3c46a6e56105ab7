#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/applist/groups/AppInfoGroup.h"

namespace dirudu {

class IconGroupEntity;

// A group built by the icon page view for a page of its own (the tutorial's group page): the
// record to fill it from and a token the answer carries back.
struct CreateGroupEntityRequest {
    AppInfoGroup group;
    std::int32_t token = 0;
};

// The view's answer, given at once: no entity when none of the record's icons exists.
struct CreateGroupEntityResponse {
    engine::Ref<IconGroupEntity> groupEntity;
    std::int32_t token = 0;
};

}  // namespace dirudu
