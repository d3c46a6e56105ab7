#include "home/shell/WidgetManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"

namespace dirudu {
namespace {

class WidgetManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const AppInfo* info : {&m_Gallery, &m_Video, &m_News, &m_Weather}) m_Manager.TryDestroyWidget(*info);
    }
    engine::Ref<MovableWidget> Open(const AppInfo& info, const engine::Vector3& position = {}) {
        return m_Manager.OpenWidget(info, position, engine::Quaternion::identity, false, nullptr);
    }

    engine::Host m_Host;
    WidgetManager& m_Manager = WidgetManager::Instance();
    const AppInfo m_Gallery{APPType::MRWidget, "Gallery", "GalleryWidgetContent", std::vector<std::uint8_t>(), "@Unknown",
                            0, 0, ""};
    const AppInfo m_Video{"Video", "VideoPlayer"};
    // Two web pages of the one browser package.
    const AppInfo m_News{APPType::WebView, "News", "WebViewWidgetContent", "https://news.example"};
    const AppInfo m_Weather{APPType::WebView, "Weather", "WebViewWidgetContent", "https://weather.example"};
};

TEST_F(WidgetManagerTest, IsOneManagerForTheProcess) {
    EXPECT_EQ(&m_Manager, &WidgetManager::Instance());
}

TEST_F(WidgetManagerTest, ANewWindowOpensAtThePosePickedUpOnRequestAndIsHandedToTheCallback) {
    std::vector<engine::Ref<MovableWidget>> opened;
    const auto turned = engine::Quaternion::Euler(0, 45, 0);
    auto widget = m_Manager.OpenWidget(m_Gallery, engine::Vector3(0, 1, 2), turned, true,
                                       [&](engine::Ref<MovableWidget> w) { opened.push_back(w); });
    ASSERT_TRUE(widget);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Get(), widget.Get());
    EXPECT_EQ(widget->appInfo().packageName, "GalleryWidgetContent");
    EXPECT_TRUE(widget->isPickedUp());
    EXPECT_FLOAT_EQ(widget->transform()->position().y, 1.0f);
    EXPECT_FLOAT_EQ(widget->transform()->position().z, 2.0f);
    EXPECT_TRUE(widget->transform()->rotation() == turned);
    EXPECT_FALSE(Open(m_Video)->isPickedUp());
}

TEST_F(WidgetManagerTest, TheSameEntryReusesItsWindowAtTheNewPose) {
    auto first = Open(m_Gallery, engine::Vector3(0, 1, 2));
    int calls = 0;
    auto again = m_Manager.OpenWidget(m_Gallery, engine::Vector3(3, 0, 0), engine::Quaternion::identity, true,
                                      [&](engine::Ref<MovableWidget>) { ++calls; });
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_EQ(calls, 1) << "the callback hears of a reused window too";
    EXPECT_FLOAT_EQ(first->transform()->position().x, 3.0f);
    EXPECT_FALSE(first->isPickedUp()) << "picking up is for new windows";
}

TEST_F(WidgetManagerTest, AnotherEntryGetsItsOwnWindowHungOnItsParent) {
    auto parent = Open(m_Gallery);
    auto child = m_Manager.OpenWidget(m_Video, engine::Vector3(), engine::Quaternion::identity, false, nullptr, parent);
    ASSERT_TRUE(child);
    EXPECT_NE(child.Get(), parent.Get());
    EXPECT_EQ(child->parentWidget().Get(), parent.Get());
    EXPECT_FALSE(parent->parentWidget());
}

TEST_F(WidgetManagerTest, WebPagesOfOnePackageGetAWindowPerAddress) {
    auto news = Open(m_News);
    auto weather = Open(m_Weather);
    ASSERT_TRUE(news);
    ASSERT_TRUE(weather);
    EXPECT_NE(news.Get(), weather.Get());
    EXPECT_EQ(weather->appInfo().url, "https://weather.example");
    EXPECT_EQ(m_Manager.GetWidget(m_News).Get(), news.Get());
    EXPECT_TRUE(m_Manager.TryDestroyWidget(m_News));
    EXPECT_EQ(m_Manager.GetWidget(m_Weather).Get(), weather.Get()) << "closing one page leaves the other";
}

TEST_F(WidgetManagerTest, DestroyingForgetsTheWindowAtOnceAndDestroysItByTheEndOfTheFrame) {
    auto first = Open(m_Gallery);
    EXPECT_TRUE(m_Manager.TryDestroyWidget(m_Gallery));
    EXPECT_FALSE(m_Manager.TryDestroyWidget(m_Gallery)) << "forgotten at once";
    EXPECT_TRUE(first) << "still there in this frame";
    m_Host.RunFrames(1);
    EXPECT_FALSE(first);
    auto reopened = Open(m_Gallery);
    ASSERT_TRUE(reopened);
    EXPECT_NE(reopened.Get(), first.Get());
}

TEST_F(WidgetManagerTest, AWindowDestroyedElsewhereCountsAsNone) {
    auto video = Open(m_Video);
    engine::Object::DestroyImmediate(video->sceneObject());
    EXPECT_FALSE(m_Manager.GetWidget(m_Video));
    EXPECT_FALSE(m_Manager.TryDestroyWidget(m_Video));
    auto reopened = Open(m_Video);
    ASSERT_TRUE(reopened) << "a new window in its place";
}

}  // namespace
}  // namespace dirudu
