#pragma once

#include <string>

namespace dirudu {

// What a QR-code scanner reports: the user went back, or the text it read.
class IScanCallback {
public:
    virtual ~IScanCallback() = default;
    virtual void onBackButtonClick() = 0;
    virtual void onScanResult(const std::string& result) = 0;
};

}  // namespace dirudu
