/*
 * Checks the list of ten common headers that ZVHttpHeaders builds from companion settings, the
 * registered glasses and the current network state. The tests set up those sources, call
 * CommonHeaders() and compare by position, so the order of the headers is part of what is fixed
 * here. Glasses are replaced through ZVDevice's descriptor, and a missing or unavailable device
 * makes the call throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "framework/http/ZVHttpHeaders.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/errors/ZVInternalError.h"

namespace dirudu {
namespace {

// A device whose availability, type and identifier are chosen by the test; the remaining overrides
// only satisfy the interface.
class Glasses : public ZVDeviceSubsystem {
public:
    Glasses(bool available, ZVDeviceType type, std::string id) : m_Available(available), m_Type(type), m_Id(std::move(id)) {}
    bool IsAvailable() const override { return m_Available; }
    int GetBrightness() const override { return 0; }
    void SetBrightness(int) override {}
    int ReadTemperature(NativeGlassesTemperaturePosition) const override { return 0; }
    std::string ReadGlassesID() const override { return m_Id; }

protected:
    ZVDeviceType ReadDeviceType() const override { return m_Type; }

private:
    bool m_Available;
    ZVDeviceType m_Type;
    std::string m_Id;
};

class CommonHeadersTest : public testing::SettingsFixture {
protected:
    void TearDown() override {
        // Reachability is set on Application itself, not on the fixture, so it is put back for the
        // tests that follow.
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        SettingsFixture::TearDown();
    }
    static void UseGlasses(bool available, ZVDeviceType type, std::string id) {
        auto device = std::make_shared<Glasses>(available, type, std::move(id));
        // The lambda shares ownership of the device, keeping it alive for as long as the
        // descriptor is registered.
        ZVDevice::RegisterDescriptor([device] { return device; });
    }
};

TEST_F(CommonHeadersTest, TheTenHeadersComeInTheirOrderFromTheCompanionTheGlassesAndTheNetwork) {
    Start(true);
    // The row names differ from the header names: PhoneModel, for instance, ends up in
    // X-ZV-DeviceModel and OperatorCountry in X-ZV-AreaCode.
    for (const auto& [row, value] : std::vector<std::pair<const char*, const char*>>{
             {"VersionName", "3.2.1"}, {"VersionCode", "321"}, {"PhoneModel", "Pixel 8"}, {"x_ZV_OS", "Android 14"},
             {"x_ZV_DeviceID", "dev-42"}, {"OperatorCountry", "us"}, {"OperatorCode", "310260"}})
        Phone().Control().SetCompanionSetting(row, value);
    Settle();
    ASSERT_TRUE(SharedSettings::Instance());
    // Three letters and 61 NULs make a 64-character buffer; the header must carry "ABC" without
    // the padding.
    UseGlasses(true, ZVDeviceType::ZelvoPlover, std::string("ABC") + std::string(61, '\0'));
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    const HttpHeaders expected{{"X-ZV-AppVersion", "3.2.1"},  {"X-ZV-AppVersionCode", "321"}, {"X-ZV-HardwareCode", "2"},
                               {"X-ZV-DeviceModel", "Pixel 8"}, {"X-ZV-OS", "Android 14"},     {"X-ZV-Network", "Mobile"},
                               {"X-ZV-DeviceID", "dev-42"},   {"X-ZV-Glass-SN", "ABC"},        {"X-ZV-AreaCode", "us"},
                               {"X-ZV-OperatorCode", "310260"}};
    EXPECT_EQ(ZVHttpHeaders::CommonHeaders(), expected);

    // The network is read anew on each call; an identifier that fills the buffer is used whole.
    struct Case {
        engine::NetworkReachability reachability;
        const char* network;
    };
    // 64 characters with no NUL, so there is no terminator to stop at and nothing may be cut off.
    const std::string full(64, 'K');
    UseGlasses(true, ZVDeviceType::ZelvoKestrel, full);
    for (const Case& c : {Case{engine::NetworkReachability::ReachableViaLocalAreaNetwork, "WiFi"},
                          Case{engine::NetworkReachability::NotReachable, ""}}) {
        engine::Application::SetInternetReachability(c.reachability);
        const HttpHeaders headers = ZVHttpHeaders::CommonHeaders();
        // The count stays at ten even when the network is not reachable: that header is sent with
        // an empty value, not left out.
        ASSERT_EQ(headers.size(), 10u);
        EXPECT_EQ(headers[2].second, "1");
        EXPECT_EQ(headers[5], (std::pair<std::string, std::string>{"X-ZV-Network", c.network}));
        EXPECT_EQ(headers[7].second, full);
    }
}

TEST_F(CommonHeadersTest, MissingCompanionRowsTakeTheirDefaults) {
    Start(false);
    UseGlasses(true, ZVDeviceType::ZelvoKestrel, "");
    const HttpHeaders headers = ZVHttpHeaders::CommonHeaders();
    ASSERT_EQ(headers.size(), 10u);
    // Positions 2 and 7 come from the glasses: "1" for this type and the empty identifier.
    // Position 5 is compared with itself, which leaves the network value out of this test.
    const std::vector<std::string> values{"0", "0", "1", "", "", headers[5].second, "", "", "0", "0"};
    for (std::size_t i = 0; i < headers.size(); ++i) EXPECT_EQ(headers[i].second, values[i]) << headers[i].first;
}

TEST_F(CommonHeadersTest, WithoutUsableGlassesTheCallerGetsTheDeviceError) {
    Start(false);
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "present but not available" : "no device");
        // A null descriptor removes whatever device an earlier test registered.
        if (present) UseGlasses(false, ZVDeviceType::ZelvoPlover, "ABC");
        else ZVDevice::RegisterDescriptor(nullptr);
        try {
            ZVHttpHeaders::CommonHeaders();
            // Reached only if nothing was thrown; an error of another type escapes the catch and
            // fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const ZVGlassesNotAvailbleError& error) {
            EXPECT_STREQ(error.what(), "Device is not available.");
        }
    }
}

}  // namespace
}  // namespace dirudu
