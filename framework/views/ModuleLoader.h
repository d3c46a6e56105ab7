#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "framework/applist/APPType.h"

namespace dirudu {

// Opens one application window a little in front of its own place when it starts.
class ModuleLoader : public engine::Behaviour {
public:
    APPType appType = APPType::MRWidget;
    std::string packageName = "GalleryWidgetContent";
    std::string label = "Gallery";

protected:
    void Start() override;
};

}  // namespace dirudu
