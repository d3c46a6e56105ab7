/*
 * Drives services and an object pool through their public calls on a live engine host, with a log
 * capture to check warning text. The service tests reach the same SampleService through its own
 * Instance and through the manager, follow it past removal, and raise its event with handlers
 * attached. The pool tests pass PooledNode objects through acquire and release and compare the
 * counts the pool reports. AbstractNode and NotPooled are the types that the pool has to refuse.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/host/Host.h"
#include "foundation/singleton/BaseService.h"
#include "foundation/singleton/ReferencePool.h"
#include "foundation/singleton/ServiceManager.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu::service_test {

class SampleService : public BaseService<SampleService> {};

class PooledNode : public IReference {
public:
    void Clear() override {
        Text.clear();
        ++Clears;
    }
    std::string Text;
    // Clear raises this and does not reset it, so a test can tell how often the pool cleared the
    // object.
    int Clears = 0;
};
class AbstractNode : public IReference {
public:
    virtual void Draw() = 0;
};
class NotPooled {};

class Services : public ::testing::Test {
protected:
    // Declared before the capture on purpose of order: members are built top down and destroyed
    // bottom up, so the capture subscribes after the host exists and unsubscribes before it goes.
    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;
};

TEST_F(Services, AreRegisteredByFullTypeNameAndEndWhenRemoved) {
    engine::Ref<SampleService> service = SampleService::Instance();
    ASSERT_TRUE(service);
    engine::Ref<ServiceManager> manager = ServiceManager::Instance();
    EXPECT_TRUE(manager->AddService<SampleService>() == service);
    EXPECT_TRUE(manager->GetService<SampleService>() == service);
    EXPECT_TRUE(service->sceneObject() == manager->sceneObject());

    // An unknown name must pass without an exception, which would fail the test here.
    manager->RemoveService("no.such.Service");
    manager->RemoveService("dirudu.service_test.SampleService");
    // The manager forgets the service at once, while the object itself lasts until the frame has
    // run.
    EXPECT_FALSE(manager->GetService<SampleService>());
    m_Host.RunFrames(1);  // the destruction takes effect at the end of the frame
    EXPECT_FALSE(service);
    EXPECT_FALSE(SampleService::Instance());
    EXPECT_EQ(m_Log.Count(engine::LogType::Warning,
                          "[SampleService] Instance: already destroyed on application quit. returning null"),
              1);
}

TEST_F(Services, RaiseEventCallsEachListenerWithTheServiceAndTheArguments) {
    engine::Ref<SampleService> service = SampleService::Instance();
    service->RaiseEvent("nobody", {});  // no listener: nothing happens

    std::vector<std::string> calls;
    CustomEventHandler first([&](BaseService<>* sender, const CustomEventArgs& e) {
        EXPECT_EQ(sender, service.Get());
        calls.push_back("first:" + e.EventName + ":" + std::to_string(std::any_cast<int>(e.Parameters.at(0))));
    });
    CustomEventHandler second([&](BaseService<>*, const CustomEventArgs& e) { calls.push_back("second:" + e.EventName); });
    service->Event += first;
    service->Event += second;
    // The same handler may be added twice and is then called twice, in order of subscription:
    // first, second, first.
    service->Event += first;
    service->RaiseEvent("changed", {7});
    EXPECT_EQ(calls, (std::vector<std::string>{"first:changed:7", "second:changed", "first:changed:7"}));

    calls.clear();
    service->Event -= first;  // the most recent occurrence goes
    // From first, second, first the two removals leave a single first, which the next event shows.
    service->Event -= second;
    service->RaiseEvent("again", {1});
    EXPECT_EQ(calls, (std::vector<std::string>{"first:again:1"}));
    service->Event -= first;
    EXPECT_FALSE(service->Event.HasListeners());
}

TEST_F(Services, ReferencePoolReusesClearedObjects) {
    engine::Ref<ReferencePool> pool = ReferencePool::Instance();
    auto& collection = pool->GetReferenceCollection(&typeid(PooledNode));

    std::shared_ptr<PooledNode> node = pool->Acquire<PooledNode>();
    EXPECT_EQ(collection.AddReferenceCount(), 1);
    node->Text = "line";
    pool->Release(node);
    EXPECT_EQ(node->Clears, 1);
    EXPECT_TRUE(node->Text.empty());
    EXPECT_EQ(pool->GetCount(ReferenceType::Of<PooledNode>()), 1);

    std::shared_ptr<IReference> again = pool->Acquire(ReferenceType::Of<PooledNode>());
    // The test still holds node, so its address cannot have been given to a new object; equal
    // pointers prove reuse.
    EXPECT_EQ(again.get(), node.get());
    EXPECT_EQ(collection.AddReferenceCount(), 1);
    EXPECT_EQ(collection.UsingReferenceCount(), 1);

    pool->Release(again);
    try {
        // Both pointers name one object, which is already back in the pool. The second release
        // must throw and leave the count at 1, or two later callers could receive the same object.
        pool->Release<PooledNode>(node);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the reference has been released");
    }
    EXPECT_EQ(pool->GetCount(ReferenceType::Of<PooledNode>()), 1);

    // Two fresh objects when the queue is empty, handed out oldest first once released.
    auto a = pool->Acquire<PooledNode>();
    // The pool held one object, which went to a, so b has to be new and the total of added objects
    // rises from 1 to 2.
    auto b = pool->Acquire<PooledNode>();
    EXPECT_EQ(collection.AddReferenceCount(), 2);
    pool->Release(b);
    pool->Release(a);
    // The object released first comes out first, so b is returned although a was released last.
    EXPECT_EQ(pool->Acquire<PooledNode>(), b);
}

TEST_F(Services, ReferencePoolRefusesMisuseWithItsTexts) {
    engine::Ref<ReferencePool> pool = ReferencePool::Instance();
    auto expectMessage = [](auto&& call, const char* message) {
        try {
            call();
            ADD_FAILURE() << message;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    expectMessage([&] { pool->Acquire(static_cast<const ReferenceType*>(nullptr)); }, "Reference type is invalid.");
    // AbstractNode does derive from IReference; its pure virtual Draw is what makes it unfit to be
    // created.
    expectMessage([&] { pool->Acquire(ReferenceType::Of<AbstractNode>()); },
                  "Reference type is not a non-abstract class type.");
    expectMessage([&] { pool->Acquire(ReferenceType::Of<NotPooled>()); },
                  "Reference type 'dirudu.service_test.NotPooled' is invalid.");
    expectMessage([&] { pool->Release(std::shared_ptr<IReference>()); }, "reference is invalid");
    expectMessage([&] { pool->GetReferenceCollection(nullptr); }, "referenceType is invalid");
    EXPECT_THROW(pool->Acquire(nullptr), std::invalid_argument);
}

}  // namespace dirudu::service_test
