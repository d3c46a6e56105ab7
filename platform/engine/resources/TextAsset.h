#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// A text or binary file under assets/, loaded by Resources::Load<TextAsset>.
class TextAsset : public Object {
public:
    TextAsset() = default;
    explicit TextAsset(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)) {}

    std::string text() const { return std::string(m_Bytes.begin(), m_Bytes.end()); }
    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }

    // Resource loading hooks (see Resources::Load).
    static std::vector<std::string> ResourceExtensions();
    static Ref<Object> LoadResource(const std::string& path, std::vector<std::uint8_t> bytes);

private:
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace engine
