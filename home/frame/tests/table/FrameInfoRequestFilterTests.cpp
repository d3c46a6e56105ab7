/*
 * Drives the request filter that turns a served layout and its widget details into frames, both
 * over HTTP against the test server and by calling its decoder directly. The layout supplies ids
 * and slots, those ids form the address of the detail request, and the two answers are joined by
 * id. A good pair of answers is written to two cache files with a history record; otherwise the
 * cache serves, and without a cache a built-in configuration for the edition does. The fixture's
 * layout text, status and hold flag steer the server, so tests set them before starting a run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/files/FileUtility.h"
#include "framework/net/EncryptionUtility.h"
#include "framework/serverconfig/ServerConfigRequest.h"
#include "home/frame/tests/table/FrameTestSupport.h"

namespace dirudu {
namespace {

using engine::LogType;
using Names = std::vector<std::string>;

class FrameRequestTest : public testing::FrameFixture {
protected:
    // The filter is local to the call, so successive runs share only what lives outside it, such
    // as the cache files and the request history.
    FrameInfoList RunRequest(float frameSeconds = 0.0f, const std::function<bool()>& timed = nullptr) {
        FrameInfoRequestFilter filter;
        return Run(filter, {}, frameSeconds, timed);
    }
    // The history is given a day long past and parameters that no digest can equal, so the seeded
    // cache does not count as current and the service is still asked. The word "old" doubles as a
    // mark: finding it after a run proves that the history was not rewritten.
    void SeedCache(const std::string& layout, const std::string& detail) {
        FileUtility::WriteFile(layout, FrameInfoRequestFilter::LayoutCacheFilePath());
        FileUtility::WriteFile(detail, FrameInfoRequestFilter::DetailCacheFilePath());
        PersistenceDataProxy::SetFrameInfoConfigRequestHistory({{"requestTime", "1/1/2000"}, {"requestParams", "old"}});
    }
    static std::string CacheText(const std::string& path) { return FileUtility::ReadFile(path).value_or("<none>"); }
    // A layout of one slot and its detail, each answering `success`.
    static std::string OneSlotLayout(const std::string& id, bool success = true) {
        // In this JSON library a braced list of pairs that start with a string becomes an object,
        // and another list becomes an array. The additional braces around the slot are therefore
        // what makes widgetList an array of one object.
        return nlohmann::json{{"success", success},
                              {"data", {{"id", "L"}, {"widgetList", {{{"id", id}, {"widgetX", 1}, {"widgetY", 0}, {"widgetWidth", 1}, {"widgetHeight", 1}}}}}}}
            .dump();
    }
    static std::string OneSlotDetail(const std::string& id) {
        return nlohmann::json{{"success", true}, {"data", {{{"id", id}, {"frameType", "SysTime"}, {"widgetTitle", "T"}}}}}.dump();
    }
};

TEST_F(FrameRequestTest, TheLayoutAndItsDetailsBecomeFramesAndReplaceTheCache) {
    const FrameInfoList frames = RunRequest();
    // The count equals the 21 ids, 1001 to 1021, in the detail address checked next.
    ASSERT_EQ(frames.size(), 21u);
    EXPECT_EQ(DetailTarget(), std::string(FrameInfoRequestFilter::DetailPath) +
                                  "?layoutId=home-layout-1&widgetIds=1001,1002,1003,1004,1005,1006,1007,1008,1009,"
                                  "1010,1011,1012,1013,1014,1015,1016,1017,1018,1019,1020,1021");
    // The service's header and the ten common ones.
    const httplib::Headers headers = Headers();
    EXPECT_EQ(headers.find("Application")->second, "dirudu-space");
    for (const char* name : {"X-ZV-AppVersion", "X-ZV-AppVersionCode", "X-ZV-HardwareCode", "X-ZV-DeviceModel", "X-ZV-OS",
                             "X-ZV-Network", "X-ZV-DeviceID", "X-ZV-Glass-SN", "X-ZV-AreaCode", "X-ZV-OperatorCode"})
        EXPECT_EQ(headers.count(name), 1u) << name;
    EXPECT_EQ(headers.find("X-ZV-HardwareCode")->second, "2");
    EXPECT_EQ(headers.find("X-ZV-Glass-SN")->second, "ZV-TEST-1");

    for (const auto& frame : frames) EXPECT_EQ(frame->priority, FrameInfo::PriorityConfig) << frame->idFrame;
    const auto clock = Find(frames, "1001");
    EXPECT_EQ(clock->frameType, FrameType::SysTime);
    EXPECT_EQ(clock->name, "Clock");
    EXPECT_EQ(clock->size, (engine::Vector2Int{2, 1})) << "the slot's size, not the detail's";

    const std::string welcome = m_Server.Url("/pages/welcome.html");
    const auto bookmark = Find(frames, EncryptionUtility::GetMd5(welcome));
    ASSERT_TRUE(bookmark) << "a bookmark's id is its address's digest";
    EXPECT_EQ(bookmark->appInfo->url, welcome);
    EXPECT_EQ(bookmark->appInfo->label, "Welcome");
    EXPECT_EQ(bookmark->name, "") << "a shortcut's title is its entry's label";
    EXPECT_EQ(Find(frames, "RURirWidgetContent")->appInfo->appType(), APPType::MRWidget);
    // The photo frame's and the photo links' window is a built-in entry of the wall.
    ASSERT_TRUE(Find(frames, "PhotoWidgetContent"));
    EXPECT_EQ(Find(frames, "PhotoWidgetContent")->appInfo->label, "Photos");
    EXPECT_EQ(Find(frames, "PhotoWidgetContent")->appInfo->appType(), APPType::MRWidget);
    const auto notes = Find(frames, "com.example.notes");
    ASSERT_TRUE(notes && notes->appInfo->staticOptions);
    EXPECT_EQ(*notes->appInfo->staticOptions, (nlohmann::json{{"mode", "edit"}}));
    EXPECT_FALSE(Find(frames, "com.example.mrgallery")->appInfo->staticOptions) << "\"\" gives no options";
    EXPECT_FLOAT_EQ(Find(frames, "com.example.mrgallery")->appInfo->screenDistance, 2.5f);

    const auto discover = Find(frames, "1011");
    ASSERT_TRUE(discover->allRecommendLinkInfo);
    ASSERT_EQ(discover->allRecommendLinkInfo->size(), 2u);
    EXPECT_EQ((*discover->allRecommendLinkInfo)[0].jumpMessage->jumpType, APPType::MRWidget);
    EXPECT_EQ((*discover->allRecommendLinkInfo)[0].jumpMessage->fromSource, FrameRecommendJumpMessage::Source::FrameRecommend);
    const engine::Quaternion expected = engine::Quaternion::Euler(0.0f, 30.0f, 0.0f);
    // A turn about the y axis leaves x and z at zero, so y and w describe it fully.
    EXPECT_NEAR(discover->glbRot.y, expected.y, 1e-5f);
    EXPECT_NEAR(discover->glbRot.w, expected.w, 1e-5f);
    EXPECT_FLOAT_EQ(discover->glbScale.x, 0.5f);
    // The list is static and is filled from the layout's blacklist as a side effect of the
    // request, not returned with the frames.
    EXPECT_EQ(AppInfoProxy::IgnoredAppList, Names{"com.example.hidden"});

    // Both answers are kept as they came, with the day and settings they were asked with.
    EXPECT_EQ(CacheText(FrameInfoRequestFilter::LayoutCacheFilePath()), m_Layout);
    EXPECT_EQ(CacheText(FrameInfoRequestFilter::DetailCacheFilePath()),
              testing::ReadText(m_Folder / "persistent" / "AppDetails" / "FrameInfoConfig" / "FrameInfoDetailConfigResult.txt"));
    const std::optional<nlohmann::json> history = PersistenceDataProxy::GetFrameInfoConfigRequestHistory();
    ASSERT_TRUE(history);
    EXPECT_EQ((*history)["requestTime"], ServerConfigRequest::RequestTime());
    // The settings are joined in this fixed order before hashing, so reordering them would change
    // the stored value just as a changed setting does.
    EXPECT_EQ((*history)["requestParams"],
              EncryptionUtility::GetMd5(SharedSettings::Domain() + "2" + SharedSettings::VersionCode() + SharedSettings::OperatorCode() +
                                        SharedSettings::OperatorCountry() + SharedSettings::SimCountryIso()));
}

TEST_F(FrameRequestTest, EveryWidgetIdIsPercentEncodedInTheDetailAddress) {
    // Each id is encoded before joining, and the joining commas stay plain. The comma inside "a,b"
    // becomes %2C and cannot be taken for a separator, while the & in "w/2&x=1" becomes %26 and
    // cannot start another parameter. The layout id is encoded too, with a space as %20.
    EXPECT_EQ(FrameInfoRequestFilter::DetailUrl("L 1", {"w1", "w/2&x=1", "a,b"}),
              SharedSettings::Domain() + FrameInfoRequestFilter::DetailPath + "?layoutId=L%201&widgetIds=w1,w%2F2%26x%3D1,a%2Cb");
    // The same rule on a real request: an unencoded # would begin a fragment, and the rest of the
    // address would not reach the server.
    m_Layout = nlohmann::json{{"success", true}, {"data", {{"id", "L"}, {"widgetList", {{{"id", "w1"}}, {{"id", "w 2#x"}}}}}}}.dump();
    RunRequest();
    EXPECT_EQ(DetailTarget(), std::string(FrameInfoRequestFilter::DetailPath) + "?layoutId=L&widgetIds=w1,w%202%23x");
}

// Which configuration a start ends with when the service does not give a good one in time.
TEST_F(FrameRequestTest, WithoutAGoodAnswerInTimeTheCacheServesAndStaysAsItWas) {
    const std::string cachedLayout = OneSlotLayout("cached-1");
    const std::string cachedDetail = OneSlotDetail("cached-1");
    // The defaults describe a healthy run with a prompt answer, status 200 and glasses connected.
    // Rows are filled by position, so a field inserted in the middle shifts the values of every
    // row.
    struct Case {
        const char* what;
        bool cache;
        bool hold = false;          // the answer comes after 5 s
        int status = 200;
        std::string layout;         // empty: the shipped fixture
        bool glasses = true;
        bool mainland = false;
        std::string expectedFrame;  // a frame the chosen configuration has
        // Requests expected from this row alone, compared with a difference and not with the
        // running total.
        int hits = 1;
    };
    // Each built-in configuration is recognized by one bookmark, whose frame id is the digest of
    // its address.
    const std::string wikipedia = EncryptionUtility::GetMd5("https://www.wikipedia.org/");
    const std::string baidu = EncryptionUtility::GetMd5("https://www.baidu.com/");
    const std::vector<Case> cases{
        {"late answer", true, true, 200, "", true, false, "cached-1"},
        {"refused answer keeps the cache", true, false, 200, OneSlotLayout("x", false), true, false, "cached-1"},
        {"server error", true, false, 500, "", true, false, "cached-1"},
        {"no cache, universal edition", false, false, 500, "", true, false, wikipedia},
        {"no cache, mainland edition", false, false, 500, "", true, true, baidu},
        {"refused answer, no cache", false, false, 200, OneSlotLayout("x", false), true, false, wikipedia},
        {"no glasses: nothing is sent", true, false, 200, "", false, false, "cached-1", 0},
    };
    const std::string shipped = m_Layout;
    int hitsBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files and history are both cleared, so no row can be served by what an earlier row left
        // behind.
        std::filesystem::remove_all(FrameInfoRequestFilter::ConfigFolderPath());
        PersistenceDataProxy::ClearFrameInfoConfigRequestHistory();
        if (c.cache) SeedCache(cachedLayout, cachedDetail);
        m_Layout = c.layout.empty() ? shipped : c.layout;
        m_Status = c.status;
        Phone().Control().SetCompanionSetting("isMainland", c.mainland ? "true" : "false");
        Settle(2);
        // Registering a null descriptor stands for having no glasses; the filter then sends
        // nothing and goes straight to the cache.
        if (c.glasses) testing::UsePlover();
        else ZVDevice::RegisterDescriptor(nullptr);
        if (c.hold) {
            // A std::promise can be fulfilled only once, so every held row needs a new one, put in
            // place before the hold flag is raised.
            m_Release = std::promise<void>();
            m_Hold = true;
        }
        m_Log->Clear();

        // Frames of no length while an answer is on its way; whole seconds once the service holds it.
        const FrameInfoList frames = RunRequest(c.hold ? 1.0f : 0.0f, [&] { return Hits() > hitsBefore; });
        EXPECT_TRUE(Find(frames, c.expectedFrame)) << "frames: " << ::testing::PrintToString(Ids(frames));
        EXPECT_EQ(Hits() - hitsBefore, c.hits);
        // Only the held answer runs out of time. Refused answers and server errors arrive promptly
        // and fall back without this message.
        EXPECT_EQ(m_Log->CountContaining(LogType::Error, "[FrameInfoRequestFilter] Request timeout"), c.hold ? 1 : 0);
        Release();
        Settle(5);  // a late answer lands on a filter no longer used
        // Read after the held answer has been released and settled, so that a request it may still
        // cause is not charged to the next row.
        hitsBefore = Hits();
        // Neither a refused, failed or late answer nor the fallback itself may touch the cache:
        // both texts and the history must be exactly what was seeded.
        if (c.cache) {
            EXPECT_EQ(CacheText(FrameInfoRequestFilter::LayoutCacheFilePath()), cachedLayout);
            EXPECT_EQ(CacheText(FrameInfoRequestFilter::DetailCacheFilePath()), cachedDetail);
            EXPECT_EQ((*PersistenceDataProxy::GetFrameInfoConfigRequestHistory())["requestParams"], "old");
        } else {
            // The built-in configuration is used without being written out, so it cannot pass for
            // a served answer at the next start.
            EXPECT_FALSE(std::filesystem::exists(FrameInfoRequestFilter::LayoutCacheFilePath())) << "nothing to keep";
        }
    }
    m_Status = 200;
}

TEST_F(FrameRequestTest, DecodingPlacesBySlotsAndDropsWhatCannotBeAFrame) {
    const std::string layout = R"({"success":true,"data":{"id":"L","blacklist":["", "com.example.chess"],"widgetList":[
        {"id":"w1","widgetX":3,"widgetY":1,"widgetWidth":2,"widgetHeight":1},
        {"id":"w2"}, {"id":"w3"}, {"id":"w4"}, {"id":"w5"}, {"id":"w6"}, {"id":"w7"}, {"id":"w8"}]}})";
    // Of eight slots two become frames. w2 has no detail, w3 and w4 have unknown frame types, w5
    // has no resources, w6 has an unknown jump type and w8 links to a mini-app that yields no
    // package name. Each of these costs only its own slot, so w1 and w7 still come through, in
    // layout order.
    const std::string detail = R"({"success":true,"data":[
        {"id":"w1","frameType":"SysTime","widgetX":9,"widgetY":9,"widgetWidth":9,"widgetHeight":9},
        {"id":"w3","frameType":"sysweather"},
        {"id":"w4","frameType":"SysRecommandWindow"},
        {"id":"w5","frameType":"WrapAppInfo","resourceMetadata":[]},
        {"id":"w6","frameType":"WrapAppInfo","resourceMetadata":[{"jumpType":"APP-4D","jumpUnionLink":"x"}]},
        {"id":"w7","frameType":"WrapAppInfo","resourceMetadata":[{"jumpType":"web","jumpUnionLink":"https://a.example/","jumpOptions":"{\"a\":1}"}]},
        {"id":"w8","frameType":"WrapAppInfo","resourceMetadata":[{"jumpType":"miniAPP","jumpUnionLink":"miniApp_Nothing"}]}]})";
    FrameInfoRequestFilter filter;
    ASSERT_TRUE(filter.DecodeFramesFromLayoutAndDetail(layout, detail));
    const FrameInfoList& frames = *filter.output();
    EXPECT_EQ(Ids(frames), (Names{"w1", EncryptionUtility::GetMd5("https://a.example/")}));
    EXPECT_EQ(frames[0]->position, (engine::Vector2Int{3, 1})) << "the layout's slot beats the detail";
    EXPECT_EQ(frames[0]->size, (engine::Vector2Int{2, 1}));
    EXPECT_FALSE(frames[0]->allRecommendLinkInfo) << "no resources given";
    // Spelled out instead of computed, so a change in the digest function shows up here, where a
    // computed value would simply follow it.
    EXPECT_EQ(frames[1]->appInfo->packageName, "e2d259d7a2eb32a902a81543a57b58e7");
    EXPECT_EQ(*frames[1]->appInfo->staticOptions, (nlohmann::json{{"a", 1}}));
    for (const char* log : {"To FrameInfo failed! AppType is unknown: frameType=sysweather, idFrame=w3",
                            "To FrameInfo failed! AppType is unknown: frameType=SysRecommandWindow, idFrame=w4",
                            "To AppInfo failed! Meta info is null: w5", "To AppInfo failed! AppType is unknown. Type = APP-4D",
                            "To AppInfo failed! MRWidget PackageName is null. UnionLink = miniApp_Nothing"})
        EXPECT_EQ(m_Log->Count(LogType::Error, log), 1) << log;
    // The empty entry in the served blacklist is left out, and only the real package name remains.
    EXPECT_EQ(AppInfoProxy::IgnoredAppList, Names{"com.example.chess"});

    struct Bad {
        const char* what;
        std::string layout;
        std::string detail;
    };
    // The filter still holds the two frames from the good decode, so the empty output after the
    // first row shows that a failed decode clears earlier results. In contrast to the slots
    // dropped above, one value of the wrong type, such as the distance "far", fails the whole
    // decode.
    for (const Bad& bad : std::vector<Bad>{{"not JSON", "{", detail},
                                           {"no widget list", R"({"success":true,"data":{"id":"L"}})", detail},
                                           {"distance no number", layout,
                                            R"({"success":true,"data":[{"id":"w2","frameType":"WrapAppInfo","resourceMetadata":[{"jumpType":"APP-2D","jumpUnionLink":"p","distance":"far"}]}]})"},
                                           {"empty", "", detail}}) {
        SCOPED_TRACE(bad.what);
        m_Log->Clear();
        EXPECT_FALSE(filter.DecodeFramesFromLayoutAndDetail(bad.layout, bad.detail));
        EXPECT_TRUE(filter.output()->empty());
        // Empty text fails quietly, while text that is present but unusable logs one error.
        EXPECT_EQ(m_Log->CountContaining(LogType::Error, "[FrameInfoRequestFilter] DecodeFrames Error: "), bad.layout.empty() ? 0 : 1);
    }
}

}  // namespace
}  // namespace dirudu
