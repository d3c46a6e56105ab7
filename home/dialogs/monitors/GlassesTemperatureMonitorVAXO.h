#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"

namespace dirudu {

class AlertDialog_Common;

// The four-level glasses temperature watch of the editions other than VD: a yellow note on
// level 2 (at entry and every 300 s), the red countdown and shutdown after 480 s at level 2 or at
// once on level 3. Either countdown, once begun, runs to its end.
class GlassesTemperatureMonitorVAXO {
public:
    enum class GlassesTemperatureLevel : std::int32_t { LEVEL_0 = 0, LEVEL_1 = 1, LEVEL_2 = 2, LEVEL_3 = 3 };

    static constexpr const char* LEVEL_2_ICON = "Views/Dialogs/Icons/GlassesTemperatureYellow";
    static constexpr const char* COUNTDOWN_ICON = "Views/Dialogs/Icons/GlassesTemperatureRed";
    static constexpr const char* COUNTDOWN_LABEL = "GlassesTemperatureLevel3";
    static constexpr std::int32_t LEVEL_2_PERIOD = 300;
    static constexpr std::int32_t LEVEL_2_QUIT_DURATION = 480;
    static constexpr std::int32_t DIALOG_REMAIN_TIME = 4;

    void Init() {}
    // Once a second.
    void Update();
    // From the temple (T) and forehead (F) degrees: 3 when T > 64 or F > 54, 2 when T > 59 or
    // F > 49, 1 when T > 51 or F > 46, else 0.
    GlassesTemperatureLevel GetLevel() const;
    // Only the message of a temperature dialog already open changes; else a new one stays until
    // it is closed.
    void ShowDialog(const std::string& icon, const std::string& title, const std::string& message,
                    DialogPriority priority, const std::string& label);
    // "Event_Shutdown" on the event bus.
    void QuitApp();

private:
    bool DialogOpen() const;
    void DetectLevel2(GlassesTemperatureLevel level);
    void DetectLevel3(GlassesTemperatureLevel level);
    void CountDown(std::int32_t& remaining);

    GlassesTemperatureLevel m_LastLevel = GlassesTemperatureLevel::LEVEL_0;
    engine::Ref<AlertDialog_Common> m_Dialog;
    std::int32_t m_DialogRemainTime = 0;
    std::int32_t m_Level_2_Duration = 0;
    bool m_Level_2_Quiting = false;
    bool m_Level_3_Quiting = false;
    std::int32_t m_Level_2_QuitRemainTime = 5;
    std::int32_t m_Level_3_QuitRemainTime = 5;
    // A countdown shuts the application down once, not again at every later update.
    bool m_QuitDispatched = false;
};

}  // namespace dirudu
