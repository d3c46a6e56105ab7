#pragma once

#include <string>

namespace dirudu {

// The catalogue's texts: the localised text of a key, or the key itself when it has none.
class RURirLocalization {
public:
    static std::string GetText(const std::string& key);
};

}  // namespace dirudu
