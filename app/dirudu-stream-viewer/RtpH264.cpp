/*
 * Turns RTP datagrams into H.264 access units in Annex B form. ParseRtp checks a datagram and
 * gives a view of its payload, RtpStreamTracker places the packet by sequence number and time
 * stamp, and RtpH264Assembler::Push acts on that place before Depacketize copies NAL units into
 * the open unit. Packets have to be pushed in the order they arrive, since tracker, open unit and
 * fragment all carry over from one to the next.
 */
#include "app/dirudu-stream-viewer/RtpH264.h"

#include <utility>

namespace dirudu {

namespace {

constexpr std::uint8_t kStartCode[] = {0, 0, 0, 1};
constexpr int kStapA = 24;
constexpr int kFuA = 28;

}  // namespace

std::optional<RtpPacket> ParseRtp(std::span<const std::uint8_t> datagram) {
    if (datagram.size() < 12 || (datagram[0] >> 6) != 2) return std::nullopt;
    RtpPacket packet;
    packet.marker = (datagram[1] & 0x80) != 0;
    packet.payloadType = datagram[1] & 0x7f;
    packet.sequence = static_cast<std::uint16_t>(datagram[2] << 8 | datagram[3]);
    packet.timestamp = static_cast<std::uint32_t>(datagram[4]) << 24 | static_cast<std::uint32_t>(datagram[5]) << 16 |
                       static_cast<std::uint32_t>(datagram[6]) << 8 | datagram[7];
    packet.ssrc = static_cast<std::uint32_t>(datagram[8]) << 24 | static_cast<std::uint32_t>(datagram[9]) << 16 |
                  static_cast<std::uint32_t>(datagram[10]) << 8 | datagram[11];
    // Each CSRC takes 4 bytes, so a count of 2 puts the payload at 20. Neither this nor the
    // extension length is held against the size until the last check.
    std::size_t begin = 12 + 4 * static_cast<std::size_t>(datagram[0] & 0x0f);
    std::size_t end = datagram.size();
    if ((datagram[0] & 0x10) != 0) {  // header extension: 4 bytes, then its length in words
        if (begin + 4 > end) return std::nullopt;
        begin += 4 + 4 * static_cast<std::size_t>(datagram[begin + 2] << 8 | datagram[begin + 3]);
    }
    if ((datagram[0] & 0x20) != 0) {  // padding: its length in the last byte
        // The padding count includes its own byte.
        if (end == 0 || datagram[end - 1] > end) return std::nullopt;
        end -= datagram[end - 1];
    }
    // This also turns away empty payloads, which lets Depacketize read payload[0] unchecked.
    if (begin >= end) return std::nullopt;
    // A view and not a copy: the datagram must outlive the packet.
    packet.payload = datagram.subspan(begin, end - begin);
    return packet;
}

bool H264AccessUnit::Holds(int nalType) const {
    // Relies on the four-byte start code that Append writes.
    for (std::size_t i = 0; i + 4 < bytes.size(); ++i)
        if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 0 && bytes[i + 3] == 1 && (bytes[i + 4] & 0x1f) == nalType)
            return true;
    return false;
}

RtpStreamTracker::Place RtpStreamTracker::Track(const RtpPacket& packet) {
    // The 16-bit difference read as signed survives the wrap: with 65535 expected, sequence 1 is 2
    // ahead. The time stamp below works likewise in 32 bits.
    const int ahead = static_cast<std::int16_t>(static_cast<std::uint16_t>(packet.sequence - m_NextSequence));
    const std::int64_t moved = static_cast<std::int32_t>(packet.timestamp - m_LastTimestamp);
    Place place = Place::InOrder;
    if (!m_HaveStream || packet.ssrc != m_Ssrc || ahead < -kLatePackets || ahead > kLostPackets || moved < -m_TimeJump ||
        moved > m_TimeJump) {
        place = Place::NewStream;
        m_HaveStream = true;
        m_Ssrc = packet.ssrc;
    } else if (ahead < 0) {
        // Returns before the state moves, so a late or repeated packet does not set the expected
        // number back.
        return Place::Late;
    } else if (ahead > 0) {
        place = Place::AfterLoss;
    }
    m_NextSequence = static_cast<std::uint16_t>(packet.sequence + 1);
    m_LastTimestamp = packet.timestamp;
    return place;
}

