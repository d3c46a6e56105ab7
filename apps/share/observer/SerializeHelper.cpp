/*
 * Converts numbers to and from little-endian bytes by shifting, so the result does not depend on
 * the machine's own byte order. All writers reduce their value to an unsigned bit pattern and pass
 * it to Put with its width; ReadFloat builds on ReadInt32.
 */
#include "apps/share/observer/SerializeHelper.h"

#include <bit>

namespace dirudu::observer {
namespace {
// Writes the lowest count bytes of bits: 258 with count 4 gives 2, 1, 0, 0. Nothing is checked
// here, so the caller guarantees that offset is not negative and offset + count fits the buffer.
void Put(std::span<std::uint8_t> buffer, int offset, std::uint64_t bits, int count) {
    for (int i = 0; i < count; ++i) buffer[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>(bits >> (8 * i));
}
}  // namespace

void SerializeHelper::WriteLittleEndian(std::span<std::uint8_t> buffer, int offset, std::uint64_t data) { Put(buffer, offset, data, 8); }
void SerializeHelper::WriteLittleEndian(std::span<std::uint8_t> buffer, int offset, std::int32_t data) {
    Put(buffer, offset, static_cast<std::uint32_t>(data), 4);
}
void SerializeHelper::WriteLittleEndian(std::span<std::uint8_t> buffer, int offset, std::int16_t data) {
    // The unsigned cast keeps the two's complement pattern: -2 is written as 0xFE, 0xFF.
    Put(buffer, offset, static_cast<std::uint16_t>(data), 2);
}

void SerializeHelper::GetBytes(std::span<std::uint8_t> bytes, int startIndex, double value) {
    // bit_cast keeps the exact bits of the value, where a numeric cast would drop the fraction.
    Put(bytes, startIndex, std::bit_cast<std::uint64_t>(value), 8);
}
void SerializeHelper::GetBytes(std::span<std::uint8_t> bytes, int startIndex, float value) {
    Put(bytes, startIndex, std::bit_cast<std::uint32_t>(value), 4);
}
void SerializeHelper::GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::int16_t value) {
    Put(bytes, startIndex, static_cast<std::uint16_t>(value), 2);
}
void SerializeHelper::GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::uint16_t value) { Put(bytes, startIndex, value, 2); }
void SerializeHelper::GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::int32_t value) {
    Put(bytes, startIndex, static_cast<std::uint32_t>(value), 4);
}
void SerializeHelper::GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::uint32_t value) { Put(bytes, startIndex, value, 4); }
void SerializeHelper::GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::int64_t value) {
    Put(bytes, startIndex, static_cast<std::uint64_t>(value), 8);
}
void SerializeHelper::GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::uint64_t value) { Put(bytes, startIndex, value, 8); }

std::int32_t SerializeHelper::ReadInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    // Goes from the highest byte down, so 2, 1, 0, 0 gives 258; four bytes must be present from
    // offset.
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(bits);
}

float SerializeHelper::ReadFloat(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadInt32(bytes, offset)));
}

}  // namespace dirudu::observer
