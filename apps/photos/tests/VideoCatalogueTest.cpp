/*
 * Checks the proxy that reads the video catalogue from MultiScreenVideoConfig.xml: how entries are
 * grouped, what a bad or absent file leads to, and which file paths are accepted. The fixture
 * gives each test a folder of its own and a proxy over it; a test writes the catalogue text and
 * then asks the proxy for its groups. The order of these calls matters, because a catalogue that
 * parsed once is kept while a failed read is tried again. Path joining is a static call and needs
 * no folder on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "apps/photos/videoplayer/VideoInfoProxy.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace dirudu {
namespace {

using videoplayer::VideoGroupInfo;
using videoplayer::VideoInfo;

// A catalogue in a folder of its own standing for the phone's video folder.
class VideoCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random number ends the name, so runs side by side do not write into or remove each
        // other's folder.
        m_Folder = std::filesystem::temp_directory_path() / ("video-catalogue-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_Folder);
        // The folder is handed over as text with its closing slash, the same form as the
        // "/videos/" of the path test.
        m_Proxy = std::make_unique<VideoInfoProxy>(m_Folder.string() + "/");
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }
    void WriteCatalogue(const std::string& text) const {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // proxy reads it. Opening it truncates the file, which lets a second call replace the
        // catalogue.
        std::ofstream(m_Folder / "MultiScreenVideoConfig.xml", std::ios::binary) << text;
    }
    // The category goes in unescaped, so it must not hold quotes, ampersands or angle brackets.
    static std::string Entry(int id, const std::string& category) {
        return "<VideoInfo videoID=\"" + std::to_string(id) + "\" videoName=\"v" + std::to_string(id) +
               "\" videoCategory=\"" + category + "\"/>";
    }
    static std::vector<int> Ids(const VideoGroupInfo& group) {
        std::vector<int> ids;
        for (const VideoInfo& info : group.videos) ids.push_back(info.videoID);
        return ids;
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<VideoInfoProxy> m_Proxy;
};

TEST_F(VideoCatalogueTest, GroupsByExactCategoryInTheOrderCategoriesFirstOccur) {
    // Entries 1 and 3 share a group although 2 stands between them. Entry 4 has no category and 5
    // an empty one. The Other element would spoil the parse if its id were read as a number, so it
    // must be skipped by its element name.
    WriteCatalogue("<?xml version=\"1.0\"?><VideoList>" + Entry(1, "Sports") + Entry(2, "sports") + Entry(3, "Sports") +
                   "<VideoInfo videoID=\"4\"/>" + Entry(5, "") + "<Other videoID=\"x\"/></VideoList>");
    const std::vector<VideoGroupInfo>& groups = m_Proxy->GetVideoConfig();
    ASSERT_EQ(groups.size(), 4u) << "a missing category and an empty one are apart";
    EXPECT_EQ(groups[0].videoCategory, "Sports");
    EXPECT_EQ(Ids(groups[0]), (std::vector<int>{1, 3}));
    EXPECT_EQ(groups[1].videoCategory, "sports");
    EXPECT_EQ(Ids(groups[1]), (std::vector<int>{2}));
    EXPECT_FALSE(groups[2].videoCategory.has_value());
    EXPECT_EQ(groups[3].videoCategory, "");
    EXPECT_EQ(groups[0].videos[1].videoName, "v3");
    EXPECT_FALSE(groups[0].videos[0].describe.has_value()) << "an attribute the file lacks stays unset";

    ASSERT_NE(m_Proxy->GetVideoGroupInfo(std::string("sports")), nullptr);
    EXPECT_EQ(Ids(*m_Proxy->GetVideoGroupInfo(std::string("sports"))), (std::vector<int>{2}));
    // Asking with no category finds entry 4 and not entry 5, so the lookup keeps unset and empty
    // apart just as the grouping does.
    EXPECT_EQ(Ids(*m_Proxy->GetVideoGroupInfo(std::nullopt)), (std::vector<int>{4}));
    EXPECT_EQ(m_Proxy->GetVideoGroupInfo(std::string("Films")), nullptr);
}

TEST_F(VideoCatalogueTest, AFileThatDoesNotParseIsLoggedAndReadAgainOnTheNextRequest) {
    struct Case {
        const char* name;
        std::string text;
    };
    // 4294967296 is 2 to the power of 32; cut down to 32 bits it would pass as id 0 instead of
    // failing.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"wrong root", "<Videos>" + Entry(1, "A") + "</Videos>"},
        {"one bad id spoils the file", "<VideoList>" + Entry(1, "A") + "<VideoInfo videoID=\"7a\"/></VideoList>"},
        {"id beyond 32 bits", "<VideoList><VideoInfo videoID=\"4294967296\"/></VideoList>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new proxy, since the good catalogue at the end of a case is kept and
        // would answer for the next one.
        VideoInfoProxy proxy(m_Folder.string() + "/");
        WriteCatalogue(c.text);
        engine::testing::LogCapture log;
        EXPECT_TRUE(proxy.GetVideoConfig().empty());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Exception:"));
        WriteCatalogue("<VideoList>" + Entry(1, "A") + "</VideoList>");
        EXPECT_EQ(proxy.GetVideoConfig().size(), 1u) << "a failed parse is not kept";
    }
}

TEST_F(VideoCatalogueTest, AMissingFileIsLoggedWithItsPathAndRetried) {
    engine::testing::LogCapture log;
    EXPECT_TRUE(m_Proxy->GetVideoConfig().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "missing video config file" + m_Proxy->VideoConfigPath()));
    WriteCatalogue("<VideoList>" + Entry(1, "A") + "</VideoList>");
    EXPECT_EQ(m_Proxy->GetVideoConfig().size(), 1u);
}

TEST_F(VideoCatalogueTest, ARootWithoutEntriesIsKeptEmptyAndLaterChangesAreNotSeen) {
    WriteCatalogue("<VideoList/>");
    // This result is as empty as that of a failed read, but the file did parse, so the proxy does
    // not look at it again.
    EXPECT_TRUE(m_Proxy->GetVideoConfig().empty());
    WriteCatalogue("<VideoList>" + Entry(1, "A") + "</VideoList>");
    EXPECT_TRUE(m_Proxy->GetVideoConfig().empty()) << "a parsed catalogue is kept";
}

TEST(VideoCataloguePathTest, RelativePathsJoinTheFolderAndOnlyThose) {
    // The entry takes no part in the joined path; its name is what the log line must quote when a
    // path is refused.
    VideoInfo entry;
    entry.videoID = 9;
    entry.videoName = "Trip";
    struct Case {
        std::optional<std::string> relative;
        std::optional<std::string> joined;
    };
    // Two dots are refused as a whole path segment, behind slashes or backslashes, yet allowed
    // inside a name such as trip..final.mp4.
    const std::vector<Case> cases = {
        {"flat/trip.mp4", "/videos/flat/trip.mp4"},
        {"trip..final.mp4", "/videos/trip..final.mp4"},
        {"../secret.xml", std::nullopt},
        {"flat/../../etc/passwd", std::nullopt},
        {"flat\\..\\x", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"http://host/v.mp4", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative.value_or("<unset>"));
        engine::testing::LogCapture log;
        EXPECT_EQ(VideoInfoProxy::ResolvePath("/videos/", c.relative, entry), c.joined);
        // An unset path also gives no result, but a log line is demanded just for a path that was
        // given and refused.
        if (c.relative && !c.joined) {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"Trip\""));
        }
    }
    EXPECT_EQ(VideoInfoProxy::VideoResourcesPath(), "/storage/emulated/0/ZVResource/VideoResources/");
}

}  // namespace
}  // namespace dirudu
