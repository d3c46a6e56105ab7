/*
 * Checks the order of calls a StateMachine makes on its states, and how a Pool limits its idle
 * objects. The fixture registers states 1 and 2; their calls and the machine's between-switch
 * callback write into one shared journal, so a test clears it, acts, and compares the entries in
 * order. The pool tests count what the factory makes and what the pool destroys, which tells a
 * recycled object from a new one.
 */
#include "ui/views/state/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tests/support/EngineTestSupport.h"
#include "ui/views/state/Pool.h"

namespace dirudu {
namespace {

// Writes "<id>.<call>(<other state's id or ->" into a shared journal.
class JournalState : public IState {
public:
    JournalState(std::uint32_t id, std::vector<std::string>& journal) : m_Id(id), m_Journal(journal) {}
    std::uint32_t GetStateID() const override { return m_Id; }
    void OnEnter(StateMachine&, IState* prev, const std::vector<std::any>& param) override {
        m_Journal.push_back(std::to_string(m_Id) + ".enter(" + Name(prev) + ")");
        lastParam = param;
    }
    void OnLeave(IState* next, const std::vector<std::any>&) override {
        m_Journal.push_back(std::to_string(m_Id) + ".leave(" + Name(next) + ")");
    }
    void OnUpdate() override { m_Journal.push_back(std::to_string(m_Id) + ".update"); }
    static std::string Name(IState* s) { return s ? std::to_string(s->GetStateID()) : "-"; }
    // Overwritten by each enter and kept after the state is left, so a test can read it once the
    // switch has returned.
    std::vector<std::any> lastParam;

private:
    std::uint32_t m_Id;
    std::vector<std::string>& m_Journal;
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::uint32_t id : {1u, 2u}) {
            auto state = std::make_shared<JournalState>(id, m_Journal);
            m_States.push_back(state);
            // The journal holds references from both states, so they write into the fixture's
            // vector and not into copies.
            ASSERT_TRUE(m_Machine.RegisterState(state));
        }
        m_Machine.BetweenSwitchStateCallBack = [this](IState* from, IState* to, const std::any&, const std::any&) {
            m_Journal.push_back("cb(" + JournalState::Name(from) + "," + JournalState::Name(to) + ")");
        };
    }
    // Declared before the states and the machine, so it is destroyed after them and their
    // references stay valid.
    std::vector<std::string> m_Journal;
    std::vector<std::shared_ptr<JournalState>> m_States;
    StateMachine m_Machine;
};

