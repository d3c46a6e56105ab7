/*
 * Takes PushMessageController through whole runs: a stored history is read, a request goes out
 * with an offset, the reply is merged, and inbox entries, a dialog and a jump follow. The helpers
 * build the three kinds of JSON involved, which are stored messages, the history around them and
 * the server's reply. A test writes its history before StartRun, since a load happens once per
 * run, and then steps frames until the answer has been handled. The checks compare the
 * controller's memory, the file on disk and what is on screen, because these can differ. Tests
 * with several cases drop the host after each pass and start a new run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/PushMsgDialog_Common.h"
#include "home/dialogs/messages/BaseMessageBox.h"
#include "home/dialogs/messages/BaseMsgBoxBuilder.h"
#include "home/dialogs/messages/MessageBoxCanvas.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/PushMessageBuilder.h"
#include "home/dialogs/tests/messages/MessagesTestSupport.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;
using Json = nlohmann::ordered_json;

// In seconds, the unit of the stored times.
constexpr std::int64_t kDay = 24 * 60 * 60;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A stored message published that many days ago.
Json Stored(const std::string& id, std::int64_t daysOld, std::int64_t offset, bool isRead) {
    Json message;
    message["id"] = id;
    message["title"] = "T " + id;
    message["messageStr"] = "M " + id;
    message["iconUrl"] = "";
    // The extra 60 s puts the age just past the whole day: 90 days give 7,776,060 s, which is 90
    // full days and not yet 91. The time spent running the test cannot move it to another day.
    message["createdTime"] = Now() - daysOld * kDay - 60;
    message["publishedTime"] = Now() - daysOld * kDay - 60;
    // A day ahead, so a message that leaves the history leaves it for its published time and not
    // for this one.
    message["expiredTime"] = Now() + kDay;
    message["requestOffset"] = offset;
    message["type"] = "web";
    message["jumpLink"] = nullptr;
    message["unionLink"] = "https://example.com/" + id;
    // The keys are out of alphabetical order on purpose of comparison: a sorted rewrite would
    // print a before z and b before y, and a check on the dumped text would catch it.
    message["options"] = Json::parse(R"({"z":1,"a":{"y":2,"b":3}})");
    message["isRead"] = isRead;
    return message;
}

// The unread flag is given separately from the messages' own isRead, so a test can store a flag
// that disagrees with them.
std::string History(const std::vector<Json>& messages, bool unread) {
    Json history;
    history["isNoReaded"] = unread;
    history["pushMessageList"] = messages;
    return history.dump();
}

// One offset serves the whole batch; the messages in it carry none. With success false the reply
// is still well-formed JSON, which allows a refusal to be tested apart from a parse failure.
std::string Reply(std::int64_t offset, const Json& messages, bool success = true) {
    Json reply;
    reply["code"] = 0;
    reply["success"] = success;
    reply["data"] = {{"offset", offset}, {"innerMessage", messages}};
    reply["msg"] = "ok";
    return reply.dump();
}

// The times here are in milliseconds, unlike the stored ones. createdTime ends in 999 so that
// truncating to seconds (1766822400) and rounding (1766822401) give different results.
// publishedTime is the present, so the age limit does not touch the message. The id and type are
// pasted into the text and must not need escaping.
Json Inner(const std::string& id, const std::string& type) {
    return Json::parse(R"({"id":")" + id + R"(","payload":{"title":"Title )" + id + R"(","context":"Text","coverImg":"",
        "attributes":[{"label":"l","options":{"k":"v"},"type":")" + type + R"(","unionLink":"link-)" + id + R"("}]},
        "createdTime":1766822400999,"publishedTime":)" + std::to_string(Now() * 1000) + R"(,"expiredTime":1774684800000})");
}

class PushMessageControllerTest : public testing::MessagesFixture {
protected:
    // Reads the controller's memory, not the file. No history and an empty one both give an empty
    // list.
    static std::vector<std::string> StoredIds() {
        std::vector<std::string> ids;
        if (const auto& history = PushMessageController::Instance().History())
            for (const PushMessage& message : history->pushMessageList) ids.push_back(message.id);
        return ids;
    }
    // Gives an empty Ref while there is no container yet, so Until can poll it from the first
    // frame.
    static Ref<PushMsgDialog_Common> ShownDialog() {
        const Ref<DialogContainer> container = DialogContainer::Instance();
        return container ? container->GetCurrentDialog().As<PushMsgDialog_Common>() : Ref<PushMsgDialog_Common>();
    }
    static std::size_t Unshown() {
        const Ref<MessageBoxManager> manager = MessageBoxManager::Instance();
        return manager ? manager->UnshownMessages().size() : 0;
    }
};

TEST_F(PushMessageControllerTest, TheBodyIsCompactJsonOfOriginVersionAndTheSourcesOffset) {
    StartRun();
    PushMessage source;
    source.requestOffset = 1003;
    struct Case {
        const char* mainland;
        const char* version;
        bool withSource;
        std::string expected;
    };
    for (const Case& c : {Case{"false", "12", false, R"({"origin":"international","version":"12"})"},
                          Case{"false", "12", true, R"({"origin":"international","version":"12","offset":1003})"},
                          Case{"true", "12", false, R"({"origin":"china","version":"12"})"}}) {
        Phone().Control().SetCompanionSetting("isMainland", c.mainland);
        Phone().Control().SetCompanionSetting("VersionCode", c.version);
        // The settings have been read before, so the changed values reach RequestBody only after a
        // forced read.
        SharedSettings::ForceRead();
        EXPECT_EQ(PushMessageController::RequestBody(c.withSource ? std::optional<PushMessage>(source) : std::nullopt),
                  c.expected);
    }
    // A settings value cannot change the body's shape.
    Phone().Control().SetCompanionSetting("isMainland", "false");
    // Pasted in unescaped, this value would close the version string and add offset and x, making
    // four members. Escaped, it comes back whole as the version and the body keeps its two.
    Phone().Control().SetCompanionSetting("VersionCode", R"(1","offset":7,"x":")");
    SharedSettings::ForceRead();
    const Json body = Json::parse(PushMessageController::RequestBody(std::nullopt));
    EXPECT_EQ(body.size(), 2u);
    EXPECT_EQ(body["version"], R"(1","offset":7,"x":")");
}

TEST_F(PushMessageControllerTest, AFirstRunAsksWithoutOffsetStoresTheBatchUnreadAndAnnouncesItsFirstMessage) {
    StartRun();
    EXPECT_TRUE(Controller().GetPushMsgReadState()) << "nothing loaded counts as unread";
    Controller().LoadHistoryMessage();
    ASSERT_TRUE(AnsweredRequests(1));
    EXPECT_EQ(Bodies().front(), R"({"origin":"international","version":"12"})");
    EXPECT_EQ(ContentTypes().front(), "application/json");
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"msg-1001", "msg-1002", "msg-1003"}));
    EXPECT_TRUE(Controller().GetPushMsgReadState());
    EXPECT_EQ(Unshown(), 3u) << "one inbox entry per message";

    // The file, members in their order; the options as they came.
    const Json file = Json::parse(ReadText(HistoryFile()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : file["pushMessageList"][0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "title", "messageStr", "iconUrl", "createdTime", "publishedTime",
                                              "expiredTime", "requestOffset", "type", "jumpLink", "unionLink", "options",
                                              "isRead"}));
    // The flag is written ahead of the list, and ordered_json keeps that order when the file is
    // parsed here.
    EXPECT_EQ(file.begin().key(), "isNoReaded");
    EXPECT_EQ(file["pushMessageList"][0]["options"].dump(), R"({"layout":"free","fullScreen":false})");
    EXPECT_TRUE(file["pushMessageList"][0]["jumpLink"].is_null());
    EXPECT_EQ(file["pushMessageList"][0]["publishedTime"], 1766908800) << "seconds";
    EXPECT_EQ(file["pushMessageList"][1]["type"], "APP-3D");
    EXPECT_EQ(file["pushMessageList"][2]["requestOffset"], 1003);

    // No channel engine: the dialog comes once the six checks are over, not never.
    Seconds(4.0f);
    EXPECT_FALSE(ShownDialog());
    // Polls instead of stepping a fixed time, so only the lower bound of 4 s above is pinned down.
    ASSERT_TRUE(Until([] { return static_cast<bool>(ShownDialog()); }));
    const Ref<PushMsgDialog_Common> dialog = ShownDialog();
    EXPECT_EQ(dialog->m_Title->text(), "Welcome to your new home");
    // While the dialog is open the controller holds its id; confirming it sets this back to 0, as
    // the last test checks.
    EXPECT_EQ(Controller().ShutDownDialogID, dialog->id);
}

TEST_F(PushMessageControllerTest, AReadyChannelEngineBringsTheDialogFiveSecondsAfterItsCheck) {
    auto share = std::make_shared<testing::FakeShareSide>();
    share->engine = true;
    share->ready = false;
    // Registered before the run starts, so that the first check already finds it. TearDown takes
    // it out again.
    ShareMessageSide::Register(share);
    StartRun();
    Controller().LoadHistoryMessage();
    ASSERT_TRUE(AnsweredRequests(1));
    Seconds(1.5f);
    // From here 4.0 s must pass without a dialog and 5.5 s must bring it. With five seconds
    // between check and dialog, the check that succeeds has to fall within half a second of this
    // change.
    share->ready = true;
    Seconds(4.0f);
    EXPECT_FALSE(ShownDialog()) << "five seconds after the check that succeeded";
    Seconds(1.5f);
    EXPECT_TRUE(ShownDialog());
    EXPECT_GE(share->readiness, 2) << "the engine's set-up was pushed on by the checks";
}

TEST_F(PushMessageControllerTest, ALoadHappensOncePerRunWhoeverAsks) {
    StartRun();
    Controller().LoadHistoryMessage();
    Controller().LoadHistoryMessage();
    // The same load, asked for through the interface the tutorial uses, has to meet the same
    // once-per-run guard.
    PushMessageController::TutorialHistory()->LoadHistoryMessage();
    EXPECT_TRUE(PushMessageController::TutorialHistory()->IsLoaded());
    ASSERT_TRUE(AnsweredRequests(1));
    // AnsweredRequests is content with one request or more, so these extra frames give a second
    // one the chance to show up before the count is taken.
    Seconds(0.5f);
    EXPECT_EQ(Bodies().size(), 1u);
    EXPECT_EQ(StoredIds().size(), 3u);
    EXPECT_EQ(Unshown(), 3u);
}

TEST_F(PushMessageControllerTest, AStoredHistoryIsListedAgedOutAndAskedAfterItsLastMessage) {
    // A message of 90 days stays, one of 91 goes; the next request uses the last walked.
    WriteHistory(History({Stored("young", 90, 500, true), Stored("old", 91, 700, false)}, false));
    StartRun();
    Controller().LoadHistoryMessage();
    // An empty batch keeps the reply from adding messages, so what is left in the list shows the
    // ageing alone.
    SetAnswer(200, Reply(800, Json::array()));
    ASSERT_TRUE(AnsweredRequests(1));
    // The offset is 700, from the 91-day message, although that message is dropped: the last one
    // in the file decides, not the last one kept.
    EXPECT_EQ(Bodies().front(), R"({"origin":"international","version":"12","offset":700})");
    EXPECT_EQ(StoredIds(), std::vector<std::string>{"young"});
    EXPECT_EQ(Unshown(), 1u);
    // The file's flag said false and the one remaining message is read, so true can come only from
    // the dropped message.
    EXPECT_TRUE(Controller().GetPushMsgReadState()) << "the removed message was unread when walked";
    const Json file = Json::parse(ReadText(HistoryFile()));
    ASSERT_EQ(file["pushMessageList"].size(), 1u);
    EXPECT_EQ(file["pushMessageList"][0]["options"].dump(), R"({"z":1,"a":{"y":2,"b":3}})") << "kept as it was";
    EXPECT_EQ(file["pushMessageList"][0]["requestOffset"], 500) << "an empty batch changes no offset";
}

TEST_F(PushMessageControllerTest, AnAllExpiredHistoryIsNotWrittenBack) {
    // The text is kept so that the file can be compared byte for byte after the run.
    const std::string text = History({Stored("a", 95, 300, true), Stored("b", 120, 400, true)}, false);
    WriteHistory(text);
    StartRun();
    Controller().LoadHistoryMessage();
    SetAnswer(200, Reply(900, Json::array()));
    ASSERT_TRUE(AnsweredRequests(1));
    // Even with nothing left to keep, the offset of the last stored message, 400, goes into the
    // request.
    EXPECT_EQ(Bodies().front(), R"({"origin":"international","version":"12","offset":400})");
    EXPECT_TRUE(StoredIds().empty());
    EXPECT_EQ(ReadText(HistoryFile()), text);
    // An emptied history is not the same as none: before a load this state is true, here both
    // messages were read and it stays false.
    EXPECT_FALSE(Controller().GetPushMsgReadState());
}

TEST_F(PushMessageControllerTest, AReplyRepeatingAStoredIdAddsNothingAndNewOnesGetTheNewOffset) {
    WriteHistory(History({Stored("m1", 1, 10, true)}, false));
    StartRun();
    Controller().LoadHistoryMessage();
    // The batch starts with a message that is already stored, so the new one has to be found
    // behind it.
    SetAnswer(200, Reply(20, Json::array({Inner("m1", "web"), Inner("m2", "APP-3D")})));
    ASSERT_TRUE(AnsweredRequests(1));
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(Unshown(), 2u) << "the stored one and the new one";
    const auto& list = Controller().History()->pushMessageList;
    // The stored message takes the batch's offset too, going from 10 to 20, while its read mark is
    // left alone.
    EXPECT_EQ(list[0].requestOffset, 20);
    EXPECT_TRUE(list[0].isRead) << "the stored copy stays as it was";
    EXPECT_EQ(list[1].createdTime, 1766822400) << "milliseconds to seconds, truncated";
    ASSERT_TRUE(Controller().DialogMessage());
    EXPECT_EQ(Controller().DialogMessage()->id, "m2") << "the first new message is announced";
}

TEST_F(PushMessageControllerTest, AnUnreadableHistoryIsKeptAsideAndTheRunStartsAfresh) {
    // Cut short, empty, nested past any reader's depth (every start crashed on it), wrongly typed.
    const std::string deep = R"({"isNoReaded":false,"pushMessageList":[{"id":"x","options":)" + std::string(100000, '[') +
                             std::string(100000, ']') + "}]}";
    for (const std::string& bad : {std::string("{\"isNoReaded\":tru"), std::string(), deep,
                                   std::string(R"({"isNoReaded":"yes","pushMessageList":[{"id":12345}]})")}) {
        // Cut to 80 characters, since the nested case is over 200,000 long.
        SCOPED_TRACE(bad.substr(0, 80));
        WriteHistory(bad);
        StartRun();
        Controller().LoadHistoryMessage();
        ASSERT_TRUE(AnsweredRequests(1));
        // No offset is sent, so nothing from the unreadable file has been used, even where it
        // parses as JSON and only the types are wrong.
        EXPECT_EQ(Bodies().front(), R"({"origin":"international","version":"12"})");
        // The copy has to match the bad file exactly, the empty one included.
        EXPECT_EQ(ReadText(HistoryFile().string() + PushMessageController::BAD_FILE_SUFFIX), bad);
        EXPECT_EQ(StoredIds().size(), 3u);
        EXPECT_EQ(Log().CountStartingWith(LogType::Error, "[share] PushMessageHistory error:"), 1);
        // The next run reads the new history.
        m_Log.reset();
        // StartRun builds these anew, so each pass has its own controller state and its own log,
        // and the single error expected above is counted per pass.
        m_Host.reset();
        m_Phone.reset();
        // Without this AnsweredRequests(1) would be satisfied by the last pass's request, and
        // front() would return its body.
        m_Bodies.clear();
        std::filesystem::remove(HistoryFile());
        // Otherwise the next pass could read the copy left by this one.
        std::filesystem::remove(HistoryFile().string() + PushMessageController::BAD_FILE_SUFFIX);
    }
}

TEST_F(PushMessageControllerTest, FailedAnswersAreLoggedAndChangeNothing) {
    struct Case {
        int status;
        std::string body;
        std::string log;
    };
    // From the outside in: error statuses, an empty body, text that is not JSON, JSON nested too
    // deep, and a sound reply that reports success as false.
    const std::vector<Case> cases = {
        {500, "{}", "[PushMessageController] PostUrlWebRequest...Link is error!"},
        {404, "{}", "[PushMessageController] PostUrlWebRequest...Link is error!"},
        {200, "", "[OnResult_PushMsgRequestJson] Request Json failed!"},
        {200, "not json", "[OnResult_PushMsgRequestJson] DeserializeJson failed!"},
        {200, "{\"data\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "[OnResult_PushMsgRequestJson] DeserializeJson failed!"},
        {200, Reply(5, Json::array({Inner("x", "web")}), false), "[OnResult_PushMsgRequestJson] DeserializeJson failed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 80) + " " + std::to_string(c.status));
        // Written afresh for each pass, so each failure meets the same single message with offset
        // 10.
        WriteHistory(History({Stored("kept", 1, 10, true)}, false));
        StartRun();
        SetAnswer(c.status, c.body);
        Controller().LoadHistoryMessage();
        ASSERT_TRUE(AnsweredRequests(1));
        // The reply travels on its own thread: on a busy machine it can land after those frames.
        ASSERT_TRUE(Until([&] { return Log().Count(LogType::Error, c.log) >= 1; }));
        // The wait above ends at the first log entry; these frames let a repeated one appear
        // before exactly one is asked for.
        Seconds(0.2f);
        EXPECT_EQ(Log().Count(LogType::Error, c.log), 1);
        EXPECT_EQ(StoredIds(), std::vector<std::string>{"kept"});
        // The last case carries offset 5 and a message x, so an answer that was used in spite of
        // success being false would show here and in the ids.
        EXPECT_EQ(Controller().History()->pushMessageList[0].requestOffset, 10);
        m_Log.reset();
        m_Host.reset();
        m_Phone.reset();
        m_Bodies.clear();
    }
}

TEST_F(PushMessageControllerTest, AMessageWithoutAttributesStopsTheAnswerWithoutADialog) {
    StartRun();
    Json broken = Inner("second", "web");
    broken["payload"].erase("attributes");
    // The good message comes first, so the failure strikes halfway through the batch, after one
    // message has been taken in.
    SetAnswer(200, Reply(30, Json::array({Inner("first", "web"), broken})));
    Controller().LoadHistoryMessage();
    ASSERT_TRUE(AnsweredRequests(1));
    // The reply reaches the main thread on the network's own time, not within a set count of frames.
    const auto refused = [this] {
        return Log().CountStartingWith(LogType::Error, "[OnResult_PushMsgRequestJson] DeserializeJson failed! Error: ");
    };
    ASSERT_TRUE(Until([&] { return refused() > 0; }));
    Seconds(0.2f);
    EXPECT_EQ(refused(), 1);
    EXPECT_EQ(StoredIds(), std::vector<std::string>{"first"}) << "what came before stays in memory";
    // The test wrote no history of its own, so a file here could only come from saving the
    // half-read batch.
    EXPECT_FALSE(std::filesystem::exists(HistoryFile())) << "unsaved";
    Seconds(7.0f);
    EXPECT_FALSE(ShownDialog());
}

TEST_F(PushMessageControllerTest, ConfirmingTheDialogClearsTheSpaceReadsTheMessageAndJumps) {
    struct Case {
        const char* name;
        bool mediaRoot;
        bool canvasOpen;
        testing::CallLog before;
    };
    for (const Case& c : {Case{"media centre", true, true, {"ShowMainMenu", "DeleteAllView", "DestroyParentOffsetObject"}},
                          Case{"inbox", false, true, {"ShowMainMenu"}}, Case{"neither", false, false, {}}}) {
        SCOPED_TRACE(c.name);
        StartRun();
        // Set for each pass, because the fake is shared between passes and confirming the dialog
        // clears it.
        m_Media->root = c.mediaRoot;
        Controller().LoadHistoryMessage();
        ASSERT_TRUE(AnsweredRequests(1));
        if (c.canvasOpen) MessageBoxManager::Instance()->ShowUnShownMessage();
        ASSERT_TRUE(Until([] { return static_cast<bool>(ShownDialog()); }));
        // Loading and opening the inbox may already have made calls; only those from here on are
        // compared.
        m_Calls.clear();
        Seconds(0.3f);
        // As the open media centre leaves them.
        CustomiseControllerExtendHandler::SetEnable0DOF(false);
        CustomiseControllerExtendHandler::SetEnableTakeBack(false);
        CustomiseControllerExtendHandler::SetEnableCalibration(false);
        // No frame is stepped after this click, so the menu calls, the jump, the read mark and the
        // saved file all have to be done before it returns.
        ShownDialog()->m_ExitBtn->onClick().Invoke();
        EXPECT_EQ(CustomiseControllerExtendHandler::Enable0DOF(), c.mediaRoot) << "on again when the media centre goes";
        EXPECT_EQ(CustomiseControllerExtendHandler::EnableTakeBack(), c.mediaRoot);
        EXPECT_EQ(CustomiseControllerExtendHandler::EnableCalibration(), c.mediaRoot);
        // The switches are static and would otherwise carry over into the next pass.
        CustomiseControllerExtendHandler::ResetSwitches();
        testing::CallLog expected = c.before;
        expected.push_back("Jump ${SERVICES_BASE_URL}/web/index.html");
        EXPECT_EQ(m_Calls, expected);
        ASSERT_EQ(m_Jumps->jumps.size(), 1u);
        EXPECT_EQ(m_Jumps->jumps[0]->groupCode, "message_box");
        EXPECT_EQ(m_Jumps->jumps[0]->fromSource, FrameRecommendJumpMessage::Source::MessageBox);
        EXPECT_EQ(m_Jumps->jumps[0]->jumpType, APPType::WebView);
        // The keys come out sorted here, fullScreen first, while the history file keeps layout
        // first as it arrived.
        EXPECT_EQ(m_Jumps->jumps[0]->options->dump(), R"({"fullScreen":false,"layout":"free"})");
        if (c.canvasOpen) {
            const Ref<MessageBoxCanvas> canvas = MessageBoxCanvas::Instance();
            ASSERT_TRUE(canvas);
            EXPECT_EQ(canvas->sceneObject()->activeSelf(), c.mediaRoot) << "the inbox is hidden unless the media centre goes";
            // Only the entry of the announced message opens; the other two stay closed.
            for (const Ref<BaseMessageBox>& entry : MessageBoxManager::Instance()->AllMessageList)
                EXPECT_EQ(entry->IsOpen(), entry->MsgId == "msg-1001") << entry->MsgId;
        }
        EXPECT_EQ(Controller().ShutDownDialogID, 0);
        EXPECT_TRUE(Controller().History()->pushMessageList[0].isRead);
        EXPECT_TRUE(Controller().GetPushMsgReadState()) << "two are still unread";
        const Json file = Json::parse(ReadText(HistoryFile()));
        EXPECT_TRUE(file["pushMessageList"][0]["isRead"].get<bool>()) << "stored";
        m_Log.reset();
        // Done while the host still exists, and before the next pass registers a listener of its
        // own.
        FacadeRefer::FrameFacade()->RemoveMediator(m_Jumps->MediatorName());
        m_Host.reset();
        m_Phone.reset();
        m_Bodies.clear();
        // Without the file the next pass is a first run again, with three unread messages and the
        // dialog for the first.
        std::filesystem::remove(HistoryFile());
    }
}

}  // namespace
}  // namespace dirudu
