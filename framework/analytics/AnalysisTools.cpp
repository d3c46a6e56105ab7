/*
 * Supplies values that analytics events carry: the current time, the identity of the glasses and
 * of the host, and a device class derived from a serial number. The functions are static and
 * independent, except that the serial falls back to the identifier and the time bundle wraps the
 * timestamp. Only the hardware address is cached; the others are worked out on each call.
 */
#include "framework/analytics/AnalysisTools.h"

#include "sdk/core/ZVDevice.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <mutex>

namespace dirudu {

std::string AnalysisTools::GetTimeStampSeconds() {
    using namespace std::chrono;
    // Fractional seconds are kept until the rounding, which goes half up here: 12.4 gives "12" and
    // 12.5 gives "13".
    const double seconds = duration<double>(system_clock::now().time_since_epoch()).count();
    return std::to_string(static_cast<long long>(std::llround(seconds)));
}

Bundle AnalysisTools::BuildTimeStampParam() {
    return Bundle("time", GetTimeStampSeconds());
}

namespace {
// The glasses answer their whole buffer, NULs after the text.
std::string UpToFirstNul(std::string text) {
    // Without a NUL, find returns npos, the largest size value, so min keeps the full length. A
    // four-character buffer of "AB" and two NULs is cut to 2.
    text.resize(std::min(text.size(), text.find('\0')));
    return text;
}
}  // namespace

std::string AnalysisTools::GetGlassesID() {
    return UpToFirstNul(ZVDeviceSubsystemExtension::GetGlassesID(ZVDevice::Subsystem().get()));
}

std::string AnalysisTools::GetGlassesSN() {
    std::string sn = UpToFirstNul(ZVDeviceSubsystemExtension::GetGlassesSN(ZVDevice::Subsystem().get()));
    // The test works because the text was cut first: a buffer of nothing but NULs has become empty
    // by now.
    return sn.empty() ? GetGlassesID() : sn;
}

std::string AnalysisTools::GetDeviceMacAddress() {
    static std::once_flag once;
    static std::string address;
    // Runs once per process, and concurrent callers wait for it. An empty result is kept as well,
    // so an interface that comes up later is not noticed.
    std::call_once(once, [] {
        ifaddrs* interfaces = nullptr;
        if (getifaddrs(&interfaces) != 0) return;
        for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
            // An entry may have no address at all. Only AF_PACKET entries hold a sockaddr_ll,
            // which makes the cast below valid.
            if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET) continue;
            if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            static constexpr char kHex[] = "0123456789ABCDEF";
            for (int i = 0; i < link->sll_halen; ++i) {
                // High half first, then low half: the byte 0x3C becomes "3C", and 0x0A keeps its
                // leading zero as "0A".
                address += kHex[link->sll_addr[i] >> 4];
                address += kHex[link->sll_addr[i] & 0x0F];
            }
            // Leaves the loop rather than the function, so that the interface list is still freed
            // below.
            break;
        }
        freeifaddrs(interfaces);
    });
    return address;
}

AnalysisTools::DeviceType AnalysisTools::GetDeviceTypeBySN(const std::string& sn) {
    if (sn.empty()) return DeviceType::InternalTest;
    for (const char* prefix : {"S", "A", "B", "F", "No_", "ZELVO"})
        if (sn.starts_with(prefix)) return DeviceType::InternalTest;
    // The digits sit at positions 8 and 9, yet an eleventh character is required: "ZV80900534"
    // alone is UNKNOWN, while "ZV809005340" goes on.
    if (!sn.starts_with("ZV809005") || sn.size() < 11) return DeviceType::UNKNOWN;
    const char tens = sn[8];
    const char ones = sn[9];
    if (!std::isdigit(static_cast<unsigned char>(tens)) || !std::isdigit(static_cast<unsigned char>(ones)))
        return DeviceType::UNKNOWN;
    // '3' and '4' give 3 * 10 + 4 = 34, the lowest number for RealUsers. 31 is the demo; 0 to 30,
    // 32 and 33 fall through to UNKNOWN.
    const int number = (tens - '0') * 10 + (ones - '0');
    if (number > 33) return DeviceType::RealUsers;
    if (number == 31) return DeviceType::VendariDemo;
    return DeviceType::UNKNOWN;
}

}  // namespace dirudu
