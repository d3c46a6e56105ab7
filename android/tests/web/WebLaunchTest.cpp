/*
 * Tests the path from the phone's web service to a web window. The launch manager opens a display,
 * its callback raises an event, a window is started on that display, and the window's page reports
 * go to an attached message channel. The fixture collects the raised events in m_WebEvents, which
 * OpenDisplay also watches to learn that its display has arrived. Reports cross to the main thread
 * through a queue, so the tests run frames before they check a result. StartWeb comes first, since
 * it registers the window template and the event listeners.
 */
#include <httplib.h>

#include "WebWindowSupport.h"
#include "android/ScreenTouch2.h"
#include "android/web/NativeWebPresentation.h"
#include "android/web/NativeWebPreferredUrls.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "framework/android/IVolumeKeyListener.h"
#include "imaging/ImageCodec.h"
#include "phone/JavaClass.h"
#include "phone/android/BitmapObject.h"
#include "phone/web/WebService.h"

namespace dirudu {
namespace {

using engine::LogType;
using testing::FakeDisplay;
using testing::RecordingContent;

class WebLaunchTest : public testing::WebWindowFixture {};

// Follows a display from its added event to its removed event. The first carries the display, the
// second the window that WindowOn started on it in between.
TEST_F(WebLaunchTest, AnAddedDisplayIsAWebDisplayAtZeroPoseAndItsRemovalCarriesItsWindow) {
    StartWeb();
    std::shared_ptr<IDisplayProxy> display = OpenDisplay("page.one", 640, 360);
    ASSERT_TRUE(display);
    EXPECT_EQ(Log().Count(LogType::Log, "[WebLaunchManager] openWebView: packageName = page.one"), 1);
    auto web = std::dynamic_pointer_cast<WebDisplayProxy>(display);
    ASSERT_TRUE(web) << "the event carries the display, not a window";
    // The pointer form of any_cast gives null on another type instead of throwing, so this checks
    // that the sender was stored as exactly this shared_ptr type.
    EXPECT_TRUE(std::any_cast<std::shared_ptr<WebLaunchCallback>>(&m_WebEvents.back().sender));
    EXPECT_EQ(web->GetName(), "page.one");
    EXPECT_EQ(web->GetWidth(), 640);
    EXPECT_EQ(web->GetHeight(), 360);
    EXPECT_EQ(Application2DManager::Instance()->AppCount(), 0) << "the browser content makes the window";

    std::shared_ptr<WebApplication2D> window = WindowOn(display);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Rotation(), 0);
    EXPECT_EQ(window->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(window->LocalEulerAngle(), engine::Vector3(0, 0, 0));
    engine::Ref<ScreenTouch2> screen = window->Model()->GetComponent<ScreenTouch2>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->touchHandlerProxy.lock(), WebLaunchManager::SharedInstance());
    EXPECT_EQ(window->Model()->name(), "Screen");
    // initModel puts the aspect ratio in x and leaves the height at one unit: 640 / 360 = 1.7778,
    // the figure in the log line below.
    EXPECT_FLOAT_EQ(window->Model()->transform()->localScale().x, 640.0f / 360.0f);
    EXPECT_EQ(Log().Count(LogType::Log,
                          "[WebApplication2D] initModel: scale = (1.7778, -1.0000, 1.0000), width = 640, height = 360"),
              1);

    // A second display under the same key has no window: its removal raises nothing.
    std::shared_ptr<IDisplayProxy> bare = OpenDisplay("page.one", 320, 200);
    ASSERT_TRUE(bare);
    // The two OpenDisplay calls left added events behind. Without them the size check below counts
    // removals alone.
    m_WebEvents.clear();
    // Closes by key, and both displays share this one. A single event is expected because only the
    // first display had a window.
    WebLaunchManager::Instance().CloseWebView("page.one");
    Settle();
    EXPECT_EQ(Log().Count(LogType::Log, "[WebLaunchManager] CloseWebView: packageName = page.one"), 1);
    ASSERT_EQ(m_WebEvents.size(), 1u);
    EXPECT_EQ(m_WebEvents[0].name, WebLaunchCallback::WEBVIEW_DISPLAY_REMOVED);
    // The window travels as a pointer to its base class. any_cast matches the stored type exactly,
    // so asking for a WebApplication2D pointer here would give null.
    auto* removed = std::any_cast<std::shared_ptr<BaseApplication2D>>(&m_WebEvents[0].param);
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, window);
}

