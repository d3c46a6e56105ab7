#pragma once

#include <memory>

#include "engine/tests/support/TempFolder.h"
#include "home/icons/AppIconFactory.h"
#include "phone/Phone.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu::testing {

// The pointer rig with the right laser alone in use, a phone whose data lives in the test's own
// folder, and the icon templates registered; frames of a sixtieth of a second.
class IconsPointerFixture : public PointerFixture {
protected:
    static constexpr float k_Frame = 1.0f / 60.0f;

    void SetUp() override {
        phone::PhoneOptions options;
        options.dataFolder = m_Folder.path / "phone";
        m_Phone = std::make_unique<phone::Phone>(options);
        PointerFixture::SetUp();
        Scripted->Count = 2;
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
        AppIconFactory::RegisterTemplates();
    }
    void TearDown() override {
        PointerFixture::TearDown();
        m_Phone.reset();
    }

    void Step(int frames) { Frames(frames, k_Frame); }

private:
    engine::testing::TempFolder m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
};

}  // namespace dirudu::testing
