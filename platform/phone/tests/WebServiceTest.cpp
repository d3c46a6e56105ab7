/*
 * Drives the phone's web displays against a small HTTP server on the loopback and a browser
 * process, and checks address wrapping, the browser's arguments and its rule for reachable hosts.
 * A display test opens a display through the fixture's manager, gives it an address and follows
 * the page's reports on a recording proxy. Reports and pictures arrive on their own time, so the
 * tests wait for them with WaitUntil and WaitForPicture. Input depends on order too: the page must
 * have painted before a touch, and the field must show its focus before text is typed.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>

#include "PhoneTestSupport.h"
#include "imaging/ImageCodec.h"
#include "phone/PhoneControl.h"
#include "phone/web/BrowserProcess.h"
#include "phone/web/WebService.h"

namespace phone::test {
namespace {

constexpr const char* kManager = "ai.zelvo.chromiumdisplay.WebLaunchManager";
// The size of the displays that Open makes. The first page is laid out for it: its red block and
// its link, 160 x 120 each, fill one quarter of the picture apiece.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Two pages on 127.0.0.1: the first a red block top left and a blue link bottom right to the second,
// which is green; the first has a 16 x 16 PNG icon.
class PageServer {
 public:
  // The routes are set before the thread starts to listen, and the constructor returns only when
  // the server runs, so Url can be used at once.
  PageServer() {
    m_Server.Get("/", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(
          "<html><head><title>Loopback page</title><link rel=\"icon\" href=\"/icon.png\"></head>"
          "<body style=\"margin:0;background:#fff\">"
          "<div style=\"position:absolute;left:0;top:0;width:160px;height:120px;background:rgb(255,0,0)\"></div>"
          "<a href=\"/two\" style=\"position:absolute;display:block;left:160px;top:120px;width:160px;"
          "height:120px;background:rgb(0,0,255)\">next</a></body></html>",
          "text/html");
    });
    m_Server.Get("/two", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<html><head><title>Second page</title></head>"
                           "<body style=\"margin:0;background:rgb(0,255,0)\"></body></html>",
                           "text/html");
    });
    // The two colours are signals for the keyboard test: #147838 shows that the page has painted,
    // #2050d0 that the field has the focus. The field is 200 x 150, so a touch at (100, 100) lands
    // on it.
    m_Server.Get("/form", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<html><head><title>Form</title></head><body style=\"margin:0;background:#147838\"><form action=\"/typed\">"
                           "<input name=\"q\" autofocus style=\"width:200px;height:150px\"></form>"
                           "<style>input:focus{background:#2050d0}</style></body></html>",
                           "text/html");
    });
    // The form's text arrives in the query of this address. The test reads it from the reported
    // address, so the page itself can stay empty.
    m_Server.Get("/typed", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<html><head><title>Typed</title></head><body></body></html>", "text/html");
    });
    // Makes a peer connection whose STUN server is 127.0.0.1 at the port in the query, and goes to
    // "/gathered" with the count of its candidates at the first candidate or at the end of gathering.
    m_Server.Get("/rtc", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(
          "<html><head><title>Peer</title></head><body><script>"
          "const port = new URLSearchParams(location.search).get('stun');"
          "const peer = new RTCPeerConnection({iceServers: [{urls: 'stun:127.0.0.1:' + port}]});"
          "let count = 0;"
          "const report = () => location.replace('/gathered?count=' + count);"
          "peer.onicecandidate = e => {"
          "  if (!e.candidate) report();"
          "  else if (e.candidate.candidate) { ++count; report(); } };"
          "peer.createDataChannel('d');"
          "peer.createOffer().then(o => peer.setLocalDescription(o)).catch(() => location.replace('/gathered?failed'));"
          "</script></body></html>",
          "text/html");
    });
    m_Server.Get("/gathered", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<html><head><title>Gathered</title></head><body></body></html>", "text/html");
    });
    m_Server.Get("/icon.png", [](const httplib::Request&, httplib::Response& response) {
      // Each pixel becomes 250, 200, 0, 255. PNG keeps these values without loss, so the test can
      // compare them exactly.
      imaging::Image icon{16, 16, 4, std::vector<std::uint8_t>(16 * 16 * 4, 0)};
      for (std::size_t i = 0; i < icon.pixels.size(); i += 4) {
        icon.pixels[i] = 250;
        icon.pixels[i + 1] = 200;
        icon.pixels[i + 3] = 255;
      }
      auto png = imaging::ImageCodec::EncodePng(icon);
      response.set_content(std::string(png->begin(), png->end()), "image/png");
    });
    // One request a connection: the browser outlives the server, and its idle keep-alive
    // connections would hold the server's stop for their 5 s time-out.
    m_Server.set_keep_alive_max_count(1);
    // The system picks a free port, and it is known before the thread starts.
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, so it needs a thread of its own. The
    // wait after it keeps the destructor's stop from coming before the server listens.
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::yield();
  }
  ~PageServer() {
    // stop makes listen_after_bind return, which lets the join end. The join must come before the
    // members go, as the thread still uses m_Server.
    m_Server.stop();
    m_Thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

 private:
  httplib::Server m_Server;
  int m_Port = 0;
  std::thread m_Thread;
};

// Waits for the reports until the test holds (each report wakes it); false after the time-out.
bool WaitUntil(RecordingProxy& proxy, const std::function<bool(const std::vector<RecordedCall>&)>& test,
               std::chrono::seconds timeout = std::chrono::seconds(30)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    // The test runs on a snapshot, taken afresh in each round.
    auto calls = proxy.Calls();
    if (test(calls)) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Asking for one call more than the snapshot held means that a report arriving since then ends
    // the wait at once: after a snapshot of 3 it waits for the 4th. The slice of one second also
    // brings back conditions that no report announces, such as canGoBack, and lets the deadline be
    // checked. The function can thus return about a second after its time-out.
    proxy.WaitFor(calls.size() + 1, std::chrono::seconds(1));
  }
}

// Makes a condition for WaitUntil. An empty argument accepts any call of the method; otherwise the
// first argument, as text, must be equal, and a call without arguments does not match. The strings
// are captured by value because the function outlives the parameters.
std::function<bool(const std::vector<RecordedCall>&)> Has(const std::string& method, const std::string& argument = {}) {
  return [=](const std::vector<RecordedCall>& calls) {
    for (const auto& call : calls)
      if (call.method == method && (argument.empty() || (!call.args.empty() && call.args[0].ToString() == argument)))
        return true;
    return false;
  };
}

// Matches as Has does, but tells repeated reports apart: a page loaded, left and returned to has
// two onPageFinished for one address.
int Count(const std::vector<RecordedCall>& calls, const std::string& method, const std::string& argument = {}) {
  int count = 0;
  for (const auto& call : calls)
    if (call.method == method && (argument.empty() || (!call.args.empty() && call.args[0].ToString() == argument)))
      ++count;
  return count;
}

// The pixel's colour is near the wanted one (the frames are JPEG).
bool Near(const DisplayFrame& frame, int x, int y, int r, int g, int b) {
  // A frame too small to hold the point is no match, so a wait goes on to a later frame.
  if (x >= frame.width || y >= frame.height) return false;
  // Four bytes a pixel, row after row: in a frame 320 wide the point (40, 40) starts at (40 * 320
  // + 40) * 4 = 51360.
  const std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
  // Each colour channel may be off by up to 39; alpha is not looked at.
  return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
}

class WebServiceTest : public PhoneTest {
 protected:
  // The base comes first, as the manager needs the activity. The callback must be set before the
  // first Open, which waits for a report on it.
  void SetUp() override {
    PhoneTest::SetUp();
    m_Displays = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebLaunchCallback");
    m_Manager = JavaObject::New(kManager, Activity());
    m_Manager.Call("setCallback", m_Displays);
  }

  // Opens a display and waits until it is reported; its page callback records into pages.
  JavaObject Open(const std::string& key, const std::shared_ptr<RecordingProxy>& pages) {
    // Counted before the open, so that the report of an earlier display does not pass for the new
    // one's.
    const int already = Count(m_Displays->Calls(), "onDisplayAdded");
    m_Manager.Call<JavaObject>("openWebView", key, kWidth, kHeight);
    EXPECT_TRUE(WaitUntil(*m_Displays, [&](const auto& calls) { return Count(calls, "onDisplayAdded") > already; }));
    // The newest report is taken for the one just awaited, and its first argument is the display's
    // id. This needs displays to be opened one at a time, with no other display report in between.
    const int id = m_Displays->Calls().back().args[0].AsInt();
    JavaObject display = m_Manager.Call<JavaObject>("getDisplayProxy", id);
    EXPECT_FALSE(display.IsNull());
    // The page callback can only be set once the display exists, so a test must load its page
    // after Open to get the reports from the start.
    display.Call("setWebPresentationCallback", pages);
    return display;
  }

  // Hears of displays added and removed, for all displays of m_Manager; reports about a page go to
  // the proxy given to Open.
  std::shared_ptr<RecordingProxy> m_Displays;
  JavaObject m_Manager;
};

TEST_F(WebServiceTest, APageLoadsWithItsTitleIconProgressAndPicture) {
  PageServer server;
  auto pages = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebPresentation$Callback");
  JavaObject display = Open("web.key", pages);
  EXPECT_EQ(display.Call<std::string>("getName"), "web.key");
  EXPECT_EQ(display.Call<std::int32_t>("getWidth"), kWidth);

  display.Call("search", server.Url("/"), false);
  // Both must be known to have come, in whichever order: the loop further down checks only the
  // reports it finds and would pass without them.
  ASSERT_TRUE(WaitUntil(*pages, [](const auto& calls) {
    return Has("onReceivedTitle")(calls) && Has("onReceivedIcon")(calls);
  }));
  auto calls = pages->Calls();
  EXPECT_EQ(calls.front().method, "onPageStarted");
  EXPECT_EQ(calls.front().args[0].ToString(), server.Url("/"));
  // Starts below zero so that a first report of 0 counts as a rise; a repeated value fails the
  // test.
  int last = -1;
  for (const auto& call : calls)
    if (call.method == "onProgressChanged") {
      EXPECT_GT(call.args[0].AsInt(), last) << "progress only rises";
      last = call.args[0].AsInt();
    }
  EXPECT_EQ(last, 100);
  EXPECT_EQ(Count(calls, "onPageFinished", server.Url("/")), 1);
  for (const auto& call : calls) {
    // The title and the icon are the second argument, while page reports have their address first.
    // Has and Count compare the first one only, so they cannot look for a title's text.
    if (call.method == "onReceivedTitle") {
      EXPECT_EQ(call.args[1].ToString(), "Loopback page");
    }
    if (call.method != "onReceivedIcon") continue;
    JavaObject bitmap(call.args[1].AsRef());
    EXPECT_EQ(bitmap.Call<std::int32_t>("getWidth"), 16);
    // The bytes that come back are an encoded image, hence the decode before the pixels are
    // compared with the server's 250 and 200.
    auto png = JavaClass("ai.zelvo.zvwebview.BitmapHelper").CallStatic<JavaBytes>("getBitmapRawData", bitmap);
    auto icon = imaging::ImageCodec::Decode(png);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->pixels[0], 250);
    EXPECT_EQ(icon->pixels[1], 200);
  }

  // Frames do not come with the reports, so the picture has a wait of its own. (40, 40) lies in
  // the red block, which ends at (160, 120), and (280, 200) in the link, which starts there.
  const int id = display.Call<std::int32_t>("getDisplayId");
  EXPECT_TRUE(phone().Web().WaitForPicture(
      id, [](const DisplayFrame& f) { return Near(f, 40, 40, 255, 0, 0) && Near(f, 280, 200, 0, 0, 255); },
      std::chrono::seconds(30)))
      << "the red block and the blue link where the page puts them";
}

TEST_F(WebServiceTest, ATapOnALinkLoadsItsPageAndBackReturns) {
  PageServer server;
  auto pages = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebPresentation$Callback");
  JavaObject display = Open("links", pages);
  const int id = display.Call<std::int32_t>("getDisplayId");
  JavaObject presentation = display.Call<JavaObject>("getPresentation");
  ASSERT_FALSE(presentation.IsNull());

  display.Call("search", server.Url("/"), false);
  ASSERT_TRUE(WaitUntil(*pages, Has("onReceivedTitle")));
  EXPECT_FALSE(presentation.Call<bool>("canGoBack")) << "the blank start is not a page to go back to";

  // The last argument is the action as in Android's MotionEvent, 0 for down and 1 for up; the link
  // needs both to be clicked. (240, 180) is the middle of the link.
  m_Manager.Call("touch", id, 240, 180, 0);
  m_Manager.Call("touch", id, 240, 180, 1);
  ASSERT_TRUE(WaitUntil(*pages, Has("onPageFinished", server.Url("/two"))));
  // The record still holds the first page's title, so the second page's has come when there are
  // two.
  ASSERT_TRUE(WaitUntil(*pages, [](const auto& calls) { return Count(calls, "onReceivedTitle") == 2; }));
  std::string lastTitle;
  for (const auto& call : pages->Calls())
    if (call.method == "onReceivedTitle") lastTitle = call.args[1].ToString();
  EXPECT_EQ(lastTitle, "Second page");
  EXPECT_TRUE(phone().Web().WaitForPicture(id, [](const DisplayFrame& f) { return Near(f, 40, 40, 0, 255, 0); },
                                           std::chrono::seconds(30)));
  // The condition ignores the reports and asks the presentation itself; WaitUntil serves as a poll
  // here, as the history may change after the last report.
  EXPECT_TRUE(WaitUntil(*pages, [&](const auto&) { return presentation.Call<bool>("canGoBack"); },
                        std::chrono::seconds(10)));

  presentation.Call("goBack");
  // The first load of this address is still in the record, so the return shows as a second finish.
  ASSERT_TRUE(WaitUntil(*pages, [&](const auto& calls) { return Count(calls, "onPageFinished", server.Url("/")) == 2; }));
  EXPECT_TRUE(WaitUntil(*pages, [&](const auto&) { return presentation.Call<bool>("canGoForward"); },
                        std::chrono::seconds(10)));
}

TEST_F(WebServiceTest, TwoDisplaysAreTwoTargetsOfOneBrowser) {
  PageServer server;
  auto first = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebPresentation$Callback");
  auto second = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebPresentation$Callback");
  JavaObject one = Open("shared", first);
  // Opening the first display has started the browser; the pid is kept to show that the second
  // display does not replace it.
  const pid_t browser = phone().Web().BrowserPid();
  EXPECT_NE(browser, 0);
  // The same key again gives a second display with an id of its own, not the first one back.
  JavaObject two = Open("shared", second);
  one.Call("search", server.Url("/"), false);
  two.Call("search", server.Url("/two"), false);
  EXPECT_TRUE(WaitUntil(*first, Has("onPageFinished", server.Url("/"))));
  EXPECT_TRUE(WaitUntil(*second, Has("onPageFinished", server.Url("/two"))));
  EXPECT_EQ(Count(first->Calls(), "onPageFinished", server.Url("/two")), 0) << "each page reports to its own callback";
  EXPECT_EQ(phone().Web().BrowserPid(), browser);
  EXPECT_EQ(phone().Web().BrowserStarts(), 1);

  // Closing goes by key, so this one call takes away both displays and two removals are reported.
  m_Manager.Call("closeWebView", "shared");
  EXPECT_TRUE(WaitUntil(*m_Displays, [](const auto& calls) { return Count(calls, "onDisplayRemoved") == 2; }));
  EXPECT_TRUE(phone().Control().WebPages().empty());
  // The closed display's object still tells its id, but the manager answers null for it.
  EXPECT_TRUE(m_Manager.Call<JavaObject>("getDisplayProxy", one.Call<std::int32_t>("getDisplayId")).IsNull());
}

// A form whose field covers the touched point: the phone keyboard's text goes into the touched page and its
// line break submits the form.
TEST_F(WebServiceTest, TheTouchedPageTakesTheKeyboardsTextAndTheVolumeKeys) {
  PageServer server;
  auto pages = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebPresentation$Callback");
  JavaObject display = Open("keys", pages);
  const int id = display.Call<std::int32_t>("getDisplayId");
  auto& control = phone().Control();
  EXPECT_FALSE(control.TypeWebText("early")) << "no page has the focus yet";

  auto webVolume = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebVolumeChangeListener");
  auto activityVolume = std::make_shared<RecordingProxy>("ai.zelvo.dirudu.VolumeChangeListener");
  // The web listener is set on the class, not on one presentation, while the activity has a
  // listener of its own. Which of them hears a volume key depends on whether a page has the focus.
  JavaClass("ai.zelvo.chromiumdisplay.WebPresentation").CallStatic("setWebVolumeChangeListener", webVolume);
  Activity().Call("setVolumeChangeListener", activityVolume);
  control.PressVolumeKey(true);
  ASSERT_TRUE(activityVolume->WaitFor(1)) << "without a focused page the activity hears the key";

  // The pixel watched next, four in from the right and bottom edges at (316, 236), lies outside
  // the field and so shows the page's own background.
  display.Call("search", server.Url("/form"), false);
  // Touch once the page shows: the browser drops input sent before its first paint.
  ASSERT_TRUE(phone().Web().WaitForPicture(
      id, [](const DisplayFrame& f) { return Near(f, f.width - 4, f.height - 4, 0x14, 0x78, 0x38); },
      std::chrono::seconds(10)));
  m_Manager.Call("touch", id, 100, 100, 0);
  m_Manager.Call("touch", id, 100, 100, 1);
  // Type once the field shows its focus: keys that come before it go nowhere.
  ASSERT_TRUE(phone().Web().WaitForPicture(
      id, [](const DisplayFrame& f) { return Near(f, 100, 100, 0x20, 0x50, 0xd0); }, std::chrono::seconds(10)));
  // In the raw string \n is still two characters, a JSON escape that becomes the line break when
  // the event is parsed. That break submits the form, whose encoding turns "hi there" into
  // hi+there.
  EXPECT_TRUE(control.Apply(R"({"event":"web_text","text":"hi there\n"})"));
  EXPECT_TRUE(WaitUntil(*pages, Has("onPageFinished", server.Url("/typed?q=hi+there"))));

  control.PressVolumeKey(false);
  ASSERT_TRUE(webVolume->WaitFor(1));
  EXPECT_EQ(webVolume->Calls()[0].method, "onVolumeDown");
  // The next check is that something did not happen, so the phone must first finish what it has in
  // hand. The one call in the record is the key pressed before a page had the focus.
  EXPECT_TRUE(phone().Sync());
  EXPECT_EQ(activityVolume->Calls().size(), 1u) << "the focused page took the key";
}

TEST_F(WebServiceTest, ABrowserThatEndsLeavesErrorPagesAndTheNextOpenStartsAnother) {
  PageServer server;
  auto pages = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebPresentation$Callback");
  JavaObject display = Open("crash", pages);
  const int id = display.Call<std::int32_t>("getDisplayId");
  display.Call("search", server.Url("/"), false);
  ASSERT_TRUE(WaitUntil(*pages, Has("onReceivedIcon")));
  const pid_t browser = phone().Web().BrowserPid();
  // The pid must be positive before it goes to kill: 0 would signal the test's own process group,
  // and -1 every process it is allowed to signal.
  ASSERT_GT(browser, 0);
  // Marks where the reports of the browser's end begin: at this index the error page's start, and
  // two further on its finish, as if it were a page being loaded.
  const std::size_t before = pages->Calls().size();
  ASSERT_EQ(kill(browser, SIGKILL), 0);
  ASSERT_TRUE(WaitUntil(*pages, [&](const auto& calls) { return calls.size() >= before + 3; }));
  EXPECT_EQ(pages->Calls()[before].method, "onPageStarted");
  EXPECT_EQ(pages->Calls()[before + 2].method, "onPageFinished");
  EXPECT_TRUE(phone().Web().WaitForPicture(id, [](const DisplayFrame& f) { return Near(f, 1, 1, 236, 236, 236); },
                                           std::chrono::seconds(5)));
  int errors = 0;
  // rfind from position 0 matches only at the start of the line, and the comparison adds 0 or 1.
  for (const auto& line : phone().Log().Lines()) errors += line.rfind("E/WebService: the browser has ended", 0) == 0;
  EXPECT_EQ(errors, 1);

  // Opening under the same key is what starts the new browser; the count of starts goes to 2 and
  // the pid changes.
  auto next = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebPresentation$Callback");
  JavaObject again = Open("crash", next);
  again.Call("search", server.Url("/two"), false);
  EXPECT_TRUE(WaitUntil(*next, Has("onPageFinished", server.Url("/two"))));
  EXPECT_EQ(phone().Web().BrowserStarts(), 2);
  EXPECT_NE(phone().Web().BrowserPid(), browser);
}

TEST_F(WebServiceTest, TypedAddressesAndSearchesAreWrapped) {
  struct Case {
    const char* typed;
    const char* url;
  } cases[] = {
      {"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/a"},
      {"  HTTPS://example.org ", "HTTPS://example.org"},
      {"localhost:9000/page", "http://localhost:9000/page"},
      {"example.org/x?y=1", "http://example.org/x?y=1"},
      {"two words", "https://www.bing.com/search?q=two+words"},
      {"file:///etc/passwd", "https://www.bing.com/search?q=file%3A%2F%2F%2Fetc%2Fpasswd"},
      {"javascript:alert(1)", "https://www.bing.com/search?q=javascript%3Aalert%281%29"},
      {"", "about:blank"},
  };
  JavaClass urls("ai.zelvo.zvwebview.WebPreferredUrls");
  for (const auto& c : cases) EXPECT_EQ(urls.CallStatic<std::string>("wrapUrl", std::string(c.typed)), c.url) << c.typed;
  // The engine is a prefix to which the encoded words are appended. It is changed through one
  // class and read through another, which shows that both use the same setting.
  urls.CallStatic("changeSearchEngine", std::string("http://127.0.0.1:1/s?q="));
  EXPECT_EQ(JavaClass("ai.zelvo.chromiumdisplay.WebPresentation").CallStatic<std::string>("getPreferedUrl", std::string("a b")),
            "http://127.0.0.1:1/s?q=a+b");
}

TEST_F(WebServiceTest, APeerConnectionGathersNoCandidateAndSendsNothing) {
  PageServer server;
  // A bare UDP socket plays the STUN server. It never answers; whatever is sent to it stays queued
  // until the check at the end.
  const int stun = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(stun, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in the address is still 0, so bind picks a free one, and getsockname reads it back
  // for the page's query.
  ASSERT_EQ(bind(stun, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(getsockname(stun, reinterpret_cast<sockaddr*>(&address), &length), 0);

  auto pages = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebPresentation$Callback");
  JavaObject display = Open("rtc", pages);
  display.Call("search", server.Url("/rtc?stun=" + std::to_string(ntohs(address.sin_port))), false);
  // Only the start of the address is matched, so a page that found a candidate or failed ends the
  // wait too, and the comparison then shows what it reported instead of a time-out.
  const std::string gathered = server.Url("/gathered?");
  std::string report;
  EXPECT_TRUE(WaitUntil(*pages, [&](const auto& calls) {
    for (const auto& call : calls)
      if (call.method == "onPageStarted" && call.args[0].ToString().rfind(gathered, 0) == 0) report = call.args[0].ToString();
    return !report.empty();
  }));
  EXPECT_EQ(report, gathered + "count=0");
  char packet[1500];
  // Read only after the page has reported, when its gathering is over. MSG_DONTWAIT makes recv
  // return -1 on an empty queue instead of blocking.
  EXPECT_EQ(recv(stun, packet, sizeof packet, MSG_DONTWAIT), -1) << "the STUN server was reached";
  close(stun);
}

TEST(BrowserArguments, ThePagesReachTheLoopbackOnly) {
  auto args = BrowserProcess::Arguments({"/usr/bin/chromium-headless-shell", "/tmp/profile", {}});
  auto has = [&](const std::string& arg) { return std::find(args.begin(), args.end(), arg) != args.end(); };
  EXPECT_TRUE(has("--remote-debugging-pipe"));
  // The rule makes every host name unresolvable except the two excluded ones.
  EXPECT_TRUE(has("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1"));
  EXPECT_TRUE(has("--proxy-bypass-list=localhost;127.0.0.1;[::1]"));
  EXPECT_TRUE(has("--disable-background-networking"));
  EXPECT_TRUE(has("--user-data-dir=/tmp/profile"));
}

TEST(BrowserArguments, WhatIsFetchedForAPageIsOnTheHostsItsPagesReach) {
  // address -> reachable
  const std::vector<std::pair<std::string, bool>> cases = {
      {"http://127.0.0.1:8123/models/a.glb", true},
      {"HTTPS://LOCALHOST/a.glb", true},
      {"http://[::1]:80/a.glb?x=1", true},
      {"http://localhost", true},
      {"file:///etc/passwd", false},
      {"file:///dev/zero", false},
      {"ftp://127.0.0.1/a.glb", false},
      {"http://example.org/a.glb", false},
      {"http://10.0.0.1/a.glb", false},
      {"http://127.0.0.2/a.glb", false},
      {"http://127.0.0.1.example.org/a.glb", false},
      {"http://user@127.0.0.1/a.glb", false},
      {"http://127.0.0.1@example.org/a.glb", false},
      {"http://127.0.0.1:80x/a.glb", false},
      {"http://127.0.0.1\\@example.org/", false},
      {"http://127.0.0.1 /a.glb", false},
      {"http://[::1/a.glb", false},
      {"/models/a.glb", false},
      {"", false},
  };
  for (const auto& [url, reachable] : cases) EXPECT_EQ(BrowserProcess::PageReachable(url), reachable) << url;
}

// Runs the same fixture with a browser path at which no program exists, so that each attempt to
// start it fails.
class MissingBrowserTest : public WebServiceTest {
 protected:
  void Configure(PhoneOptions& options) override { options.browserBinary = m_Folder / "no-such-browser"; }
  // Counts error lines that have the service's tag at their start and name chromium-headless-shell
  // anywhere, though the configured path has another name.
  int ErrorLines() {
    int count = 0;
    for (const auto& line : phone().Log().Lines())
      if (line.rfind("E/WebService", 0) == 0 && line.find("chromium-headless-shell") != std::string::npos) ++count;
    return count;
  }
};

TEST_F(MissingBrowserTest, TheDisplayOpensOnAnErrorPageAndTheNextOpenTriesAgain) {
  auto pages = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebPresentation$Callback");
  // Open waits for the display to be reported, so a display is added even when its browser cannot
  // start.
  JavaObject display = Open("offline", pages);
  EXPECT_EQ(ErrorLines(), 1);
  display.Call("search", std::string("http://127.0.0.1:1/"), false);
  ASSERT_TRUE(WaitUntil(*pages, Has("onPageFinished")));
  std::vector<std::string> reports;
  // Flattens each report to text with its first argument, so that one comparison checks the names,
  // the values, the order and that nothing else came.
  for (const auto& call : pages->Calls()) reports.push_back(call.method + "(" + call.args[0].ToString() + ")");
  EXPECT_EQ(reports, (std::vector<std::string>{"onPageStarted(http://127.0.0.1:1/)", "onProgressChanged(100)",
                                               "onPageFinished(http://127.0.0.1:1/)"}));
  const int id = display.Call<std::int32_t>("getDisplayId");
  EXPECT_TRUE(phone().Web().WaitForPicture(id, [](const DisplayFrame& f) { return Near(f, 1, 1, 236, 236, 236); },
                                           std::chrono::seconds(1)));
  auto picture = phone().Web().Picture(id);
  ASSERT_TRUE(picture);
  // The background is 236, so a channel of exactly 60 shows that something has been painted over
  // it.
  EXPECT_TRUE(std::any_of(picture->rgba.begin(), picture->rgba.end(), [](std::uint8_t v) { return v == 60; }))
      << "the error text is drawn";

  auto more = std::make_shared<RecordingProxy>("ai.zelvo.chromiumdisplay.WebPresentation$Callback");
  // The returned display is not needed; the attempt to start the browser that comes with the open
  // is what counts.
  Open("offline", more);
  EXPECT_EQ(ErrorLines(), 2) << "the second open tried to start the browser again";
  // Failed attempts are not counted as starts: after two of them the number is still 0.
  EXPECT_EQ(phone().Web().BrowserStarts(), 0);
}

}  // namespace
}  // namespace phone::test
