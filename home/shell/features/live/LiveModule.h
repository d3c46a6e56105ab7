#pragma once

#include <any>

#include "framework/events/EventCenter.h"
#include "framework/modules/Module.h"

namespace dirudu {

// The home's entry into the media centre: starting the live-television entry hides the home
// menu, closes every window and opens the media centre's own views (a video window when the
// entry's jump options name an item, else the programme view). Screen sharing closes them.
class LiveModule : public Module {
public:
    static constexpr const char* NAME = "LiveModule";
    static constexpr const char* TVPackage = "LiveWindowWidgetContent";

    void OpenMediaPlayer(const std::any& sender, const EventCenter::Args& args);
    void ShareOpen(const std::any& sender, const EventCenter::Args& args);

protected:
    // Starts the country question without waiting for its answer.
    void Load(const ModuleParameters& parameters) override;
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
