/*
 * Builds each payload through its own writer and compares the result with literal JSON text.
 * Comparing text rather than parsed JSON makes key order, key spelling, number format and spacing
 * all count. One table holds the rows, and a single loop at the end runs them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/home/ShareBicycleMediator.h"
#include "apps/share/home/WebIMCommand.h"
#include "apps/share/observer/ThirdObserverSignals.h"
#include "apps/share/report/ReportRequestArgs.h"
#include "apps/share/signals/IMMessageData.h"
#include "sdk/capture/NativeEncodeConfig.h"

namespace dirudu {
namespace {

// The payloads whose key order the peers (the messaging peers, the observer phone, the maker's
// services, the native encoder) read as fixed, written out and compared as text.
TEST(SharePayloadOrder, EveryFixedOrderPayloadIsWrittenInItsOrder) {
    // One payload: the name shown on failure, the function that writes it and the exact text
    // expected. The function is called in the loop, not while the table is being built.
    struct Row {
        const char* name;
        std::function<std::string()> write;
        std::string text;
    };
    // Most values differ between the fields of a row, so two swapped fields show up in the text.
    // Rows filled by position, such as the refusal, also depend on the order of the type's members
    // or constructor parameters. The riding row passes ordered_json because plain nlohmann::json
    // sorts its keys and would put city before id; it also expects 1500.0f as 1500.0 and the true
    // flag as the number 1.
    const std::vector<Row> rows = {
        {"web address signal", [] { return WebIMCommand::UrlBody("https://example.com/a?b=1"); },
         R"({"type":"k_Type_Url","data":"https://example.com/a?b=1"})"},
        {"share record",
         [] {
             IMMessageData message;
             message.msgShareType = 20001;
             message.msgId = 30001;
             message.msgBody = "x";
             return message.ToJson();
         },
         R"({"msgShareType":20001,"msgId":30001,"msgBody":"x"})"},
        {"invitation",
         [] {
             // sendTime is left unset, and the expected text still carries it as 0, so an unset
             // field is written rather than dropped.
             InviteMessageBody body;
             body.shareType = 1;
             body.channelName = "room";
             body.nickName = "Ann";
             body.channelOwnerIM = "zv-1";
             return body.ToJson();
         },
         R"({"shareType":1,"channelName":"room","nickName":"Ann","channelOwnerIM":"zv-1","sendTime":0})"},
        {"refusal", [] { return RefuseJoinChannelData{"share_channel_invalid", 5}.ToJson(); },
         R"({"reason":"share_channel_invalid","id":5})"},
        {"riding begin data",
         [] { return ShareBicycleMediator::BeginDataBody(nlohmann::ordered_json{{"id", "r1"}, {"city", "Oslo"}}, 1500.0f, true); },
         R"({"type":"k_Type_BeginData","data":{"itemdata":{"id":"r1","city":"Oslo"},"mediadata":{"process":1500.0,"playstate":1}}})"},
        {"report",
         [] { return ReportRequestArgs("c", "illegal,fraud", "d", "i", "s", "u", "r", "1,2").ToJson(); },
         R"({"cname":"c","reportNums":"illegal,fraud","reportDes":"d","images":"i","shareUserId":"s","shareUrl":"u","reportUserId":"r","users":"1,2"})"},
        {"observer wrap", [] { return observer::IMWrapMessage{6, "{}"}.ToJson(); }, R"({"msgId":6,"content":"{}"})"},
        {"observer invitation", [] { return observer::InviteRequestMessage{"k", "u", "n", "12"}.ToJson(); },
         R"({"sessionKey":"k","userId":"u","userName":"n","inviteTime":"12"})"},
        {"observer room answer", [] { return observer::CreateRoomResponseMessage{"k", "c", true, 2}.ToJson(); },
         R"({"sessionKey":"k","channelName":"c","success":true,"environment":2})"},
        {"encoder configuration",
         [] {
             // Three fields are set and the other ten must still appear with zero, false or empty
             // values. The expected text is two adjacent literals that the compiler joins with
             // nothing between them, so the comma ending the first one is part of the JSON.
             NativeEncodeConfig config;
             config.width = 2;
             config.height = 1;
             config.useAlpha = true;
             return config.ToString();
         },
         R"({"width":2,"height":1,"bitRate":0,"fps":0,"codecType":0,"outPutPath":"","useStepTime":0,"useAlpha":true,)"
         R"("useLinnerTexture":false,"addMicphoneAudio":false,"addInternalAudio":false,"audioSampleRate":0,"audioBitRate":0})"},
    };
    // EXPECT lets the remaining rows run after a mismatch, so one run names every payload that
    // changed.
    for (const Row& row : rows) EXPECT_EQ(row.write(), row.text) << row.name;
}

}  // namespace
}  // namespace dirudu
