#pragma once

#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "home/frame/model/FrameRecommendJumpMessage.h"
#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {

// The wall's weather frame: asks the maker's weather service once when it starts and shows the
// temperature, the day's lowest and highest and the weather's icon, or placeholders when the
// answer does not come.
class FrameViewSysWeather : public FrameViewSystem {
public:
    static constexpr const char* m_Api_Suffix = "/api/dirudu/v1/isc/admin/weather";
    static constexpr const char* ICON_FOLDER_CN = "WeatherIcon/CN/";
    static constexpr const char* ICON_FOLDER_EN = "WeatherIcon/EN/";
    // A first range line longer than this breaks before the highest.
    static constexpr std::size_t RANGE_LINE_LIMIT = 8;

    engine::Ref<engine::Text> tmpTxt;
    engine::Ref<engine::Text> tmpRangeTxt;
    engine::Ref<engine::Image> viewIcon;
    std::optional<WeatherInfo> m_WeatherInfo;

    // The record of a 200 answer, else none (logged).
    static std::optional<WeatherInfo> ParseWeather(const std::string& body);
    // Fahrenheit for the country "US" (stored back), rounded half away from zero, with "°".
    static std::string TemperatureText(WeatherInfo& info);
    // The range text; topLeft tells whether it breaks onto a second line.
    static std::string RangeText(WeatherInfo& info, const std::string& lo, const std::string& hi, bool& topLeft);
    // The icon's resource path, or none when the answer names no usable icon.
    static std::optional<std::string> IconPath(const WeatherInfo& info, bool mainland);

    void SetTemperature();
    void SetTemperatureRang();
    void SetInset();
    void LoadDefault();

    void Start() override;

private:
    engine::Routine LoadWeather();
    engine::Routine GetWeather();
};

}  // namespace dirudu
