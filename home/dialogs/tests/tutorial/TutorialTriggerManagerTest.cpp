/*
 * Drives the tutorial manager through its life: choosing and loading configuration, opening,
 * moving through nodes and items, skipping, timed moves, finishing and closing. Each test writes
 * its configuration first, because Load reads it, and then steps frames until the wanted node
 * runs. Progress is judged by the running node's id, the recorded events and moves, and exact log
 * lines. In the manager's terms a "node" index counts items and a "step" index counts the nodes
 * within an item. A further test checks the shipped configuration files against the code, and the
 * last one adds handlers from several threads.
 */
#include "home/dialogs/tutorial/TutorialTriggerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "home/dialogs/tests/tutorial/TutorialFixture.h"
#include "home/dialogs/tutorial/AbstractTutorialNode.h"
#include "engine/templates/Templates.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "home/dialogs/tutorial/TutorialUpdater.h"

namespace dirudu {
namespace {

using engine::LogType;
using Moves = std::vector<std::pair<int, int>>;

class TutorialTriggerManagerTest : public testing::TutorialFixture {
protected:
    // Three items of two, one and three manual nodes.
    void WriteThreeItems() {
        // The sizes differ on purpose: the first item has a move inside it, the second ends after
        // one step, and the third has two moves to report.
        WriteItems({{"first", "a1,a2"}, {"second", "b1"}, {"third", "c1,c2,c3"}});
        WriteNodes({ManualNode("a1"), ManualNode("a2"), ManualNode("b1"), ManualNode("c1"), ManualNode("c2"),
                    ManualNode("c3")});
        WriteTips();
    }
    // Opens and runs until the node of that id runs.
    bool OpenAt(const std::string& id) {
        // Open does no more than log while the tutorial is playing, so a second call needs a Close
        // before it.
        Manager().Open();
        return RunUntil([&] { return RunningId() == id; }, 20);
    }
    // Triggers the running node and runs until another node runs (or none, at an item's end).
    void Go() {
        // The id is taken before the trigger, since the node may already have changed when the
        // trigger returns. At an item's end the wait stops at "none", and the caller has to run on
        // to reach the next item. A wait that runs out is not reported here; it shows in the
        // caller's next check.
        const std::string before = RunningId();
        Manager().Tirgger("go");
        RunUntil([&] { return RunningId() != before; }, 5);
    }
    int Entered(const std::string& id) const {
        // Counts since the log was last cleared, so the entries of an earlier run of the same
        // tutorial are included.
        return m_Log->Count(LogType::Log, "[dirudu.OprationNode] id:" + id + " OnEnter");
    }
};

TEST_F(TutorialTriggerManagerTest, TheItemFileFollowsPhoneAppsAndTheGlassesModel) {
    struct Case {
        bool supportNativeApp;
        ZVDeviceType model;
        const char* file;
    };
    const std::vector<Case> cases = {
        {true, ZVDeviceType::ZelvoKestrel, "Items"},
        {true, ZVDeviceType::ZelvoPlover, "Items_Plover"},
        {false, ZVDeviceType::ZelvoKestrel, "Items_NoService"},
        {false, ZVDeviceType::ZelvoPlover, "Items_NoService_Plover"},
    };
    // Each file holds one item whose id is the file's own name, so the id of the loaded item tells
    // which file was chosen.
    for (const char* name : {"Items", "Items_Plover", "Items_NoService", "Items_NoService_Plover"})
        WriteItems({{name, "a1"}}, name);
    WriteNodes({ManualNode("a1")});
    WriteTips();
    for (const Case& c : cases) {
        // The glasses are chosen before the host starts and the setting is changed after it, both
        // ahead of Load, which picks the file.
        UseGlasses(c.model);
        StartHost();
        AppSettings::supportNativeAppConfig() = c.supportNativeApp;
        ASSERT_TRUE(Load()) << c.file;
        EXPECT_EQ(Manager().CurrentState(), TutorialState::Initialized);
        ASSERT_EQ(Manager().GetTutorialNodeCount(), 1);
        EXPECT_EQ(Manager().TutorialItemList[0].id, c.file);
    }
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialTriggerManager] ZVDevice.Subsystem.GetDeviceType()= ZelvoPlover"), 1);
}

TEST_F(TutorialTriggerManagerTest, TheRunnerEntersTheNodesOneAfterAnotherAndReportsEachMove) {
    WriteThreeItems();
    ASSERT_TRUE(Load());
    // This is the number of items; the six manual nodes are not what it counts.
    EXPECT_EQ(Manager().GetTutorialNodeCount(), 3);
    ASSERT_TRUE(OpenAt("a1"));
    EXPECT_EQ(Manager().CurrentState(), TutorialState::Playing);
    EXPECT_EQ(events, std::vector<TutorialEventType>{TutorialEventType::OnStarted});
    EXPECT_EQ(Views().calls, (std::vector<std::string>{"dots 2", "dot 0", "phone", "dot 0"}));
    // All nodes of an item are made before its first runs.
    EXPECT_EQ(Log().Count(LogType::Log, "[dirudu.OprationNode] id:a2 OnCreate"), 1);
    EXPECT_EQ(Entered("a2"), 0);

    Go();
    EXPECT_EQ(RunningId(), "a2");
    // a2 is the last node of its item. Go therefore stops in the gap with no node, and the extra
    // wait brings the next item.
    Go();
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "b1"; }, 5));
    Go();
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "c1"; }, 5));
    // The indices count from 0, so 2 and 0 mean the first step of the third item.
    EXPECT_EQ(Manager().currentNodeIndex(), 2);
    EXPECT_EQ(Manager().currentStepIndex(), 0);
    moves.clear();
    Go();
    EXPECT_EQ(RunningId(), "c2");
    Go();
    EXPECT_EQ(RunningId(), "c3");
    // Reported moves count from 1: {3, 2} stands for item index 2 and step index 1.
    EXPECT_EQ(moves, (Moves{{3, 2}, {3, 3}}));
    // A trigger the node does not wait for leaves it running.
    Manager().Tirgger("other");
    Frames(2);
    EXPECT_EQ(RunningId(), "c3");
    // One entry each over the whole walk, so no node was entered twice or passed over.
    for (const char* id : {"a1", "a2", "b1", "c1", "c2", "c3"}) EXPECT_EQ(Entered(id), 1) << id;
}

