#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class PageScrolleView;

// Connects the groups model to the page view through notifications: a group deleted
// ("EVENT_GROUPPAGE_DELETEITEM", the group), added after a destination or at the front of the
// current page ("EVENT_GROUPPAGE_ADDITEM", {destination or null, new group}) or appended
// ("EVENT_GROUPPAGE_INSERTTOTAIL", the group). Bodies carry GroupBase pointers; the add body is a
// vector of the two. Main thread.
class GroupPageMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "GroupPageMediator";
    static constexpr const char* EVENT_GROUPPAGE_FILLDATA = "EVENT_GROUPPAGE_FILLDATA";
    static constexpr const char* EVENT_GROUPPAGE_DELETE = "EVENT_GROUPPAGE_DELETEITEM";
    static constexpr const char* EVENT_GROUPPAGE_INSERT = "EVENT_GROUPPAGE_ADDITEM";
    static constexpr const char* EVENT_GROUPPAGE_INSERTTOTAIL = "EVENT_GROUPPAGE_INSERTTOTAIL";

    explicit GroupPageMediator(engine::Ref<PageScrolleView> view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;

private:
    engine::Ref<PageScrolleView> m_View;
};

}  // namespace dirudu
