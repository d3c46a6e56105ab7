#pragma once

#include <any>
#include <string>
#include <vector>

#include "foundation/collections/DoubleLinkedMap.h"
#include "framework/events/EventCenter.h"
#include "mvc/Proxy.h"

namespace dirudu {

class GroupBase;

// The ordered chain of the groups on the icon pages (icon groups and the links group). It turns
// the icon page view's requests on the event bus into notifications for the group page mediator
// and stores the layout when edit mode ends. Every member's Index is its place in the chain.
// Event parameters carry GroupBase pointers: fill a vector of them, insert a vector of three
// std::any (the group, the index, the direction), insert-at-tail one group, delete an int.
// Main thread.
class AppGroupProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "AppGroupProxy";
    static constexpr const char* EVENT_FILL_GROUP = "Event_IconModule_FillGroup";
    static constexpr const char* EVENT_INSERT = "Event_IconModule_Insert";
    static constexpr const char* EVENT_INSERT_TO_TAIL = "Event_IconModule_InsertToTail";
    static constexpr const char* EVENT_DELETE = "Event_IconModule_Delet";
    static constexpr const char* EVENT_SAVE_GROUPS_DATA = "Event_IconModule_SaveGroupsData";
    static constexpr const char* BUNDLE_PROXY_NAME = "BundleInfoProxy";

    explicit AppGroupProxy(std::string proxyName = NAME, std::any data = {});
    ~AppGroupProxy() override;

    void OnRemove() override;

    std::vector<GroupBase*> GroupList() const { return m_GroupLinkedList.ToArray(); }
    int Count() const { return m_GroupLinkedList.Count(); }

    // Appends the groups and renumbers the whole chain.
    void FillData(const std::vector<GroupBase*>& groups);
    // index -1 only tells the page (front of the current page); a held group swaps places with
    // the one at the index; otherwise it goes before (forward -1) or after (forward 1) it.
    void InsertGroup(GroupBase* group, int index, int forward);
    void InsertGroupToTail(GroupBase* group);
    void DeleteGroup(int index);
    void Clear() { m_GroupLinkedList.Clear(); }
    bool HasGroup(GroupBase* group) const { return group && m_GroupLinkedList.Contains(group); }
    void UpdateIndex();
    // Stores the icon groups' records with the bundle proxy's bundles under
    // "ICON_GROUPS_DATA_KEY", then the drawer's record.
    void SaveCurrentGroupsData();
    void PrintGroupListInfo() const;

private:
    void Listen(bool on);
    void OnFillGroup(const std::any& sender, const EventCenter::Args& args);
    void OnInsert(const std::any& sender, const EventCenter::Args& args);
    void OnInsertToTail(const std::any& sender, const EventCenter::Args& args);
    void OnDelete(const std::any& sender, const EventCenter::Args& args);
    void OnSave(const std::any& sender, const EventCenter::Args& args);

    DoubleLinkedMap<GroupBase*> m_GroupLinkedList;
    bool m_Listening = false;
};

}  // namespace dirudu
