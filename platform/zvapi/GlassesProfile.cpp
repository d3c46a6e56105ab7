/*
 * Turns the JSON text of a glasses model into a GlassesProfile and answers lookups on the result.
 * Load reads the file and hands its text to Parse, which fills one profile field by field and has
 * ReadDevice build each device entry. Missing keys, wrong types and failed checks all throw, and
 * Parse catches them in one place, so a caller gets either a whole profile or nothing plus a
 * reason.
 */
#include "zvapi/GlassesProfile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "intake/JsonDepth.h"
#include <DiruduSourceDir.h>

namespace zvsim {

namespace {

using nlohmann::json;

// Device names as the profiles write them, by device index.
constexpr const char* kDeviceNames[GlassesProfile::kDeviceCount] = {
    "LEFT_DISPLAY", "RIGHT_DISPLAY", "RGB_CAMERA", "LEFT_GRAYSCALE_CAMERA", "RIGHT_GRAYSCALE_CAMERA", "MAGENTICE"};

engine::Vector3 ReadVector3(const json& value) {
    if (!value.is_array() || value.size() != 3) throw std::runtime_error("expected three numbers");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

DeviceProfile ReadDevice(const json& value) {
    DeviceProfile device;
    device.present = true;
    if (value.contains("resolution")) {
        const json& r = value.at("resolution");
        if (!r.is_array() || r.size() != 2) throw std::runtime_error("resolution needs width and height");
        ZVResolution resolution{r[0].get<int32_t>(), r[1].get<int32_t>()};
        if (resolution.width < 1 || resolution.height < 1) throw std::runtime_error("resolution must be positive");
        device.resolution = resolution;
    }
    if (value.contains("fov")) {
        const json& f = value.at("fov");
        ZVFov4f fov{f.at("left").get<float>(), f.at("right").get<float>(), f.at("top").get<float>(),
                    f.at("bottom").get<float>()};
        // The edges are signed tangents: left -0.4 with right 0.4 passes. The negated comparison
        // also turns away equal edges, which would give a view of no width or height.
        if (!(fov.left_tan < fov.right_tan) || !(fov.bottom_tan < fov.top_tan))
            throw std::runtime_error("fov needs left < right and bottom < top");
        device.fov = fov;
    }
    if (value.contains("position")) device.poseFromHead.position = ReadVector3(value.at("position"));
    if (value.contains("euler")) device.poseFromHead.rotation = engine::Quaternion::Euler(ReadVector3(value.at("euler")));
    if (value.contains("distortion")) {
        const json& d = value.at("distortion");
        const json& p = d.at("params");
        if (!p.is_array() || p.size() != 7) throw std::runtime_error("distortion needs seven parameters");
        // Filled by position: the model first, then the seven parameters in array order, so this
        // must follow the member order of ZVDistortionParams.
        ZVDistortionParams params{d.at("model").get<int32_t>(), p[0].get<float>(), p[1].get<float>(),
                                  p[2].get<float>(),            p[3].get<float>(), p[4].get<float>(),
                                  p[5].get<float>(),            p[6].get<float>()};
        device.distortion = params;
    }
    return device;
}

}  // namespace

std::uint64_t GlassesProfile::FramePeriodNanos() const {
    // At 60 Hz the integer division gives 16,666,666 ns and drops the fraction. Parse rejects
    // rates below 1, but the field is public, so the fallback keeps a profile filled in by other
    // means from dividing by zero.
    return 1'000'000'000ull / static_cast<std::uint64_t>(refreshRate > 0 ? refreshRate : 60);
}

// An index out of range and a device the profile does not list both give nullptr. The pointer
// leads into this profile's own array, so it must not outlive the profile.
const DeviceProfile* GlassesProfile::Device(int index) const {
    if (index < 0 || index >= kDeviceCount || !devices[static_cast<std::size_t>(index)].present) return nullptr;
    return &devices[static_cast<std::size_t>(index)];
}

std::optional<GlassesProfile> GlassesProfile::Parse(const std::string& text, std::string* error) {
    try {
        const json root = intake::ParseJson(text);
        GlassesProfile profile;
        profile.name = root.at("name").get<std::string>();
        profile.deviceType = root.at("deviceType").get<int>();
        for (const json& feature : root.at("features")) {
            const int value = feature.get<int>();
            // The range check must come before the shift. Feature 3 sets bit 3 (value 8), bit 0
            // stays clear, and a feature listed twice sets the same bit again.
            if (value < 1 || value > 10) throw std::runtime_error("feature " + std::to_string(value) + " is not 1..10");
            profile.features |= 1u << value;
        }
        profile.refreshRate = root.value("refreshRate", 60);
        if (profile.refreshRate < 1 || profile.refreshRate > 1000) throw std::runtime_error("refreshRate is not 1..1000");
        profile.modeSwitchSeconds = root.value("modeSwitchSeconds", 0.5);
        if (profile.modeSwitchSeconds < 0) throw std::runtime_error("modeSwitchSeconds is negative");
        profile.brightness = root.value("brightness", 4);
        if (profile.brightness < ZV_BRIGHTNESS_MIN || profile.brightness > ZV_BRIGHTNESS_MAX)
            throw std::runtime_error("brightness is not 0..7");
        const json& controller = root.at("controller");
        const std::string kind = controller.at("kind").get<std::string>();
        if (kind == "kestrel")
            profile.controller = ControllerKind::Kestrel;
        else if (kind == "phone")
            profile.controller = ControllerKind::Phone;
        else
            throw std::runtime_error("controller kind '" + kind + "' is not kestrel or phone");
        profile.controllerVersion = controller.value("version", "");
        profile.controllerBattery = controller.value("battery", 100);
        profile.glassesId = root.value("glassesId", "");
        profile.serialNumber = root.value("serialNumber", "");
        // Both strings are optional, and an empty one passes. The bytes of a non-ASCII UTF-8
        // character are 0x80 or more, so they fail the upper bound.
        for (const std::string* text : {&profile.glassesId, &profile.serialNumber}) {
            if (text->size() > 63) throw std::runtime_error("glassesId and serialNumber hold at most 63 characters");
            for (unsigned char c : *text)
                if (c < 0x20 || c > 0x7E) throw std::runtime_error("glassesId and serialNumber are printable ASCII");
        }
        if (root.contains("temperatures")) {
            const json& t = root.at("temperatures");
            profile.temperatures = {t.at("forehead").get<int>(), t.at("temple").get<int>()};
        }
        const json& devices = root.at("devices");
        for (auto it = devices.begin(); it != devices.end(); ++it) {
            // A key must match a name in kDeviceNames exactly; its position there is the index
            // into devices. Devices left out keep present false, so Device() returns nullptr for
            // them.
            int index = -1;
            for (int i = 0; i < kDeviceCount; ++i)
                if (it.key() == kDeviceNames[i]) index = i;
            if (index < 0) throw std::runtime_error("unknown device '" + it.key() + "'");
            profile.devices[static_cast<std::size_t>(index)] = ReadDevice(it.value());
        }
        // Indices 0 and 1 are the displays. ReadDevice leaves resolution and fov optional for
        // every device, so this is where a display without them, or one not listed at all, is
        // rejected.
        for (int display = 0; display < 2; ++display)
            if (!profile.devices[static_cast<std::size_t>(display)].resolution ||
                !profile.devices[static_cast<std::size_t>(display)].fov)
                throw std::runtime_error(std::string(kDeviceNames[display]) + " needs a resolution and a fov");
        return profile;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<GlassesProfile> GlassesProfile::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The reason goes to a local string first so that the file's path can be put in front of it;
    // on success the caller's error stays untouched.
    std::string reason;
    auto profile = Parse(text.str(), &reason);
    if (!profile && error) *error = file.string() + ": " + reason;
    return profile;
}

std::filesystem::path GlassesProfile::DefaultFolder() {
    return std::filesystem::path(DIRUDU_SOURCE_DIR) / "data" / "glasses";
}

}  // namespace zvsim
