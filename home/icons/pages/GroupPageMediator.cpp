/*
 * Turns three notifications into calls on the page view. The framework asks for the names of
 * interest, then passes matching notifications to the handler, which unpacks the body, calls the
 * view and logs what came.
 */
#include "home/icons/pages/GroupPageMediator.h"

#include <any>
#include <string>

#include "foundation/logging/ZVLogger.h"
#include "home/icons/pages/GroupBase.h"
#include "home/icons/pages/PageScrolleView.h"
#include "mvc/Notification.h"

namespace dirudu {
namespace {

std::string Describe(const GroupBase* group) { return group ? group->Name() + "#" + std::to_string(group->Index) : "null"; }

}  // namespace

GroupPageMediator::GroupPageMediator(engine::Ref<PageScrolleView> view)
    : mvc::Mediator(NAME, view), m_View(std::move(view)) {}

std::vector<std::string> GroupPageMediator::ListNotificationInterests() const {
    return {EVENT_GROUPPAGE_DELETE, EVENT_GROUPPAGE_INSERT, EVENT_GROUPPAGE_INSERTTOTAIL};
}

void GroupPageMediator::HandleNotification(const mvc::Notification& notification) {
    const std::string& name = notification.Name();
    std::string body = "null";
    // A body of the wrong kind is logged and changes nothing.
    if (name == EVENT_GROUPPAGE_INSERT) {
        // The pointer form of any_cast gives null on a wrong type instead of throwing, so the
        // checks below can skip the call.
        const auto* pair = std::any_cast<std::vector<GroupBase*>>(&notification.Body());
        if (pair && pair->size() == 2) {
            body = Describe((*pair)[0]) + ", " + Describe((*pair)[1]);
            // A null destination is valid and means the front of the current page; a null new
            // group is dropped.
            if (m_View && (*pair)[1]) m_View->Insert((*pair)[0], (*pair)[1]);
        }
    } else {
        GroupBase* const* group = std::any_cast<GroupBase*>(&notification.Body());
        if (group) {
            body = Describe(*group);
            if (m_View && *group) {
                if (name == EVENT_GROUPPAGE_DELETE)
                    m_View->Delete(*group);
                else if (name == EVENT_GROUPPAGE_INSERTTOTAIL)
                    m_View->InsertToTail(*group);
            }
        }
    }
    // Logged even when the body did not fit or the view is missing.
    ZVLogger::Info("[GroupPageMediator] " + name + " " + body);
}

}  // namespace dirudu
