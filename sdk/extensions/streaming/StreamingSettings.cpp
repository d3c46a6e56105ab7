/*
 * Keeps the streaming targets in one process-wide set of values behind a single mutex, which each
 * accessor takes for its own read or write. std::mutex is not recursive, so no accessor may call
 * another while holding it.
 */
#include "sdk/extensions/streaming/StreamingSettings.h"

#include <mutex>
#include <utility>

namespace dirudu {
namespace {

struct Values {
    std::string BroadcastAddress = "255.255.255.255";
    int BroadcastPort = 6001;
    int SessionPort = 6000;
    int RtpPort = 5555;
};

std::mutex s_Lock;
Values s_Values;

}  // namespace

std::string StreamingSettings::BroadcastAddress() {
    std::lock_guard lock(s_Lock);
    // The string is copied out while the lock is held, so a later change does not reach the
    // caller's copy.
    return s_Values.BroadcastAddress;
}
int StreamingSettings::BroadcastPort() {
    std::lock_guard lock(s_Lock);
    return s_Values.BroadcastPort;
}
void StreamingSettings::SetBroadcastTarget(std::string address, int port) {
    std::lock_guard lock(s_Lock);
    s_Values.BroadcastAddress = std::move(address);
    s_Values.BroadcastPort = port;
}
int StreamingSettings::SessionPort() {
    std::lock_guard lock(s_Lock);
    return s_Values.SessionPort;
}
void StreamingSettings::SetSessionPort(int port) {
    std::lock_guard lock(s_Lock);
    s_Values.SessionPort = port;
}
int StreamingSettings::RtpPort() {
    std::lock_guard lock(s_Lock);
    return s_Values.RtpPort;
}
void StreamingSettings::SetRtpPort(int port) {
    std::lock_guard lock(s_Lock);
    s_Values.RtpPort = port;
}
void StreamingSettings::Reset() {
    std::lock_guard lock(s_Lock);
    // A fresh Values brings back the initialisers above, so a field added there is reset too.
    s_Values = Values{};
}

}  // namespace dirudu
