#pragma once

#include <mutex>
#include <vector>

#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu::testing {

// Available glasses of one model that show brightness 0 and read 0 °C.
class GlassesOfType : public ZVDeviceSubsystem {
public:
    explicit GlassesOfType(ZVDeviceType type) : m_Type(type) {}
    bool IsAvailable() const override { return true; }
    int GetBrightness() const override { return 0; }
    void SetBrightness(int) override {}
    int ReadTemperature(NativeGlassesTemperaturePosition) const override { return 0; }

protected:
    ZVDeviceType ReadDeviceType() const override { return m_Type; }

private:
    ZVDeviceType m_Type;
};

// Plover glasses at brightness 4 that remember the brightness written to them, from whichever
// thread; the forehead reads 38 °C, elsewhere 35 °C.
class RecordingGlasses : public ZVDeviceSubsystem {
public:
    bool IsAvailable() const override { return true; }
    int GetBrightness() const override {
        std::lock_guard lock(m_Lock);
        return m_Writes.empty() ? 4 : m_Writes.back();
    }
    void SetBrightness(int brightness) override {
        std::lock_guard lock(m_Lock);
        m_Writes.push_back(brightness);
    }
    int ReadTemperature(NativeGlassesTemperaturePosition position) const override {
        return position == NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_FOREHEAD ? 38 : 35;
    }
    std::vector<int> Writes() const {
        std::lock_guard lock(m_Lock);
        return m_Writes;
    }

protected:
    ZVDeviceType ReadDeviceType() const override { return ZVDeviceType::ZelvoPlover; }

private:
    mutable std::mutex m_Lock;
    std::vector<int> m_Writes;
};

}  // namespace dirudu::testing
