#pragma once

#include <memory>

#include "framework/modules/Module.h"

namespace mvc {
class Facade;
}

namespace dirudu {

// The application hub's module: for now it only says when its window opens and closes.
class AppHubModule : public Module {
public:
    static constexpr const char* NAME = "AppHubModule";

    std::shared_ptr<mvc::Facade> Facade;

    void OnWidgetOpen();
    void OnWidgetClose();

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
