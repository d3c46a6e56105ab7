#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dirudu {

// What the video and sound receivers share: their sockets, libav's error texts and their
// recordings' names.

// libav's text for an error code.
std::string AvError(int code);
// "<prefix>-<wall clock ms>.<extension>" in the folder, with "-N" added until it names no earlier
// recording.
std::filesystem::path FreshRecordingPath(const std::filesystem::path& folder, const std::string& prefix,
                                         const std::string& extension);

// A UDP socket bound to host:port (receiveBuffer bytes asked for when above 0); -1, with errno,
// when it cannot be had.
int BindUdp(const std::string& host, int port, int receiveBuffer);
// One datagram into buffer: its size, or 0 when none came within a twentieth of a second (so a
// receiving loop sees its stop).
int ReceiveDatagram(int socket, std::vector<std::uint8_t>& buffer);

}  // namespace dirudu
