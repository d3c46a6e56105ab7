/*
 * Drives the Java-side package manager through its download and install calls against an HTTP
 * server on the loopback address. The fixture starts the server, creates the manager and records
 * its download events in a proxy; the tests then create downloads, poll them with Settle and press
 * the buttons of the install prompt. A gate made of a mutex, a condition variable and two flags
 * holds back the slow answer, so a test can look at a download that is surely still running.
 */
#include <DiruduSourceDir.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "PhoneTestSupport.h"
#include "phone/app/ApkDownloads.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/PhoneDialogs.h"

namespace phone::test {
namespace {

constexpr const char* kManager = "com.zelvo.appinstall.ApkManager";

// A file that cannot be opened reads as an empty string, which the server's handler turns into a
// 404.
std::string Shipped(const std::string& name) {
  std::ifstream in(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/apk" / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The installer against a loopback server of the shipped package files; "/slow.apk" answers only
// once the test lets it.
class ApkInstallerTest : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    // The pattern takes one digit, so /app9.apk reaches this handler too and fails there for want
    // of a shipped file.
    m_Server.Get(R"(/(app\d)\.apk)", [](const httplib::Request& request, httplib::Response& response) {
      const std::string body = Shipped(request.matches[1].str() + ".apk");
      if (body.empty()) {
        response.status = 404;
        return;
      }
      response.set_content(body, "application/vnd.android.package-archive");
    });
    m_Server.Get("/slow.apk", [this](const httplib::Request&, httplib::Response& response) {
      const std::string body = Shipped("app2.apk");
      response.set_content_provider(body.size(), "application/octet-stream",
                                    [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      {
                                        std::unique_lock lock(m_GateLock);
                                        // The server's worker blocks here until a flag is set.
                                        // When the test is stopping, returning false breaks off
                                        // the transfer instead of sending the body.
                                        m_Gate.wait(lock, [this] { return m_Release || m_Stopping; });
                                        if (m_Stopping) return false;
                                      }
                                      sink.write(body.data() + offset, body.size() - offset);
                                      return true;
                                    });
    });
    // The system picks a free port, so parallel runs do not collide. Binding comes before the
    // thread starts, so m_Port is known by the time Url needs it.
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_Events = std::make_shared<RecordingProxy>("com.zelvo.appinstall.IDownloadEvent");
    m_Manager = JavaObject::New(kManager);
    m_Manager.Call("init", Activity(), JavaObject(m_Events));
  }
  // The order matters. Opening the gate first frees a worker that may still wait on it, since the
  // server could otherwise not finish stopping. The server thread is joined before the fixture's
  // members go away, as its handlers use them.
  void TearDown() override {
    Open(m_Stopping);
    m_Phone->Downloads().Stop();
    m_Server.stop();
    m_Thread.join();
    PhoneTest::TearDown();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }
  int State(const std::string& file, const std::string& url, int version) {
    return m_Manager.Call<std::int32_t>("getApkState", file, url, version);
  }
  // Polls as the detail window does, until the status leaves the running ones; the limit only
  // keeps a hang from holding the suite.
  std::string Settle(std::int64_t id) {
    // A status outside the three running ones ends the wait, the empty string of a forgotten
    // download included. On expiry the returned "timeout" matches no expected status, so the
    // caller's check fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (std::chrono::steady_clock::now() < deadline) {
      const std::string status = m_Manager.Call<std::string>("queryStateById", id);
      if (status != "STATUS_PENDING" && status != "STATUS_RUNNING" && status != "STATUS_PAUSED") return status;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "timeout";
  }
  // Sets the flag the slow answer waits on and wakes it.
  void Open(bool& flag) {
    {
      // Changing the flag under the lock keeps the waiter from missing the wake-up between testing
      // its condition and going to sleep.
      std::lock_guard lock(m_GateLock);
      flag = true;
    }
    m_Gate.notify_all();
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> names;
    for (const RecordedCall& call : m_Events->Calls()) names.push_back(call.method);
    return names;
  }
  // Syncs with the phone first, so that work it has already queued, such as showing a prompt, is
  // done before the list is read.
  std::optional<PhoneDialogInfo> TopDialog() {
    phone().Sync();
    const auto shown = phone().Dialogs().Shown();
    if (shown.empty()) return std::nullopt;
    return shown.back();
  }

  httplib::Server m_Server;
  std::thread m_Thread;
  int m_Port = 0;
  std::mutex m_GateLock;
  std::condition_variable m_Gate;
  // Both flags are read and written under m_GateLock, and either one lets the slow answer go on.
  bool m_Release = false;
  bool m_Stopping = false;
  std::shared_ptr<RecordingProxy> m_Events;
  JavaObject m_Manager;
};

// Follows one download from before it exists to its finished file. The gate stays shut during the
// first checks, so "downloading" cannot turn into "downloaded" between two lines.
TEST_F(ApkInstallerTest, ADownloadRunsToItsFileWithProgressAndStatesFollowIt) {
  const std::string url = Url("/slow.apk");
  EXPECT_EQ(State("planets.apk", url, 4), ApkDownloads::kNotDownloaded);
  EXPECT_EQ(m_Manager.Call<std::int64_t>("isDownloading", url), -1);
  const std::int64_t id = m_Manager.Call<std::int64_t>("createDownloader", url, "planets.apk", "MR Planets");
  EXPECT_EQ(m_Manager.Call<std::int64_t>("isDownloading", url), id);
  EXPECT_EQ(State("planets.apk", url, 4), ApkDownloads::kDownloading);
  Open(m_Release);
  EXPECT_EQ(Settle(id), "STATUS_SUCCESSFUL");
  EXPECT_EQ(m_Manager.Call<std::int64_t>("isDownloading", url), -1);
  EXPECT_TRUE(std::filesystem::is_regular_file(phone().Downloads().Folder() / "planets.apk"));
  // The slow answer carries app2.apk, whose version is 4. Asking for version 4 finds the file good
  // enough, while asking for 5 counts it as not downloaded.
  EXPECT_EQ(State("planets.apk", url, 4), ApkDownloads::kDownloaded);
  EXPECT_EQ(State("planets.apk", url, 5), ApkDownloads::kNotDownloaded) << "a file older than the catalogue's";

  // The polled status can be final before the last callbacks have been recorded, so the test waits
  // for the events before it looks at their order.
  ASSERT_TRUE(m_Events->WaitFor(4));
  phone().Sync();
  const auto calls = m_Events->Calls();
  EXPECT_EQ(calls.front().method, "onEvent");
  EXPECT_EQ(calls.front().args.at(0).ToString(), "STATUS_RUNNING");
  EXPECT_EQ(calls.back().method, "onSuccess");
  EXPECT_EQ(calls.back().args.at(0).ToString(), "MR Planets");
  bool sawWhole = false;
  for (const RecordedCall& call : calls) {
    EXPECT_TRUE(call.onPhoneThread) << call.method;
    // Assigned rather than or-ed, so the last progress report has to be the full 1.0.
    if (call.method == "updateProcess") sawWhole = call.args.at(0).AsFloat() == 1.0f;
  }
  EXPECT_TRUE(sawWhole);
}

// Three ways for a download not to end in a file: an HTTP error, a cancel, and a file name that is
// refused before anything starts.
TEST_F(ApkInstallerTest, FailedCancelledAndRefusedDownloads) {
  const std::int64_t missing = m_Manager.Call<std::int64_t>("createDownloader", Url("/app9.apk"), "app9.apk", "Nine");
  EXPECT_EQ(Settle(missing), "STATUS_FAILED");
  EXPECT_EQ(State("app9.apk", Url("/app9.apk"), 1), ApkDownloads::kFailed);
  // The failure's reason comes as the second argument of an onEvent call; the loop accepts it at
  // any position among the recorded calls.
  ASSERT_TRUE(m_Events->WaitFor(2));
  phone().Sync();
  bool reason = false;
  for (const RecordedCall& call : m_Events->Calls())
    reason |= call.method == "onEvent" && call.args.at(1).ToString() == "ERROR_UNHANDLED_HTTP_CODE";
  EXPECT_TRUE(reason);
  EXPECT_FALSE(std::filesystem::exists(phone().Downloads().Folder() / "app9.apk"));

  // The gate is never opened in this test, so the download cannot finish before the cancel
  // arrives.
  const std::int64_t slow = m_Manager.Call<std::int64_t>("createDownloader", Url("/slow.apk"), "slow.apk", "Slow");
  m_Manager.Call("cancelDownloader", slow);
  EXPECT_EQ(m_Manager.Call<std::string>("queryStateById", slow), "") << "a cancelled download is forgotten";
  EXPECT_EQ(m_Manager.Call<std::int64_t>("isDownloading", Url("/slow.apk")), -1);

  // Names that contain a folder, climb out of the download folder or are empty must throw, because
  // the name becomes a path below that folder.
  for (const char* name : {"../x.apk", "a/b.apk", "..", ""})
    EXPECT_THAT(JavaError([&] { m_Manager.Call<std::int64_t>("createDownloader", Url("/app1.apk"), name, "x"); }),
                ::testing::HasSubstr("IllegalArgumentException"))
        << name;
}

// Downloads three files first, then walks through the outcomes of the prompt: a broken file, a
// file holding another package, a declined update and an accepted one.
TEST_F(ApkInstallerTest, ThePromptInstallsOnlyAConfirmedPackageOfTheExpectedName) {
  for (const char* name : {"app2", "app5", "app6"}) {
    const std::string file = std::string(name) + ".apk";
    ASSERT_EQ(Settle(m_Manager.Call<std::int64_t>("createDownloader", Url("/" + file), file, name)), "STATUS_SUCCESSFUL");
  }
  // The phone starts with version 2 of this package, which gives the declined case its expected
  // value.
  const std::int32_t installedBefore = phone().Packages().Find("com.example.mrplanets")->versionCode;
  EXPECT_EQ(installedBefore, 2);

  struct Case {
    const char* file;
    const char* package;
    int button;
    const char* title;
    int version;  // installed afterwards
  };
  // The order of the last two rows counts: declining must leave version 2 in place before
  // accepting the same file raises it to 4.
  for (const Case& c : std::vector<Case>{
           {"app5.apk", "com.mrlab.app5", PhoneDialogs::kPositive, "App not installed", 0},     // no package file
           {"app6.apk", "com.mrlab.app6", PhoneDialogs::kPositive, "App not installed", 0},     // another package
           {"app2.apk", "com.example.mrplanets", PhoneDialogs::kNegative, "MR Planets", 2},  // declined
           {"app2.apk", "com.example.mrplanets", PhoneDialogs::kPositive, "MR Planets", 4}}) {
    m_Manager.Call("createInstaller", c.file, c.package);
    const std::optional<PhoneDialogInfo> prompt = TopDialog();
    ASSERT_TRUE(prompt) << c.file;
    EXPECT_EQ(prompt->title, c.title) << c.file;
    // The error dialogs are closed through their button as well, so no dialog is left over for the
    // next row.
    ASSERT_TRUE(phone().Dialogs().PressButton(c.button)) << c.file;
    phone().Sync();
    EXPECT_TRUE(phone().Dialogs().Shown().empty());
    const auto installed = phone().Packages().Find(c.package);
    // A package that is not installed counts as version 0, which is what the two failing rows
    // expect.
    EXPECT_EQ(installed ? installed->versionCode : 0, c.version) << c.file;
  }
  EXPECT_FALSE(phone().Packages().Find("com.mrlab.other")) << "the wrong package was not installed";
  const auto planets = phone().Packages().Find("com.example.mrplanets");
  EXPECT_TRUE(planets->useZvSDK);
  EXPECT_TRUE(std::filesystem::is_regular_file(planets->icon));
  // With version 4 now installed, the same question that earlier tests answer from the downloaded
  // file is answered from the package.
  EXPECT_EQ(State("app2.apk", Url("/app2.apk"), 4), ApkDownloads::kInstalled);
}

TEST_F(ApkInstallerTest, ANewPackageIsAnnouncedAsAddedToItsReceivers) {
  auto receiver = std::make_shared<RecordingProxy>("android.content.BroadcastReceiver");
  JavaObject filter = JavaObject::New("android.content.IntentFilter");
  filter.Call("addAction", std::string("android.intent.action.PACKAGE_ADDED"));
  filter.Call("addDataScheme", std::string("package"));
  Activity().Call<JavaObject>("registerReceiver", receiver, filter);
  ASSERT_EQ(Settle(m_Manager.Call<std::int64_t>("createDownloader", Url("/app4.apk"), "app4.apk", "Sky")), "STATUS_SUCCESSFUL");
  // Called without an expected package name here, unlike in the prompt test.
  m_Manager.Call("createInstaller", std::string("app4.apk"));
  ASSERT_TRUE(TopDialog());
  ASSERT_TRUE(phone().Dialogs().PressButton(PhoneDialogs::kPositive));
  ASSERT_TRUE(receiver->WaitFor(1));
  // onReceive gets the context first and the intent second, hence argument 1.
  JavaObject intent(receiver->Calls().at(0).args.at(1).AsRef());
  EXPECT_EQ(intent.Call<std::string>("getDataString"), "package:com.mrlab.app4");
}

}  // namespace
}  // namespace phone::test
