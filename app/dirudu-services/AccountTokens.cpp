/*
 * Splits the list at semicolons and each entry at its single equals sign, giving up on the whole
 * list at the first entry that does not fit.
 */
#include "app/dirudu-services/AccountTokens.h"

#include <algorithm>

namespace dirudu {

std::optional<std::vector<AccountToken>> ParseAccountTokens(std::string_view list) {
    std::vector<AccountToken> accounts;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string_view entry = list.substr(start, end - start);
        const std::size_t equals = entry.find('=');
        // Both sides need text and a second '=' is refused, so "u=" fails and so does "u=ab=": a
        // token cannot contain '='.
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == entry.size() ||
            entry.find('=', equals + 1) != std::string_view::npos)
            return std::nullopt;
        accounts.push_back({std::string(entry.substr(0, equals)), std::string(entry.substr(equals + 1))});
        start = end + 1;
    }
    if (accounts.empty()) return std::nullopt;
    return accounts;
}

}  // namespace dirudu