TEST_F(StateMachineTest, SwitchesCallLeaveThenCallbackThenEnter) {
    struct Case {
        const char* name;
        std::uint32_t from;  // 0: no current state
        std::uint32_t to;
        bool force;
        bool accepted;
        std::vector<std::string> journal;
    };
    // A forced re-entry runs the callback and enter but no leave, and a refused switch writes
    // nothing at all. Forcing overrides the refusal of the current state, not that of an
    // unregistered id.
    const std::vector<Case> cases = {
        {"first switch", 0, 1, false, true, {"cb(-,1)", "1.enter(-)"}},
        {"to another", 1, 2, false, true, {"1.leave(2)", "cb(1,2)", "2.enter(1)"}},
        {"re-entry refused", 1, 1, false, false, {}},
        {"forced re-entry", 1, 1, true, true, {"cb(1,1)", "1.enter(1)"}},
        {"forced to another", 1, 2, true, true, {"1.leave(2)", "cb(1,2)", "2.enter(1)"}},
        {"unknown id", 1, 9, false, false, {}},
        {"forced unknown id", 1, 9, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns to no current state, so a case does not depend on the one before it; what this
        // and the preparing switch write is cleared below.
        m_Machine.StopState();
        if (c.from != 0) {
            ASSERT_TRUE(m_Machine.SwitchState(c.from));
        }
        m_Journal.clear();
        const bool accepted = c.force ? m_Machine.ForceSwitchState(c.to, 3, std::string("x"))
                                      : m_Machine.SwitchState(c.to, 3, std::string("x"));
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(m_Journal, c.journal);
        // A refused switch must leave the current state as it was: going from 1 to the unknown 9
        // still reports 1. With no current state the id is 0.
        EXPECT_EQ(m_Machine.CurrentID(), c.accepted ? c.to : c.from);
    }
}

TEST_F(StateMachineTest, EnterReceivesBothParameters) {
    ASSERT_TRUE(m_Machine.SwitchState(2, 7, std::string("page")));
    // Asserted first, as the indexing below needs two elements. The casts must name the exact
    // stored types, int and std::string, or std::any_cast throws.
    ASSERT_EQ(m_States[1]->lastParam.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(m_States[1]->lastParam[0]), 7);
    EXPECT_EQ(std::any_cast<std::string>(m_States[1]->lastParam[1]), "page");
}

TEST_F(StateMachineTest, CurrentStateCannotBeRemovedUntilStopped) {
    ASSERT_TRUE(m_Machine.SwitchState(1));
    // Refused because state 1 is current, while 9 is refused because it was never registered.
    EXPECT_FALSE(m_Machine.RemoveState(1));
    EXPECT_FALSE(m_Machine.RemoveState(9));
    m_Journal.clear();
    m_Machine.StopState();
    // Stopping leaves with a null next state and does not run the between-switch callback, which
    // would have added a "cb" entry.
    EXPECT_EQ(m_Journal, std::vector<std::string>{"1.leave(-)"});
    EXPECT_EQ(m_Machine.CurrentID(), 0u);
    EXPECT_FALSE(m_Machine.IsInState(1));
    EXPECT_TRUE(m_Machine.RemoveState(1));
    EXPECT_EQ(m_Machine.GetState(1), nullptr);
}

TEST_F(StateMachineTest, UpdatesGoToTheCurrentStateOnly) {
    m_Machine.OnUpate();
    EXPECT_TRUE(m_Journal.empty());
    ASSERT_TRUE(m_Machine.SwitchState(2));
    m_Journal.clear();
    m_Machine.OnUpate();
    EXPECT_EQ(m_Journal, std::vector<std::string>{"2.update"});
}

TEST_F(StateMachineTest, RegisteringRefusesNullAndDuplicateIds) {
    engine::testing::LogCapture log;
    auto duplicate = std::make_shared<JournalState>(2, m_Journal);
    EXPECT_FALSE(m_Machine.RegisterState(duplicate));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[stateMachine] StateMachine.RegisterState mStateDic hava this key key = 2"));
    // The state registered first keeps the id; the refused duplicate does not replace it.
    EXPECT_EQ(m_Machine.GetState(2), m_States[1].get());
    EXPECT_FALSE(m_Machine.RegisterState(nullptr));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[stateMachine] StateMachine.RegisterState state is Null !"));
}

TEST(PoolTest, KeepsAtMostCapacityIdleAndDestroysTheRest) {
    int made = 0;
    std::vector<int> destroyed;
    {
        Pool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(++made); },
                                        [&](std::shared_ptr<int>& p) { destroyed.push_back(*p); }, 2, 5);
        // Five are asked for at the start but the capacity is two, so the factory runs only twice.
        EXPECT_EQ(made, 2);
        EXPECT_EQ(pool.Count(), 2);
        auto first = pool.GetObject();
        auto second = pool.GetObject();
        auto third = pool.GetObject();  // none idle: a new one
        EXPECT_EQ((std::vector<int>{*first, *second, *third}), (std::vector<int>{1, 2, 3}));
        pool.PutObject(third);
        pool.PutObject(first);
        // The idle queue is now 3, 1, so object 2 goes to the destroy callback. The null put after
        // it neither takes a place nor reaches that callback.
        pool.PutObject(second);  // two idle already
        pool.PutObject(nullptr);
        EXPECT_EQ(destroyed, std::vector<int>{2});
        EXPECT_EQ(*pool.GetObject(), 3);  // oldest returned first
        pool.Clear();
        EXPECT_EQ(pool.Count(), 0);
        // Clear destroys what is still idle, here object 1; object 3 was taken out just before and
        // is not touched.
        EXPECT_EQ(destroyed, (std::vector<int>{2, 1}));
    }
}

TEST(PoolTest, AllocatingNeverLeavesMoreIdleThanTheCapacity) {
    struct Case {
        int capacity, initCount, allocate, idle;
    };
    // For {3, 2, 5, 3}, two objects are idle at the start and five more are asked for, but only
    // one is made, as that fills the capacity of three.
    for (const Case& c : {Case{3, 2, 5, 3}, Case{3, 3, 1, 3}, Case{4, 0, 2, 2}, Case{2, 1, 0, 1}}) {
        int made = 0;
        Pool<int> pool([&] { return ++made; }, nullptr, c.capacity, c.initCount);
        pool.Allocate(c.allocate);
        EXPECT_EQ(pool.Count(), c.idle) << c.capacity << " " << c.initCount << " " << c.allocate;
        EXPECT_EQ(made, c.idle) << "no object is made to be dropped";
    }
}

TEST(PoolTest, OnlyPointerLikeObjectsAreRefusedAsNull) {
    Pool<int> pool([] { return 7; }, nullptr, 2, 0);
    // Zero is an ordinary value for a pool of int, so it is kept. The factory returns 7 to tell
    // the recycled 0 from a new object.
    pool.PutObject(0);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.GetObject(), 0);
    EXPECT_EQ(pool.GetObject(), 7);  // none idle: made anew
}

}  // namespace
}  // namespace dirudu
