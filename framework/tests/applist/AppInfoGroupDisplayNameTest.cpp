/*
 * Tests which name an icon group shows for a given title, its members and an optional proxy. A
 * table of cases runs against one proxy that holds two web pages and a native app, with a text
 * lookup that knows a single key. Each case builds a fresh group, so no title or member carries
 * over to the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../settings/SettingsTestSupport.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/groups/AppInfoGroup.h"
#include "framework/uikit/LocalizedText.h"

namespace dirudu {
namespace {

class AppInfoGroupDisplayNameTest : public testing::SettingsFixture {
protected:
    void TearDown() override {
        // Register is static, so without this the test's lookup would stay in place for later
        // tests.
        LocalizedText::Register(nullptr);
        SettingsFixture::TearDown();
    }
};

TEST_F(AppInfoGroupDisplayNameTest, UntitledGroupsTakeTheDefaultOrTheirOneWebPagesCategory) {
    Start(false);
    // Other keys give an empty text, so "Folder" in a result can only have come from the
    // default-name key.
    LocalizedText::Register([](const std::string& key) -> std::string {
        if (key == "icon_group_default_name") return std::string("Folder");
        return {};
    });
    AppInfoProxy proxy;
    auto web = std::make_shared<AppInfo>(APPType::WebView, "News", "web.news", std::string("https://news.example"));
    web->category = "News sites";
    auto app = std::make_shared<AppInfo>("Mail", "com.example.mail");
    app->SetAppType(APPType::Native);
    auto other = std::make_shared<AppInfo>(APPType::WebView, "Blog", "web.blog", std::string("https://blog.example"));
    proxy.Add(web, false);
    proxy.Add(app, false);
    proxy.Add(other, false);

    struct Case {
        std::vector<std::string> members;
        bool withProxy;
        std::string title;
        std::string expected;
    };
    // A real title such as "Mine" wins over the category. Both "---" and the empty title count as
    // untitled; then a lone web page with a category gives "News sites". Without a proxy, with a
    // native app, two members, an unknown package or no members, the result is "Folder".
    const Case cases[] = {
        {{"web.news"}, true, "Mine", "Mine"},
        {{"web.news"}, true, "---", "News sites"},
        {{"web.news"}, true, "", "News sites"},
        {{"web.news"}, false, "---", "Folder"},
        {{"com.example.mail"}, true, "---", "Folder"},
        {{"web.news", "web.blog"}, true, "---", "Folder"},
        {{"web.unknown"}, true, "", "Folder"},
        {{}, true, "", "Folder"},
    };
    for (const Case& c : cases) {
        AppInfoGroup group;
        group.appPackageNameList = c.members;
        if (c.withProxy) group.SetAppInfoProxy(&proxy);
        EXPECT_EQ(group.GetPreferredDisplayName(c.title), c.expected)
            << c.title << " with " << c.members.size() << " members";
    }
}

}  // namespace
}  // namespace dirudu