TEST_F(TutorialTriggerManagerTest, TheLastItemsEndFinishesOnceThenCloseStopsAndANewOpenStartsAtTheFirstItem) {
    WriteItems({{"first", "a1"}, {"last", "b1"}});
    WriteNodes({ManualNode("a1"), ManualNode("b1")});
    WriteTips();
    ASSERT_TRUE(Load());
    std::vector<std::pair<int, int>> indicesAtFinish;
    // Records the indices inside the event itself. They are back at {0, 0} by then, although the
    // item that ended was the second, and the single entry proves that the event came once.
    Manager().OnTutorialTriggerEvent += ZVEvent<TutorialEventType>::Handler([&](TutorialEventType type) {
        if (type == TutorialEventType::OnFinished)
            indicesAtFinish.push_back({Manager().currentNodeIndex(), Manager().currentStepIndex()});
    });
    ASSERT_TRUE(OpenAt("a1"));
    Go();
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "b1"; }, 5));
    Go();
    Frames(5);
    EXPECT_EQ(indicesAtFinish, (Moves{{0, 0}}));
    // Finishing does not stop the tutorial; it stays in Playing until Close is called.
    EXPECT_EQ(Manager().CurrentState(), TutorialState::Playing);

    Manager().Close();
    EXPECT_EQ(Manager().CurrentState(), TutorialState::Stopped);
    EXPECT_EQ(events, (std::vector<TutorialEventType>{TutorialEventType::OnStarted, TutorialEventType::OnFinished,
                                                      TutorialEventType::OnClosed}));
    EXPECT_EQ(Views().calls.back(), "destroy phone");
    Manager().Close();
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialTriggerManager] do not need close."), 1);

    ASSERT_TRUE(OpenAt("a1"));
    // The count is 2 because the log still holds the entry of the first run.
    EXPECT_EQ(Entered("a1"), 2);
    Manager().Open();
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialTriggerManager] already playing, can not open again."), 1);
}

// With no item there is no node to wait for, so the start is followed by the finish without any
// trigger.
TEST_F(TutorialTriggerManagerTest, AnEmptyItemListFinishesAtOnce) {
    WriteItems({});
    WriteNodes({});
    WriteTips("");
    ASSERT_TRUE(Load());
    Manager().Open();
    EXPECT_TRUE(RunUntil([&] { return events.size() == 2; }, 3));
    EXPECT_EQ(events, (std::vector<TutorialEventType>{TutorialEventType::OnStarted, TutorialEventType::OnFinished}));
}

