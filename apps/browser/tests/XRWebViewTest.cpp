/*
 * Steps real browser views on a test host against a phone whose web pages, main looper and opened
 * addresses can be inspected. Work crosses two threads: a view posts loads, zoom, pause and resume
 * to the phone's main looper, and page events come back through the listener from pageEvents() to
 * be handed to clients on the main thread. The tests control both sides, holding the looper behind
 * a gate to pile up posted work, and stepping the host by hand to release what waits for the main
 * thread. Order matters throughout: a check made before the looper is drained or a frame is
 * stepped sees the earlier state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/browser/VODodIvor.h"
#include "apps/browser/VODodIvorYoutube.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/XRWebViewTemplates.h"
#include "apps/browser/native/NativeZVWebViewContainer.h"
#include "apps/browser/native/NativeZVWebViewContainerYoutube.h"
#include "apps/browser/native/WebViewScreen2D.h"
#include "apps/browser/tests/BridgeFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "phone/os/Looper.h"
#include "phone/web/WebService.h"
#include "ui/math/CurveMeshObject.h"

namespace dirudu {
namespace {

using engine::Ref;

// What the view tells its clients, in the order it tells it.
class RecordingClients : public VODodIvor::IWebViewClient, public VODodIvor::IWebChromeClient {
public:
    void OnPageStarted() override { calls.push_back("started"); }
    void OnPageFinished() override { calls.push_back("finished"); }
    // The icon itself is dropped; the address is enough to tell which page it was reported for.
    void OnReceivedIcon(const std::string& url, const WebViewFavicon&) override { calls.push_back("icon " + url); }
    void OnReceivedTitle(const std::string& url, const std::string& title) override {
        calls.push_back("title " + url + " " + title);
    }
    bool HasTitle(const std::string& title) const {
        for (const std::string& call : calls)
            if (call.size() >= title.size() && call.compare(call.size() - title.size(), title.size(), title) == 0) return true;
        return false;
    }
    // One list for both client interfaces, so a test can compare the order of page and title calls
    // against each other. It has no lock: tests read it on the main thread, where the view is
    // expected to deliver.
    std::vector<std::string> calls;
};

// Adds the headless renderer, the templates and a parent window to the phone, host and services of
// the base fixture. Tests need the templates registered before they create a view or expect a
// dialog.
class XRWebViewTest : public testing::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, which
        // is why it checks m_Window before destroying it.
        ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
        XRWebViewTemplates::Register();
        DialogTemplates::Register();
        m_Window = engine::SceneObject::Create("Window");
    }
    void TearDown() override {
        // The state is static and outlives the fixture. The mesh test changes it and can leave
        // early on a failed assertion, so it is put back here for whatever test runs next.
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
        if (m_Window) engine::Object::DestroyImmediate(m_Window);
        BridgeFixture::TearDown();
    }

    // Holds the phone's main looper until the returned gate opens: what is posted meanwhile runs after.
    std::shared_ptr<std::atomic<bool>> HoldPhoneMain() {
        // Both flags are shared and captured by value, because the posted step goes on reading the
        // gate after this method has returned.
        auto gate = std::make_shared<std::atomic<bool>>(false);
        auto held = std::make_shared<std::atomic<bool>>(false);
        m_Handler->Post([gate, held] {
            held->store(true);
            while (!gate->load()) std::this_thread::yield();
        });
        while (!held->load()) std::this_thread::yield();
        // Returning only once the step is running guarantees that the looper is already blocked,
        // so nothing the caller posts next can slip through. The caller must open the gate before
        // waiting for posted work; until then the looper thread spins.
        return gate;
    }

    // The phone's page of the view's container.
    phone::WebPageInfo ContainerPage() const {
        // Gives a copy of the first page that belongs to a container, so call it again to see a
        // change. With no such page the result is a default one, whose container flag is what
        // WaitForLayout tests.
        for (const phone::WebPageInfo& page : m_Phone->Web().Pages())
            if (page.container) return page;
        return {};
    }

    // Until the view's container is made, has its texture, is in the layout and its page is open.
    template <class View>
    void WaitForLayout(const Ref<View>& view) {
        // The container can exist before its page is usable, so all three page conditions are
        // polled too. A failed assertion in this helper returns from the helper only; the test
        // that called it carries on.
        ASSERT_TRUE(RunUntil([&] {
            if (!view->container()) return false;
            const phone::WebPageInfo page = ContainerPage();
            return page.container && page.ready && m_Phone->Web().InLayout(page.id);
        }));
        // Nothing the routine posted is left on the looper.
        OnPhoneMain([] {});
    }

    // Parent of the views the tests create.
    Ref<engine::SceneObject> m_Window;
};

// Holding the looper first makes the order certain: the URL is stored while no container can exist
// yet, so the later load can only come from the stored value.
TEST_F(XRWebViewTest, AUrlLoadedBeforeTheContainerExistsLoadsOnceItIsInTheLayoutWithTheFlatTexture) {
    std::shared_ptr<std::atomic<bool>> gate = HoldPhoneMain();
    Ref<VODodIvor> view = VODodIvor::Create(m_Window->transform(), 320, 240, false);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->sceneObject()->name(), "Screen");
    EXPECT_EQ(view->transform()->parent(), m_Window->transform());
    RecordingClients clients;
    view->SetWebViewClient(&clients);
    view->SetWebChromeClient(&clients);
    // Atomic because the handler below runs on the phone's thread while the test reads them from
    // its own.
    std::atomic<int> created{0};
    std::atomic<bool> createdOnPhoneMain{false};
    view->OnCreateNativeWebView += [&] {
        createdOnPhoneMain = m_Phone->MainLooper().IsCurrentThread();
        ++created;
    };
    const std::string url = Page("index.html");
    view->LoadURL(url, false);
    EXPECT_FALSE(view->container()) << "the creation step waits behind the held looper";
    EXPECT_EQ(view->GetUrl(), url) << "an address is loaded as it is";
    gate->store(true);

    // The title is the last link of the chain: container made, page loaded, event sent back and
    // forwarded to the client. Once it is here the page can be inspected without further waiting.
    ASSERT_TRUE(RunUntil([&] { return clients.HasTitle("Dirudu test page"); }));
    EXPECT_EQ(created.load(), 1);
    EXPECT_TRUE(createdOnPhoneMain.load()) << "raised by the creation step";
    const phone::WebPageInfo page = ContainerPage();
    EXPECT_EQ(page.url, url);
    EXPECT_EQ(page.width, 320);
    EXPECT_EQ(page.height, 240);
    EXPECT_TRUE(m_Phone->Web().InLayout(page.id));
    EXPECT_EQ(page.texture, static_cast<std::uint32_t>(view->m_Screen2D->TextureId()));
    EXPECT_EQ(view->GetTitle(), "Dirudu test page");
    EXPECT_EQ(view->GetContentTexture(), view->m_Screen2D->MainTexture());
    // Waited for separately, as the title may arrive before the first picture has been latched.
    ASSERT_TRUE(RunUntil([&] { return ContainerPage().pictureUploaded; })) << "the per-frame latch fills the texture";
    EXPECT_EQ(view->SurfaceZoom(), 100);
}

TEST_F(XRWebViewTest, PostedLoadsReadTheUrlWhenTheyRunAndRefreshWithoutAUrlLoadsNothing) {
    Ref<VODodIvor> view = VODodIvor::Create(m_Window->transform(), 320, 240, true);
    WaitForLayout(view);
    // No URL has been stored yet, so the page's address must still be empty after the looper has
    // drained.
    view->Refresh();
    OnPhoneMain([] {});
    EXPECT_EQ(ContainerPage().url, "");

    std::vector<std::string> seen(2);
    std::vector<int> zooms(2);
    // Posts a probe that samples the page at its own place in the queue. The index is copied
    // because the parameter is gone when the step runs; the vectors are captured by reference and
    // live until the looper is drained below.
    const auto note = [&](std::size_t index) {
        m_Handler->Post([&, index] {
            seen[index] = ContainerPage().url;
            zooms[index] = m_Phone->Web().Zoom(ContainerPage().id);
        });
    };
    // The queue becomes load, zoom, probe 0, load, zoom, probe 1, with nothing run. By the time
    // the gate opens the view holds two.html and 120, so probe 0 already sees those and never
    // index.html or 150.
    std::shared_ptr<std::atomic<bool>> gate = HoldPhoneMain();
    view->LoadURL(Page("index.html"), true);
    view->SetZoom(150);
    note(0);
    view->LoadURL(Page("two.html"), false);
    view->SetZoom(120);
    note(1);
    gate->store(true);
    OnPhoneMain([] {});
    EXPECT_EQ(seen[0], Page("two.html")) << "the first posted load read the URL stored last";
    EXPECT_EQ(seen[1], Page("two.html"));
    EXPECT_EQ(zooms[0], 120) << "as the zoom does";
    EXPECT_EQ(zooms[1], 120);
    EXPECT_EQ(view->GetZoom(), 120);
    // The agent choice follows the last load as well: the first call asked for the mobile one, the
    // second did not.
    EXPECT_FALSE(view->UseMobileAgent());

    // Typed text becomes a search of the engine the view set on the phone.
    view->LoadURL("weather", false);
    // Text that is no address is appended to the prefix, and GetUrl() shows the result at once,
    // without waiting for the phone to load it.
    EXPECT_EQ(view->GetUrl(), XRWebViewBase::SearchEnginePrefix() + "weather");
}

// Without a host of the edition the services' own search page answers.
TEST_F(XRWebViewTest, TheSearchPrefixComesFromTheEditionsHostAndFallsBackToTheServicesOwnPage) {
    struct Case {
        const char* host;
        std::string prefix;
    };
    // An empty host gives the services' own base URL, an ordinary host gets https, and localhost
    // with a port gets http. The first prefix is built at run time because it depends on the
    // running server.
    for (const Case& c : {Case{"", m_Services->GetBaseUrl() + "/search?q="},
                          Case{"search.example.org", "https://search.example.org/search?q="},
                          Case{"localhost:9000", "http://localhost:9000/search?q="}}) {
        SCOPED_TRACE(c.host);
        AppSettings::SearchEngineHost() = c.host;
        EXPECT_EQ(XRWebViewBase::SearchEnginePrefix(), c.prefix);
    }
    // SearchEngineHost() hands out a reference to a shared setting, so the last case would
    // otherwise leak into later tests. The loop uses only non-fatal checks, so this line is
    // reached even when a case fails.
    AppSettings::SearchEngineHost() = "";
}

TEST_F(XRWebViewTest, TheMeshFollowsTheBrowsersStateInMetresWhateverTheViewsScale) {
    struct Case {
        WebBrowserState state;
        int width, height;
        bool vertical;
        int segments;
        float angle;
        float chord, straight;
        bool convex;
    };
    const Case cases[] = {
        {WebBrowserState::Waterfall, 1920, 4320, true, 128, 1.2f, 2.0331f, 0.96f, false},
        {WebBrowserState::Around, 1920, 1080, false, 128, 0.6f, 0.9457f, 0.54f, false},
        {WebBrowserState::Freestyle, 1920, 1080, false, 4, 0.0f, 0.96f, 0.54f, true},
    };
    Ref<VODodIvor> view = VODodIvor::Create(m_Window->transform(), 1920, 1080, false);
    ASSERT_TRUE(view);
    view->transform()->SetLocalScale(engine::Vector3(0.96f, 0.54f, 1.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        WebViewMediator::CurrentWebBrowserState = c.state;
        // Switched on again for each case, so that the inactive check further down proves this
        // case's update hid the flat screen and not an earlier one.
        view->m_Screen2D->sceneObject()->SetActive(true);
        view->SetSize(c.width, c.height);
        view->UpdateMeshShape();
        const CurveMeshObject& mesh = *view->m_CurveMesh;
        EXPECT_EQ(mesh.verticalCurve, c.vertical);
        EXPECT_EQ(mesh.planesSeg, c.segments);
        EXPECT_FLOAT_EQ(mesh.threshold, c.angle);
        // A looser tolerance than for the straight side, which is a plain product of pixels and
        // metres per pixel.
        EXPECT_NEAR(mesh.planeWidth, c.chord, 1e-3f);
        EXPECT_NEAR(mesh.planeHeight, c.straight, 1e-4f);
        EXPECT_TRUE(mesh.MeshData.isValid);
        Ref<engine::MeshCollider> collider = mesh.GetComponent<engine::MeshCollider>();
        ASSERT_TRUE(collider);
        // Only the flat mesh gets a convex collider. A convex hull would fill in the hollow of a
        // curved screen, and touches would land on the hull instead of the surface.
        EXPECT_EQ(collider->convex(), c.convex);
        EXPECT_EQ(view->m_ScreenTouch->IsCurveMesh(), !c.convex);
        EXPECT_FALSE(view->m_Screen2D->sceneObject()->activeSelf());
        // The mesh is a child of a view scaled by 0.96 and 0.54, so a world scale of 1 means it
        // cancels its parent's scale. Without that the sizes in metres would be scaled a second
        // time.
        const engine::Vector3 scale = mesh.transform()->lossyScale();
        EXPECT_NEAR(scale.x, 1.0f, 1e-4f) << "the mesh is not scaled by the view's page size";
        EXPECT_NEAR(scale.y, 1.0f, 1e-4f);
        EXPECT_EQ(mesh.transform()->parent(), view->transform());
    }
}

// The main thread's queue starts as start event, finish, title. Running the start event only then
// queues the client's call, behind the other two, so "started" is heard last. It also stores its
// address at that moment, replacing the one the title event had stored.
TEST_F(XRWebViewTest, PageEventsUpdateTheStateAtOnceAndReachTheClientsOnTheMainThreadWithTheStartOneTurnLate) {
    Ref<VODodIvor> view = VODodIvor::Create(m_Window->transform(), 320, 240, false);
    RecordingClients clients;
    view->SetWebViewClient(&clients);
    view->SetWebChromeClient(&clients);
    std::shared_ptr<NativeZVWebView::IWebEventListener> events = view->pageEvents();
    ASSERT_TRUE(events);
    // The container's listener moves a page's start to the main thread first, as it does.
    MainThreadDispather::QueueOnMainThread([events] { events->OnPageStarted("https://a.example/"); });
    std::thread phoneThread([events] {
        events->OnPageFinished("https://ignored.example/");
        events->OnReceivedTitle("https://b.example/", "B");
    });
    // Joining first makes sure both phone events are queued before the frame that delivers them.
    phoneThread.join();
    EXPECT_EQ(view->GetTitle(), "B") << "stored on arrival";
    // The address comes from the title event; the one passed to the finish is not stored.
    EXPECT_EQ(view->GetUrl(), "https://b.example/");
    EXPECT_TRUE(clients.calls.empty()) << "clients hear only on the main thread";
    m_Host->Step(1.0f / 60.0f);
    EXPECT_EQ(clients.calls, (std::vector<std::string>{"finished", "title https://b.example/ B", "started"}));
    EXPECT_EQ(view->GetUrl(), "https://a.example/") << "the start stored its address when it arrived on the main thread";

    // The bar: shown at the start, filled by progress, hidden at 100 and by the finish.
    struct Step {
        const char* what;
        int progress;
        bool shown;
        float fill;
    };
    const Ref<engine::Image> bar = view->m_ProgressBarImg;
    // A progress of -1 marks events that carry none. The step to 30 after 100 shows that a hidden
    // bar comes back on later progress, and gives the finish a visible bar to hide and fill.
    for (const Step& s : {Step{"start", -1, true, 0.0f}, Step{"progress", 99, true, 0.99f}, Step{"progress", 100, false, 1.0f},
                          Step{"progress", 30, true, 0.3f}, Step{"finish", -1, false, 1.0f}}) {
        SCOPED_TRACE(std::string(s.what) + " " + std::to_string(s.progress));
        if (std::string(s.what) == "start")
            events->OnPageStarted("https://a.example/");
        else if (std::string(s.what) == "finish")
            events->OnPageFinished("https://a.example/");
        else
            std::thread([events, p = s.progress] { events->OnProgressChanged("https://a.example/", p); }).join();
        // One frame is enough for each step here, since the start is raised directly on the main
        // thread and not queued first.
        m_Host->Step(1.0f / 60.0f);
        EXPECT_EQ(bar->sceneObject()->activeSelf(), s.shown);
        EXPECT_NEAR(bar->fillAmount(), s.fill, 1e-5f);
    }

    // Without clients only the state moves; the finish names the stored address, not its own.
    view->SetWebViewClient(nullptr);
    view->SetWebChromeClient(nullptr);
    clients.calls.clear();
    WaitForLayout(view);
    {
        testing::LogCapture logs;
        events->OnReceivedTitle("https://c.example/", "C");
        events->OnPageFinished("https://other.example/");
        m_Host->Step(1.0f / 60.0f);
        EXPECT_EQ(logs.Count(engine::LogType::Log, "[VODodIvor] Page finished: url = https://c.example/, title = C"), 1);
    }
    EXPECT_TRUE(clients.calls.empty());
    EXPECT_EQ(view->GetTitle(), "C");

    // Events that come after the view went are dropped.
    engine::Object::DestroyImmediate(view->sceneObject());
    // The test's shared pointer keeps the listener alive after its view is destroyed, as a late
    // phone callback would. The frame afterwards runs anything these calls might still have
    // queued.
    events->OnReceivedTitle("https://d.example/", "D");
    events->OnImmersiveSessionStart();
    m_Host->Step(1.0f / 60.0f);
}

// The phone reports a quick page's start and finish one after the other: the window hears them in
// that order and its progress bar ends hidden. A finish with no start on its way is not held back.
TEST_F(XRWebViewTest, TheContainersListenerKeepsAQuickPagesFinishAfterItsStart) {
    // Calls the listener by method name from a foreign thread, the way the phone reports, instead
    // of using pageEvents() directly as the test above does.
    Ref<VODodIvor> view = VODodIvor::Create(m_Window->transform(), 320, 240, false);
    RecordingClients clients;
    view->SetWebViewClient(&clients);
    auto listener = std::make_shared<NativeZVWebView::NativeWebEventListener>(view->pageEvents());
    const phone::JavaArgs page{phone::JavaValue(std::string("https://a.example/"))};
    std::thread([&] {
        listener->Invoke("onPageStarted", page);
        listener->Invoke("onPageFinished", page);
    }).join();
    // The start needs one turn to reach the main thread and another to reach the client, with the
    // finish behind it, so a single frame would not be enough.
    for (int frame = 0; frame < 3; ++frame) m_Host->Step(1.0f / 60.0f);
    EXPECT_EQ(clients.calls, (std::vector<std::string>{"started", "finished"}));
    EXPECT_FALSE(view->m_ProgressBarImg->sceneObject()->activeSelf());

    auto recording = std::make_shared<testing::RecordingWebListener>();
    auto direct = std::make_shared<NativeZVWebView::NativeWebEventListener>(recording);
    std::thread([&] { direct->Invoke("onPageFinished", page); }).join();
    // Counted right after the join with no frame stepped, so the finish must have been passed on
    // inside Invoke. Only a start still on its way makes it wait.
    EXPECT_EQ(recording->Count("finished", "https://a.example/"), 1) << "heard on the phone's thread";
}

// The question may show the scheme and host but not the query, and the address goes to the phone
// in full only on a confirm. Cancelled cases come before and after the confirmed one, so the list
// of opened addresses must go from empty to one entry and stay there.
TEST_F(XRWebViewTest, APaymentRequestAsksTheWearerAndOnlyAConfirmOpensTheAddressOnThePhone) {
    Ref<VODodIvor> view = VODodIvor::Create(m_Window->transform(), 320, 240, false);
    WaitForLayout(view);
    std::shared_ptr<NativeZVWebView::IWebEventListener> events = view->pageEvents();
    const struct {
        std::string target;
        bool confirm;
        const char* asked;   // what the question names
        const char* hidden;  // what it never shows
    } cases[] = {
        {"alipays://platformapi/startapp?appId=20000067", false, "alipays://platformapi", "appId"},
        {"alipays://platformapi/startapp?appId=20000067", true, "alipays://platformapi", "appId"},
        // The user-info part is no host: the question names the host the address really opens.
        {"https://bank.example@evil.example/pay", false, "https://evil.example", "bank.example"},
    };
    // The expected list grows over the cases instead of being reset, because the phone's own list
    // does too.
    std::vector<std::string> started;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target + (c.confirm ? " confirmed" : " cancelled"));
        std::thread([events, target = c.target] { events->OnPaymentRequest(target); }).join();
        Ref<QuestionDialog_Common> question;
        ASSERT_TRUE(RunUntil([&] {
            Ref<DialogContainer> container = DialogContainer::Default();
            // The container holds dialogs of different kinds; the cast leaves the reference empty
            // for any other kind, and the wait goes on.
            question = container ? Ref<QuestionDialog_Common>(dynamic_cast<QuestionDialog_Common*>(container->current().Get()))
                                 : nullptr;
            return static_cast<bool>(question);
        }));
        const std::string text = question->m_Message->text();
        EXPECT_NE(text.find(c.asked), std::string::npos) << text;
        EXPECT_EQ(text.find(c.hidden), std::string::npos) << text;
        EXPECT_EQ(m_Phone->Web().StartedApps(), started) << "nothing is opened before the answer";
        if (c.confirm)
            question->OnClickConfirmButton();
        else
            question->OnClickCancelButton();
        // Without waiting for the dialog to close, the next case could pick up this question as
        // its own.
        ASSERT_TRUE(RunUntil([&] { return !DialogContainer::Default()->current(); }));
        // A frame and then a drained looper give an address time to reach the phone, so a cancel
        // that opened something anyway would be caught below.
        m_Host->Step(1.0f / 60.0f);
        OnPhoneMain([] {});
        if (c.confirm) started.push_back(c.target);
        EXPECT_EQ(m_Phone->Web().StartedApps(), started);
    }
}

TEST_F(XRWebViewTest, AFailedCreationStepIsLoggedAndLeavesAViewWithoutAContainerThatDoesNothing) {
    // Stopping the web service before the view exists is what makes the creation step fail.
    m_Phone->Web().Stop();
    testing::LogCapture logs;
    Ref<VODodIvor> view = VODodIvor::Create(m_Window->transform(), 320, 240, false);
    ASSERT_TRUE(view);
    view->LoadURL(Page("index.html"), false);
    m_Host->Step(1.0f / 60.0f);  // the container is asked for from the view's next frame
    OnPhoneMain([] {});
    for (int frame = 0; frame < 5; ++frame) m_Host->Step(1.0f / 60.0f);
    // Exactly one error after several frames shows that the failed step is neither repeated nor
    // logged again. Only the start of the line is matched, as the rest depends on the error.
    EXPECT_EQ(logs.CountStartingWith(engine::LogType::Error, "[VODodIvor] Create native web view error: "), 1);
    EXPECT_FALSE(view->container());
    // Every later operation finds no container and does nothing.
    view->Refresh();
    view->GoBack();
    view->SetZoom(150);
    view->StartApp("https://pay.example/");
    view->OnTouch({0.5f, 0.5f}, 0, 0);
    view->SetSize(640, 480);
    m_Host->SetApplicationPause(true);
    m_Host->SetApplicationPause(false);
    OnPhoneMain([] {});
    m_Host->Step(1.0f / 60.0f);
    // Setters keep their value in the view even when there is no container to pass it to; the URL
    // below behaves the same.
    EXPECT_EQ(view->GetZoom(), 150) << "the stored zoom";
    EXPECT_TRUE(m_Phone->Web().StartedApps().empty());
    EXPECT_TRUE(m_Phone->Web().Pages().empty());
    EXPECT_EQ(view->GetUrl(), Page("index.html"));
}

class XRWebViewResumeTest : public XRWebViewTest {
protected:
    // The option belongs to the phone, so it is set through the fixture's configuration and a
    // separate class is needed for the tests that want it.
    void Configure(phone::PhoneOptions& options) override { options.webViewRecreatesTextureOnResume = true; }
};

// A resume has two halves. The new texture is made and its id handed over inside the host's call,
// while the page's own resume is posted. Holding the looper between them makes the middle state
// visible: new texture, page still paused.
TEST_F(XRWebViewResumeTest, AResumeRemakesTheTextureFirstWhenTheContainerAsksAndPauseAndResumeRunInPostedOrder) {
    Ref<VODodIvor> view = VODodIvor::Create(m_Window->transform(), 320, 240, false);
    WaitForLayout(view);
    ASSERT_TRUE(view->container()->needRecreateTextureOnResume());
    const std::int32_t before = view->m_Screen2D->TextureId();
    m_Host->SetApplicationPause(true);
    // The pause is posted too, so the looper must drain before the page shows it.
    OnPhoneMain([] {});
    EXPECT_TRUE(ContainerPage().paused);
    EXPECT_EQ(view->m_Screen2D->TextureId(), before) << "a pause keeps the texture";

    std::shared_ptr<std::atomic<bool>> gate = HoldPhoneMain();
    m_Host->SetApplicationPause(false);
    const std::int32_t after = view->m_Screen2D->TextureId();
    EXPECT_NE(after, before);
    EXPECT_EQ(ContainerPage().texture, static_cast<std::uint32_t>(after)) << "the new id went before the posted resume";
    EXPECT_TRUE(ContainerPage().paused);
    gate->store(true);
    OnPhoneMain([] {});
    EXPECT_FALSE(ContainerPage().paused);
    EXPECT_FALSE(m_Phone->Web().HoldsTexture(static_cast<std::uint32_t>(before))) << "the old texture is freed";
}

TEST_F(XRWebViewTest, TheOnlineVideoViewsPauseAndResumeRunAfterTheEarlierLoadInPostedOrder) {
    Ref<VODodIvorYoutube> view = VODodIvorYoutube::Create(m_Window->transform(), 320, 240, true);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->sceneObject()->name(), "Screen");
    WaitForLayout(view);
    ASSERT_TRUE(view->webViewContainer());
    // Checks that the view made its own kind of container and not the ordinary one.
    EXPECT_EQ(view->webViewContainer()->NativeObject().ClassName(), NativeZVWebViewContainerYoutube::CLASS_NAME);

    struct Seen {
        std::string url;
        bool paused = false;
    };
    std::vector<Seen> seen(3);
    // Samples the page from within the queue, so each entry shows the state after exactly the
    // calls posted before it.
    const auto note = [&](std::size_t index) {
        m_Handler->Post([&, index] { seen[index] = {ContainerPage().url, ContainerPage().paused}; });
    };
    std::shared_ptr<std::atomic<bool>> gate = HoldPhoneMain();
    view->LoadURL(Page("index.html"), true);
    view->Pause();
    note(0);
    view->Resume();
    note(1);
    // Posted back to back: run in the wrong order, they would leave the page paused in the last
    // sample.
    view->Pause();
    view->Resume();
    note(2);
    gate->store(true);
    OnPhoneMain([] {});
    EXPECT_EQ(seen[0].url, Page("index.html")) << "the load ran first";
    EXPECT_TRUE(seen[0].paused);
    EXPECT_FALSE(seen[1].paused);
    EXPECT_FALSE(seen[2].paused) << "the resume came after the pause";
}

// The strings are written by a phone thread while the main thread reads them: each read is one
// whole value written (ThreadSanitizer sees any unguarded access).
TEST_F(XRWebViewTest, TheUrlAndTitleAreReadWholeWhileAPhoneThreadWritesThem) {
    Ref<VODodIvor> view = VODodIvor::Create(m_Window->transform(), 320, 240, false);
    std::shared_ptr<NativeZVWebView::IWebEventListener> events = view->pageEvents();
    // One short and one long value each, so the writer keeps changing the length, and a read that
    // mixed two writes would match neither.
    const std::string urls[] = {"https://short.example/", "https://a-much-longer-address.example/with/a/path?and=query"};
    const std::string titles[] = {"S", "A much longer title that does not fit in a short string buffer"};
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) events->OnReceivedTitle(urls[i % 2], titles[i % 2]);
        done = true;
    });
    int reads = 0;
    // The writer may finish before this loop gets going, so at least 100 reads are made either
    // way. URL and title are fetched by separate calls and may come from different writes, which
    // is why each is checked alone. Empty is allowed for reads before the first write.
    while (!done.load() || reads < 100) {
        const std::string url = view->GetUrl();
        const std::string title = view->GetTitle();
        EXPECT_TRUE(url.empty() || url == urls[0] || url == urls[1]) << url;
        EXPECT_TRUE(title.empty() || title == titles[0] || title == titles[1]) << title;
        ++reads;
    }
    // The writer uses this function's locals by reference and must end before they go; the frame
    // after it runs what its events queued for the main thread.
    writer.join();
    m_Host->Step(1.0f / 60.0f);
}

}  // namespace
}  // namespace dirudu
