/*
 * Gives tutorial tests a complete run of their own: a temporary asset folder, a host reading from
 * it, and views that record instead of draw. A test writes its items, nodes and tips as XML, calls
 * Load to have the manager read them, and then runs frames until the state it wants is reached.
 * What the tutorial does comes back as data, in the views' calls, the moves from the event bus and
 * the manager's trigger events. StartHost can be called again for a second run on the same folder;
 * it replaces the host, log and views and empties the recorded moves and events.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/tests/settings/GlassesDoubles.h"
#include "home/dialogs/tutorial/AbstractTutorialNode.h"
#include "home/dialogs/tutorial/TutorialConfigs.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "home/dialogs/tutorial/TutorialViews.h"
#include "sdk/core/ZVDevice.h"
#include <DiruduSourceDir.h>

namespace dirudu::testing {

// The views the tutorial drives, writing down what they are asked.
class RecordingTutorialViews : public ITutorialViews {
public:
    // Calls are kept as short texts in one list, so a test can compare the order across different
    // kinds of call as well as their arguments.
    void CreatDotView(int count) override { calls.push_back("dots " + std::to_string(count)); }
    void SetDotState(int index) override { calls.push_back("dot " + std::to_string(index)); }
    void ClearDotViews() override { calls.push_back("clear dots"); }
    void InitTutorialPhoneView() override { calls.push_back("phone"); }
    void SetPhoneAnimator(bool play) override { calls.push_back(play ? "wave on" : "wave off"); }
    void DestroyPhoneView() override { calls.push_back("destroy phone"); }
    void ShowTips(const TutorialTips& tip, float tipsduration) override {
        // The first three characters hold one decimal for durations below ten: 2.5 becomes
        // "2.500000" and then "2.5".
        calls.push_back("tip " + tip.id + " " + std::to_string(tipsduration).substr(0, 3));
    }
    void ClearTips() override { calls.push_back("clear tips"); }
    engine::Ref<engine::Transform> TutorialRoot() override { return root; }

    std::vector<std::string> calls;
    engine::Ref<engine::Transform> root;
};

// A host on assets of the test's own (with the shipped languages), the first glasses model, the
// tutorial's files named "Items", "Nodes" and "Tips", recording views and the bus's tutorial moves.
class TutorialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders.
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("tutorial-test" + std::to_string(random()));
        // This also creates the assets folder, which the copy and the link below need as their
        // parent.
        std::filesystem::create_directories(m_Folder / "assets" / "Tutorial");
        std::filesystem::copy(std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets" / "LocalizationFiles",
                              m_Folder / "assets" / "LocalizationFiles", std::filesystem::copy_options::recursive);
        // The views' pictures draw icon glyphs: the shipped fonts, linked rather than copied.
        std::filesystem::create_directory_symlink(std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets" / "fonts",
                                                  m_Folder / "assets" / "fonts");
        // The glasses model is registered before the host starts, so it is already known to
        // whatever asks for it during start-up.
        UseGlasses(ZVDeviceType::ZelvoKestrel);
        StartHost();
    }
    void TearDown() override {
        // The log capture and the host go in the reverse of the order they were made. The folder
        // goes last, because the host reads from it.
        m_Log.reset();
        m_Host.reset();
        ZVDevice::RegisterDescriptor(nullptr);
        std::error_code ignored;
        // Removal deletes the link to the fonts, not the shipped fonts behind it. The error code
        // version keeps a failed deletion from throwing out of the teardown.
        std::filesystem::remove_all(m_Folder, ignored);
    }

    void UseGlasses(ZVDeviceType type) {
        // The type is captured by value because the descriptor is called later, when this
        // function's argument is gone.
        ZVDevice::RegisterDescriptor([type] { return std::make_shared<GlassesOfType>(type); });
    }
    // A new run: a new host, so a new manager.
    void StartHost() {
        // The old capture and host are released explicitly first. Assigning the new host directly
        // would construct it while the old one still existed.
        m_Log.reset();
        m_Host.reset();
        engine::HostOptions options;
        options.assetsFolder = (m_Folder / "assets").string();
        m_Host = std::make_unique<engine::Host>(options);
        m_Log = std::make_unique<LogCapture>();
        // These names match the files written by WriteItems, WriteNodes and WriteTips, and have to
        // be set before Load initialises the manager.
        AppSettings::TutorialConfigPath() = "Items";
        AppSettings::TutorialItemInfoPath() = "Nodes";
        AppSettings::TutorialTipsPath() = "Tips";
        m_Views = std::make_shared<RecordingTutorialViews>();
        Manager().SetViews(m_Views);
        moves.clear();
        // The handlers hold a pointer to this fixture, so it has to live as long as they can be
        // called.
        EventCenter::Instance()->AddEventListener(
            Constant::Event_Tutorial_Move, EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
                // The event must carry a vector of at least two integers. Another type makes the
                // cast throw, and a shorter vector makes at() throw, so a malformed event can't
                // pass unnoticed.
                const auto& move = std::any_cast<const std::vector<int>&>(args.param);
                moves.push_back({move.at(0), move.at(1)});
            }));
        events.clear();
        Manager().OnTutorialTriggerEvent += ZVEvent<TutorialEventType>::Handler([this](TutorialEventType type) {
            events.push_back(type);
        });
    }

    void WriteAsset(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before anything reads it.
        std::ofstream(m_Folder / "assets" / "Tutorial" / (name + ".xml"), std::ios::binary) << text;
    }
    // Items as (id, node list) pairs.
    void WriteItems(const std::vector<std::pair<std::string, std::string>>& items, const std::string& name = "Items") {
        std::string xml = "<TutorialConfig>";
        // Ids and lists go into the XML as they are, without escaping, so a test has to supply
        // text that is valid inside an attribute.
        for (const auto& [id, list] : items) xml += "<TutorialItem ID=\"" + id + "\" TutorialList=\"" + list + "\" />";
        WriteAsset(name, xml + "</TutorialConfig>");
    }
    // Nodes as element attribute texts, for example `ID="a" TutorialType="OprationNode" ...`.
    void WriteNodes(const std::vector<std::string>& nodes) {
        std::string xml = "<TutorialNodeConfig>";
        for (const std::string& node : nodes) xml += "<TutorialNodeInfo " + node + " />";
        WriteAsset("Nodes", xml + "</TutorialNodeConfig>");
    }
    void WriteTips(const std::string& tips = "<TutorialTips ID=\"t1\" Type=\"Words\" Message=\"m\" />") {
        WriteAsset("Tips", "<TutorialTipsConfig>" + tips + "</TutorialTipsConfig>");
    }
    // A node that only its trigger completes.
    static std::string ManualNode(const std::string& id, const std::string& trigger = "go") {
        return "ID=\"" + id + "\" TutorialType=\"OprationNode\" Param=\"{'name':'Manual'}\" Trigger=\"" + trigger + "\"";
    }
    // Init, then frames until the files are read; false when they never are. The engine reads
    // each file on its worker thread, so frames run until it has handed the text over.
    bool Load() {
        Manager().Init();
        return RunUntilLoaded();
    }
    bool RunUntilLoaded() {
        // The limit is in real time because the worker thread's progress isn't tied to the number
        // of frames; yielding gives that thread a chance to run. The loop also stops at the first
        // logged error, as the empty prefix matches every message. Errors already captured count
        // too, so an earlier one ends the wait before a frame has run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Manager().CurrentState() == TutorialState::UnInitialized && m_Log->CountStartingWith(engine::LogType::Error, "") == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            m_Host->RunFrames(1);
            std::this_thread::yield();
        }
        return Manager().CurrentState() != TutorialState::UnInitialized;
    }
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 300) {
        // The condition is tested before each frame and once more after the last. One that already
        // holds costs no frame, and a limit of 0 is a plain check.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            m_Host->RunFrames(1);
        }
        return condition();
    }
    void Frames(int count) { m_Host->RunFrames(count); }
    std::string RunningId() const {
        // Without a current node the answer is "none", so tests can compare ids without checking
        // for null first.
        return Manager().CurrentNode() ? Manager().CurrentNode()->GuideInfo().id : std::string("none");
    }
    static TutorialTriggerManager& Manager() { return TutorialTriggerManager::Instance(); }
    // The reference is valid until the next StartHost, which replaces the capture, so it shouldn't
    // be kept across a restart.
    LogCapture& Log() { return *m_Log; }
    RecordingTutorialViews& Views() { return *m_Views; }

    std::vector<std::pair<int, int>> moves;
    std::vector<TutorialEventType> events;
    std::filesystem::path m_Folder;
    // The host is declared before the log capture, so the capture is destroyed first even when
    // TearDown hasn't released them.
    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<LogCapture> m_Log;
    std::shared_ptr<RecordingTutorialViews> m_Views;
};

}  // namespace dirudu::testing