// An Open during loading is remembered and takes effect once loading is done. Two of them, and a
// repeated Init, must still give one runner.
TEST_F(TutorialTriggerManagerTest, OpeningTwiceWhileLoadingLeavesOneRunner) {
    WriteThreeItems();
    Manager().Init();
    Manager().Init();
    Manager().Open();
    Frames(1);
    // Confirms that the second Open also comes before loading has finished.
    EXPECT_EQ(Manager().CurrentState(), TutorialState::UnInitialized);
    Manager().Open();
    ASSERT_TRUE(RunUntilLoaded());
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "a1"; }, 5));
    // Gives a second runner time to show itself by entering a1 again.
    Frames(5);
    EXPECT_EQ(Entered("a1"), 1);
    Go();
    EXPECT_EQ(RunningId(), "a2");
    EXPECT_EQ(Entered("a2"), 1);
}

TEST_F(TutorialTriggerManagerTest, SkippingExitsTheEnteredNodesNewestFirstAndStartsTheNextItemAtItsFirstStep) {
    WriteThreeItems();
    ASSERT_TRUE(Load());
    ASSERT_TRUE(OpenAt("a1"));
    Go();
    ASSERT_EQ(RunningId(), "a2");
    // Emptied so that the lists below hold only what the skip itself causes.
    Views().calls.clear();
    Log().Clear();

    Manager().StepDownToNextKeyFrame();
    std::vector<std::string> ends;
    for (const auto& line : Log().Lines())
        if (line.Message.find("OnExit") != std::string::npos || line.Message.find("Complete") != std::string::npos)
            ends.push_back(line.Message);
    // a1 was completed before the skip but still gets its OnExit, since nodes that were entered
    // are exited only when the item ends. The order is the reverse of entering, and the completion
    // of the running node comes last.
    EXPECT_EQ(ends, (std::vector<std::string>{"[dirudu.OprationNode] OnExit id:a2", "[dirudu.OprationNode] OnExit id:a1",
                                              "[dirudu.OprationNode] id:a2 Complete"}));
    EXPECT_NE(std::find(Views().calls.begin(), Views().calls.end(), "clear tips"), Views().calls.end());
    EXPECT_NE(std::find(Views().calls.begin(), Views().calls.end(), "wave off"), Views().calls.end());
    // The log line names the target, counted from 0: the second item at its first step.
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialTriggerManager] StepDown : Node-1 Step-0"), 1);
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "b1"; }, 5));
    EXPECT_EQ(Manager().currentStepIndex(), 0);

    // Steps back from b1 to the start of the previous item, so a1 runs and not a2.
    Manager().StepUpToNextKeyFrame();
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "a1"; }, 5));
    EXPECT_EQ(Manager().currentNodeIndex(), 0);
    // On the first item a step back does nothing.
    Manager().StepUpToNextKeyFrame();
    Frames(2);
    EXPECT_EQ(RunningId(), "a1");
    // Only the entry made by the step back is counted, because the log was cleared after a1 had
    // run the first time.
    EXPECT_EQ(Entered("a1"), 1);
}

TEST_F(TutorialTriggerManagerTest, StepsAndTriggersWithNoNodeRunningAreIgnored) {
    WriteThreeItems();
    ASSERT_TRUE(Load());
    // Loaded but never opened: neither the trigger nor the step may start anything.
    Manager().Tirgger("go");
    Manager().StepDownToNextKeyFrame();
    ASSERT_TRUE(OpenAt("a1"));
    Go();
    Go();
    // Between the first and the second item no node runs for a frame.
    ASSERT_EQ(RunningId(), "none");
    Manager().StepDownToNextKeyFrame();
    Manager().StepUpToNextKeyFrame();
    Manager().Tirgger("go");
    ASSERT_TRUE(RunUntil([&] { return RunningId() != "none"; }, 5));
    EXPECT_EQ(RunningId(), "b1");
    // The prefix matches the log lines of both StepDown and StepUp, so neither direction was acted
    // on.
    EXPECT_EQ(Log().CountStartingWith(LogType::Log, "[TutorialTriggerManager] Step"), 0);
}

