/*
 * Checks the publish and subscribe centre and the mediator that connects it to an mvc facade.
 * Listeners and brokers write what they receive into the fixture's m_Log, and the tests compare
 * that log as a whole, so order and number of calls both count. A notification sent through the
 * facade reaches the registered brokers, each of them publishes it as a message, and the centre
 * hands that message to its subscribers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "framework/messages/BrokerMediator.h"
#include "framework/messages/Message.h"
#include "framework/messages/MessageCenter.h"
#include "framework/modules/ViewBase.h"
#include "mvc/Facade.h"

namespace {

using dirudu::BrokerMediator;
using dirudu::IQueueMessage;
using dirudu::MessageCenter;
using Log = std::vector<std::string>;

const std::string kChannel = "TEST_CHANNEL";

class MessageCenterTest : public ::testing::Test {
protected:
    // Fetched anew on each call, and first used when m_Host already exists.
    engine::Ref<MessageCenter> Center() { return MessageCenter::Instance(); }
    engine::Host m_Host;
    Log m_Log;
};

TEST_F(MessageCenterTest, SubscriptionsCountAndLeaveOneAtATime) {
    dirudu::Message message("type", {}, std::string("body"), 1);
    Center()->Publish(kChannel, message);  // nobody listens: swallowed
    // These ints serve as identities only: a subscription is matched by the owner's address, and
    // the values are never read.
    int owner = 0;
    int other = 0;
    auto listener = [this](const char* who) {
        return [this, who](IQueueMessage& m) { m_Log.push_back(std::string(who) + ":" + m.Type()); };
    };
    Center()->Subscribe(kChannel, &owner, listener("owner"));
    Center()->Subscribe(kChannel, &other, listener("other"));
    Center()->Subscribe(kChannel, &owner, listener("owner again"));
    Center()->Publish(kChannel, message);
    EXPECT_EQ(m_Log, (Log{"owner:type", "other:type", "owner again:type"}));

    m_Log.clear();
    // One call takes away one subscription, the oldest of that owner. The later "owner again"
    // entry stays until the second call.
    Center()->Unsubscribe(kChannel, &owner);
    Center()->Publish(kChannel, message);
    EXPECT_EQ(m_Log, (Log{"other:type", "owner again:type"}));
    Center()->Unsubscribe(kChannel, &owner);
    Center()->Unsubscribe(kChannel, &other);
    EXPECT_EQ(Center()->SubscriberCount(kChannel), 0u);
    // An unknown channel must be accepted without an exception, which would fail the test here.
    Center()->Unsubscribe("NO_SUCH_CHANNEL", &owner);
}

TEST_F(MessageCenterTest, AThrowingListenerEndsThePublish) {
    int a = 0;
    int b = 0;
    Center()->Subscribe(kChannel, &a, [](IQueueMessage&) { throw std::runtime_error("listener failed"); });
    Center()->Subscribe(kChannel, &b, [this](IQueueMessage&) { m_Log.push_back("after"); });
    dirudu::Message message("t", {}, {}, 0);
    // The exception passes through Publish to its caller, and the listener subscribed later is not
    // reached.
    EXPECT_THROW(Center()->Publish(kChannel, message), std::runtime_error);
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(MessageCenterTest, DeliverMessageUsesTheDefaultChannel) {
    int me = 0;
    Center()->Subscribe(MessageCenter::DEFAULT_MESSAGE_CHANNEL, &me, [this](IQueueMessage& m) {
        m_Log.push_back(m.Type() + "/" + std::any_cast<std::string>(m.Header()) + "/" +
                        std::to_string(std::any_cast<int>(m.Body())) + "/" + std::to_string(m.Priority()));
    });
    // The header is passed as std::string and not as a literal, because any_cast needs the exact
    // stored type and would throw bad_any_cast for a const char*.
    MessageCenter::DeliverMessage("kind", std::string("head"), 3, 9);
    EXPECT_EQ(m_Log, (Log{"kind/head/3/9"}));
}

class RecordingBroker : public BrokerMediator {
public:
    RecordingBroker(std::string name, Log& log) : BrokerMediator(std::move(name)), m_Log(log) {}
    // The body must hold a std::string; another type makes any_cast throw out of the delivery.
    void HandleMessage(IQueueMessage& message) override {
        m_Log.push_back(MediatorName() + " got " + message.Type() + " body " +
                        std::any_cast<std::string>(message.Body()) + " priority " + std::to_string(message.Priority()) +
                        (message.Header().has_value() ? " header" : ""));
    }
    void RefreshView(dirudu::ViewBase& view) override { m_Log.push_back(MediatorName() + " refresh " + view.name()); }

private:
    Log& m_Log;
};

class BrokerTest : public MessageCenterTest {
protected:
    void SetUp() override { m_Facade = mvc::Facade::GetInstance("IconModule"); }
    // Cores are kept by key outside the fixture, so the core is removed here, while the m_Log that
    // its brokers refer to still exists.
    void TearDown() override { mvc::Facade::RemoveCore("IconModule"); }
    std::shared_ptr<mvc::Facade> m_Facade;
};

TEST_F(BrokerTest, BrokersReceiveTheirOwnMessages) {
    auto first = std::make_shared<RecordingBroker>("First", m_Log);
    auto second = std::make_shared<RecordingBroker>("Second", m_Log);
    m_Facade->RegisterMediator(first);
    m_Facade->RegisterMediator(second);
    // Two brokers publish and two receive, which makes 2 x 2 = 4 entries. After Second is removed,
    // the next notification gives 1 x 1 = 1.
    m_Facade->SendNotification(BrokerMediator::SEND_GLOBAL_MESSAGE, std::string("payload"), "ICON_CHANGED");
    // Each broker publishes once, and each message reaches both.
    EXPECT_EQ(m_Log, (Log{"First got ICON_CHANGED body payload priority 5", "Second got ICON_CHANGED body payload priority 5",
                          "First got ICON_CHANGED body payload priority 5", "Second got ICON_CHANGED body payload priority 5"}));

    m_Log.clear();
    m_Facade->RemoveMediator("Second");
    m_Facade->SendNotification(BrokerMediator::SEND_GLOBAL_MESSAGE, std::string("again"), "T");
    EXPECT_EQ(m_Log, (Log{"First got T body again priority 5"}));
    EXPECT_EQ(first->ListNotificationInterests(), (std::vector<std::string>{"SEND_MESSAGE"}));
}

TEST_F(BrokerTest, ABrokerGoneWithoutRemovalIsNotCalled) {
    {
        auto broker = std::make_shared<RecordingBroker>("Brief", m_Log);
        // Called by hand, so no facade shares ownership: the broker dies at the closing brace
        // without OnRemove having run. The delivery that follows must cope with a subscription
        // whose owner is gone.
        broker->OnRegister();
    }
    MessageCenter::DeliverMessage("T", {}, std::string("b"), 1);
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(BrokerTest, BoundViewsReportTheirLoad) {
    engine::testing::LogCapture logs;
    auto broker = std::make_shared<RecordingBroker>("Broker", m_Log);
    broker->BindView({});
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Can not bind null to the mediator."));
    auto view = engine::SceneObject::Create("IconPage")->AddComponent<dirudu::ViewBase>();
    broker->BindView({view});
    // Loading is triggered directly here, with no view manager. The bound broker answers with
    // RefreshView, which writes the log entry.
    view->OnLoad();
    EXPECT_EQ(m_Log, (Log{"Broker refresh IconPage"}));
}

} // namespace
