/*
 * Runs home-frame filters against a local HTTP server instead of the real service. SetUp starts
 * the server, points the phone's "Domain" setting at it and creates the behaviour that hosts
 * coroutines; Run then drives a filter frame by frame until its routine ends. Server threads and
 * the test thread share the recorded targets and headers under one mutex, while the status and the
 * hold flag are atomics. A test that holds an answer lets it go with Release, which TearDown also
 * calls.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <httplib.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/GlassesDoubles.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/frame/model/FrameInfo.h"
#include "home/frame/request/FrameInfoRequestFilter.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVDevice.h"
#include <DiruduSourceDir.h>

namespace dirudu::testing {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, not an error.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Plover glasses with an identifier.
class NamedPlover : public GlassesOfType {
public:
    NamedPlover() : GlassesOfType(ZVDeviceType::ZelvoPlover) {}
    // The padding is part of the value: 9 characters plus 55 NULs give a size() of 64, so
    // comparing with the bare "ZV-TEST-1" fails.
    std::string ReadGlassesID() const override { return std::string("ZV-TEST-1") + std::string(55, '\0'); }
};

inline void UsePlover() {
    ZVDevice::RegisterDescriptor([] { return std::make_shared<NamedPlover>(); });
}

// A host with a phone and glasses, stored state in the test's folder, and the home-frame
// configuration service on 127.0.0.1 answering the shipped fixtures (its own address filled in)
// or the bodies a test sets; it records each request and can hold its answers.
class FrameFixture : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        AppInfoProxy::IgnoredAppList.clear();
        const std::filesystem::path fixtures = std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/frame";
        // The handlers receive the bodies by reference and copy them per request, so a body
        // assigned after SetUp is the one served.
        m_Server.server().Get(FrameInfoRequestFilter::LayoutPath, [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response, m_Layout, m_LayoutTarget);
        });
        m_Server.server().Get(FrameInfoRequestFilter::DetailPath, [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response, m_Detail, m_DetailTarget);
        });
        m_Server.Start();
        // Filled needs the server's address, so the fixtures are loaded after Start.
        m_Layout = Filled(ReadText(fixtures / "layout.json"));
        m_Detail = Filled(ReadText(fixtures / "detail.json"));
        Start(true);
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        UsePlover();
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        Settle(2);
        // A fatal failure here leaves m_Runner unset; GoogleTest then skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(SharedSettings::Instance());
        m_Runner = engine::SceneObject::Create("Runner")->AddComponent<engine::Behaviour>();
    }

    void TearDown() override {
        // Comes before Stop: a handler still waiting on m_Release would keep its server thread
        // from finishing.
        Release();
        m_Server.Stop();
        // The persistence is set globally and would outlive this fixture, whose folder it writes
        // to.
        DataPersistence::SetPersistence(nullptr);
        AppInfoProxy::IgnoredAppList.clear();
        SettingsFixture::TearDown();
    }

    std::string Filled(std::string text) const {
        const std::string placeholder = "${SERVICES_BASE_URL}";
        const std::string address = m_Server.Url("");
        // After a replacement the search goes on from the inserted address, so text already
        // handled is not scanned again, and every placeholder is replaced.
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
            text.replace(at, placeholder.size(), address);
        return text;
    }

    void Answer(const httplib::Request& request, httplib::Response& response, const std::string& body, std::string& target) {
        std::string text;
        {
            // The lock covers the copying only. It is gone before the wait below, so a test can
            // read DetailTarget() or Headers() while the answer is held.
            std::lock_guard lock(m_Mutex);
            target = request.target;
            m_Headers = request.headers;
            text = body;
        }
        // A std::promise hands out its future once, so a fixture can hold one answer. If Release
        // runs between the check and the wait, the value is already set and the wait returns at
        // once.
        if (m_Hold) m_Release.get_future().wait();
        // An error answer has no body, yet its target and headers have been recorded above.
        if (m_Status != 200) {
            response.status = m_Status;
            return;
        }
        response.set_content(text, "application/json");
    }
    void Release() {
        // The exchange lets one caller through: set_value throws the second time, and TearDown
        // calls this again after a test has done so.
        if (m_Hold.exchange(false)) m_Release.set_value();
    }
    std::string DetailTarget() {
        std::lock_guard lock(m_Mutex);
        return m_DetailTarget;
    }
    httplib::Headers Headers() {
        std::lock_guard lock(m_Mutex);
        return m_Headers;
    }
    int Hits() { return m_Server.Hits(FrameInfoRequestFilter::LayoutPath); }

    // Runs the filter's routine to its end with frames of the given length; until `timed` holds
    // (when given) the frames have no length.
    FrameInfoList Run(IFrameInfoFilter& filter, FrameInfoList input = {}, float frameSeconds = 0.0f,
                      const std::function<bool()>& timed = nullptr) {
        FrameInfoList output;
        bool called = false;
        // The callback writes to this call's locals by reference, so the result is available once
        // the loop below has seen the routine end.
        engine::RoutineHandle handle = m_Runner->StartCoroutine(filter.Execute(std::move(input), [&](FrameInfoList result) {
            output = std::move(result);
            called = true;
        }));
        // The limit is real time, not frame time: with the default frame length of 0 the engine's
        // clock would never reach a limit.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        m_Frames = 0;
        while (handle.IsRunning() && std::chrono::steady_clock::now() < deadline) {
            Phone().Sync();
            // `timed` is asked again before each step. With frameSeconds 0.5 and a condition that
            // turns true at the fourth frame, the first three frames add nothing and the fourth
            // adds 0.5 s.
            Host().Step(!timed || timed() ? frameSeconds : 0.0f);
            ++m_Frames;
        }
        EXPECT_TRUE(called) << "the filter ended without calling back";
        return output;
    }

    static std::shared_ptr<FrameInfo> Find(const FrameInfoList& list, const std::string& id) {
        for (const auto& frame : list)
            if (frame && frame->idFrame == id) return frame;
        return nullptr;
    }
    static std::vector<std::string> Ids(const FrameInfoList& list) {
        std::vector<std::string> ids;
        for (const auto& frame : list) ids.push_back(frame ? frame->idFrame : "<none>");
        return ids;
    }
    static std::shared_ptr<AppInfo> Web(const std::string& label, const std::string& url, const std::string& packageName) {
        return std::make_shared<AppInfo>(APPType::WebView, label, packageName, url);
    }
    static std::shared_ptr<FrameInfo> WebFrame(const std::string& url, int x, int y) {
        auto frame = std::make_shared<FrameInfo>(Web(url, url, "pkg-" + url));
        frame->position = {x, y};
        frame->priority = FrameInfo::PriorityConfig;
        return frame;
    }

    httptest::TestServer m_Server;
    std::mutex m_Mutex;
    std::string m_Layout;
    std::string m_Detail;
    std::string m_LayoutTarget;
    std::string m_DetailTarget;
    // Shared by both routes: holds the headers of whichever request came last.
    httplib::Headers m_Headers;
    std::atomic<int> m_Status{200};
    std::atomic<bool> m_Hold{false};
    std::promise<void> m_Release;
    engine::Ref<engine::Behaviour> m_Runner;
    int m_Frames = 0;  // of the last Run
};

}  // namespace dirudu::testing