TEST_F(WebLaunchTest, ADisplayTheServiceCannotReturnRaisesNothingAndTheQueueGoesOn) {
    StartWeb();
    // Makes the manager, so that there is a registered callback to fetch on the next line.
    WebLaunchManager::Instance();
    std::shared_ptr<WebLaunchCallback> callback = WebLaunchManager::RegisteredCallback();
    ASSERT_TRUE(callback);
    // Calls the callback directly with an id that belongs to no open display. The failed lookup
    // ends as a logged exception, not as an event.
    callback->onDisplayAdded(999);
    bool after = false;
    // Queued after the report, so the flag turns true only if the logged exception did not stop
    // the steps behind it.
    CallbackUtil::MainThreadCall(Action([&] { after = true; }));
    Settle(2);
    EXPECT_TRUE(m_WebEvents.empty());
    EXPECT_EQ(Log().CountContaining(LogType::Exception, "Can't find display: 999"), 1);
    EXPECT_EQ(Log().Count(LogType::Log, "[WebLaunchCallback] onDisplayAdded: 999"), 1);
    EXPECT_TRUE(after);
}

TEST_F(WebLaunchTest, DisposeReleasesTheServiceAndALaterUseMakesANewManager) {
    StartWeb();
    ASSERT_TRUE(OpenDisplay("gone"));
    // Holding the first manager keeps its memory in use. A new manager can't land on the same
    // address, so the inequality at the end is a real one.
    std::shared_ptr<WebLaunchManager> first = WebLaunchManager::SharedInstance();
    WebLaunchManager::Dispose();
    EXPECT_EQ(Log().Count(LogType::Log, "[WebLaunchManager] Dispose"), 1);
    EXPECT_TRUE(Phone().Control().WebPages().empty()) << "release closed the service's displays";
    EXPECT_FALSE(WebLaunchManager::HasInstance());
    WebLaunchManager::Dispose();
    EXPECT_EQ(Log().Count(LogType::Log, "[WebLaunchManager] Dispose"), 2) << "without an instance it only logs";
    ASSERT_TRUE(OpenDisplay("again"));
    EXPECT_NE(WebLaunchManager::SharedInstance(), first);
}

// The window's page reports: the bar from a page's start to its end, and the title and icon messages.
class WebWindowTest : public testing::WebWindowFixture {
protected:
    std::shared_ptr<WebApplication2D> Window() {
        StartWeb();
        auto window = WindowOn(std::make_shared<FakeDisplay>(7, 800, 600));
        window->OnAttach(&m_Channel);
        return window;
    }
    // Reads the image object's own flag, the one ShowProgressBar sets; the state of its parents
    // plays no part.
    bool BarShown(const std::shared_ptr<WebApplication2D>& window) {
        return window->ProgressBar()->sceneObject()->activeSelf();
    }
    // Declared before the channel built on it. Members are destroyed in reverse order, so the
    // content outlives the channel.
    RecordingContent m_Content;
    MessageHandler m_Channel{m_Content};
};

TEST_F(WebWindowTest, TheBarShowsTheProgressFromAPagesStartToItsEnd) {
    std::shared_ptr<WebApplication2D> window = Window();
    ASSERT_TRUE(window->ProgressBar());
    EXPECT_FALSE(BarShown(window)) << "hidden until a page starts";
    // The rows run in order on one window and build on each other: the second start has to bring
    // the fill back from 1 to 0 and show the bar that the finish hid.
    struct Step {
        const char* what;
        std::function<void()> report;
        float fill;
        bool shown;
    } steps[] = {
        {"started", [&] { window->OnPageStarted("http://a/"); }, 0.0f, true},
        {"45", [&] { window->OnProgressChanged(45); }, 0.45f, true},
        {"80", [&] { window->OnProgressChanged(80); }, 0.8f, true},
        {"finished", [&] { window->OnPageFinished("http://a/done"); }, 1.0f, false},
        {"started again", [&] { window->OnPageStarted("http://b/"); }, 0.0f, true},
    };
    for (const auto& step : steps) {
        step.report();
        EXPECT_FLOAT_EQ(window->ProgressBar()->fillAmount(), step.fill) << step.what;
        EXPECT_EQ(BarShown(window), step.shown) << step.what;
    }
    EXPECT_EQ(window->GetUrl(), "http://b/");
    // Five reports give three messages, because a progress change moves the bar and sends nothing.
    EXPECT_EQ(m_Content.Names(), (std::vector<std::string>{WebApplication2D::WEBVIEW_ON_PAGE_STARTED,
                                                           WebApplication2D::WEBVIEW_ON_PAGE_FINISHED,
                                                           WebApplication2D::WEBVIEW_ON_PAGE_STARTED}));
    EXPECT_EQ(std::any_cast<std::string>(m_Content.messages[1].body), "http://a/done");
}

