#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// What a notification card shows: icon, title as it is, and a text that may be a localisation key.
struct NotificationInfo {
    virtual ~NotificationInfo() = default;

    engine::Ref<engine::Sprite> icon;
    std::string contentTitle;
    std::string contentText;
    bool isTextLocalizationKey = false;

    std::string GetContentText() const;
};

}  // namespace dirudu
