/*
 * Checks that a message handler delivers inside the send call and that its messages come from a
 * bounded pool and go back to it. The pool is static and shared by all handlers, so tests that
 * count its messages call FillPool first to start from a known size. A message is taken for a
 * send, passed to the receiver, and recycled once the receiver returns normally.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "framework/messages/MessageHandler.h"

namespace {

using Message = dirudu::MessageHandler::Message;

class Receiver : public dirudu::MessageHandler::IHandler {
public:
    std::function<void(Message&)> OnMessage;
    void HandleMessage(Message& msg) override { OnMessage(msg); }
};

// Takes every pooled message out and puts them back, so the pool is full and known.
void FillPool() {
    // The messages must all be held at once. Obtaining and recycling one at a time could hand out
    // the same message again and leave a short pool short.
    std::vector<std::shared_ptr<Message>> held;
    for (int i = 0; i < Message::MAX_POOL_SIZE; ++i)
        held.push_back(Message::Obtain());
    for (auto& message : held)
        message->Recycle();
}

TEST(MessageHandlerTest, DeliversNameAndBodyInsideTheCall) {
    Receiver receiver;
    dirudu::MessageHandler handler(receiver);
    std::vector<std::string> seen;
    receiver.OnMessage = [&](Message& msg) {
        // The pointer form of any_cast gives null for an empty body, where the value form would
        // throw.
        const int* body = std::any_cast<int>(&msg.Body());
        seen.push_back(msg.Name() + "=" + (body ? std::to_string(*body) : "empty"));
    };
    handler.SendMessage("EVENT_ON_BACK", 3);
    handler.SendMessage("REFRESH_ALBUM_LIST_MSG");
    EXPECT_EQ(seen, (std::vector<std::string>{"EVENT_ON_BACK=3", "REFRESH_ALBUM_LIST_MSG=empty"}));
}

TEST(MessageHandlerTest, NestedSendUsesAnotherMessageAndBothComeBack) {
    FillPool();
    Receiver receiver;
    dirudu::MessageHandler handler(receiver);
    std::vector<Message*> used;
    receiver.OnMessage = [&](Message& msg) {
        used.push_back(&msg);
        // The outer message is still in use during this call, so the inner send must take a second
        // one. The pool goes from 16 to 14 and back to 16.
        if (msg.Name() == "outer")
            handler.SendMessage("inner");
        EXPECT_FALSE(msg.IsRecycled());
    };
    handler.SendMessage("outer");
    ASSERT_EQ(used.size(), 2u);
    EXPECT_NE(used[0], used[1]);
    EXPECT_EQ(Message::PoolSize(), Message::MAX_POOL_SIZE);
}

TEST(MessageHandlerTest, FreeListKeepsAtMostSixteen) {
    FillPool();
    std::vector<std::shared_ptr<Message>> held;
    // Sixteen come from the pool and the seventeenth is created new. On the way back the pool is
    // full after sixteen, and the last one is not kept.
    for (int i = 0; i < 17; ++i)
        held.push_back(Message::Obtain());
    EXPECT_EQ(Message::PoolSize(), 0);
    for (auto& message : held)
        message->Recycle();
    EXPECT_EQ(Message::PoolSize(), 16);
    // Reused messages come back cleared and usable.
    auto reused = Message::Obtain();
    EXPECT_FALSE(reused->IsRecycled());
    EXPECT_EQ(reused->Name(), "");
    // A link left over from the free list would tie a message in use to the pooled ones.
    EXPECT_EQ(reused->Next(), nullptr);
    EXPECT_EQ(Message::PoolSize(), 15);
    reused->Recycle();
}

TEST(MessageHandlerTest, RecycledMessageRefusesEveryUse) {
    Receiver receiver;
    dirudu::MessageHandler handler(receiver);
    std::shared_ptr<Message> kept;
    // Keeps the message alive beyond the call. It is recycled all the same when the send ends, so
    // the test then holds a message that is in the pool.
    receiver.OnMessage = [&](Message& msg) { kept = msg.shared_from_this(); };
    handler.SendMessage("keep", std::string("body"));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsRecycled());
    const std::vector<std::function<void()>> uses = {
        [&] { (void)kept->Name(); },          [&] { kept->SetName("x"); },
        [&] { (void)kept->Body(); },          [&] { kept->SetBody(1); },
        [&] { kept->Recycle(); },
    };
    for (const auto& use : uses) {
        try {
            use();
            ADD_FAILURE() << "expected the recycled error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "This message has already been reycled");
        }
    }
}

TEST(MessageHandlerTest, ReceiverErrorReachesTheSenderAndDropsTheMessage) {
    FillPool();
    Receiver receiver;
    dirudu::MessageHandler handler(receiver);
    receiver.OnMessage = [](Message&) { throw std::runtime_error("receiver failed"); };
    EXPECT_THROW(handler.SendMessage("boom"), std::runtime_error);
    // The receiver's exception skips the recycling, so the message taken for this send is lost to
    // the pool: 16 - 1 = 15.
    EXPECT_EQ(Message::PoolSize(), Message::MAX_POOL_SIZE - 1);
}

} // namespace