TEST_F(WebWindowTest, TitleAndIconReachTheContentOnceEachAndTheIconIs150Square) {
    std::shared_ptr<WebApplication2D> window = Window();
    // 48 x 32 pixels of 4 bytes, each byte 200. The picture isn't square, so a 150 x 150 result
    // shows that it was scaled, and the even colour lets a pixel be compared exactly afterwards.
    imaging::Image picture{48, 32, 4, std::vector<std::uint8_t>(48 * 32 * 4, 200)};
    auto png = imaging::ImageCodec::EncodePng(picture);
    phone::JavaObject bitmap(phone::MakeAndroidBitmap(Phone(), *png).AsRef());
    window->OnReceiveTitle("http://a/", "A page");
    window->OnReceiveIcon("http://a/", std::make_shared<WebApplication2D::Favicon>(bitmap));
    EXPECT_EQ(window->GetTitle(), "A page");
    EXPECT_EQ(m_Content.Count(WebApplication2D::WEBVIEW_ON_RECEIVE_TITLE), 1);
    ASSERT_EQ(m_Content.Count(WebApplication2D::WEBVIEW_ON_RECEIVE_ICON), 1);
    EXPECT_EQ((std::any_cast<std::pair<std::string, std::string>>(m_Content.messages[0].body)),
              (std::pair<std::string, std::string>("http://a/", "A page")));

    // The title was sent first, so the icon is message 1. The body has to be read as the exact
    // pair type the window sent.
    auto icon = std::any_cast<std::pair<std::string, std::shared_ptr<WebFavicon>>>(m_Content.messages[1].body).second;
    engine::Ref<engine::Sprite> sprite;
    // Update writes to the sprite passed in and returns whether it had one to give.
    ASSERT_TRUE(icon->Update(sprite));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->width(), 150);
    EXPECT_EQ(sprite->texture()->height(), 150);
    // The pivot is in pixels: 75 is half of 150, the centre on both axes.
    EXPECT_EQ(sprite->pivot(), engine::Vector2(75, 75));
    EXPECT_EQ(sprite->texture()->GetPixels32()[0].r, 200);
    // A bitmap of another size than the sprite's makes a new sprite.
    engine::Ref<engine::Sprite> before = sprite;
    // The bitmap is 48 x 32 and the sprite in hand 150 x 150, so this one isn't reused. The copy
    // in before keeps the first sprite alive, which makes the comparison of the two pointers
    // sound.
    ASSERT_TRUE(icon->Update(sprite));
    EXPECT_NE(sprite, before);

    // A favicon can also be built from a finished sprite, and then hands out that very sprite. One
    // built from a null sprite returns false and doesn't touch its argument.
    WebFavicon ready(sprite);
    engine::Ref<engine::Sprite> out;
    EXPECT_TRUE(ready.Update(out));
    EXPECT_EQ(out, sprite);
    WebFavicon empty{engine::Ref<engine::Sprite>()};
    EXPECT_FALSE(empty.Update(out));
    EXPECT_EQ(out, sprite) << "left alone";

    // Detaching clears the window's handler, so Send drops the later title and the count stays at
    // 1.
    window->OnDetach();
    window->OnReceiveTitle("http://a/", "later");
    EXPECT_EQ(m_Content.Count(WebApplication2D::WEBVIEW_ON_RECEIVE_TITLE), 1) << "a detached window sends nothing";
}

