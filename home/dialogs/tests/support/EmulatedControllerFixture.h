#pragma once

#include "sdk/input/ZVInput.h"
#include "sdk/input/providers/EditorControllerProvider.h"
#include "sdk/input/tests/support/InputFixture.h"

namespace dirudu::testing {

// The input fixture with the editor's emulated controller as the provider, switched to after a
// first frame has set up the input.
class EmulatedControllerFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        MakeInput();
        Frames(1);
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<EditorControllerProvider>());
    }
};

}  // namespace dirudu::testing