TEST_F(TutorialTriggerManagerTest, AMoveScheduledBeforeCloseNeverFiresInTheNextRun) {
    WriteThreeItems();
    ASSERT_TRUE(Load());
    ASSERT_TRUE(OpenAt("a1"));
    // Schedules a move to the next item one second from now; from a1 that leads to b1.
    Manager().SetNextDelay(1.0f);
    Manager().Close();
    ASSERT_TRUE(OpenAt("a1"));
    // Two seconds, twice the delay set before Close. A move left over from the closed run would
    // have fired by now.
    Frames(120);
    EXPECT_EQ(Manager().currentNodeIndex(), 0);
    EXPECT_EQ(RunningId(), "a1");

    // A replaced move does not run either; the one that replaced it does.
    Manager().SetNextDelay(0.5f);
    Manager().SetNextDelay(1.0f);
    // 45 frames are 0.75 s, past the replaced move at 0.5 s but short of the new one at 1 s.
    Frames(45);
    EXPECT_EQ(RunningId(), "a1");
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "b1"; }, 60));
    // A further second shows that the move fired once; another would have led on to c1.
    Frames(60);
    EXPECT_EQ(RunningId(), "b1");
}

TEST_F(TutorialTriggerManagerTest, ConfigurationFaultsEndTheRunnerOrKeepTheTutorialUnloaded) {
    struct Case {
        const char* list;
        const char* error;
    };
    // These files load without trouble, and each fault comes up only when the runner makes the
    // item's nodes. In three rows a valid a1 comes first and is still never entered, because one
    // node that fails keeps the whole item from starting.
    const std::vector<Case> cases = {
        {"a1,missing", "[TutorialTriggerManager] Config error, can not find the node:missing"},
        {"a1,odd", "[TutorialTriggerManager] CreateInstance [CreateSomethingNode] faild."},
        {"", "[TutorialTriggerManager] Config error,there is no Tutorial list in:broken"},
        {"a1,badparam", "info:{'name':} exeption:"},
    };
    for (const Case& c : cases) {
        StartHost();
        WriteItems({{"broken", c.list}});
        WriteNodes({ManualNode("a1"), "ID=\"odd\" TutorialType=\"CreateSomethingNode\" Param=\"{'name':'x'}\"",
                    "ID=\"badparam\" TutorialType=\"OprationNode\" Param=\"{'name':}\""});
        WriteTips();
        ASSERT_TRUE(Load());
        Manager().Open();
        Frames(5);
        EXPECT_EQ(Log().CountStartingWith(LogType::Error, c.error), 1) << c.error;
        EXPECT_EQ(RunningId(), "none") << c.error;
        EXPECT_EQ(Entered("a1"), 0) << c.error;
        // The runner has ended, but the state remains Playing, so Close is needed to reach Stopped
        // here as well.
        EXPECT_EQ(Manager().CurrentState(), TutorialState::Playing);
        Manager().Close();
        EXPECT_EQ(Manager().CurrentState(), TutorialState::Stopped);
    }

    // Files that do not parse, or a repeated id, keep the tutorial unloaded; an open waits.
    for (const char* nodes : {"<TutorialNodeConfig><TutorialNodeInfo ID=\"a1\"", "<Other/>",
                              "<TutorialNodeConfig><TutorialNodeInfo ID=\"a1\"/><TutorialNodeInfo ID=\"a1\"/></TutorialNodeConfig>"}) {
        StartHost();
        WriteItems({{"first", "a1"}});
        WriteAsset("Nodes", nodes);
        WriteTips();
        Manager().Init();
        // The Open is accepted but has nothing to run, as loading never succeeds; no node may
        // start in the frames that follow.
        Manager().Open();
        EXPECT_FALSE(RunUntilLoaded()) << nodes;
        Frames(3);
        EXPECT_EQ(Manager().CurrentState(), TutorialState::UnInitialized) << nodes;
        EXPECT_EQ(RunningId(), "none");
    }
    EXPECT_EQ(Log().CountStartingWith(LogType::Error, "[TutorialTriggerManager] load config error: the node id a1 is repeated"), 1);
}

