#pragma once
// A simulated phone, a host driven frame by frame, and the loopback services with the test pages;
// helpers to run steps on the phone's main looper and to wait, frame by frame, for page events.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "app/dirudu-services/ServicesServer.h"
#include "apps/browser/native/NativeHandler.h"
#include "apps/browser/native/NativeZVWebView.h"
#include "engine/host/Host.h"
#include "foundation/android/natives/NativeActivity.h"
#include "phone/Phone.h"
#include "phone/PhoneLog.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include <DiruduSourceDir.h>

namespace dirudu::testing {

// Records the page events of a container, from whichever thread they come.
class RecordingWebListener : public NativeZVWebView::IWebEventListener {
public:
    struct Event {
        std::string name;
        std::string url;
        std::string text;
        int progress = -1;
        phone::JavaObject icon;
    };

    void OnImmersiveSessionStart() override { Add({"start", "", "", -1, {}}); }
    void OnImmersiveSessionEnd() override { Add({"end", "", "", -1, {}}); }
    void OnReceivedTitle(const std::string& url, const std::string& title) override { Add({"title", url, title, -1, {}}); }
    void OnReceivedIcon(const std::string& url, const phone::JavaObject& jIcon) override { Add({"icon", url, "", -1, jIcon}); }
    void OnPageStarted(const std::string& url) override { Add({"started", url, "", -1, {}}); }
    void OnPageFinished(const std::string& url) override { Add({"finished", url, "", -1, {}}); }
    void OnProgressChanged(const std::string& url, std::int32_t progress) override {
        Add({"progress", url, "", progress, {}});
    }
    void OnPaymentRequest(const std::string& url) override { Add({"payment", url, "", -1, {}}); }

    std::vector<Event> Events() const {
        std::lock_guard lock(m_Mutex);
        return m_Events;
    }
    int Count(const std::string& name, const std::string& url = {}) const {
        int count = 0;
        for (const Event& e : Events()) count += e.name == name && (url.empty() || e.url == url) ? 1 : 0;
        return count;
    }
    std::string LastTitle() const {
        std::string title;
        for (const Event& e : Events())
            if (e.name == "title") title = e.text;
        return title;
    }

private:
    void Add(Event event) {
        std::lock_guard lock(m_Mutex);
        m_Events.push_back(std::move(event));
    }
    mutable std::mutex m_Mutex;
    std::vector<Event> m_Events;
};

class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("bridge-test-" + std::to_string(random()));
        m_Services = std::make_unique<ServicesServer>();
        ASSERT_TRUE(m_Services->LoadRoutes());
        ASSERT_TRUE(m_Services->Start(0));
        phone::PhoneOptions phoneOptions;
        phoneOptions.dataFolder = m_Folder / "phone";
        // The views' own requests go to this server, not to the default port a simulator may hold.
        phoneOptions.companionSettings["Domain"] = m_Services->GetBaseUrl();
        Configure(phoneOptions);
        m_Phone = std::make_unique<phone::Phone>(phoneOptions);
        engine::HostOptions hostOptions;
        hostOptions.assetsFolder = (std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets").string();
        hostOptions.persistentFolder = (m_Folder / "persistent").string();
        m_Host = std::make_unique<engine::Host>(hostOptions);
        MainThreadDispather::Initialize();
        m_Handler = std::make_unique<NativeHandler>(NativeActivity::GetMainLooper());
    }
    void TearDown() override {
        // What the phone saw tells why a page never reported.
        if (HasFailure() && m_Phone)
            for (const std::string& line : m_Phone->Log().Lines()) std::fprintf(stderr, "phone: %s\n", line.c_str());
        m_Handler.reset();
        m_Services.reset();
        m_Host.reset();
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    virtual void Configure(phone::PhoneOptions&) {}

    std::string Page(const std::string& name) const { return m_Services->GetBaseUrl() + "/web/" + name; }

    // Runs the step on the phone's main looper and waits until it has run, frame by frame.
    void OnPhoneMain(std::function<void()> step) {
        std::shared_ptr<NativeHandler::WaitForPostExecution> wait = m_Handler->PostAsync(std::move(step));
        ASSERT_TRUE(RunUntil([&] { return !wait->keepWaiting(); }));
        ASSERT_FALSE(wait->Exception());
    }

    // Lets the phone's threads finish their work, then runs a frame, until the condition holds; the
    // browser works in real time, so the limit is a generous minute.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) return true;
            m_Phone->Sync();
            m_Host->Step(1.0f / 60.0f);
        }
        return condition();
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<ServicesServer> m_Services;
    std::unique_ptr<NativeHandler> m_Handler;
};

}  // namespace dirudu::testing
