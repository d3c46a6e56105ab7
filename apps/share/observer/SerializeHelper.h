/*
 * Declares fixed-width writers into a caller's buffer, an appending form for a growing vector, and
 * two readers. The overload chosen by the value's type fixes how many bytes are written, so
 * changing a variable's type also changes the message layout.
 */
#pragma once
// Little-endian writers of the observer messages: the least significant byte first.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dirudu::observer {

class SerializeHelper {
public:
    static void WriteLittleEndian(std::span<std::uint8_t> buffer, int offset, std::uint64_t data);
    static void WriteLittleEndian(std::span<std::uint8_t> buffer, int offset, std::int32_t data);
    static void WriteLittleEndian(std::span<std::uint8_t> buffer, int offset, std::int16_t data);

    // Positions are passed by value and not advanced; the caller moves its own index by the width
    // of the type.
    static void GetBytes(std::span<std::uint8_t> bytes, int startIndex, double value);
    static void GetBytes(std::span<std::uint8_t> bytes, int startIndex, float value);
    static void GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::int16_t value);
    static void GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::uint16_t value);
    static void GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::int32_t value);
    static void GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::uint32_t value);
    static void GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::int64_t value);
    static void GetBytes(std::span<std::uint8_t> bytes, int startIndex, std::uint64_t value);

    // Appends the same bytes to an in-memory stream.
    template <typename T>
    static void GetBytes(std::vector<std::uint8_t>& ms, T value) {
        // Eight bytes hold the widest supported types, double and the 64-bit integers.
        std::uint8_t scratch[8] = {};
        GetBytes(std::span<std::uint8_t>(scratch), 0, value);
        // Only the type's own width is appended: a 16-bit 258 adds 2, 1 and leaves the unused
        // scratch bytes out.
        ms.insert(ms.end(), scratch, scratch + sizeof(T));
    }

    static std::int32_t ReadInt32(std::span<const std::uint8_t> bytes, std::size_t offset);
    static float ReadFloat(std::span<const std::uint8_t> bytes, std::size_t offset);
};

}  // namespace dirudu::observer
