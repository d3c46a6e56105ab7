/*
 * Holds one controller's state as plain floats and converts it to and from a fixed byte record.
 * UpdateData() fills the fields from engine values, Serialize() writes them into the member array
 * and DeSerialize() reads the same layout back, so both must walk the fields in the same order.
 * Floats travel as four bytes, lowest first, whatever the byte order of the host.
 */
#include "sdk/extensions/webbridge/WebXRController.h"

#include <cstring>

#include "sdk/core/display/SystemInputState.h"
#include "sdk/core/math/ConversionUtility.h"

namespace dirudu {

namespace {

// Copying through an integer and shifting makes the result independent of the host: 1.0f has the
// bits 0x3F800000 and is stored as 00 00 80 3F.
void PutFloat(std::uint8_t* at, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF);
}

float GetFloat(const std::uint8_t* at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <std::size_t N>
std::string Join(const std::array<float, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i) text += ", ";
        std::string number = std::to_string(values[i]);
        text += number;
    }
    return text;
}

}  // namespace

void WebXRController::UpdateData(bool tracked, bool left, const engine::Vector3& worldPosition,
                                 const engine::Quaternion& rotation, const engine::Vector2& touch,
                                 const SystemInputState& buttonState) {
    isTracked = tracked;
    isLeft = left;
    position = {worldPosition.x, worldPosition.y, worldPosition.z};
    // Only the rotation goes through the convention change; the position is stored just as the
    // caller gives it.
    const engine::Quaternion native = sdk::ConversionUtility::ConvertOrientation(rotation);
    orientation = {native.x, native.y, native.z, native.w};
    axes = {touch.x, touch.y};
    for (std::size_t i = 0; i < 3; ++i) buttons[i] = buttonState.buttons[i] ? 1.0f : 0.0f;
    buttons[3] = buttons[4] = 0.0f;
}

const std::array<std::uint8_t, WebXRController::kRecordSize>& WebXRController::Serialize() {
    m_Rawdata[0] = isTracked ? 1 : 0;
    m_Rawdata[1] = isLeft ? 1 : 0;
    // The offsets follow from the array sizes: position at 2, orientation at 14, axes at 30,
    // buttons at 38, ending at 58. Resizing an array means changing kRecordSize too, or the writes
    // leave the record.
    std::uint8_t* at = m_Rawdata.data() + 2;
    for (float v : position) PutFloat(at, v), at += 4;
    for (float v : orientation) PutFloat(at, v), at += 4;
    for (float v : axes) PutFloat(at, v), at += 4;
    for (float v : buttons) PutFloat(at, v), at += 4;
    return m_Rawdata;
}

bool WebXRController::DeSerialize(const std::uint8_t* bytes, std::size_t size) {
    if (bytes == nullptr || size != kRecordSize) return false;
    isTracked = bytes[0] != 0;
    isLeft = bytes[1] != 0;
    const std::uint8_t* at = bytes + 2;
    for (float& v : position) v = GetFloat(at), at += 4;
    for (float& v : orientation) v = GetFloat(at), at += 4;
    for (float& v : axes) v = GetFloat(at), at += 4;
    for (float& v : buttons) v = GetFloat(at), at += 4;
    return true;
}

// The comparison is exact, with no tolerance, and a NaN in a float field makes a controller
// unequal even to itself.
bool WebXRController::Equals(const WebXRController& other) const {
    return isTracked == other.isTracked && isLeft == other.isLeft && position == other.position &&
           orientation == other.orientation && axes == other.axes && buttons == other.buttons;
}

std::string WebXRController::ToString() const {
    return std::string("isTracked:") + (isTracked ? "True" : "False") + " isLeft:" + (isLeft ? "True" : "False") +
           " position:[" + Join(position) + "] orientation:[" + Join(orientation) + "] axes:[" + Join(axes) +
           "] buttons:[" + Join(buttons) + "]";
}

}  // namespace dirudu
