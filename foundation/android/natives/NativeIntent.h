#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "phone/JavaObject.h"

namespace dirudu {

// An Android intent.
class NativeIntent {
public:
    explicit NativeIntent(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}

    // Nothing when the intent has no such extra.
    std::optional<std::string> GetStringExtra(const std::string& name) const;
    // 0 when the intent has no such extra.
    int32_t GetIntExtra(const std::string& name) const;

private:
    phone::JavaObject m_NativeObject;
};

} // namespace dirudu