// The window's methods test for a web display, and some also for its page control, before they
// forward a call. When one is missing they return quietly.
TEST_F(WebWindowTest, WithoutAPageControlTheBarsRequestsDoNothing) {
    std::shared_ptr<WebApplication2D> window = Window();
    window->SetUseMobileUserAgent(true);
    window->GoBack();
    window->GoForward();
    window->Refresh();
    window->Pause();
    window->Resume();
    window->Search("x", false);
    EXPECT_EQ(Log().CountStartingWith(LogType::Exception, ""), 0);
}

// The chain from the phone's web service to the window content, on the error page of a phone
// without its browser: page start, progress 100 and finish arrive, in order, through the main thread.
TEST_F(WebLaunchTest, WithoutTheBrowserAWindowStillOpensAndFinishesItsLoad) {
    StartWeb();
    std::shared_ptr<IDisplayProxy> display = OpenDisplay("offline");
    ASSERT_TRUE(display);
    // The missing browser costs one error line in the phone's log; the display is opened all the
    // same.
    EXPECT_EQ(PhoneLines("E/WebService").size(), 1u);
    std::shared_ptr<WebApplication2D> window = WindowOn(display);
    RecordingContent content;
    MessageHandler channel(content);
    window->OnAttach(&channel);
    // Nothing has to answer at this address, since the error page takes the place of the load and
    // still reports its start and finish.
    window->Search("http://127.0.0.1:1/", false);
    RunUntil([&] { return content.Count(WebApplication2D::WEBVIEW_ON_PAGE_FINISHED) > 0; });
    EXPECT_EQ(content.Names(), (std::vector<std::string>{WebApplication2D::WEBVIEW_ON_PAGE_STARTED,
                                                         WebApplication2D::WEBVIEW_ON_PAGE_FINISHED}));
    // The finish report sets the bar to 100 percent, so the fill is 1 even though the bar is
    // hidden again.
    EXPECT_FLOAT_EQ(window->ProgressBar()->fillAmount(), 1.0f);
    auto web = std::dynamic_pointer_cast<WebDisplayProxy>(display);
    ASSERT_TRUE(web->WebPresentation());
    EXPECT_FALSE(web->WebPresentation()->CanGoBack());
    // A host with a port counts as an address and gets a scheme in front. Text with a space
    // becomes a search, with the space written as a plus sign.
    EXPECT_EQ(NativeWebPreferredUrls::WrapUrl("localhost:8080"), "http://localhost:8080");
    EXPECT_EQ(NativeWebPresentation::GetPreferedUrl("a b"), "https://www.bing.com/search?q=a+b");
}

// Keeps the keys in the order heard, so that the test can check the order as well as the number.
class VolumeKeys : public IVolumeKeyListener {
public:
    void OnVolumeUp() override { keys.push_back("up"); }
    void OnVolumeDown() override { keys.push_back("down"); }
    std::vector<std::string> keys;
};

TEST_F(WebLaunchTest, AFocusedPagesVolumeKeysReachTheListenerOnTheMainThread) {
    StartWeb();
    std::shared_ptr<IDisplayProxy> display = OpenDisplay("keys");
    ASSERT_TRUE(display);
    // The test has to own the listener: the proxy made by SetVolumeKeyListener holds it weakly,
    // and a listener that nobody owns hears nothing.
    auto listener = std::make_shared<VolumeKeys>();
    NativeWebPresentation::SetVolumeKeyListener(listener);
    // The touch gives this page the focus, which it needs to be sent the volume keys.
    WebLaunchManager::Instance().touch(display->GetDisplayId(), 10, 10, 0);
    Phone().Control().PressVolumeKey(true);
    Phone().Control().PressVolumeKey(false);
    // With the phone synced first, the empty list below speaks for a step waiting in the main
    // thread's queue, not for a key still on its way.
    Phone().Sync();
    EXPECT_TRUE(listener->keys.empty()) << "not before the main thread's next step";
    Settle(2);
    EXPECT_EQ(listener->keys, (std::vector<std::string>{"up", "down"}));
    EXPECT_EQ(Log().Count(LogType::Log, "[VODodIvor] volume up"), 1);
    EXPECT_EQ(Log().Count(LogType::Log, "[VODodIvor] volume down"), 1);

    NativeWebPresentation::SetVolumeKeyListener(nullptr);
    Phone().Control().PressVolumeKey(true);
    Settle(2);
    EXPECT_EQ(listener->keys.size(), 2u) << "a cleared listener hears nothing";
}

