#pragma once

namespace dirudu {

// The editions of the application.
class CarrierName {
public:
    static constexpr const char* Dirudu = "Dirudu";  // the default edition
    static constexpr const char* VD = "VD";
    static constexpr const char* VAXO = "VAXO";
};

}  // namespace dirudu
