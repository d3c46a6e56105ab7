#pragma once

#include <cstdint>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A fixed temperature a template may show: it has no data source and never changes.
class TemperatureElement : public engine::Behaviour {
public:
    engine::Ref<engine::Text> temperatureTxt;
    engine::Ref<engine::Text> temperatureRangTxt;
    std::string m_Symbol = "°";
    std::int32_t m_CurrentT = 28;
    std::int32_t m_MinT = 17;
    std::int32_t m_MaxT = 30;

    // "28°" and "Min 17° Max 30°" for the defaults.
    std::string GetTemperature() const;
    std::string GetTemperatureRang() const;
    void RefreshData() {}

protected:
    // The template hands over its texts after adding the element, so they are written on start.
    void Start() override;
};

}  // namespace dirudu
