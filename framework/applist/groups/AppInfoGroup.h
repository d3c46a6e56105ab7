#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

class AppInfoProxy;

// A named group of at most twelve application icons of the home menu. Only the title and the
// member list are stored; the identifier is new for every group made or read back.
class AppInfoGroup {
public:
    static constexpr int MAX_GROUP_SIZE = 12;
    static constexpr const char* GROUP_RAW_NAME = "---";

    std::string groupName = GROUP_RAW_NAME;
    std::vector<std::string> appPackageNameList;

    AppInfoGroup();
    virtual ~AppInfoGroup() = default;
    AppInfoGroup(const AppInfoGroup&) = default;
    AppInfoGroup& operator=(const AppInfoGroup&) = default;

    static std::string GuidTo16String();
    static std::string GetGroupRawName() { return GROUP_RAW_NAME; }
    // The localised text of "icon_group_default_name".
    static std::string GetDefaultLocalizationGroupName();

    const std::string& GroupID() const { return m_GroupID; }
    void SetAppInfoProxy(AppInfoProxy* proxy) { m_AppInfoProxy = proxy; }
    AppInfoProxy* GetAppInfoProxy() const { return m_AppInfoProxy; }

    bool IsFull() const { return appPackageNameList.size() > MAX_GROUP_SIZE - 1; }
    bool IsRawName() const { return groupName == GROUP_RAW_NAME; }
    bool HasPackageName(const std::string& packageName) const;
    // Inserts at index (clamped to 0 … count, so an index at or past the end appends); a negative
    // index appends. Full groups, empty names and members already present are refused.
    void Add(const std::string& packageName, int index = -1);
    void Remove(const std::string& packageName);
    // The title to show: titleStr, or for no title ("---" or empty) the default group name, which
    // is the category of the one member when that member is a web page.
    std::string GetPreferredDisplayName(const std::string& titleStr) const;

    virtual std::string ToString() const;

private:
    std::string m_GroupID;
    AppInfoProxy* m_AppInfoProxy = nullptr;
};

void to_json(nlohmann::json& j, const AppInfoGroup& group);
void to_json(nlohmann::ordered_json& j, const AppInfoGroup& group);
void from_json(const nlohmann::json& j, AppInfoGroup& group);

}  // namespace dirudu
