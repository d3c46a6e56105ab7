/*
 * Exercises the facade from outside, with recording proxies, mediators and commands that append
 * lines to a log owned by the fixture. Most tests register parts under a key made from the test's
 * name, send notifications and compare the log, so that both the calls and their order are
 * checked. SetUp points the commands' static log pointer at the current log, and TearDown removes
 * the core, since the registry would otherwise keep the facade beyond the test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "mvc/Facade.h"
#include "mvc/MacroCommand.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "mvc/Proxy.h"
#include "mvc/SimpleCommand.h"

namespace {

using Log = std::vector<std::string>;

// Logs the registration hooks; the key in the OnRegister line shows that InitializeNotifier ran
// before the hook.
class RecordingProxy : public mvc::Proxy {
public:
    RecordingProxy(std::string name, Log& log) : Proxy(std::move(name)), m_Log(log) {}
    void OnRegister() override { m_Log.push_back(ProxyName() + ".OnRegister@" + MultitonKey()); }
    void OnRemove() override { m_Log.push_back(ProxyName() + ".OnRemove"); }

private:
    // A reference, so the log must outlive the proxy; RemoveCore in TearDown drops registered
    // proxies while the fixture's log still exists.
    Log& m_Log;
};

// Logs its calls and then runs OnHandle, through which a test can act in the middle of a delivery.
// GetFacade is made public so a test can compare facades.
class RecordingMediator : public mvc::Mediator {
public:
    RecordingMediator(std::string name, std::vector<std::string> interests, Log& log)
        : Mediator(std::move(name)), m_Interests(std::move(interests)), m_Log(log) {}

    std::vector<std::string> ListNotificationInterests() const override { return m_Interests; }
    void HandleNotification(const mvc::Notification& notification) override {
        m_Log.push_back(MediatorName() + ":" + notification.Name());
        if (OnHandle)
            OnHandle(notification);
    }
    void OnRegister() override { m_Log.push_back(MediatorName() + ".OnRegister@" + MultitonKey()); }
    void OnRemove() override { m_Log.push_back(MediatorName() + ".OnRemove"); }

    using Mediator::GetFacade;
    std::function<void(const mvc::Notification&)> OnHandle;

private:
    std::vector<std::string> m_Interests;
    Log& m_Log;
};

// Commands report to a log reached through a static, as the framework makes them itself.
Log* s_CommandLog = nullptr;

class NamedCommand : public mvc::SimpleCommand {
public:
    explicit NamedCommand(std::string name) : m_Name(std::move(name)) {}
    void Execute(const mvc::Notification& notification) override {
        // Null for a body of another type as well as for no body, so an int body of 7 is logged as
        // "-" too.
        const std::string* body = notification.BodyAs<std::string>();
        s_CommandLog->push_back(m_Name + ":" + notification.Name() + "@" + MultitonKey() + " body=" +
                                (body ? *body : "-") + " type=" + notification.Type() + " run=" + std::to_string(++s_Runs));
    }
    static int s_Runs;

private:
    std::string m_Name;
};
int NamedCommand::s_Runs = 0;

struct FirstCommand : NamedCommand { FirstCommand() : NamedCommand("First") {} };
struct SecondCommand : NamedCommand { SecondCommand() : NamedCommand("Second") {} };
struct ThirdCommand : NamedCommand { ThirdCommand() : NamedCommand("Third") {} };

class OrderedMacro : public mvc::MacroCommand {
public:
    OrderedMacro() {
        AddSubCommand<FirstCommand>();
        AddSubCommand<SecondCommand>();
        AddSubCommand<ThirdCommand>();
    }
};

// Tells a reused object from fresh ones: two notifications should give s_Constructed 2 and
// s_MaxRunsOfOne 1, whereas one shared object would give 1 and 2.
class CountingCommand : public mvc::SimpleCommand {
public:
    CountingCommand() { ++s_Constructed; }
    void Execute(const mvc::Notification&) override { ++m_Runs; s_MaxRunsOfOne = std::max(s_MaxRunsOfOne, m_Runs); }
    static int s_Constructed;
    static int s_MaxRunsOfOne;

private:
    int m_Runs = 0;
};
int CountingCommand::s_Constructed = 0;
int CountingCommand::s_MaxRunsOfOne = 0;

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps keys apart within the fixture, for example Key.ProxyRoundTrip, so
        // registry entries of different tests do not meet.
        m_Key = std::string("Key.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        s_CommandLog = &m_Log;
        NamedCommand::s_Runs = 0;
    }
    void TearDown() override {
        // A key without a core is ignored, so this also suits tests that have already removed
        // theirs.
        mvc::Facade::RemoveCore(m_Key);
        s_CommandLog = nullptr;
    }
    std::shared_ptr<RecordingMediator> MakeMediator(const std::string& name, std::vector<std::string> interests) {
        return std::make_shared<RecordingMediator>(name, std::move(interests), m_Log);
    }

    std::string m_Key;
    Log m_Log;
};

class OtherFacade : public mvc::Facade {
public:
    using Facade::Facade;
};

TEST_F(FacadeTest, GetInstanceRetrievesOrCreatesAndRemoveCoreForgets) {
    EXPECT_FALSE(mvc::Facade::HasCore(m_Key));
    int made = 0;
    // The factory counts its calls, so made staying at 1 shows that the second lookup used the
    // registry.
    auto factory = [&](const std::string& key) { ++made; return std::make_shared<OtherFacade>(key); };
    auto first = mvc::Facade::GetInstance(m_Key, factory);
    auto second = mvc::Facade::GetInstance(m_Key, factory);
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->Key(), m_Key);
    EXPECT_TRUE(mvc::Facade::HasCore(m_Key));
    EXPECT_NE(mvc::Facade::GetInstanceAs<OtherFacade>(m_Key), nullptr);

    // The test still holds first, so it outlives its removal and can be asked IsRemoved. Holding
    // it also guarantees that the facade made next has another address, which the comparison
    // relies on.
    mvc::Facade::RemoveCore(m_Key);
    EXPECT_FALSE(mvc::Facade::HasCore(m_Key));
    EXPECT_TRUE(first->IsRemoved());
    auto plain = mvc::Facade::GetInstance(m_Key);
    EXPECT_NE(plain, first);
    // The key now holds a plain facade, so the subclass lookup finds none.
    EXPECT_EQ(mvc::Facade::GetInstanceAs<OtherFacade>(m_Key), nullptr);
    mvc::Facade::RemoveCore("Key.NeverMade");
}

TEST_F(FacadeTest, GetInstanceRefusesBadKeysAndFactories) {
    EXPECT_THROW(mvc::Facade::GetInstance(""), std::invalid_argument);
    EXPECT_THROW(mvc::Facade::GetInstance(m_Key, [](const std::string&) { return nullptr; }), std::logic_error);
    // This factory ignores the key it is given and makes a facade keyed "x", which does not match
    // m_Key.
    EXPECT_THROW(mvc::Facade::GetInstance(m_Key, [](const std::string&) { return std::make_shared<mvc::Facade>("x"); }),
                 std::logic_error);
    EXPECT_FALSE(mvc::Facade::HasCore(m_Key));
}

TEST_F(FacadeTest, ProxyRoundTrip) {
    auto facade = mvc::Facade::GetInstance(m_Key);
    auto proxy = std::make_shared<RecordingProxy>("DataProxy", m_Log);
    proxy->SetData(42);
    facade->RegisterProxy(proxy);
    EXPECT_TRUE(facade->HasProxy("DataProxy"));
    EXPECT_EQ(facade->RetrieveProxy("DataProxy"), proxy);
    EXPECT_EQ(facade->RetrieveProxy<RecordingProxy>("DataProxy"), proxy);
    EXPECT_EQ(std::any_cast<int>(facade->RetrieveProxy("DataProxy")->Data()), 42);
    // OtherFacade is unrelated to Proxy, but both are polymorphic, so the dynamic cast compiles
    // and yields null.
    EXPECT_EQ(facade->RetrieveProxy<OtherFacade>("DataProxy"), nullptr) << "wrong class reads as absent";
    EXPECT_EQ(facade->RetrieveProxy("Missing"), nullptr);

    // Same name again: the old proxy is told it is gone before the new one registers.
    auto replacement = std::make_shared<RecordingProxy>("DataProxy", m_Log);
    facade->RegisterProxy(replacement);
    EXPECT_EQ(facade->RetrieveProxy("DataProxy"), replacement);

    EXPECT_EQ(facade->RemoveProxy("DataProxy"), replacement);
    EXPECT_FALSE(facade->HasProxy("DataProxy"));
    EXPECT_EQ(facade->RemoveProxy("DataProxy"), nullptr);
    // Two proxies, each registered and removed once: the first OnRemove comes from the
    // replacement, the second from the explicit removal. The removal that found nothing adds no
    // line.
    EXPECT_EQ(m_Log, (Log{"DataProxy.OnRegister@" + m_Key, "DataProxy.OnRemove", "DataProxy.OnRegister@" + m_Key,
                          "DataProxy.OnRemove"}));
    EXPECT_EQ(mvc::Proxy().ProxyName(), "Proxy");
}

TEST_F(FacadeTest, MediatorRoundTripAndInterests) {
    auto facade = mvc::Facade::GetInstance(m_Key);
    auto mediator = MakeMediator("Panel", {"Open", "Close"});
    EXPECT_TRUE(facade->RegisterMediator(mediator));
    EXPECT_FALSE(facade->RegisterMediator(MakeMediator("Panel", {"Open"}))) << "a taken name is refused";
    EXPECT_EQ(facade->RetrieveMediator("Panel"), mediator);
    EXPECT_EQ(facade->RetrieveMediator<RecordingMediator>("Panel"), mediator);
    EXPECT_TRUE(facade->HasMediator("Panel"));

    facade->SendNotification("Open");
    facade->SendNotification("Ignored");
    facade->SendNotification("Close");
    EXPECT_EQ(facade->RemoveMediator("Panel"), mediator);
    EXPECT_FALSE(facade->HasMediator("Panel"));
    EXPECT_EQ(facade->RemoveMediator("Panel"), nullptr);
    facade->SendNotification("Open");

    // The refused mediator leaves no line, "Ignored" reaches nobody, and the last "Open" is sent
    // after the removal, so four lines remain.
    EXPECT_EQ(m_Log, (Log{"Panel.OnRegister@" + m_Key, "Panel:Open", "Panel:Close", "Panel.OnRemove"}));
    EXPECT_EQ(facade->GetView().ObserverCount("Open"), 0u);
    EXPECT_EQ(mvc::Mediator().MediatorName(), "Mediator");
}

TEST_F(FacadeTest, CommandRunsAsNewObjectPerNotificationWithBodyAndType) {
    auto facade = mvc::Facade::GetInstance(m_Key);
    CountingCommand::s_Constructed = 0;
    CountingCommand::s_MaxRunsOfOne = 0;
    facade->RegisterCommand<CountingCommand>("Count");
    facade->RegisterCommand<FirstCommand>("Run");
    EXPECT_TRUE(facade->HasCommand("Run"));
    EXPECT_FALSE(facade->HasCommand("Other"));

    facade->SendNotification("Count");
    facade->SendNotification("Count");
    facade->SendNotification("Run", std::string("payload"), "kind");
    facade->SendNotification("Run", 7);
    EXPECT_EQ(CountingCommand::s_Constructed, 2);
    EXPECT_EQ(CountingCommand::s_MaxRunsOfOne, 1);

    // Registering a name again replaces the command and still runs once.
    facade->RegisterCommand<SecondCommand>("Run");
    facade->SendNotification("Run");
    facade->RemoveCommand("Run");
    EXPECT_FALSE(facade->HasCommand("Run"));
    facade->SendNotification("Run");

    // The run counter is shared by the named commands, so Second continues at 3 after First's two
    // runs. The "Run" sent after RemoveCommand adds no line.
    EXPECT_EQ(m_Log, (Log{"First:Run@" + m_Key + " body=payload type=kind run=1",
                          "First:Run@" + m_Key + " body=- type= run=2",
                          "Second:Run@" + m_Key + " body=- type= run=3"}));
}

// One notification gives three lines. The same body and type in each show that the sub-commands
// got the macro's notification, and the key that each was initialized.
TEST_F(FacadeTest, MacroCommandRunsSubCommandsInOrder) {
    auto facade = mvc::Facade::GetInstance(m_Key);
    facade->RegisterCommand<OrderedMacro>("Macro");
    facade->SendNotification("Macro", std::string("b"), "t");
    EXPECT_EQ(m_Log, (Log{"First:Macro@" + m_Key + " body=b type=t run=1", "Second:Macro@" + m_Key + " body=b type=t run=2",
                          "Third:Macro@" + m_Key + " body=b type=t run=3"}));
}

// Places a command between two mediators to check that it takes its turn by registration order,
// just as they do.
TEST_F(FacadeTest, ObserversRunInRegistrationOrder) {
    auto facade = mvc::Facade::GetInstance(m_Key);
    facade->RegisterMediator(MakeMediator("A", {"Go"}));
    facade->RegisterCommand<FirstCommand>("Go");
    facade->RegisterMediator(MakeMediator("B", {"Go"}));
    m_Log.clear();
    facade->SendNotification("Go");
    ASSERT_EQ(m_Log.size(), 3u);
    EXPECT_EQ(m_Log[0], "A:Go");
    // Searching backwards from position 0 makes this a starts-with test, so the key and run number
    // later in the line do not matter.
    EXPECT_EQ(m_Log[1].rfind("First:Go", 0), 0u);
    EXPECT_EQ(m_Log[2], "B:Go");
}

// When First runs, the delivery's snapshot holds First and Second. Second is deactivated before
// its turn, and Late joins only the map's list, so Late is first notified by the second "Go".
TEST_F(FacadeTest, RemovalAndRegistrationDuringNotification) {
    auto facade = mvc::Facade::GetInstance(m_Key);
    auto first = MakeMediator("First", {"Go"});
    auto second = MakeMediator("Second", {"Go"});
    std::weak_ptr<RecordingMediator> watchFirst = first;
    first->OnHandle = [&](const mvc::Notification&) {
        // Removes the later one and itself, and registers a newcomer, all mid-notification.
        facade->RemoveMediator("Second");
        facade->RemoveMediator("First");
        facade->RegisterMediator(MakeMediator("Late", {"Go"}));
    };
    facade->RegisterMediator(first);
    facade->RegisterMediator(second);
    // From here the view holds the only lasting references, so removal alone decides when the two
    // mediators die.
    first.reset();
    second.reset();
    m_Log.clear();

    facade->SendNotification("Go");
    EXPECT_EQ(m_Log, (Log{"First:Go", "Second.OnRemove", "First.OnRemove", "Late.OnRegister@" + m_Key}));
    // During the handler the observer's locked pointer keeps First alive although the view has
    // dropped its reference; that pointer ends with the call.
    EXPECT_TRUE(watchFirst.expired()) << "the removed mediator is released after its handler";

    m_Log.clear();
    facade->SendNotification("Go");
    EXPECT_EQ(m_Log, (Log{"Late:Go"}));
}

// Gate registers first and so runs first; when the command's turn comes in the same delivery, its
// registration is already gone.
TEST_F(FacadeTest, CommandRemovedByEarlierObserverDoesNotRun) {
    auto facade = mvc::Facade::GetInstance(m_Key);
    auto gate = MakeMediator("Gate", {"Go"});
    gate->OnHandle = [&](const mvc::Notification&) { facade->RemoveCommand("Go"); };
    facade->RegisterMediator(gate);
    facade->RegisterCommand<FirstCommand>("Go");
    m_Log.clear();
    facade->SendNotification("Go");
    EXPECT_EQ(m_Log, (Log{"Gate:Go"}));
}

TEST_F(FacadeTest, RemoveCoreRemovesEverythingAndLeaksNothing) {
    auto facade = mvc::Facade::GetInstance(m_Key);
    auto proxy = std::make_shared<RecordingProxy>("P", m_Log);
    auto mediator = MakeMediator("M", {"Go"});
    auto other = MakeMediator("N", {"Go"});
    std::weak_ptr<mvc::Proxy> watchProxy = proxy;
    std::weak_ptr<mvc::Mediator> watchMediator = mediator;
    facade->RegisterProxy(proxy);
    facade->RegisterMediator(mediator);
    facade->RegisterMediator(other);
    facade->RegisterCommand<FirstCommand>("Go");
    proxy.reset();
    mediator.reset();
    other.reset();
    m_Log.clear();

    // The local facade pointer stays set, so the emptied model and view can still be inspected
    // after the removal.
    mvc::Facade::RemoveCore(m_Key);
    EXPECT_EQ(m_Log, (Log{"M.OnRemove", "N.OnRemove", "P.OnRemove"}));
    EXPECT_TRUE(watchProxy.expired());
    EXPECT_TRUE(watchMediator.expired());
    EXPECT_FALSE(mvc::Facade::HasCore(m_Key));
    EXPECT_FALSE(facade->HasCommand("Go"));
    EXPECT_EQ(facade->GetModel().Count(), 0u);
    EXPECT_EQ(facade->GetView().MediatorCount(), 0u);

    // The detached facade refuses new parts and no longer reaches anyone.
    m_Log.clear();
    EXPECT_FALSE(facade->RegisterMediator(MakeMediator("After", {"Go"})));
    facade->RegisterProxy(std::make_shared<RecordingProxy>("After", m_Log));
    facade->RegisterCommand<FirstCommand>("Go");
    facade->SendNotification("Go");
    EXPECT_TRUE(m_Log.empty());
    EXPECT_FALSE(mvc::Facade::HasCore(m_Key));
}

// Announcer sends from OnRemove while the core is being taken down. A notifier finds its facade by
// key, so the test checks that this lookup does not leave a new facade in the registry.
TEST_F(FacadeTest, NotificationsFromOnRemoveDoNotRecreateTheCore) {
    auto facade = mvc::Facade::GetInstance(m_Key);
    class Announcer : public mvc::Mediator {
    public:
        Announcer() : Mediator("Announcer") {}
        void OnRemove() override { SendNotification("Leaving"); }
    };
    facade->RegisterMediator(std::make_shared<Announcer>());
    facade->RegisterMediator(MakeMediator("Listener", {"Leaving"}));
    m_Log.clear();
    mvc::Facade::RemoveCore(m_Key);
    // Announcer was registered first and is removed first, while Listener can still hear it; in
    // the other order Listener would miss the notification.
    EXPECT_EQ(m_Log, (Log{"Listener:Leaving", "Listener.OnRemove"}));
    EXPECT_FALSE(mvc::Facade::HasCore(m_Key));
}

// A handler removes the core from inside that core's own delivery. Later is deactivated before its
// turn, so it logs OnRemove but not "Quit".
TEST_F(FacadeTest, RemoveCoreFromInsideANotification) {
    auto facade = mvc::Facade::GetInstance(m_Key);
    auto closer = MakeMediator("Closer", {"Quit"});
    closer->OnHandle = [&](const mvc::Notification&) { mvc::Facade::RemoveCore(m_Key); };
    facade->RegisterMediator(closer);
    facade->RegisterMediator(MakeMediator("Later", {"Quit"}));
    closer.reset();
    // With the local pointer gone, the temporary returned by GetInstance below is what keeps the
    // facade alive until SendNotification returns.
    facade.reset();
    m_Log.clear();

    mvc::Facade::GetInstance(m_Key)->SendNotification("Quit");
    EXPECT_EQ(m_Log, (Log{"Closer:Quit", "Closer.OnRemove", "Later.OnRemove"}));
    EXPECT_FALSE(mvc::Facade::HasCore(m_Key));
}

TEST_F(FacadeTest, NotifierNeedsAKey) {
    RecordingMediator loose("Loose", {}, m_Log);
    try {
        loose.SendNotification("Go");
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "multitonKey for this Notifier not yet initialized!");
    }
    auto facade = mvc::Facade::GetInstance(m_Key);
    facade->RegisterMediator(MakeMediator("Target", {"Go"}));
    // The key alone is enough for sending: loose is never registered, so it reaches Target but is
    // not notified itself.
    loose.InitializeNotifier(m_Key);
    EXPECT_EQ(loose.GetFacade(), facade);
    m_Log.clear();
    loose.SendNotification("Go", 1, "t");
    EXPECT_EQ(m_Log, (Log{"Target:Go"}));
}

// BodyAs matches the exact stored type, so the body is passed as a std::string; a bare literal
// would be stored as a const char pointer and read back as null.
TEST(NotificationTest, CarriesNameBodyAndType) {
    mvc::Notification notification("Name", std::string("body"), "type");
    EXPECT_EQ(notification.Name(), "Name");
    EXPECT_EQ(notification.Type(), "type");
    ASSERT_NE(notification.BodyAs<std::string>(), nullptr);
    EXPECT_EQ(*notification.BodyAs<std::string>(), "body");
    EXPECT_EQ(notification.BodyAs<int>(), nullptr);
    notification.SetBody(3);
    notification.SetType("other");
    EXPECT_EQ(*notification.BodyAs<int>(), 3);
    EXPECT_EQ(notification.Type(), "other");
    EXPECT_FALSE(mvc::Notification("Empty").Body().has_value());
}

} // namespace
