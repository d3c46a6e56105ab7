#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dirudu {

// The fixed part of an RTP packet and its payload (after CSRCs, extension and padding).
struct RtpPacket {
    std::uint16_t sequence = 0;
    std::uint32_t timestamp = 0;
    std::uint32_t ssrc = 0;
    std::uint8_t payloadType = 0;
    bool marker = false;
    std::span<const std::uint8_t> payload;
};

// Null for anything that is not a version 2 RTP packet with a payload.
std::optional<RtpPacket> ParseRtp(std::span<const std::uint8_t> datagram);

// Tells one stream's packets from the next stream's: a new session (another SSRC) or a jump in
// sequence number or time stamp that no loss or reordering explains, as a new Stream press gives.
class RtpStreamTracker {
public:
    enum class Place { InOrder, AfterLoss, Late, NewStream };
    // The stream's RTP clock (90 kHz for video).
    explicit RtpStreamTracker(int clockRate = 90000) : m_TimeJump(std::int64_t{kJumpSeconds} * clockRate) {}
    // Where the packet stands; it moves the tracker on unless it is late.
    Place Track(const RtpPacket& packet);

    // The sequence numbers and time stamps that still count as the same stream.
    static constexpr int kLatePackets = 64;
    static constexpr int kLostPackets = 3000;
    static constexpr int kJumpSeconds = 10;

private:
    std::int64_t m_TimeJump;
    bool m_HaveStream = false;
    std::uint32_t m_Ssrc = 0;
    std::uint16_t m_NextSequence = 0;
    std::uint32_t m_LastTimestamp = 0;
};

// One picture's NAL units of an H.264 RTP stream (single NAL units, STAP-A and FU-A), each after an
// Annex B start code.
struct H264AccessUnit {
    std::vector<std::uint8_t> bytes;
    std::uint32_t timestamp = 0;
    // The first unit of a stream other than the one before (RtpStreamTracker).
    bool newStream = false;
    bool Holds(int nalType) const;
};

// Puts a receiver's RTP packets back together into access units, stream after stream. Packets lost
// cost the NAL unit they cut; a late packet (a little behind the sequence) is dropped.
class RtpH264Assembler {
public:
    // The access units this packet finishes (a time stamp change or the marker bit ends one).
    void Push(const RtpPacket& packet, std::vector<H264AccessUnit>& finished);
    // The unit still open, if any.
    void Flush(std::vector<H264AccessUnit>& finished);

private:
    void Depacketize(std::span<const std::uint8_t> payload);
    void Append(std::span<const std::uint8_t> nal);
    void DropFragment();

    RtpStreamTracker m_Tracker;
    bool m_NextIsNewStream = false;
    H264AccessUnit m_Unit;
    bool m_UnitOpen = false;
    // Where the FU-A NAL being put together began in m_Unit, while one is.
    std::optional<std::size_t> m_Fragment;
};

}  // namespace dirudu
