#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "sdk/core/config/ZVSdkSettings.h"
#include "sdk/core/session/NativeInterface.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "sdk/core/trackables/NativeConfigration.h"
#include "sdk/core/trackables/ZVTrackingImageDatabase.h"
#include "zvapi/SimTrackables.h"
#include <DiruduSourceDir.h>

namespace dirudu::testing {

// The shipped sample image database (two images) and the SDK settings it was packed for.
inline std::filesystem::path GlassesData() { return std::filesystem::path(DIRUDU_SOURCE_DIR) / "data" / "glasses"; }
inline std::shared_ptr<ZVTrackingImageDatabase> SampleImages() {
    return ZVTrackingImageDatabase::Load(GlassesData() / "TrackingImages" / "SampleImages.json");
}

// Simulated glasses with a native holder whose tracking exists, its wrappers and its native
// configuration, and the SDK settings of the shipped data.
class TrackablesFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        ASSERT_TRUE(ZVSdkSettings::Load(GlassesData() / "ZVSdkSettings.json"));
        Native = std::make_shared<NativeInterface>([](NativeInterface& native) -> std::shared_ptr<ISessionConfigration> {
            return std::make_shared<NativeConfigration>(native);
        });
        ASSERT_TRUE(Native->NativeTracking.Create());
    }
    void TearDown() override {
        Native.reset();
        ZVSdkSettings::SetTrackingImageArchivePassword("");
        DeviceFixture::TearDown();
    }

    NativeConfigration& Configration() { return static_cast<NativeConfigration&>(*Native->Configration); }
    static zvsim::SimTrackables& World() { return Sim().trackables(); }

    std::shared_ptr<NativeInterface> Native;
};

}  // namespace dirudu::testing
