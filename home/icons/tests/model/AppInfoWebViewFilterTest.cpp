/*
 * Runs the web view filter over a throwaway store on disk and checks both the list it returns and
 * what the store holds afterwards. A test builds an input list, runs the filter through the shared
 * fixture, then reads the store back as package@url strings. The persistence backend is global, so
 * it is put in place before a test and taken out after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/applist/AppInfo.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/tests/applist/filters/FilterTestSupport.h"
#include "home/icons/model/AppInfoWebViewFilter.h"

namespace dirudu {
namespace {

using Names = std::vector<std::string>;

class AppInfoWebViewFilterTest : public testing::FilterFixture {
protected:
    void SetUp() override {
        FilterFixture::SetUp();
        StartHost(false);
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        m_Store = std::filesystem::temp_directory_path() / ("web-view-filter-" + std::to_string(::getpid()));
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>(m_Store.string()));
    }
    void TearDown() override {
        // The backend is dropped first, so the store is no longer in use when its directory is
        // deleted.
        DataPersistence::SetPersistence(nullptr);
        std::filesystem::remove_all(m_Store);
        FilterFixture::TearDown();
    }
    static AppInfo Web(const std::string& packageName, const std::string& url) {
        AppInfo entry(APPType::WebView, packageName, packageName, url);
        return entry;
    }
    static Names Stored() {
        Names names;
        for (const AppInfo& entry : PersistenceDataProxy::QueryWebViews()) names.push_back(entry.packageName + "@" + entry.url);
        return names;
    }

private:
    std::filesystem::path m_Store;
};

TEST_F(AppInfoWebViewFilterTest, WithoutAStoreTheListsWebPagesSeedItAndComeBackLast) {
    AppInfoList input{Entry(APPType::Native, "com.example.notes"),
                      std::make_shared<AppInfo>(Web("web.a", "https://a.example")),
                      // A web entry without an address is no page: it stays where it is.
                      Entry(APPType::WebView, "WebViewWidgetContent")};
    AppInfoWebViewFilter filter;
    EXPECT_EQ(PackageNames(Run(filter, input)), (Names{"com.example.notes", "WebViewWidgetContent", "web.a"}));
    EXPECT_EQ(Stored(), (Names{"web.a@https://a.example"}));
}

TEST_F(AppInfoWebViewFilterTest, AStoredPageTwiceKeepsTheFirstAndAStoredNonPageIsDeleted) {
    // Two entries share web.a with different addresses, so the result shows that pages are matched
    // by package name and that the earlier address wins.
    const std::vector<AppInfo> stored{Web("web.a", "https://a.example"), Web("web.b", "https://b.example"),
                                      AppInfo("Notes", "com.example.notes"), Web("web.a", "https://a.example/later")};
    PersistenceDataProxy::CreateWebViewDB(&stored);
    AppInfoWebViewFilter filter;
    // The list's own pages do not replace a store that exists.
    const AppInfoList output = Run(filter, {std::make_shared<AppInfo>(Web("web.c", "https://c.example"))});
    EXPECT_EQ(PackageNames(output), (Names{"web.a", "web.b"}));
    EXPECT_EQ(output[0]->url, "https://a.example");
    // Four stored entries shrink to two on disk as well: the native one and the second web.a are
    // gone, and web.c was not added.
    EXPECT_EQ(Stored(), (Names{"web.a@https://a.example", "web.b@https://b.example"}));
}

}  // namespace
}  // namespace dirudu
