#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace dirudu {

// The body of a content report, members in the order the maker's service reads them.
struct ReportRequestArgs {
    ReportRequestArgs(std::string cname, std::string reportNums, std::string reportDes, std::string images, std::string shareUserId,
                      std::string shareUrl, std::string reportUserId, std::string users);

    std::string cname;
    std::string reportNums;
    std::string reportDes;
    std::string images;
    std::string shareUserId;
    std::string shareUrl;
    std::string reportUserId;
    std::string users;

    std::string ToJson() const;
    // The owner's id first, then every other id of the user table in its order, joined by ",".
    template <class Table>
    static std::string Users(std::uint32_t owner, const Table& table) {
        std::string users = std::to_string(owner);
        for (const auto& [uid, user] : table)
            if (uid != owner) users += "," + std::to_string(uid);
        return users;
    }
};

}  // namespace dirudu
