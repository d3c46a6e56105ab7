/*
 * Stores event parameters as a list of keys with typed values, searched from the front, so that
 * iteration and the printed text follow the order of insertion. Put keeps each key unique; the
 * templates in the header check keys and types through Find.
 */
#include "framework/analytics/Bundle.h"

#include "engine/app/Debug.h"
#include "foundation/text/CompositeFormatter.h"

#include <stdexcept>

namespace dirudu {

void Bundle::Put(const std::string& key, Type type, Value value) {
    for (auto& [name, data] : m_RawDataDict)
        if (name == key) {
            // A replaced entry keeps its position but takes the new type along with the new value,
            // so an Int may become a String.
            data = ParameterData{type, std::move(value)};
            return;
        }
    m_RawDataDict.emplace_back(key, ParameterData{type, std::move(value)});
}

// The pointer leads into the vector and is valid only until the next Put, which may reallocate or
// overwrite the entry.
const Bundle::ParameterData* Bundle::Find(const std::string& key) const {
    for (const auto& [name, data] : m_RawDataDict)
        if (name == key) return &data;
    return nullptr;
}

const Bundle::ParameterData& Bundle::GetRawData(const std::string& key) const {
    if (const ParameterData* data = Find(key)) return *data;
    throw std::out_of_range("The given key '" + key + "' was not present in the bundle.");
}

void Bundle::LogReplaced(const std::string& key) {
    engine::Debug::Log("the key :" + key + " is already exist!");
}

// GetValue also comes here when the key exists but holds another type.
void Bundle::LogMissing(const std::string& key) {
    engine::Debug::Log("can not get the key:" + key);
}

std::string Bundle::ValueText(const ParameterData& data) {
    std::string text;
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // The choice is made at compile time for each alternative of the variant: text is
            // copied as it is, the rest is formatted with an empty format string.
            if constexpr (std::is_same_v<T, std::string>)
                text = value;
            else
                CompositeFormatter::AppendValue(text, FormatArg(value), "");
        },
        data.obj);
    return text;
}

std::string Bundle::ToString() const {
    std::string text = "[";
    // Each entry ends with a space, the last one too: a=x and b=y give "[a:x b:y ]", and no
    // entries give "[]".
    for (const auto& [key, data] : m_RawDataDict) text += key + ":" + ValueText(data) + " ";
    return text + "]";
}

}  // namespace dirudu
