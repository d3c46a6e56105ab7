#pragma once

#include <cstdint>
#include <vector>

namespace dirudu {

// Builds a frame's bytes: each Add appends a value's little-endian bytes (or the bytes as they
// are) and returns the packer for chaining.
class MessagePacker {
public:
    MessagePacker& Add(std::uint16_t value);
    MessagePacker& Add(std::uint32_t value);
    MessagePacker& Add(std::uint64_t value);
    MessagePacker& Add(const std::vector<std::uint8_t>& bytes);
    std::vector<std::uint8_t> Package() const { return m_Bytes; }

    // The little-endian value that starts at `bytes` (the caller checks the length).
    static std::uint16_t ReadUInt16(const std::uint8_t* bytes);
    static std::uint64_t ReadUInt64(const std::uint8_t* bytes);

private:
    template <class T>
    MessagePacker& AddLittleEndian(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) m_Bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace dirudu
