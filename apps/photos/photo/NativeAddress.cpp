/*
 * Answers from the phone's address object when one is held, and otherwise from the city text, with
 * an empty country name.
 */
#include "apps/photos/photo/NativeAddress.h"

namespace dirudu::photo {

std::string NativeAddress::GetLocality() const {
    return m_NativeObject ? m_NativeObject.Call<std::string>("getLocality") : m_City;
}

std::string NativeAddress::GetCountryName() const {
    return m_NativeObject ? m_NativeObject.Call<std::string>("getCountryName") : std::string();
}

}  // namespace dirudu::photo