// A loopback page with a title, a PNG icon and a green block, served on 127.0.0.1.
class GreenPage {
public:
    // Sets the routes, binds, and then listens on a thread of its own. The constructor waits until
    // the server runs, so a page can be requested as soon as the object exists and the
    // destructor's stop meets a running server.
    GreenPage() {
        m_Server.Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html><head><title>Green</title><link rel=\"icon\" href=\"/i.png\"></head>"
                                 "<body style=\"margin:0;background:rgb(0,200,0)\"></body></html>",
                                 "text/html");
        });
        m_Server.Get("/i.png", [](const httplib::Request&, httplib::Response& response) {
            // 8 x 8 pixels of 4 bytes, 256 bytes of 255: a white, opaque icon.
            imaging::Image icon{8, 8, 4, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
            auto png = imaging::ImageCodec::EncodePng(icon);
            response.set_content(std::string(png->begin(), png->end()), "image/png");
        });
        // One request a connection: idle keep-alive connections of the client would hold the
        // server's stop for their 5 s time-out.
        m_Server.set_keep_alive_max_count(1);
        // The system picks a free port, so test runs side by side don't collide. Binding before
        // the thread starts means that Url() already has the real port.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    // stop makes the listening call return, which lets join finish. The join can't be left out:
    // destroying a thread that is still joinable ends the program.
    ~GreenPage() {
        m_Server.stop();
        m_Thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

TEST_F(WebLaunchTest, ARealPageReachesTheWindowAndItsTexture) {
    GreenPage page;
    // Here a real browser is started and the windows work with pixels, so the waits below go by
    // the clock instead of a number of frames.
    StartWeb(true, true);
    std::shared_ptr<IDisplayProxy> display = OpenDisplay("green", 320, 240);
    ASSERT_TRUE(display);
    std::shared_ptr<WebApplication2D> window = WindowOn(display);
    ASSERT_TRUE(window->Screen()) << "the display's texture is wrapped";
    RecordingContent content;
    MessageHandler channel(content);
    window->OnAttach(&channel);
    window->Search(page.Url(), false);
    // The title and the icon are separate reports, so the wait is for both, in whichever order
    // they come.
    ASSERT_TRUE(UntilInRealTime(
        [&] { return content.Count(WebApplication2D::WEBVIEW_ON_RECEIVE_ICON) > 0 && content.Count(WebApplication2D::WEBVIEW_ON_RECEIVE_TITLE) > 0; }));
    EXPECT_EQ(window->GetTitle(), "Green");
    EXPECT_EQ(window->GetUrl(), page.Url());
    EXPECT_FALSE(window->ProgressBar()->sceneObject()->activeSelf());
    const int id = display->GetDisplayId();
    // Bytes 0 and 1 are the red and green of the first pixel. The page is 0, 200, 0, so the limits
    // leave room for small colour shifts, yet a blank white page fails on its red of 255. The size
    // test keeps the reads inside a frame that is still empty.
    ASSERT_TRUE(Phone().Web().WaitForPicture(
        id,
        [](const phone::DisplayFrame& f) { return f.rgba.size() > 4 && f.rgba[1] > 150 && f.rgba[0] < 60; },
        std::chrono::seconds(30)));
    // The picture has reached the phone's side by now; the window needs further frame steps to
    // pass it to its texture.
    Settle(3);
    auto pages = Phone().Control().WebPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].texture, static_cast<std::uint32_t>(window->VirtualDisplayTextureId()));
    // Rules out that the ids above matched just because neither side had a texture.
    EXPECT_NE(pages[0].texture, 0u);
    EXPECT_TRUE(pages[0].pictureUploaded) << "the window's frame step handed the page's picture to its texture";
}

}  // namespace
}  // namespace dirudu
