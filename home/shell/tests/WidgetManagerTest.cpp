#include "home/shell/WidgetManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"

namespace dirudu {
namespace {

TEST(WidgetManagerTest, OneWindowPerEntryOpenedAtThePoseReusedAndDestroyedOnce) {
    engine::Host host;
    auto& manager = WidgetManager::Instance();
    EXPECT_EQ(&manager, &WidgetManager::Instance());

    const AppInfo gallery(APPType::MRWidget, "Gallery", "GalleryWidgetContent", std::vector<std::uint8_t>(), "@Unknown",
                          0, 0, "");
    const AppInfo video("Video", "VideoPlayer");
    std::vector<engine::Ref<MovableWidget>> opened;
    auto onOpen = [&](engine::Ref<MovableWidget> widget) { opened.push_back(widget); };

    const auto turned = engine::Quaternion::Euler(0, 45, 0);
    auto first = manager.OpenWidget(gallery, engine::Vector3(0, 1, 2), turned, true, onOpen);
    ASSERT_TRUE(first);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Get(), first.Get());
    EXPECT_EQ(first->appInfo().packageName, "GalleryWidgetContent");
    EXPECT_TRUE(first->isPickedUp());
    EXPECT_FLOAT_EQ(first->transform()->position().z, 2.0f);
    EXPECT_TRUE(first->transform()->rotation() == turned);

    // The same entry reuses its window at the new pose; another entry gets its own, with a parent.
    auto again = manager.OpenWidget(gallery, engine::Vector3(3, 0, 0), engine::Quaternion::identity, false, nullptr);
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_FLOAT_EQ(first->transform()->position().x, 3.0f);
    auto child = manager.OpenWidget(video, engine::Vector3(), engine::Quaternion::identity, false, onOpen, first);
    ASSERT_TRUE(child);
    EXPECT_NE(child.Get(), first.Get());
    EXPECT_FALSE(child->isPickedUp());
    EXPECT_EQ(child->parentWidget().Get(), first.Get());
    EXPECT_EQ(opened.size(), 2u);

    EXPECT_TRUE(manager.TryDestroyWidget(gallery));
    EXPECT_FALSE(manager.TryDestroyWidget(gallery)) << "forgotten at once";
    host.RunFrames(1);
    EXPECT_FALSE(first) << "destroyed by the end of the frame";
    auto reopened = manager.OpenWidget(gallery, engine::Vector3(), engine::Quaternion::identity, false, nullptr);
    ASSERT_TRUE(reopened);
    EXPECT_NE(reopened.Get(), first.Get());

    // A window destroyed elsewhere counts as none.
    engine::Object::DestroyImmediate(child->sceneObject());
    EXPECT_FALSE(manager.TryDestroyWidget(video));
    EXPECT_TRUE(manager.TryDestroyWidget(gallery));
}

}  // namespace
}  // namespace dirudu
