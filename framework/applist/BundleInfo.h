#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

// One bundle of applications: its key (also its entry's package name), title and members.
struct BundleInfo {
    std::string name;
    std::string label;
    std::vector<std::string> packageNames;

    bool operator==(const BundleInfo&) const = default;

    const std::vector<std::string>& GetPackageNames() const { return packageNames; }
    // The same names as often in both lists, in any order: two windows of one application count
    // twice.
    bool Equals(const std::vector<std::string>& otherPackageNames) const {
        if (otherPackageNames.size() != packageNames.size()) return false;
        std::vector<std::string> mine = packageNames;
        std::vector<std::string> theirs = otherPackageNames;
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
        return mine == theirs;
    }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BundleInfo, name, label, packageNames)
// The stored form: members in declaration order.
inline void to_json(nlohmann::ordered_json& j, const BundleInfo& bundle) {
    j = nlohmann::ordered_json{{"name", bundle.name}, {"label", bundle.label}, {"packageNames", bundle.packageNames}};
}

}  // namespace dirudu
