#include "WebWindowSupport.h"
#include "android/web/WebDisplayProxySimulate.h"
#include "android/web/WebLaunchCallbackSimulate.h"
#include "android/web/WebLaunchManagerSimulate.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace dirudu {
namespace {

// A page listener that keeps what it hears.
class RecordingListener : public IWebPresentationListener {
public:
    void OnReceiveTitle(const std::string&, const std::string& title) override { titles.push_back(title); }
    void OnReceiveIcon(const std::string&, const std::shared_ptr<WebFavicon>& icon) override { icons.push_back(icon); }
    void OnPageStarted(const std::string& url) override { started.push_back(url); }
    void OnPageFinished(const std::string& url) override { finished.push_back(url); }
    void OnProgressChanged(int newProgress) override { progress.push_back(newProgress); }
    std::vector<std::string> titles, started, finished;
    std::vector<std::shared_ptr<WebFavicon>> icons;
    std::vector<int> progress;
};

class WebLaunchSimulateTest : public testing::WebWindowFixture {
protected:
    void SetUp() override {
        WebWindowFixture::SetUp();
        StartWeb();
    }
    std::shared_ptr<WebDisplayProxySimulate> LastAdded() {
        if (m_WebEvents.empty()) return nullptr;
        EXPECT_TRUE(std::any_cast<std::shared_ptr<WebLaunchCallbackSimulate>>(&m_WebEvents.back().sender));
        auto* display = std::any_cast<std::shared_ptr<IDisplayProxy>>(&m_WebEvents.back().param);
        return display ? std::dynamic_pointer_cast<WebDisplayProxySimulate>(*display) : nullptr;
    }
};

TEST_F(WebLaunchSimulateTest, DisplaysAreNumberedFromOneNeverReusedAndAKeyClosesAllOfItsOwn) {
    WebLaunchManagerSimulate& manager = WebLaunchManagerSimulate::Instance();
    manager.OpenWebView("shared", 800, 600);
    ASSERT_TRUE(LastAdded()) << "reported at once";
    EXPECT_EQ(LastAdded()->GetDisplayId(), 1);
    manager.OpenWebView("shared", 400, 300);
    EXPECT_EQ(LastAdded()->GetDisplayId(), 2);
    EXPECT_EQ(LastAdded()->GetWidth(), 400);
    manager.OpenWebView("other", 400, 300);
    manager.CloseWebView("shared");
    EXPECT_EQ(manager.DisplayProxies().size(), 1u);
    EXPECT_FALSE(manager.GetDisplayProxy(1));
    EXPECT_FALSE(manager.GetDisplayProxy(2));
    EXPECT_TRUE(manager.GetDisplayProxy(3));
    EXPECT_EQ(m_WebEvents.size(), 3u) << "closing raises nothing";
    manager.OpenWebView("shared", 800, 600);
    EXPECT_EQ(LastAdded()->GetDisplayId(), 4);
}

TEST_F(WebLaunchSimulateTest, AWindowBuildsOnASimulatedDisplay) {
    WebLaunchManagerSimulate::Instance().OpenWebView("sim", 800, 600);
    std::shared_ptr<WebDisplayProxySimulate> display = LastAdded();
    ASSERT_TRUE(display);
    std::shared_ptr<WebApplication2D> window = WindowOn(display);
    ASSERT_TRUE(window) << "its texture is a placeholder, not a failure";
    EXPECT_TRUE(window->Model());
    EXPECT_EQ(window->Rotation(), 0);
}

TEST_F(WebLaunchSimulateTest, TheQueryChoosesTheScriptedPage) {
    struct Case {
        const char* query;
        const char* title;
        int iconRed;  // the icon's first pixel tells the two apart
    } cases[] = {{"https://www.baidu.com/s?wd=x", "百度一下，你就知道", 255},
                 {"https://m.youtube.com", "Youtube", 0},
                 {"plain words", "Youtube", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        WebLaunchManagerSimulate::Instance().OpenWebView(c.query, 800, 600);
        std::shared_ptr<WebDisplayProxySimulate> display = LastAdded();
        auto listener = std::make_shared<RecordingListener>();
        display->SetWebPresentationCallback(listener);
        display->Search(c.query, true);
        EXPECT_TRUE(listener->icons.empty()) << "a frame later";
        RunUntil([&] { return !listener->finished.empty(); }, 1200);
        ASSERT_EQ(listener->icons.size(), 1u);
        engine::Ref<engine::Sprite> sprite;
        ASSERT_TRUE(listener->icons[0]->Update(sprite));
        EXPECT_EQ(sprite->texture()->width(), 64);
        // Rows run from the bottom: the first pixel is the icon's bottom-left corner.
        EXPECT_EQ(sprite->texture()->GetPixels32()[0].r, c.iconRed);
        ASSERT_FALSE(listener->titles.empty());
        EXPECT_EQ(listener->titles[0], c.title);
        EXPECT_EQ(listener->started, std::vector<std::string>{c.query});
        EXPECT_EQ(listener->finished, std::vector<std::string>{c.query});
        ASSERT_FALSE(listener->progress.empty());
        EXPECT_EQ(listener->progress.front(), 0);
        EXPECT_EQ(listener->progress.back(), 100);
        EXPECT_TRUE(std::is_sorted(listener->progress.begin(), listener->progress.end()));
        // About ten seconds at a sixtieth of a second a frame.
        EXPECT_NEAR(static_cast<double>(listener->progress.size()), 600.0, 3.0);
        RunUntil([&] { return listener->titles.size() == 2; }, 400);
        EXPECT_EQ(listener->titles.back(), "测试");
    }
}

}  // namespace
}  // namespace dirudu
