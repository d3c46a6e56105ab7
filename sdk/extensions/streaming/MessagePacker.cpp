#include "sdk/extensions/streaming/MessagePacker.h"

namespace dirudu {

MessagePacker& MessagePacker::Add(std::uint16_t value) { return AddLittleEndian(value); }
MessagePacker& MessagePacker::Add(std::uint32_t value) { return AddLittleEndian(value); }
MessagePacker& MessagePacker::Add(std::uint64_t value) { return AddLittleEndian(value); }
MessagePacker& MessagePacker::Add(const std::vector<std::uint8_t>& bytes) {
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

std::uint16_t MessagePacker::ReadUInt16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint64_t MessagePacker::ReadUInt64(const std::uint8_t* bytes) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace dirudu