// Covers two editions with four item files each, eight runs in all. The node and tip files are
// chosen by edition alone, so the four item files of an edition have to agree with the same nodes
// and tips.
TEST_F(TutorialTriggerManagerTest, TheShippedFilesOfEachEditionLoadAndNameKnownNodesAndTips) {
    for (const char* edition : {"", "_VD"}) {
        for (const char* variant : {"", "_NoService", "_Plover", "_NoService_Plover"}) {
            const std::filesystem::path shipped = std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets" / "Tutorial";
            const auto read = [](const std::filesystem::path& file) {
                // A file that cannot be opened gives an empty string, not an exception, which is
                // why the item text is checked for content before it is used.
                std::ifstream in(file, std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(in), {});
            };
            const std::string items = read(shipped / ("TutorialConfig" + std::string(edition) + variant + ".xml"));
            ASSERT_FALSE(items.empty()) << edition << variant;
            StartHost();
            TutorialTemplates::Register();
            // Whatever its variant, the file is written under the plain name "Items", so it is
            // loaded without changing the glasses or the native app setting.
            WriteAsset("Items", items);
            WriteAsset("Nodes", read(shipped / ("TutorialItemInfo" + std::string(edition) + ".xml")));
            WriteAsset("Tips", read(shipped / ("TutorialTips" + std::string(edition) + ".xml")));
            ASSERT_TRUE(Load()) << edition << variant;
            ASSERT_EQ(Manager().CurrentState(), TutorialState::Initialized) << edition << variant;
            EXPECT_GE(Manager().GetTutorialNodeCount(), 3);
            for (const TutorialItem& item : Manager().TutorialItemList) {
                size_t start = 0;
                while (true) {
                    // Splits the list at its commas. For "a1,a2" the first round finds the comma
                    // at 2 and takes two characters; the second starts at 3, finds none and takes
                    // the rest. Nothing is trimmed, so a space would become part of the id.
                    const size_t end = item.TutorialList.find(',', start);
                    const std::string id = item.TutorialList.substr(start, end == std::string::npos ? end : end - start);
                    // Asserted, because at() on the next line throws for an unknown id.
                    ASSERT_TRUE(Manager().TutorialNodeDict.count(id)) << id;
                    const TutorialNodeInfo& info = Manager().TutorialNodeDict.at(id);
                    EXPECT_TRUE(info.tipID.empty() || Manager().GetTips(info.tipID)) << info.tipID;
                    // A voice the tips name is a clip the build generates.
                    if (const auto tip = Manager().GetTips(info.tipID); tip && !tip->voice.empty()) {
                        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets" /
                                                                     "Sounds" / "SE" / tip->voice))
                            << tip->voice;
                    }
                    EXPECT_TRUE(Manager().CreateInstanceByInfo(info)) << id;
                    // A template node names a guide of the edition's folder.
                    if (info.tutorialType.starts_with("CreatePrefab")) {
                        const size_t at = info.param.find("'name':'");
                        ASSERT_NE(at, std::string::npos) << id;
                        // 8 is the length of the searched text 'name':' with its three quotes and
                        // colon before the value's opening quote; the name runs from there to the
                        // next quote.
                        const size_t from = at + 8;
                        const std::string name = info.param.substr(from, info.param.find('\'', from) - from);
                        EXPECT_TRUE(engine::Templates::Exists((std::string(edition) == "_VD" ? "Prefabs/VD/" : "Prefabs/Public/") + name))
                            << edition << variant << " " << name;
                    }
                    if (end == std::string::npos) break;
                    start = end + 1;
                }
            }
        }
    }
    EXPECT_EQ(Log().CountStartingWith(LogType::Error, ""), 0);
}

TEST_F(TutorialTriggerManagerTest, HandlersAddedFromManyThreadsAreAllKept) {
    constexpr int threads = 4, perThread = 200;
    std::atomic<int> calls{0};
    // The event may already have handlers, so the result is compared with the count before the
    // threads start.
    const std::size_t before = Manager().OnTutorialTriggerEvent.Count();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < perThread; ++i) {
                // The handlers refer to the local counter, so they may only be called while this
                // test runs.
                Manager().OnTutorialTriggerEvent += ZVEvent<TutorialEventType>::Handler([&](TutorialEventType) { ++calls; });
                TutorialUpdater::AddOnUpdate(TutorialUpdater::Handler([&] { ++calls; }));
            }
        });
    // All threads are joined before anything is counted or a frame is run, so the checks compare
    // finished results.
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(Manager().OnTutorialTriggerEvent.Count(), before + threads * perThread);
    EXPECT_EQ(TutorialUpdater::OnUpdateCount(), static_cast<std::size_t>(threads * perThread));
    TutorialUpdater::Instance();
    Frames(1);
    // 4 × 200 = 800 calls: the update handlers ran once each in the one frame. The 800 handlers of
    // the trigger event add nothing, since the tutorial was never opened.
    EXPECT_EQ(calls.load(), threads * perThread);
    TutorialUpdater::ClearDelegate();
    // Another frame after clearing must leave the sum unchanged.
    Frames(1);
    EXPECT_EQ(calls.load(), threads * perThread);
}

}  // namespace
}  // namespace dirudu
