#pragma once

#include "phone/JavaProxy.h"

namespace dirudu {

class IArvelWebHelper;

// The home's side of "ai.zelvo.mrview.IArvelWebHelper": the Android manager calls it on its own
// threads; each call takes its arguments to the main thread and runs there. The Android call
// answers at once, so the operations' results stay on this side.
class ArvelWebHelper : public phone::JavaProxy {
public:
    static constexpr const char* INTERFACE = "ai.zelvo.mrview.IArvelWebHelper";

    // The listener outlives the proxy (it is the process-wide manager).
    explicit ArvelWebHelper(IArvelWebHelper& listener);

private:
    IArvelWebHelper& m_Listener;
};

}  // namespace dirudu