void RtpH264Assembler::Push(const RtpPacket& packet, std::vector<H264AccessUnit>& finished) {
    const RtpStreamTracker::Place place = m_Tracker.Track(packet);
    if (place == RtpStreamTracker::Place::Late) return;  // its unit has gone
    if (place == RtpStreamTracker::Place::NewStream) {
        // Flushed before the flag is set, so the mark goes to the new stream's first unit and not
        // to the old one's last.
        Flush(finished);
        m_NextIsNewStream = true;
    }
    if (place == RtpStreamTracker::Place::AfterLoss) DropFragment();
    // Ends a unit whose marker packet was lost.
    if (m_UnitOpen && packet.timestamp != m_Unit.timestamp) Flush(finished);
    if (!m_UnitOpen) {
        m_Unit = H264AccessUnit{};
        m_Unit.timestamp = packet.timestamp;
        m_Unit.newStream = std::exchange(m_NextIsNewStream, false);
        m_UnitOpen = true;
    }
    Depacketize(packet.payload);
    if (packet.marker) Flush(finished);
}

void RtpH264Assembler::Flush(std::vector<H264AccessUnit>& finished) {
    DropFragment();
    if (!m_UnitOpen) return;
    m_UnitOpen = false;
    if (m_Unit.bytes.empty()) {
        // Nothing whole came of it; the stream's news goes with the next unit.
        m_NextIsNewStream = m_NextIsNewStream || m_Unit.newStream;
        return;
    }
    finished.push_back(std::move(m_Unit));
    m_Unit = H264AccessUnit{};
}

void RtpH264Assembler::Depacketize(std::span<const std::uint8_t> payload) {
    const int type = payload[0] & 0x1f;
    if (type >= 1 && type <= 23) {
        DropFragment();
        Append(payload);
    } else if (type == kStapA) {
        DropFragment();
        // After the first byte come pairs of a two-byte size and a NAL. A size of zero or past the
        // end stops the loop; the NALs before it stay.
        for (std::size_t at = 1; at + 2 <= payload.size();) {
            const std::size_t size = static_cast<std::size_t>(payload[at] << 8 | payload[at + 1]);
            at += 2;
            if (size == 0 || at + size > payload.size()) break;
            Append(payload.subspan(at, size));
            at += size;
        }
    } else if (type == kFuA && payload.size() > 2) {
        const bool start = (payload[1] & 0x80) != 0, end = (payload[1] & 0x40) != 0;
        if (start) {
            DropFragment();
            m_Fragment = m_Unit.bytes.size();
            // The NAL header is split over two bytes: 0x7C and 0x85 give 0x60 | 0x05 = 0x65.
            const std::uint8_t header = static_cast<std::uint8_t>((payload[0] & 0xe0) | (payload[1] & 0x1f));
            Append(std::span<const std::uint8_t>(&header, 1));
        } else if (!m_Fragment) {
            return;  // its start was lost
        }
        m_Unit.bytes.insert(m_Unit.bytes.end(), payload.begin() + 2, payload.end());
        if (end) m_Fragment.reset();
    }
}

void RtpH264Assembler::Append(std::span<const std::uint8_t> nal) {
    m_Unit.bytes.insert(m_Unit.bytes.end(), std::begin(kStartCode), std::end(kStartCode));
    m_Unit.bytes.insert(m_Unit.bytes.end(), nal.begin(), nal.end());
}

void RtpH264Assembler::DropFragment() {
    if (!m_Fragment) return;
    // m_Fragment was noted before the start code went in, so the cut removes that too and leaves
    // the whole NALs before it.
    m_Unit.bytes.resize(*m_Fragment);
    m_Fragment.reset();
}

}  // namespace dirudu
