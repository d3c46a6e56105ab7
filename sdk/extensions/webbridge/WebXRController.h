#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace dirudu {

struct SystemInputState;

// The pointing controller as a web view reads it: a fixed 58-byte little-endian record.
class WebXRController {
public:
    static constexpr std::size_t kRecordSize = 58;

    bool isTracked = false;
    bool isLeft = false;
    std::array<float, 3> position{};
    std::array<float, 4> orientation{};
    std::array<float, 2> axes{};
    std::array<float, 5> buttons{};

    // The orientation is turned into the native convention; buttons 0 to 2 are touch, app and
    // home of the phone's state, 3 and 4 stay 0.
    void UpdateData(bool tracked, bool left, const engine::Vector3& worldPosition, const engine::Quaternion& rotation,
                    const engine::Vector2& touch, const SystemInputState& buttonState);
    // The same array each time: byte 0 tracked, byte 1 left, then 14 floats from offset 2.
    const std::array<std::uint8_t, kRecordSize>& Serialize();
    // False, leaving the controller as it was, for a record of another size.
    bool DeSerialize(const std::uint8_t* bytes, std::size_t size);
    bool Equals(const WebXRController& other) const;
    // "isTracked:{0} isLeft:{1} position:[{2}] orientation:[{3}] axes:[{4}] buttons:[{5}]".
    std::string ToString() const;

private:
    std::array<std::uint8_t, kRecordSize> m_Rawdata{};
};

}  // namespace dirudu
