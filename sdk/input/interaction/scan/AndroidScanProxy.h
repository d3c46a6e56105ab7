#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "phone/JavaProxy.h"
#include "sdk/input/interaction/scan/IScanCallback.h"

namespace dirudu {

class ScanManager;

// The receiver of the Android side's scanner ("ai.zelvo.qrcode.ScanCallback"). Its answers
// arrive on the Android side's thread and are moved to the main thread, where they reach the
// scan manager it was made for, or, without one, are handled as the manager would. It takes no
// button records (OnUpdate does nothing).
class AndroidScanProxy : public phone::JavaProxy, public IScanCallback {
public:
    static constexpr const char* InterfaceName = "ai.zelvo.qrcode.ScanCallback";

    explicit AndroidScanProxy(engine::Ref<ScanManager> proxy);

    void onBackButtonClick() override;
    void onScanResult(const std::string& result) override;

private:
    engine::Ref<ScanManager> _proxy;
};

}  // namespace dirudu
