#pragma once

#include <string>

#include "phone/JavaObject.h"

namespace dirudu::photo {

// One geocoded address of the phone side, or a plain city name (the desktop provider's).
class NativeAddress {
public:
    explicit NativeAddress(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}
    explicit NativeAddress(std::string city) : m_City(std::move(city)) {}

    // The phone side's getLocality(), or the city name.
    std::string GetLocality() const;
    std::string GetCountryName() const;

private:
    phone::JavaObject m_NativeObject;
    std::string m_City;
};

}  // namespace dirudu::photo
