/*
 * Checks the event bus, which keeps listeners per event name and calls them in order with the
 * sender, the name and a parameter. The bus is a component on the hidden object held by
 * MonoDelegate and is fetched through Instance, which needs a live host. Tests add, replace and
 * remove handlers, dispatch, and compare the recorded calls. Dispatching a name without listeners
 * is silent by default and warns at the Debug log level, so some tests raise that level.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/events/EventCenter.h"
#include "framework/events/MonoDelegate.h"

namespace dirudu::events_test {

using engine::LogType;

// Writes its own name and the event's name into a shared list, so one comparison covers who was
// called, for what and in which order.
class Listener {
public:
    // Keeps a pointer to the caller's list, which must outlive the listener.
    explicit Listener(std::vector<std::string>* calls, std::string name) : m_Calls(calls), m_Name(std::move(name)) {}
    void OnEvent(const std::any&, const EventCenter::Args& args) { m_Calls->push_back(m_Name + ":" + args.eventName); }

private:
    std::vector<std::string>* m_Calls;
    std::string m_Name;
};

class EventCenterTest : public ::testing::Test {
protected:
    // The log level is static and some tests raise it to Debug, so it is put back for whichever
    // test runs next.
    void TearDown() override { ZVLogger::SetLogLevel(LogLevel::Info); }

    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;
    // Declared ahead of the listeners, which take its address; they in turn come before the
    // handlers that are bound to them.
    std::vector<std::string> m_Calls;
    Listener m_A{&m_Calls, "A"};
    Listener m_B{&m_Calls, "B"};
    Listener m_C{&m_Calls, "C"};
    // Kept as members so that a test can later remove the same handler it added.
    EventCenter::Handler m_HandlerA{&m_A, &Listener::OnEvent};
    EventCenter::Handler m_HandlerB{&m_B, &Listener::OnEvent};
    EventCenter::Handler m_HandlerC{&m_C, &Listener::OnEvent};
};

TEST_F(EventCenterTest, ListenersRunInOrderWithTheNameAndParameter) {
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    ASSERT_TRUE(bus);
    EXPECT_TRUE(EventCenter::Instance() == bus);
    // The bus shares the hidden object with MonoDelegate instead of creating an object of its own.
    EXPECT_TRUE(bus->sceneObject() == MonoDelegate::GetHiddenObject());

    std::vector<int> params;
    const std::string sender = "the sender";
    bus->AddEventListener("E", EventCenter::Handler([&](const std::any& s, const EventCenter::Args& args) {
                              // The sender travels as a pointer to const string, and the cast must
                              // name exactly that type, or std::any_cast throws.
                              EXPECT_EQ(*std::any_cast<const std::string*>(s), sender);
                              params.push_back(std::any_cast<int>(args.param));
                          }));
    bus->AddEventListener("E", EventCenter::Handler([&](const std::any&, const EventCenter::Args& args) {
                              EXPECT_EQ(args.eventName, "E");
                              // The factor of 10 tells the two listeners apart, so {4, 40} proves
                              // the order as well as the parameter.
                              params.push_back(std::any_cast<int>(args.param) * 10);
                          }));
    bus->DispatchEvent("E", &sender, 4);
    EXPECT_EQ(params, (std::vector<int>{4, 40}));
}

TEST_F(EventCenterTest, DuplicatesReplacementAndRemoval) {
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    bus->AddEventListener("E", m_HandlerA);
    bus->AddEventListener("E", m_HandlerB);
    // Built anew, but bound to the same object and method as m_HandlerA. Duplicates are kept, so A
    // runs twice per dispatch.
    bus->AddEventListener("E", EventCenter::Handler(&m_A, &Listener::OnEvent));  // the same listener again
    bus->DispatchEvent("E");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"A:E", "B:E", "A:E"}));

    m_Calls.clear();
    // The list A, B, A becomes A, B. Taking out the first match instead would leave B, A and fail
    // the comparison below.
    bus->RemoveEventListener("E", m_HandlerA);  // the most recent occurrence
    bus->RemoveEventListener("E", m_HandlerC);  // not registered: nothing
    bus->RemoveEventListener("Other", m_HandlerA);
    bus->DispatchEvent("E");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"A:E", "B:E"}));

    m_Calls.clear();
    // The flag empties the name's list before adding, which leaves C alone; the plain add after it
    // appends again.
    bus->AddEventListener("E", m_HandlerC, true);  // only one: replaces A and B
    bus->AddEventListener("E", m_HandlerA);
    bus->DispatchEvent("E");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"C:E", "A:E"}));

    // The last listener gone, the name goes; dispatching it warns only at the Debug level.
    bus->RemoveEventListener("E", m_HandlerC);
    bus->RemoveEventListener("E", m_HandlerA);
    m_Calls.clear();
    bus->DispatchEvent("E");
    EXPECT_EQ(m_Log.Count(LogType::Warning, "[EventCenter] hasn't the key:E"), 0);
    ZVLogger::SetLogLevel(LogLevel::Debug);
    bus->DispatchEvent("E");
    // One warning after two dispatches to the missing name: the one at the default level left
    // nothing in the log.
    EXPECT_EQ(m_Log.Count(LogType::Warning, "[EventCenter] hasn't the key:E"), 1);
    EXPECT_TRUE(m_Calls.empty());
}

TEST_F(EventCenterTest, DispatchRunsOnASnapshotAndSurvivesThrowingListeners) {
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    bus->AddEventListener("E", EventCenter::Handler([&](const std::any&, const EventCenter::Args&) {
                              m_Calls.push_back("remover");
                              // Changes the bus's list while a dispatch is walking through it. The
                              // running dispatch must not notice either change.
                              bus->RemoveEventListener("E", m_HandlerB);
                              bus->AddEventListener("E", m_HandlerC);
                          }));
    // Sits between the remover and B, so B being called also proves that an exception does not end
    // the dispatch.
    bus->AddEventListener("E", EventCenter::Handler([](const std::any&, const EventCenter::Args&) {
                              throw std::runtime_error("listener failed");
                          }));
    bus->AddEventListener("E", m_HandlerB);
    bus->DispatchEvent("E");
    // B was removed during the dispatch but still ran; C was added and waits for the next one.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"remover", "B:E"}));
    EXPECT_EQ(m_Log.CountContaining(LogType::Exception, "listener failed"), 1);

    m_Calls.clear();
    bus->DispatchEvent("E");
    // The list is now remover, the throwing listener and C. The remover adds C a second time
    // during this dispatch, which again is not seen until a later one.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"remover", "C:E"}));
}

TEST_F(EventCenterTest, RemoveAllAndClean) {
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    // At the Debug level a dispatch to a missing name warns, which the counts at the end rely on.
    ZVLogger::SetLogLevel(LogLevel::Debug);
    for (const char* name : {"X", "Y"}) {
        bus->AddEventListener(name, m_HandlerA);
        bus->AddEventListener(name, m_HandlerB);
        bus->AddEventListener(name, m_HandlerC);
    }
    bus->RemoveAllEventListeners("X");
    // Removing a name that was never registered has no effect on the others.
    bus->RemoveAllEventListeners("never");
    bus->DispatchEvent("X");
    bus->DispatchEvent("Y");
    // X has lost its listeners, while Y keeps all three in the order they were added.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"A:Y", "B:Y", "C:Y"}));
    // Drops the remaining names, so Y now behaves like X and gives its own missing-key warning.
    bus->clean();
    m_Calls.clear();
    bus->DispatchEvent("Y");
    EXPECT_TRUE(m_Calls.empty());
    EXPECT_EQ(m_Log.Count(LogType::Warning, "[EventCenter] hasn't the key:X"), 1);
    EXPECT_EQ(m_Log.Count(LogType::Warning, "[EventCenter] hasn't the key:Y"), 1);
}

TEST_F(EventCenterTest, ALeftoverHiddenObjectIsReplaced) {
    // An object that already bears the hidden object's name but was not created through
    // MonoDelegate.
    engine::Ref<engine::SceneObject> leftover = engine::SceneObject::Create(MonoDelegate::OBJ_NAME);
    MonoDelegate::DestroyHiddeObject();
    engine::Ref<engine::SceneObject> hidden = MonoDelegate::GetHiddenObject();
    // The reference tests false once its object is destroyed, so the leftover was replaced and not
    // adopted.
    EXPECT_FALSE(leftover);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->name(), MonoDelegate::OBJ_NAME);
    EXPECT_TRUE(MonoDelegate::GetHiddenObject() == hidden);
}

// A listener that leaves after the host has gone, as the process ends, finds no bus and makes none:
// nothing asks the ended host for a scene object.
TEST(EventCenterAfterTheHostTest, NoBusIsMadeOnceTheHostHasGone) {
    std::vector<std::string> errors;
    {
        engine::Host host;
        // Creates a bus while the host lives, so the later call is tested after a bus has existed
        // and not just before the first one.
        ASSERT_TRUE(EventCenter::Instance());
    }
    // Subscribed after the host has ended, so the list collects errors from the Instance call
    // below and nothing earlier.
    const std::uint64_t token = engine::Application::logMessageReceived().Subscribe(
        [&](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
    EXPECT_FALSE(EventCenter::Instance());
    // The handler refers to the local list, so it has to be unsubscribed before that list goes out
    // of scope.
    engine::Application::logMessageReceived().Unsubscribe(token);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace dirudu::events_test
