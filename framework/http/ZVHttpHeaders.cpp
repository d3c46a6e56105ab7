/*
 * Builds the descriptive header list from the network state, the glasses subsystem and the shared
 * settings. The glasses are read first, and a missing device ends the call with an exception
 * instead of a partial list.
 */
#include "framework/http/ZVHttpHeaders.h"

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "framework/settings/SharedSettings.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"
#include "sdk/core/errors/ZVInternalError.h"

namespace dirudu {

namespace {

std::string NetworkText() {
    switch (engine::Application::internetReachability()) {
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "WiFi";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "Mobile";
        default: return "";
    }
}

}  // namespace

HttpHeaders ZVHttpHeaders::CommonHeaders() {
    const std::string network = NetworkText();
    // The local shared pointer keeps the subsystem alive for both the identifier and the device
    // type.
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    std::string glassesId = ZVDeviceSubsystemExtension::GetGlassesID(device.get());
    // Cuts the identifier at its first NUL. With four characters and two NULs, size is 6 and find
    // gives 4, so 4 remain; without a NUL, find gives npos and the size stays.
    glassesId.resize(std::min(glassesId.size(), glassesId.find('\0')));

    HttpHeaders headers;
    headers.emplace_back("X-ZV-AppVersion", SharedSettings::VersionName());
    headers.emplace_back("X-ZV-AppVersionCode", SharedSettings::VersionCode());
    // Has to precede the next line, which dereferences device.
    if (!device) throw ZVGlassesNotAvailbleError("Device is not available.");
    headers.emplace_back("X-ZV-HardwareCode", std::to_string(static_cast<int>(device->GetDeviceType())));
    headers.emplace_back("X-ZV-DeviceModel", SharedSettings::PhoneModel());
    headers.emplace_back("X-ZV-OS", SharedSettings::PhoneOS());
    headers.emplace_back("X-ZV-Network", network);
    headers.emplace_back("X-ZV-DeviceID", SharedSettings::DeviceID());
    headers.emplace_back("X-ZV-Glass-SN", glassesId);
    headers.emplace_back("X-ZV-AreaCode", SharedSettings::OperatorCountry());
    headers.emplace_back("X-ZV-OperatorCode", SharedSettings::OperatorCode());
    return headers;
}

}  // namespace dirudu
