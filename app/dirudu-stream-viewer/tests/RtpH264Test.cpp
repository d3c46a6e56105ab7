/*
 * Checks RTP parsing and the assembly of H.264 access units with hand-made datagrams, without
 * sockets or a decoder. Each table row lists packets, which are turned into bytes, parsed and
 * pushed through a fresh assembler; the resulting units are boiled down to a short string and
 * compared. A second test feeds ParseRtp malformed or padded datagrams directly.
 */
#include "app/dirudu-stream-viewer/RtpH264.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dirudu {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the fixed 12-byte RTP header, numbers in big-endian order: 0x80 is version 2 with no
// padding, extension or extra sources, and the marker is the top bit above payload type 96.
Bytes Datagram(std::uint16_t sequence, std::uint32_t timestamp, std::uint32_t ssrc, bool marker, const Bytes& payload) {
    Bytes d{0x80, static_cast<std::uint8_t>((marker ? 0x80 : 0) | 96), static_cast<std::uint8_t>(sequence >> 8),
            static_cast<std::uint8_t>(sequence), static_cast<std::uint8_t>(timestamp >> 24), static_cast<std::uint8_t>(timestamp >> 16),
            static_cast<std::uint8_t>(timestamp >> 8), static_cast<std::uint8_t>(timestamp), static_cast<std::uint8_t>(ssrc >> 24),
            static_cast<std::uint8_t>(ssrc >> 16), static_cast<std::uint8_t>(ssrc >> 8), static_cast<std::uint8_t>(ssrc)};
    d.insert(d.end(), payload.begin(), payload.end());
    return d;
}

struct Packet {
    std::uint16_t sequence;
    std::uint32_t timestamp;
    std::uint32_t ssrc;
    bool marker;
    Bytes payload;
};

std::vector<H264AccessUnit> Assemble(const std::vector<Packet>& packets) {
    RtpH264Assembler assembler;
    std::vector<H264AccessUnit> units;
    for (const Packet& p : packets) {
        const Bytes datagram = Datagram(p.sequence, p.timestamp, p.ssrc, p.marker, p.payload);
        auto parsed = ParseRtp(datagram);
        EXPECT_TRUE(parsed.has_value());
        if (parsed) assembler.Push(*parsed, units);
    }
    // Brings out a last unit that neither a marker nor a later time stamp has ended, as in the row
    // without markers.
    assembler.Flush(units);
    return units;
}

// A picture as its units' first bytes: "S" for a new stream, then each NAL unit's type.
std::string Shape(const std::vector<H264AccessUnit>& units) {
    std::string shape;
    for (const H264AccessUnit& unit : units) {
        if (!shape.empty()) shape += " ";
        if (unit.newStream) shape += "S";
        // Looks for the four-byte start code 0, 0, 0, 1 and takes the low five bits of the byte
        // after it: 0x67 gives "7.". The bound keeps that byte inside the unit.
        for (std::size_t i = 0; i + 4 < unit.bytes.size(); ++i)
            if (unit.bytes[i] == 0 && unit.bytes[i + 1] == 0 && unit.bytes[i + 2] == 0 && unit.bytes[i + 3] == 1)
                shape += std::to_string(unit.bytes[i + 4] & 0x1f) + ".";
    }
    return shape;
}

// The low five bits of the first byte are the NAL type: 7 for the SPS, 8 for the PPS, 1 for the
// ordinary slice.
const Bytes kSps{0x67, 1, 2}, kPps{0x68, 3}, kSlice{0x41, 9, 9};
// An IDR slice in three FU-A fragments.
const Bytes kIdrStart{0x7c, 0x85, 1}, kIdrMiddle{0x7c, 0x05, 2}, kIdrEnd{0x7c, 0x45, 3};
// SPS and PPS aggregated in one STAP-A.
const Bytes kStap{0x78, 0, 3, 0x67, 1, 2, 0, 2, 0x68, 3};

TEST(RtpH264Test, PacketsBecomeAccessUnitsAndNewStreamsAreSeen) {
    const std::uint32_t a = 0x1111, b = 0x2222;
    struct Case {
        const char* name;
        std::vector<Packet> packets;
        std::string shape;
    };
    // In the first row the STAP-A yields types 7 and 8, and the three fragments join into one NAL
    // unit of type 5, taken from the low bits of 0x85. All share time stamp 0, so they form one
    // unit, "S7.8.5.". In the lost fragment row packet 12 is missing: the IDR slice vanishes but
    // the SPS before it stays. The last row jumps by 20 seconds of the 90 kHz video clock.
    const Case cases[] = {
        {"single NAL units, a STAP-A and FU-A",
         {{100, 0, a, false, kStap}, {101, 0, a, false, kIdrStart}, {102, 0, a, false, kIdrMiddle}, {103, 0, a, true, kIdrEnd},
          {104, 3000, a, true, kSlice}},
         "S7.8.5. 1."},
        {"a time stamp change ends a unit without the marker", {{7, 0, a, false, kSlice}, {8, 3000, a, false, kSlice}}, "S1. 1."},
        {"the sequence wraps", {{65535, 0, a, true, kSlice}, {0, 3000, a, true, kSlice}}, "S1. 1."},
        {"a lost fragment costs its NAL unit only",
         {{10, 0, a, false, kSps}, {11, 0, a, false, kIdrStart}, {13, 0, a, true, kIdrEnd}, {14, 3000, a, true, kSlice}}, "S7. 1."},
        {"a late packet is dropped", {{20, 0, a, true, kSlice}, {21, 3000, a, true, kSlice}, {20, 0, a, true, kSlice}}, "S1. 1."},
        {"another session", {{500, 0, a, true, kSlice}, {501, 3000, a, true, kSlice}, {9000, 77, b, true, kSps}}, "S1. 1. S7."},
        {"the same session restarting at a lower sequence number",
         {{5000, 0, a, true, kSlice}, {5001, 3000, a, true, kSlice}, {1200, 6000, a, true, kSps}, {1201, 9000, a, true, kSlice}},
         "S1. 1. S7. 1."},
        {"a jump in the time stamp",
         {{5, 0, a, true, kSlice}, {6, 3000, a, true, kSlice}, {7, 3000 + 20 * 90000, a, true, kSps}}, "S1. 1. S7."},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message; the expectation does not abort, so the remaining
        // rows still run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shape(Assemble(c.packets)), c.shape);
    }
}

TEST(RtpH264Test, WhatIsNoRtpPacketIsRefused) {
    EXPECT_FALSE(ParseRtp(Bytes{0x80, 96, 0, 1}).has_value()) << "shorter than the header";
    Bytes version1 = Datagram(1, 0, 1, true, kSlice);
    // The top two bits hold the version, so 0x40 says 1 instead of 2.
    version1[0] = 0x40;
    EXPECT_FALSE(ParseRtp(version1).has_value());
    EXPECT_FALSE(ParseRtp(Datagram(1, 0, 1, true, {})).has_value()) << "no payload";
    // The last byte counts the padding, itself included: 4 of the 5 payload bytes go and 1 is
    // left. Bit 0x20 in the first byte announces it.
    Bytes padded = Datagram(1, 0, 1, true, {0x41, 9, 0, 0, 4});
    padded[0] |= 0x20;
    auto packet = ParseRtp(padded);
    ASSERT_TRUE(packet.has_value());
    EXPECT_EQ(packet->payload.size(), 1u) << "the padding is not payload";
    // A count of 200 exceeds the whole 17-byte datagram.
    padded.back() = 200;
    EXPECT_FALSE(ParseRtp(padded).has_value()) << "padding longer than the packet";
}

}  // namespace
}  // namespace dirudu
