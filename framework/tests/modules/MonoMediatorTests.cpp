/*
 * Checks a mediator that is also a scene component, so that its place in the facade follows its
 * enabled state and its lifetime. RegisterTo gives it a facade; from then on enabling registers
 * it, and disabling or destroying it takes it out. The hooks write to the fixture's log, where the
 * order of entries shows each change.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "framework/modules/MonoMediator.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"

namespace {

using Log = std::vector<std::string>;

class GroupPage_1_Mediator : public dirudu::MonoMediator {
public:
    // Must be set before RegisterTo, since OnRegister writes through it without a check.
    Log* log = nullptr;
    std::vector<std::string> ListNotificationInterests() const override { return {"Refresh"}; }
    void HandleNotification(const mvc::Notification& notification) override {
        log->push_back("handle " + notification.Name() + "@" + MultitonKey());
    }
    void OnRegister() override { log->push_back("register"); }
    void OnRemove() override { log->push_back("remove"); }
};

class MonoMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Facade = mvc::Facade::GetInstance("TutorialModule");
        m_Mediator = engine::SceneObject::Create("Page")->AddComponent<GroupPage_1_Mediator>();
        m_Mediator->log = &m_Log;
    }
    void TearDown() override { mvc::Facade::RemoveCore("TutorialModule"); }

    engine::Host m_Host;
    std::shared_ptr<mvc::Facade> m_Facade;
    engine::Ref<GroupPage_1_Mediator> m_Mediator;
    Log m_Log;
};

TEST_F(MonoMediatorTest, RegisteredUnderItsClassNameWhileEnabled) {
    EXPECT_EQ(m_Mediator->MediatorName(), "GroupPage_1_Mediator");
    m_Mediator->SetEnabled(false);
    // Attaching while disabled remembers the facade but does not register; enabling does that
    // later.
    m_Mediator->RegisterTo(m_Facade);
    EXPECT_FALSE(m_Facade->HasMediator("GroupPage_1_Mediator")) << "attached while disabled: not yet registered";
    m_Mediator->SetEnabled(true);
    EXPECT_TRUE(m_Facade->HasMediator("GroupPage_1_Mediator"));
    m_Facade->SendNotification("Refresh");
    m_Mediator->SetEnabled(false);
    EXPECT_FALSE(m_Facade->HasMediator("GroupPage_1_Mediator"));
    // Sent while disabled, so it leaves no entry: three notifications are sent and two are
    // handled.
    m_Facade->SendNotification("Refresh");
    m_Mediator->SetEnabled(true);
    m_Facade->SendNotification("Refresh");
    EXPECT_EQ(m_Log, (Log{"register", "handle Refresh@TutorialModule", "remove", "register",
                          "handle Refresh@TutorialModule"}));
}

TEST_F(MonoMediatorTest, EnabledWhenAttachedRegistersAtOnceAndLeavesWithItsObject) {
    m_Mediator->RegisterTo(m_Facade);
    // The facade holds a binding object in place of the component, and the binding leads back to
    // the component.
    auto binding = m_Facade->RetrieveMediator<dirudu::MonoMediatorBinding>("GroupPage_1_Mediator");
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->Component(), m_Mediator);
    EXPECT_THROW(binding->ViewComponent(), std::logic_error);
    EXPECT_THROW(m_Mediator->ViewComponent(), std::logic_error);

    // Destroying the scene object must run OnRemove and clear the name, or the facade would keep a
    // mediator whose component is gone.
    engine::Object::DestroyImmediate(m_Mediator->sceneObject());
    EXPECT_FALSE(m_Facade->HasMediator("GroupPage_1_Mediator"));
    EXPECT_EQ(m_Log, (Log{"register", "remove"}));
    m_Facade->SendNotification("Refresh");  // reaches nobody
    EXPECT_EQ(m_Log.size(), 2u);
}

TEST_F(MonoMediatorTest, DisablingLeavesAnotherMediatorOfTheNameAlone) {
    m_Facade->RegisterMediator(std::make_shared<mvc::Mediator>("GroupPage_1_Mediator"));
    m_Mediator->RegisterTo(m_Facade);  // refused: the name is taken
    m_Mediator->SetEnabled(false);
    // The plain mediator still owns the name, so disabling must check whose entry it is before
    // removing it. The empty log shows that neither hook ran.
    EXPECT_TRUE(m_Facade->HasMediator("GroupPage_1_Mediator"));
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(MonoMediatorTest, NotifierNeedsItsKey) {
    try {
        // The notifier gets its key from the registration, so sending before RegisterTo throws.
        m_Mediator->SendNotification("Refresh");
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "multitonKey for this Notifier not yet initialized!");
    }
    m_Mediator->RegisterTo(m_Facade);
    m_Mediator->SendNotification("Refresh");
    EXPECT_EQ(m_Log, (Log{"register", "handle Refresh@TutorialModule"}));
}

} // namespace
