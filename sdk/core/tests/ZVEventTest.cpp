#include "sdk/core/ZVEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/core/LostTrackingReason.h"

namespace dirudu {
namespace {

struct Listener {
    void OnValue(int value) { seen.push_back(value); }
    std::vector<int> seen;
};

TEST(ZVEventTest, HandlersAreRemovedByIdentityAndARaiseCallsASnapshot) {
    ZVEvent<int> event;
    Listener a;
    Listener b;
    event += ZVEvent<int>::Handler(&a, &Listener::OnValue);
    event += ZVEvent<int>::Handler(&b, &Listener::OnValue);
    event += ZVEvent<int>::Handler(&a, &Listener::OnValue);
    event.Invoke(1);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 1}));

    // One removal takes one occurrence; an unknown handler changes nothing.
    event -= ZVEvent<int>::Handler(&a, &Listener::OnValue);
    Listener stranger;
    event -= ZVEvent<int>::Handler(&stranger, &Listener::OnValue);
    event += ZVEvent<int>::Handler(nullptr);
    EXPECT_EQ(event.Count(), 2u);

    // A handler that removes another during a raise: this raise still reaches it, the next not.
    std::vector<std::string> order;
    ZVEvent<int>::Handler remover([&](int) {
        order.push_back("remover");
        event -= ZVEvent<int>::Handler(&b, &Listener::OnValue);
    });
    event -= ZVEvent<int>::Handler(&a, &Listener::OnValue);
    event += remover;
    event += ZVEvent<int>::Handler(&a, &Listener::OnValue);
    a.seen.clear();
    b.seen.clear();
    event.Invoke(2);
    event.Invoke(3);
    EXPECT_EQ(b.seen, (std::vector<int>{2}));
    EXPECT_EQ(a.seen, (std::vector<int>{2, 3}));
    EXPECT_EQ(order.size(), 2u);
}

TEST(LostTrackingReasonTest, MemberNamesAreTheText) {
    EXPECT_EQ(ToString(LostTrackingReason::PRE_INITIALIZING), "PRE_INITIALIZING");
    EXPECT_EQ(ToString(LostTrackingReason::INSUFFICIENT_FEATURES), "INSUFFICIENT_FEATURES");
    EXPECT_EQ(ToString(LostTrackingReason::ENTER_VRMODE), "ENTER_VRMODE");
    EXPECT_EQ(ToString(static_cast<LostTrackingReason>(9)), "9");
}

}  // namespace
}  // namespace dirudu
