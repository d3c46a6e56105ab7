#pragma once

#include <string>

#include "phone/JavaObject.h"

namespace dirudu {

// Text helpers for the phone.
class CStringExtension {
public:
    // A short phone toast of the text, made on the phone's UI thread; with no activity the engine
    // player's current one. It leaves the facade's toasts alone (it neither cancels them nor is
    // cancelled by them). Called off Android too, where the bridge fails.
    static void ShowAsToast(const std::string& text, phone::JavaObject activity = {});
};

}  // namespace dirudu
