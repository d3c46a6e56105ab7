/*
 * Encodes and decodes the fields of room packets: the writer appends to one byte vector, and the
 * reader walks a packet with a position that moves only after a bounds check. A reader does not
 * own its bytes, so the packet must outlive it, while Text and Block return copies.
 */
#include "vendor/rooms/RoomWire.h"

#include <algorithm>

namespace vendor {

RoomWriter& RoomWriter::U8(std::uint8_t value) {
    m_Bytes.push_back(value);
    return *this;
}

RoomWriter& RoomWriter::I32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Most significant byte first: 258 becomes 0, 0, 1, 2, and -2 becomes FF FF FF FE.
    for (int shift = 24; shift >= 0; shift -= 8) m_Bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    return *this;
}

RoomWriter& RoomWriter::Text(const std::string& value) {
    return Block(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
}

RoomWriter& RoomWriter::Block(const std::uint8_t* data, std::size_t length) {
    // Cut before the length is written, so the prefix and the bytes that follow agree.
    length = std::min<std::size_t>(length, 0xFFFF);
    m_Bytes.push_back(static_cast<std::uint8_t>(length >> 8));
    m_Bytes.push_back(static_cast<std::uint8_t>(length));
    m_Bytes.insert(m_Bytes.end(), data, data + length);
    return *this;
}

std::optional<RoomOp> RoomReader::Op() {
    const auto value = U8();
    if (!value) return std::nullopt;
    // A byte that is no RoomOp is passed on as it is, so a switch over the result needs a default.
    return static_cast<RoomOp>(*value);
}

std::optional<std::uint8_t> RoomReader::U8() {
    if (!Has(1)) {
        m_Failed = true;
        return std::nullopt;
    }
    return m_Data[m_Position++];
}

std::optional<std::int32_t> RoomReader::I32() {
    if (!Has(4)) {
        m_Failed = true;
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = (bits << 8) | m_Data[m_Position++];
    return static_cast<std::int32_t>(bits);
}

std::optional<std::vector<std::uint8_t>> RoomReader::Block() {
    if (!Has(2)) {
        m_Failed = true;
        return std::nullopt;
    }
    // Prefix bytes 1 and 4 announce 260 bytes; if fewer remain, the read fails and returns none of
    // them.
    const std::size_t length = (std::size_t{m_Data[m_Position]} << 8) | m_Data[m_Position + 1];
    m_Position += 2;
    if (!Has(length)) {
        m_Failed = true;
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(m_Data + m_Position, m_Data + m_Position + length);
    m_Position += length;
    return bytes;
}

std::optional<std::string> RoomReader::Text() {
    auto bytes = Block();
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace vendor
