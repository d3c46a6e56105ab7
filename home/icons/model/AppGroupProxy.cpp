/*
 * Keeps the icon pages' groups in one ordered list and keeps each group's Index equal to its place
 * in it. Changes come in as bus events: a handler checks the type of the parameter, then calls the
 * method that edits the list, tells GroupPageMediator and numbers the groups again. The list holds
 * plain pointers that are written through on each renumbering, so a group must stay alive for as
 * long as it is listed. Saving packs the icon groups, in list order, into one record.
 */
#include "home/icons/model/AppGroupProxy.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "foundation/collections/IndexOutOfRangeError.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppIconGroupsData.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "home/icons/BusListeners.h"
#include "home/icons/bundles/BundleInfoProxy.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/pages/GroupBase.h"
#include "home/icons/pages/GroupPageMediator.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

// A bad parameter is logged and handed back to the bus, whose guard absorbs it.
[[noreturn]] void Refuse(const std::string& line) {
    ZVLogger::Error(line);
    throw std::invalid_argument(line);
}

}  // namespace

AppGroupProxy::AppGroupProxy(std::string proxyName, std::any data) : mvc::Proxy(std::move(proxyName), std::move(data)) {
    Listen(true);
}

// The handlers are bound to this object, so they must be off the bus before it goes. After
// OnRemove this call finds m_Listening false and does nothing.
AppGroupProxy::~AppGroupProxy() { Listen(false); }

void AppGroupProxy::OnRemove() { Listen(false); }

void AppGroupProxy::Listen(bool on) {
    if (on == m_Listening) return;
    const bool listened = SetBusListeners(
        {
            {EVENT_FILL_GROUP, EventCenter::Handler(this, &AppGroupProxy::OnFillGroup)},
            {EVENT_INSERT, EventCenter::Handler(this, &AppGroupProxy::OnInsert)},
            {EVENT_INSERT_TO_TAIL, EventCenter::Handler(this, &AppGroupProxy::OnInsertToTail)},
            {EVENT_DELETE, EventCenter::Handler(this, &AppGroupProxy::OnDelete)},
            {EVENT_SAVE_GROUPS_DATA, EventCenter::Handler(this, &AppGroupProxy::OnSave)},
        },
        on);
    // The flag follows only a change that was carried out, so a failed attempt can be made again.
    if (listened) m_Listening = on;
}

void AppGroupProxy::OnFillGroup(const std::any&, const EventCenter::Args& args) {
    const auto* groups = std::any_cast<std::vector<GroupBase*>>(&args.param);
    // Refuse does not return, so the dereference below is reached only with a value of the right
    // type.
    if (!groups) Refuse("[AppGroupProxy] FillData: param error!!!");
    FillData(*groups);
}

void AppGroupProxy::OnInsert(const std::any&, const EventCenter::Args& args) {
    ZVLogger::Info("[AppGroupProxy] InsertGroup");
    const auto* items = std::any_cast<std::vector<std::any>>(&args.param);
    GroupBase* const* group = nullptr;
    const int* index = nullptr;
    const int* forward = nullptr;
    // The parameter is a list of exactly three: the group, the index and the direction, in that
    // order. The casts match exact types, so a pointer stored as a class derived from GroupBase is
    // refused too.
    if (items && items->size() == 3) {
        group = std::any_cast<GroupBase*>(&(*items)[0]);
        index = std::any_cast<int>(&(*items)[1]);
        forward = std::any_cast<int>(&(*items)[2]);
    }
    // This tests whether the values are there, not what they are: a null group passes and is
    // turned away by InsertGroup.
    if (!group || !index || !forward) Refuse("[AppGroupProxy] InsertGroup: param error!!!");
    InsertGroup(*group, *index, *forward);
}

void AppGroupProxy::OnInsertToTail(const std::any&, const EventCenter::Args& args) {
    const auto* group = std::any_cast<GroupBase*>(&args.param);
    if (!group) {
        ZVLogger::Info("[AppGroupProxy] InsertGroupToTail");
        Refuse("[AppGroupProxy] InsertGroup: param error!!!");
    }
    InsertGroupToTail(*group);
}

void AppGroupProxy::OnDelete(const std::any&, const EventCenter::Args& args) {
    const int* index = std::any_cast<int>(&args.param);
    if (!index) {
        ZVLogger::Info("[AppGroupProxy] DeleteGroup");
        Refuse("[AppGroupProxy] DeleteGroup: param error!!!");
    }
    DeleteGroup(*index);
}

void AppGroupProxy::OnSave(const std::any&, const EventCenter::Args&) { SaveCurrentGroupsData(); }

void AppGroupProxy::FillData(const std::vector<GroupBase*>& groups) {
    ZVLogger::Info("[AppGroupProxy] FillData");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Null entries are skipped but still counted by i, so {A, null, B} is first numbered 0 and
        // 2; UpdateIndex closes the gap to 0 and 1.
        if (!groups[i]) continue;
        groups[i]->Index = static_cast<int>(i);
        m_GroupLinkedList.AddAfter(groups[i]);
    }
    // A second fill would restart its numbers at 0 beside the first batch's.
    UpdateIndex();
    ZVLogger::Info("[AppGroupProxy] Fill data: send msg");
    // Sent after the numbering, so whoever handles it reads final indices. The insert and delete
    // messages go out before the list changes.
    SendNotification(GroupPageMediator::EVENT_GROUPPAGE_FILLDATA);
}

