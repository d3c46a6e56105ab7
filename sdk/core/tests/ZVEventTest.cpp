#include "sdk/core/ZVEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/core/LostTrackingReason.h"

namespace dirudu {
namespace {

struct Listener {
    void OnValue(int value) { seen.push_back(value); }
    std::vector<int> seen;
};

TEST(ZVEventTest, HandlersAreRemovedByIdentity) {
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
    event.Invoke(2);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(b.seen, (std::vector<int>{1, 2}));
}

// Handlers "A", "B" and "C", each the member of a listener of its own on the heap, record their
// calls; a case's step runs inside every call and changes the event or the listeners.
class RaiseCases : public ::testing::Test {
protected:
    struct Named {
        Named(RaiseCases& cases, std::string n) : owner(cases), name(std::move(n)) { owner.m_Event += Handler(); }
        ~Named() { owner.m_Event -= Handler(); }
        ZVEvent<>::Handler Handler() { return ZVEvent<>::Handler(this, &Named::OnRaise); }
        void OnRaise() {
            owner.m_Order.push_back(name);
            owner.m_Step(*this, ++calls);
        }
        RaiseCases& owner;
        std::string name;
        int calls = 0;
    };
    using Step = std::function<void(Named& who, int call)>;

    void SetUp() override {
        for (const char* name : {"A", "B", "C"}) m_Named.emplace(name, std::make_unique<Named>(*this, name));
    }
    Named& Get(const std::string& name) { return *m_Named.at(name); }
    std::vector<std::string> Raise() {
        m_Order.clear();
        m_Event.Invoke();
        return m_Order;
    }

    ZVEvent<> m_Event;
    std::map<std::string, std::unique_ptr<Named>> m_Named;
    std::vector<std::string> m_Order;
    Step m_Step = [](Named&, int) {};
};

TEST_F(RaiseCases, AHandlerRemovedDuringARaiseIsNotCalledAfterItsRemovalAndOneAddedIsCalledFromTheNextRaise) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        Step step;  // in every call
        Names first;
        Names second;
    };
    std::unique_ptr<Named> added;
    const auto once = [](const char* who, std::function<void()> action) {
        return [who, action](Named& named, int call) {
            if (named.name == who && call == 1) action();
        };
    };
    const std::vector<Case> cases = {
        {"removes itself", once("B", [&] { m_Event -= Get("B").Handler(); }), {"A", "B", "C"}, {"A", "C"}},
        {"removes a later one", once("A", [&] { m_Event -= Get("C").Handler(); }), {"A", "B"}, {"A", "B"}},
        {"removes an earlier one", once("C", [&] { m_Event -= Get("A").Handler(); }), {"A", "B", "C"}, {"B", "C"}},
        {"adds one", once("A", [&] { added = std::make_unique<Named>(*this, "D"); }), {"A", "B", "C"}, {"A", "B", "C", "D"}},
        {"removes a later one and adds it again",
         once("A",
              [&] {
                  m_Event -= Get("C").Handler();
                  m_Event += Get("C").Handler();
              }),
         {"A", "B"},
         {"A", "B", "C"}},
        // The destroyed listener's destructor removes its handler: it must not be called freed.
        {"destroys the owner of a later one", once("A", [&] { m_Named.erase("B"); }), {"A", "C"}, {"A", "C"}},
        {"destroys its own owner", once("B", [&] { m_Named.erase("B"); }), {"A", "B", "C"}, {"A", "C"}},
        {"raises again and the inner raise removes a later one",
         [&](Named& who, int call) {
             if (who.name == "B" && call == 1) m_Event.Invoke();
             if (who.name == "A" && call == 2) m_Event -= Get("C").Handler();
         },
         {"A", "B", "A", "B"},
         {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        added.reset();
        m_Named.clear();
        SetUp();
        m_Step = c.step;
        EXPECT_EQ(Raise(), c.first);
        EXPECT_EQ(Raise(), c.second);
    }
    added.reset();
}

TEST(ZVEventTest, AHandlerThatDestroysTheEventEndsTheRaise) {
    struct Owner {
        ZVEvent<> event;
    };
    auto owner = std::make_unique<Owner>();
    std::vector<std::string> order;
    owner->event += ZVEvent<>::Handler([&] {
        order.push_back("first");
        owner.reset();
    });
    owner->event += ZVEvent<>::Handler([&] { order.push_back("second"); });
    ZVEvent<>& event = owner->event;
    event.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
}

// Two threads raise while a third removes a handler and frees its owner right after: once the
// removal returns no call of it runs, and none starts.
TEST(ZVEventTest, ARemovalReturnsOnlyAfterTheHandlersCallsOnOtherThreadsEnded) {
    struct Counted {
        void OnRaise() {
            ++calls;
            entered.store(true);
            // The first call stays until the removal has begun, so the removal has a call to wait for.
            if (holdFirst.exchange(false))
                while (event->Count() != 1) std::this_thread::yield();
            ++calls;
        }
        ZVEvent<>* event = nullptr;
        std::atomic<int> calls{0};
        std::atomic<bool> entered{false};
        std::atomic<bool> holdFirst{true};
    };
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        ZVEvent<> event;
        std::atomic<int> keptCalls{0};
        ZVEvent<>::Handler kept([&] { ++keptCalls; });
        auto counted = std::make_unique<Counted>();
        counted->event = &event;
        counted->holdFirst = round % 2 == 0;
        event += kept;
        event += ZVEvent<>::Handler(counted.get(), &Counted::OnRaise);
        std::atomic<bool> removed{false};
        std::atomic<bool> stop{false};
        const auto raise = [&] {
            while (!stop.load()) event.Invoke();
        };
        std::thread first(raise);
        std::thread second(raise);
        std::thread remover([&] {
            while (!counted->entered.load()) std::this_thread::yield();
            event -= ZVEvent<>::Handler(counted.get(), &Counted::OnRaise);
            // Every call that began has ended: the count is even and stays so.
            EXPECT_EQ(counted->calls.load() % 2, 0) << "round " << round;
            counted.reset();
            removed.store(true);
        });
        while (!removed.load()) std::this_thread::yield();
        const int keptBefore = keptCalls.load();
        while (keptCalls.load() < keptBefore + 4) std::this_thread::yield();
        stop.store(true);
        first.join();
        second.join();
        remover.join();
        EXPECT_EQ(event.Count(), 1u);
    }
}

TEST(LostTrackingReasonTest, MemberNamesAreTheText) {
    EXPECT_EQ(ToString(LostTrackingReason::PRE_INITIALIZING), "PRE_INITIALIZING");
    EXPECT_EQ(ToString(LostTrackingReason::INSUFFICIENT_FEATURES), "INSUFFICIENT_FEATURES");
    EXPECT_EQ(ToString(LostTrackingReason::ENTER_VRMODE), "ENTER_VRMODE");
    EXPECT_EQ(ToString(static_cast<LostTrackingReason>(9)), "9");
}

}  // namespace
}  // namespace dirudu
