/*
 * Drives the browser's native bridge against a simulated phone and checks what comes back through
 * the web listener, the phone's page list, its log and its pictures. A typical test makes a
 * container on the phone's main looper, loads a page, waits by polling until the title and a new
 * picture have arrived, then taps and waits for the next event. Events and pictures come from
 * other threads, so a result is polled for with RunUntil before it is asserted. Later tests add
 * the flat screen's texture and an immersive session, where poses are pulled by time, frames are
 * drawn with them and both halves of an overlay surface are compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "apps/browser/native/NativeZVWebViewContainer.h"
#include "apps/browser/native/NativeZVWebViewContainerYoutube.h"
#include "apps/browser/native/WebViewFavicon.h"
#include "apps/browser/native/WebViewScreen2D.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "apps/browser/tests/BridgeFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "phone/PhoneLog.h"
#include "phone/display/DisplayFrame.h"
#include "phone/os/Looper.h"
#include "phone/web/WebService.h"
#include "phone/Jni.h"
#include "phone/android/SurfaceObject.h"
#include "sdk/extensions/webbridge/ZVDataSourceProvider.h"
#include <algorithm>

namespace dirudu {
namespace {

class NativeBridgeTest : public testing::BridgeFixture {
protected:
    // The listener and the container are let go while the base fixture's phone is still up; the
    // base tears down last.
    void TearDown() override {
        m_Listener.reset();
        m_Container.reset();
        BridgeFixture::TearDown();
    }

    // A container made, sized, listened to and laid out on the phone's main looper, in that order.
    void MakeContainer(int width = 320, int height = 240) {
        // The listener must exist before the lambda runs, as SetListeners takes it there. The
        // container itself has to be constructed on the phone's main thread, because its
        // constructor throws elsewhere.
        m_Listener = std::make_shared<testing::RecordingWebListener>();
        OnPhoneMain([&] {
            m_Container = std::make_shared<NativeZVWebViewContainer>();
            m_Container->SetSize(width, height);
            m_Container->WebView()->SetListeners({}, {}, m_Listener);
            m_Container->AddToLayout();
        });
    }

    // Until the page has its title and has drawn, so that it takes touches.
    void LoadAndWait(const std::string& url, bool mobile = false) {
        // Both counts are taken before the load, so a title or picture left from an earlier page
        // cannot end the wait. This also lets a test load the same address twice in a row. A
        // failed ASSERT here leaves this helper but not the calling test.
        const int before = m_Listener->Count("title");
        const std::uint64_t drawn = Pictures();
        OnPhoneMain([&] { m_Container->WebView()->LoadURL(url, mobile); });
        ASSERT_TRUE(RunUntil([&] { return m_Listener->Count("title") > before && Pictures() > drawn; })) << url;
    }
    // The pictures the container's page has drawn so far.
    std::uint64_t Pictures() const {
        // Takes the first page that belongs to a container, so it suits tests with one container.
        // With no such page it gives 0.
        for (const phone::WebPageInfo& page : m_Phone->Web().Pages())
            if (page.container) return page.pictures;
        return 0;
    }

    // Whether the container's page shows the colour half way across, a quarter down (clear of a
    // centred label). A browser drops the input that comes before a new page's first paint, so a
    // tap waits for the page's own picture.
    bool Painted(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
        for (const phone::WebPageInfo& page : m_Phone->Web().Pages()) {
            // Pages without a container are passed over. The first one with a container decides
            // the result, and a picture that is missing or empty counts as not painted yet, so
            // RunUntil keeps polling.
            if (!page.container) continue;
            const std::shared_ptr<const phone::DisplayFrame> picture = m_Phone->Web().Picture(page.id);
            if (!picture || picture->width <= 0 || picture->height <= 0) return false;
            // Four bytes a pixel, rows from the top. For a 320 x 240 picture this is row 60,
            // column 160: (60 * 320 + 160) * 4 = byte 77440.
            const std::uint8_t* p =
                picture->rgba.data() + (static_cast<std::size_t>(picture->height / 4) * picture->width + picture->width / 2) * 4;
            // Each channel may be off by 12, so a wanted 0xc0 (192) accepts 180 to 204. The
            // subtraction is done in int, which keeps a darker pixel from wrapping round.
            const auto near = [](std::uint8_t a, std::uint8_t want) { return std::abs(int(a) - int(want)) <= 12; };
            return near(p[0], r) && near(p[1], g) && near(p[2], b);
        }
        return false;
    }

    // Sends the same point twice, with 0 and then 1 as the last argument; together they make one
    // tap. The point is a fraction of the page, so 0.5, 0.5 is its middle whatever the container's
    // size.
    void Tap(float u, float v) {
        m_Container->UpdateTouchState({u, v}, 0, 0);
        m_Container->UpdateTouchState({u, v}, 0, 1);
    }

    std::shared_ptr<testing::RecordingWebListener> m_Listener;
    std::shared_ptr<NativeZVWebViewContainer> m_Container;
};

TEST_F(NativeBridgeTest, StepsPostedToThePhonesLooperRunThereInPostedOrder) {
    std::vector<int> order;
    std::vector<bool> onPhoneMain;
    std::vector<std::shared_ptr<NativeHandler::WaitForPostExecution>> waits;
    // The step number is captured by value because the loop variable changes before the looper
    // runs the lambda. The two vectors are captured by reference and have no lock.
    for (int step = 0; step < 5; ++step)
        waits.push_back(m_Handler->PostAsync([&, step] {
            order.push_back(step);
            onPhoneMain.push_back(m_Phone->MainLooper().IsCurrentThread());
        }));
    // Waiting for the last step is enough when posted order holds, since the four before it have
    // then run. The vectors are read only after this, when no posted step is left to write them.
    ASSERT_TRUE(RunUntil([&] { return !waits.back()->keepWaiting(); }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(onPhoneMain, std::vector<bool>(5, true));
    for (const auto& wait : waits) EXPECT_FALSE(wait->keepWaiting());
}

TEST_F(NativeBridgeTest, ALoadReportsItsStartProgressFinishTitleAndAnIconThatBecomesASprite) {
    MakeContainer();
    const std::string url = Page("index.html");
    LoadAndWait(url);
    // The title and first picture can come before the icon, so the icon and the start are waited
    // for separately. The event list is copied after that and so holds the icon used further down.
    ASSERT_TRUE(RunUntil([&] { return m_Listener->Count("icon") == 1 && m_Listener->Count("started") == 1; }));
    const auto events = m_Listener->Events();
    EXPECT_EQ(m_Listener->Count("started", url), 1);
    EXPECT_EQ(m_Listener->Count("finished", url), 1);
    // Starts below zero so that a first report of 0 still counts as a rise. It also makes the
    // check for 100 fail if no progress was reported.
    int last = -1;
    for (const auto& e : events)
        if (e.name == "progress") {
            EXPECT_EQ(e.url, url);
            EXPECT_GT(e.progress, last) << "progress only rises";
            last = e.progress;
        }
    EXPECT_EQ(last, 100);
    EXPECT_EQ(m_Listener->LastTitle(), "Dirudu test page");
    EXPECT_EQ(m_Container->WebView()->GetTitle(), "Dirudu test page");
    EXPECT_EQ(m_Container->WebView()->GetUrl(), url);

    engine::Ref<engine::Sprite> sprite;
    for (const auto& e : events)
        if (e.name == "icon") {
            // The sprite starts empty, so this first update has to create one. The loop further
            // down uses the static form with the same icon on the sprite that now exists.
            EXPECT_TRUE(WebViewFavicon(e.icon).Update(sprite));
        }
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->width(), 150);
    EXPECT_EQ(sprite->texture()->height(), 150);
    // The kept texture is 150 x 150, so another 32 x 32 icon makes a new sprite again.
    const engine::Sprite* first = sprite.Get();
    for (const auto& e : events)
        if (e.name == "icon") WebViewFavicon::Update(sprite, e.icon);
    ASSERT_TRUE(sprite);
    EXPECT_NE(sprite.Get(), first);
    EXPECT_EQ(sprite->texture()->width(), 150);
    engine::Ref<engine::Sprite> untouched;
    EXPECT_FALSE(WebViewFavicon(phone::JavaObject()).Update(untouched)) << "neither bitmap nor sprite";
}

TEST_F(NativeBridgeTest, TheAgentReachesTheServerAndHistoryIsWalkedByTapsBackAndForward) {
    MakeContainer();
    // The agent page is read through its title: it must contain "Mobile" when the second argument
    // is true and must not when it is false. Both loads use the same address, so the difference
    // comes from that argument alone.
    LoadAndWait(Page("agent"), true);
    const std::string mobile = m_Listener->LastTitle();
    LoadAndWait(Page("agent"), false);
    const std::string desktop = m_Listener->LastTitle();
    EXPECT_NE(mobile.find("Mobile"), std::string::npos) << mobile;
    EXPECT_EQ(desktop.find("Mobile"), std::string::npos) << desktop;

    LoadAndWait(Page("index.html"));
    // This point, three quarters across and down, lies on the index page's link. LoadAndWait has
    // already seen a picture of the page, so the tap is not dropped.
    Tap(0.75f, 0.75f);
    ASSERT_TRUE(RunUntil([&] { return m_Listener->LastTitle() == "Second page"; })) << "the tap follows the link";
    EXPECT_TRUE(m_Container->WebView()->CanGoBack());
    m_Container->WebView()->GoBack();
    ASSERT_TRUE(RunUntil([&] { return m_Listener->LastTitle() == "Dirudu test page"; }));
    // The title of the first page can be back before the forward entry is reported, so
    // CanGoForward is polled on its own before going forward.
    ASSERT_TRUE(RunUntil([&] { return m_Container->WebView()->CanGoForward(); }));
    m_Container->WebView()->GoForward();
    ASSERT_TRUE(RunUntil([&] { return m_Listener->LastTitle() == "Second page"; }));
}

TEST_F(NativeBridgeTest, SetSizeAnnouncesTheImmersiveSurfaceAndGoBackWithoutHistoryMakesNoCall) {
    MakeContainer(1920, 1080);
    // Without this flag the loop would pass unnoticed if the phone listed no container page.
    bool found = false;
    for (const phone::WebPageInfo& page : m_Phone->Web().Pages()) {
        if (!page.container) continue;
        found = true;
        EXPECT_EQ(page.width, 1920);
        EXPECT_EQ(page.height, 1080);
        // The immersive surface holds one picture for each eye side by side: 2 * 1920 = 3840 wide,
        // with the height left at 1080.
        EXPECT_EQ(page.immersiveWidth, 3840);
        EXPECT_EQ(page.immersiveHeight, 1080);
    }
    EXPECT_TRUE(found);
    EXPECT_FALSE(m_Container->WebView()->CanGoBack());
    m_Container->WebView()->GoBack();
    // GoBack returns nothing to check, so the phone's log stands in: with no history, no line may
    // mention the call.
    for (const std::string& line : m_Phone->Log().Lines()) EXPECT_EQ(line.find("goBack"), std::string::npos) << line;
}

TEST_F(NativeBridgeTest, PagesLoadOnlyFromTheWebNeverFromThePhonesFilesOrAsScripts) {
    MakeContainer();
    // The capital FILE entry shows that the scheme is matched whatever its case.
    for (const char* url : {"file:///etc/hostname", "javascript:document.title='x'", "chrome://version", "FILE:///etc"}) {
        SCOPED_TRACE(url);
        // The log is read straight after the call with no wait, so the refusal has to be written
        // before LoadURL returns.
        m_Container->WebView()->LoadURL(url, false);
        bool refused = false;
        for (const std::string& line : m_Phone->Log().Lines())
            refused = refused || line.find(std::string("loadUrl refused: ") + url) != std::string::npos;
        EXPECT_TRUE(refused);
    }
    LoadAndWait(Page("index.html"));
    // A good page is loaded to its finish, which gives a refused address time to show up as a
    // start. The wait accepts more than one start so that an extra one fails the count below and
    // not as a timeout.
    ASSERT_TRUE(RunUntil([&] { return m_Listener->Count("finished") == 1 && m_Listener->Count("started") >= 1; }));
    EXPECT_EQ(m_Listener->Count("started"), 1) << "only the web page started";
}

TEST_F(NativeBridgeTest, TwoContainersAreNeverEqualAndEachEqualsItself) {
    std::shared_ptr<NativeZVWebViewContainer> first;
    std::shared_ptr<NativeZVWebViewContainer> second;
    OnPhoneMain([&] {
        first = std::make_shared<NativeZVWebViewContainer>();
        // Held through the base type but made as the derived one; the class name check below shows
        // that the Java object is the derived class too.
        second = std::make_shared<NativeZVWebViewContainerYoutube>();
    });
    EXPECT_TRUE(first->NativeEqual(first->NativeObject()));
    EXPECT_TRUE(second->NativeEqual(second->NativeObject()));
    EXPECT_FALSE(first->NativeEqual(second->NativeObject()));
    EXPECT_FALSE(second->NativeEqual(first->NativeObject()));
    // An empty Java object equals no container.
    EXPECT_FALSE(first->NativeEqual(phone::JavaObject()));
    EXPECT_EQ(second->NativeObject().ClassName(), NativeZVWebViewContainerYoutube::CLASS_NAME);

    // The page lives as long as its container.
    const auto containers = [&] {
        int count = 0;
        for (const phone::WebPageInfo& page : m_Phone->Web().Pages()) count += page.container ? 1 : 0;
        return count;
    };
    EXPECT_EQ(containers(), 2);
    // The page must be gone as soon as the last reference is dropped, since the next line counts
    // without waiting.
    first.reset();
    EXPECT_EQ(containers(), 1);
}

TEST_F(NativeBridgeTest, TheFlatScreensTextureIsReplacedByEachInitAndFreedWithTheScreen) {
    // Rendering is set up without a display before the screen makes its engine texture.
    ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Screen");
    engine::Ref<WebViewScreen2D> screen = object->AddComponent<WebViewScreen2D>();
    screen->Init(320, 240);
    const std::int32_t first = screen->TextureId();
    ASSERT_NE(first, 0);
    ASSERT_TRUE(screen->MainTexture());
    EXPECT_EQ(screen->MainTexture()->width(), 320);
    EXPECT_EQ(screen->MainTexture()->height(), 240);
    // The bridge gives the id as signed while the phone asks for it unsigned, hence the cast.
    EXPECT_TRUE(m_Phone->Web().HoldsTexture(static_cast<std::uint32_t>(first)));
    screen->Init(640, 480);
    const std::int32_t second = screen->TextureId();
    EXPECT_NE(second, first);
    EXPECT_FALSE(m_Phone->Web().HoldsTexture(static_cast<std::uint32_t>(first))) << "the first went before the second";
    EXPECT_EQ(screen->MainTexture()->width(), 640);
    // Destroys at once and not at the end of a frame, so the texture can be checked on the next
    // line.
    engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(m_Phone->Web().HoldsTexture(static_cast<std::uint32_t>(second)));
}

TEST_F(NativeBridgeTest, AContainerIsMadeOnlyOnThePhonesMainThread) {
    // The test body runs on its own thread, not the phone's main one, so building here must throw.
    // MakeContainer goes through OnPhoneMain for this reason.
    EXPECT_THROW(NativeZVWebViewContainer(), phone::JavaException);
}

TEST_F(NativeBridgeTest, APagesPaymentButtonReachesTheListenerWithItsAddress) {
    MakeContainer();
    LoadAndWait(Page("payment.html"));
    // A title and some picture do not prove that the button is drawn, so its colour is waited for
    // before the tap.
    ASSERT_TRUE(RunUntil([&] { return Painted(0xc0, 0x30, 0x30); })) << "the button is painted";
    Tap(0.5f, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return m_Listener->Count("payment") > 0; }));
    // The count for this address must equal the count for any address, so repeated requests pass
    // but one with another address fails.
    EXPECT_EQ(m_Listener->Count("payment", "alipays://platformapi/startapp?appId=20000067"),
              m_Listener->Count("payment"))
        << "every request carries the button's address";
}

// Forwards to the real data source and notes every time a head pose was pulled for.
class RecordingPoseProvider : public IPoseProvider {
public:
    std::int64_t getRecommendedTimeNanos() override { return m_Source.getRecommendedTimeNanos(); }
    std::array<float, 16> getHeadPose(std::int64_t nanos) override {
        {
            // The time is noted before the source is asked, and the lock ends before the call, so
            // the source never runs under this mutex.
            std::lock_guard lock(m_Mutex);
            m_Pulled.push_back(nanos);
        }
        return m_Source.getHeadPose(nanos);
    }
    std::array<float, 16> getEyePoseFromHead(std::int32_t eye) override { return m_Source.getEyePoseFromHead(eye); }
    std::array<float, 4> getEyeFov(std::int32_t eye) override { return m_Source.getEyeFov(eye); }
    // Not forwarded: the page gets no controller data in these tests.
    std::vector<std::uint8_t> getControllerData() override { return {}; }

    // Drawing thread: the frame's pose as the view submits it.
    void DrawEnd(std::int64_t nanos, std::int32_t frame) {
        engine::Pose pose;
        // Asks right when the frame ends whether its pose is still cached, as a later look could
        // give another answer. The pose itself is not used.
        const bool cached = m_Source.GetCachePoseByTime(nanos, pose);
        std::lock_guard lock(m_Mutex);
        m_Drawn.push_back({nanos, frame, cached});
    }
    struct Drawn {
        std::int64_t nanos;
        std::int32_t frame;
        bool cached;
    };
    // Returns a copy, so a test can walk the frames while the drawing thread adds more.
    std::vector<Drawn> DrawnFrames() const {
        std::lock_guard lock(m_Mutex);
        return m_Drawn;
    }
    bool Pulled(std::int64_t nanos) const {
        std::lock_guard lock(m_Mutex);
        return std::find(m_Pulled.begin(), m_Pulled.end(), nanos) != m_Pulled.end();
    }

private:
    ZVDataSourceProvider m_Source;
    // Guards the two vectors, which are written by callbacks and read by the test; mutable so that
    // the const readers can lock it.
    mutable std::mutex m_Mutex;
    std::vector<std::int64_t> m_Pulled;
    std::vector<Drawn> m_Drawn;
};

TEST_F(NativeBridgeTest, AnImmersivePageDrawsEachFrameWithThePulledPoseIntoBothHalvesOfTheSurface) {
    MakeContainer(320, 240);
    auto provider = std::make_shared<RecordingPoseProvider>();
    OnPhoneMain([&] {
        m_Container->WebView()->SetDataSource(provider);
        // Sets the listeners again to add the frame callback, passing m_Listener once more because
        // LoadAndWait depends on it. The lambda's own copy of the pointer keeps the provider alive
        // for as long as the callback is held.
        m_Container->WebView()->SetListeners({}, [provider](std::int64_t t, std::int32_t i) { provider->DrawEnd(t, i); },
                                             m_Listener);
    });
    LoadAndWait(Page("immersive.html"));
    ASSERT_TRUE(RunUntil([&] { return Painted(0xc8, 0x1e, 0x78); })) << "the button is painted";
    Tap(0.5f, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return m_Listener->Count("start") > 0; })) << "the page entered its session";
    EXPECT_EQ(m_Listener->Count("start"), 1);
    auto surface = m_Phone->Make<phone::SurfaceObject>("android.view.Surface");
    // A global reference stays valid on other threads until it is deleted, so it is released at
    // the very end, once the session has ended.
    const phone::JniGlobalRef handle = phone::Jni::NewGlobalRef(surface);
    m_Container->SetOverlaySurface(handle);
    ASSERT_TRUE(RunUntil([&] { return provider->DrawnFrames().size() >= 3 && surface->Picture(); }));
    // The first frame's index must be above 0, and each later one above the one before.
    std::int32_t lastIndex = 0;
    for (const auto& drawn : provider->DrawnFrames()) {
        EXPECT_TRUE(drawn.cached) << "the pose of " << drawn.nanos << " was cached when its frame ended";
        EXPECT_TRUE(provider->Pulled(drawn.nanos));
        EXPECT_GT(drawn.frame, lastIndex) << "each frame has its own index";
        lastIndex = drawn.frame;
    }
    // The page turns green once handed the poses it draws with; both eyes carry it.
    const auto green = [&] {
        const std::shared_ptr<const phone::DisplayFrame> shown = surface->Picture();
        // The middle of the left eye's half, row 120 and column 160 of a 640 wide picture. The
        // limits tell the green (0x1e, 0xc8) from the button's colour, which has red and green the
        // other way round.
        const std::uint8_t* p = shown->rgba.data() + (static_cast<std::size_t>(120) * 640 + 160) * 4;
        return p[0] < 0x40 && p[1] > 0xb0;
    };
    ASSERT_TRUE(RunUntil(green))
        << "the page is handed the poses it draws with";
    const std::shared_ptr<const phone::DisplayFrame> picture = surface->Picture();
    ASSERT_EQ(picture->width, 640);
    ASSERT_EQ(picture->height, 240);
    // Two points near opposite corners and one in the middle of the 320 x 240 left half, so a page
    // drawn too small or shifted is noticed.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 10}, {160, 120}, {300, 230}}) {
        const std::uint8_t* left = picture->rgba.data() + (static_cast<std::size_t>(y) * 640 + x) * 4;
        // The same point in the right half, 320 pixels or 1280 bytes further along the row. The
        // halves must match exactly, while the colour itself may be off by 12.
        const std::uint8_t* right = left + 320 * 4;
        EXPECT_NEAR(left[0], 0x1e, 12) << x << "," << y;
        EXPECT_NEAR(left[1], 0xc8, 12);
        EXPECT_NEAR(left[2], 0x78, 12);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(left[c], right[c]) << "both eyes carry the page";
    }

    // A second tap makes the page leave its session.
    Tap(0.5f, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return m_Listener->Count("end") == 1; }));
    phone::Jni::DeleteGlobalRef(handle);
}

}  // namespace
}  // namespace dirudu