void AppGroupProxy::InsertGroup(GroupBase* group, int index, int forward) {
    const int count = m_GroupLinkedList.Count();
    // Valid indices run from -1 to count - 1, so an empty list accepts -1 alone.
    if (index < -1 || !group || index > count - 1) {
        ZVLogger::Info("[AppGroupProxy] InsertGroup: param error, index:" + std::to_string(index));
        return;
    }
    // Looked up before the list changes, while the index still names the group the caller meant.
    GroupBase* target = index == -1 || forward == -1 ? nullptr : m_GroupLinkedList[index];
    SendNotification(GroupPageMediator::EVENT_GROUPPAGE_INSERT, std::vector<GroupBase*>{target, group});
    if (index != -1) {
        // A group already listed trades places with the one at index, whatever the direction: in
        // A, B, C, moving C to 0 gives C, B, A. Swap relies on group->Index being current, which
        // is why each change ends in UpdateIndex. A new group D at index 1 gives A, D, B, C with
        // forward -1 and A, B, D, C with 1.
        if (m_GroupLinkedList.Contains(group))
            m_GroupLinkedList.Swap(group->Index, index);
        else if (forward == -1)
            m_GroupLinkedList.InsertBefore(index, group);
        else if (forward == 1)
            m_GroupLinkedList.InsertAfter(index, group);
    }
    UpdateIndex();
}

void AppGroupProxy::InsertGroupToTail(GroupBase* group) {
    ZVLogger::Info("[AppGroupProxy] InsertGroupToTail");
    if (!group) {
        ZVLogger::Error("[AppGroupProxy] InsertGroup: param error!");
        return;
    }
    SendNotification(GroupPageMediator::EVENT_GROUPPAGE_INSERTTOTAIL, group);
    m_GroupLinkedList.AddAfter(group);
    UpdateIndex();
}

void AppGroupProxy::DeleteGroup(int index) {
    ZVLogger::Info("[AppGroupProxy] DeleteGroup");
    const int count = m_GroupLinkedList.Count();
    if (index < 0 || index > count) {
        ZVLogger::Info("[AppGroupProxy] DeleteGroup: param error, index:" + std::to_string(index));
        return;
    }
    GroupBase* group = nullptr;
    // The lookup can throw on a bad index. It comes before the message, so a refused delete
    // reaches neither the mediator nor the list.
    try {
        group = m_GroupLinkedList[index];
    } catch (const IndexOutOfRangeError&) {
        ZVLogger::Error("[AppGroupProxy] DeleteGroup: param error!!!");
        return;
    }
    // The message carries the group itself and goes out while it is still listed.
    SendNotification(GroupPageMediator::EVENT_GROUPPAGE_DELETE, group);
    m_GroupLinkedList.RemoveAt(index);
    UpdateIndex();
}

// Numbers the groups from 0 in list order. It must follow each change to the list, since
// InsertGroup uses the stored Index as a position.
void AppGroupProxy::UpdateIndex() {
    int index = 0;
    for (GroupBase* group : m_GroupLinkedList.ToArray()) group->Index = index++;
}

void AppGroupProxy::SaveCurrentGroupsData() {
    AppIconGroupsData data;
    data.dataVersion = 1;
    for (GroupBase* group : m_GroupLinkedList.ToArray()) {
        auto* entity = dynamic_cast<IconGroupEntity*>(group);
        // Only icon groups with a panel are saved. Others, such as the recommended links' group,
        // are left out, so a place in the record can differ from the group's Index.
        if (!entity || !entity->iconGroupPanel) continue;
        if (std::unique_ptr<AppInfoGroup> record = entity->iconGroupPanel->GetPackedAppInfoGroup())
            data.groupsList.push_back(*record);
    }
    // Without a facade key there is no facade to ask, and the groups are then saved without bundle
    // infos.
    if (!MultitonKey().empty())
        if (auto bundles = GetFacade()->RetrieveProxy<BundleInfoProxy>(BUNDLE_PROXY_NAME)) data.bundleInfoList = bundles->GetAllBundleInfos();
    ZVLogger::Info("[AppGroupProxy] SaveCurrentGroupsData:");
    PersistenceDataProxy::SetIconGroupsData(data);
    AppInfoProxy::StoragedAppInfoDrawer.WriteUserStoragedAppsData();
}

// Changes nothing; its lines go out at error level, one for each group.
void AppGroupProxy::PrintGroupListInfo() const {
    ZVLogger::Error("**********PrintGroupListInfo*************");
    const std::vector<GroupBase*> groups = m_GroupLinkedList.ToArray();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        auto* entity = dynamic_cast<IconGroupEntity*>(groups[i]);
        if (!entity) {
            ZVLogger::Error("groupArray[" + std::to_string(i) + "] is not IconGroupEntity.");
            continue;
        }
        // Stays "null" both for a group without a panel and for a panel that packs no record.
        // Otherwise a group Games with apps a and b reads "Games: a b".
        std::string content = "null";
        if (entity->iconGroupPanel)
            if (std::unique_ptr<AppInfoGroup> record = entity->iconGroupPanel->GetPackedAppInfoGroup()) {
                content = record->groupName + ":";
                for (const std::string& name : record->appPackageNameList) content += " " + name;
            }
        ZVLogger::Error("index:" + std::to_string(entity->Index) + " content:" + content);
    }
    ZVLogger::Error("************************************");
}

}  // namespace dirudu
