/*
 * Follows a catalogue icon from its record to the click. The pool hands out an icon for a record,
 * the icon fills its texts, tags and picture from it, and the picture proxy downloads and keeps
 * the textures. A click ends in the open flow, a details note or a web tab, depending on the
 * edition and on what the phone has installed. Recorders on three facades show which way a click
 * went, and hit counts on the picture server show what was really downloaded.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/support/NoiseImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/GlassesDoubles.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/icons/rurir/RURirAppIconPool.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/icons/rurir/RURirIconTextureProxy.h"
#include "home/icons/rurir/RURirTemplates.h"
#include "home/icons/rurir/UICompRURirAppIcon.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVDevice.h"

namespace dirudu {
namespace {

constexpr const char* k_Installed = "com.example.mrgallery";  // version code 1 on the default phone

// Copies the notifications it is told of, in order of arrival. The copied std::any still holds the
// sender's shared pointer, so a test can check that the very same record was sent.
class NoteRecorder : public mvc::Mediator {
public:
    NoteRecorder(std::string name, std::vector<std::string> interests)
        : mvc::Mediator(std::move(name)), m_Interests(std::move(interests)) {}
    std::vector<std::string> ListNotificationInterests() const override { return m_Interests; }
    void HandleNotification(const mvc::Notification& notification) override {
        Received.push_back({notification.Name(), notification.Body(), notification.Type()});
    }
    struct Note {
        std::string name;
        std::any body;
        std::string type;
    };
    std::vector<Note> Received;

private:
    std::vector<std::string> m_Interests;
};

// The catalogue's icon templates and picture proxy over a loopback picture server, the frame's
// table holding the phone's MR application, and the notes icons send recorded.
class RURirAppIconTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        m_Png = engine::testing::NoisePng(32, 7);
        // One picture answers for all paths under /pic/, so addresses differ by their hit counts
        // and not by content. The handler reads m_Png through this, which is why the server has to
        // be stopped while the fixture is still whole.
        m_Server.server().Get(R"(/pic/(.*))", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(m_Png, "image/png");
        });
        m_Server.Start();
        Settle(2);
        ZVDevice::RegisterDescriptor([] { return std::make_shared<testing::GlassesOfType>(ZVDeviceType::ZelvoKestrel); });
        RURirTemplates::Register();
        Pictures = std::make_shared<RURirIconTextureProxy>();
        FacadeRefer::RURirFacade()->RegisterProxy(Pictures);
        auto installed = std::make_shared<AppInfo>(APPType::MRStandalone, "MR Gallery", k_Installed,
                                                   std::vector<std::uint8_t>(), "", 0, 0, "");
        // The package details must hold a value before their fields can be written, hence emplace
        // first.
        installed->packageInfo.emplace();
        installed->packageInfo->packageName = k_Installed;
        installed->packageInfo->useZvSDK = true;
        Frames = std::make_shared<FrameInfoProxy>(nullptr);
        FacadeRefer::FrameFacade()->RegisterProxy(Frames);
        Frames->AddWrapAppInfo(installed);
        // Each recorder listens for one notification on one facade, so the list that grows tells
        // which path a click took, and an empty list tells that a path was not taken.
        FrameNotes = std::make_shared<NoteRecorder>("FrameNotes", std::vector<std::string>{Constant::Event_FrameModule_AppOpen});
        FacadeRefer::FrameFacade()->RegisterMediator(FrameNotes);
        CatalogueNotes = std::make_shared<NoteRecorder>("CatalogueNotes", std::vector<std::string>{Constant::Event_RURirAppDetail});
        FacadeRefer::RURirFacade()->RegisterMediator(CatalogueNotes);
        WebNotes = std::make_shared<NoteRecorder>("WebNotes", std::vector<std::string>{Constant::Event_WebViewModule_AddNewTab});
        FacadeRefer::WebViewFacade()->RegisterMediator(WebNotes);
        Pool = std::make_unique<RURirAppIconPool>();
    }
    // Takes things down in the reverse of their use: the pool with its icons first, then the
    // server, then the facades, and the base fixture last. m_Png is declared after m_Server and is
    // destroyed before it, so the explicit Stop keeps a late request from reading a string that is
    // gone.
    void TearDown() override {
        Pool.reset();
        m_Server.Stop();
        // Facade cores are looked up by key in static state and would carry their proxies and
        // mediators into the next test. HasCore covers a core that was not created.
        for (const char* key : {"FrameModule", "RURirModule", "WebViewModule"})
            if (mvc::Facade::HasCore(key)) mvc::Facade::RemoveCore(key);
        SettingsFixture::TearDown();
    }

    // The setting travels as text from the phone to SharedSettings, so some frames must pass
    // before it can be read back. A failed ASSERT here leaves this helper but not the test that
    // called it.
    void SetMainland(bool mainland) {
        Phone().Control().SetCompanionSetting("isMainland", mainland ? "true" : "false");
        Settle(2);
        ASSERT_EQ(SharedSettings::IsMainland(), mainland);
    }
    // Derives the fields from the id: "3" gives the name "App 3" and the pictures icon-3.png and
    // banner-3.png, the names under which PictureHits counts them. The apk record is not filled
    // in, which matters for the update tag outside the mainland.
    std::shared_ptr<RURirAppInfo> Record(const std::string& id, const std::string& package, const std::string& version) {
        auto info = std::make_shared<RURirAppInfo>();
        info->id = id;
        info->name = "App " + id;
        info->introduction = "About " + id;
        info->packageName = package;
        info->version = version;
        info->appIconUrl = m_Server.Url("/pic/icon-" + id + ".png");
        info->recommendPicUrl = m_Server.Url("/pic/banner-" + id + ".png");
        info->googlePlay = "https://store.example/" + id;
        return info;
    }
    // A tag that does not exist counts as off, so a false answer does not prove that the tag is
    // there.
    static bool On(const engine::Ref<engine::SceneObject>& tag) { return tag && tag->activeSelf(); }
    int PictureHits(const std::string& name) { return m_Server.Hits("/pic/" + name); }

    httptest::TestServer m_Server;
    std::string m_Png;
    std::shared_ptr<RURirIconTextureProxy> Pictures;
    std::shared_ptr<FrameInfoProxy> Frames;
    std::shared_ptr<NoteRecorder> FrameNotes;
    std::shared_ptr<NoteRecorder> CatalogueNotes;
    std::shared_ptr<NoteRecorder> WebNotes;
    std::unique_ptr<RURirAppIconPool> Pool;
};

// The installed version is 5 throughout, so "7" is newer and "5" is not. On the mainland a newer
// version is enough. Elsewhere an apk record is needed as well, and it must either offer a
// download or come without a store link. Text that is not a whole number parses to 0, as "1.2"
// does below, and 0 is not above 5.
TEST(RURirAppIconRules, UpdateTagShowsForAnOlderInstallWhereTheServerOffersThePackage) {
    struct Case {
        const char* name;
        std::string version;
        bool mainland;
        // Separates a record without apk data, where the pointer stays null, from one whose apk
        // data has an empty download address; the two give different answers elsewhere.
        bool hasApk;
        std::string viewApk;
        std::string googlePlay;
        bool update;
    };
    for (const Case& c : std::vector<Case>{
             {"mainland, newer", "7", true, false, "", "https://store", true},
             {"mainland, same", "5", true, true, "u", "", false},
             {"elsewhere, download offered", "7", false, true, "https://apk", "https://store", true},
             {"elsewhere, store only", "7", false, true, "", "https://store", false},
             {"elsewhere, apk record without store", "7", false, true, "", "", true},
             {"elsewhere, no apk record", "7", false, false, "", "", false},
             {"not a number", "7a", true, true, "u", "", false},
             {"empty version", "", true, true, "u", "", false}}) {
        RURirAppInfo info;
        info.version = c.version;
        info.googlePlay = c.googlePlay;
        if (c.hasApk) {
            info.apk = std::make_shared<ApkInfo>();
            info.apk->viewApk = c.viewApk;
        }
        EXPECT_EQ(UICompRURirAppIcon::ShowsUpdate(info, 5, c.mainland), c.update) << c.name;
    }
    testing::LogCapture log;
    EXPECT_EQ(UICompRURirAppIcon::ParseVersion("12"), 12);
    EXPECT_EQ(UICompRURirAppIcon::ParseVersion("1.2"), 0);
    // The message is matched whole, value included, so a change to its wording in the icon has to
    // be made here too.
    EXPECT_EQ(log.Count(engine::LogType::Log, "[RURir] UICompRURirAppIcon FeedData, convert version faield,version=1.2"), 1);
}

TEST_F(RURirAppIconTest, SpawnedIconsShowTheirRecordAndArePooledPerIdAndLook) {
    // An empty id and a null record are both refused with a null icon and the same error, which
    // makes the count 2.
    EXPECT_FALSE(Pool->SpawnAppIcon(Record("", k_Installed, "1"), false));
    EXPECT_FALSE(Pool->SpawnAppIcon(nullptr, true));
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[RURir] SpawnAppIcon: RURirAppInfo is not valid!"), 2);

    auto record = Record("9", k_Installed, "3");
    // One record spawned in both looks gives two objects, because the pool keeps icons by id and
    // by the banner flag together.
    engine::Ref<UICompRURirAppIcon> normal = Pool->SpawnAppIcon(record, false);
    engine::Ref<UICompRURirAppIcon> banner = Pool->SpawnAppIcon(record, true);
    ASSERT_TRUE(normal);
    ASSERT_TRUE(banner);
    EXPECT_NE(normal.Get(), banner.Get());
    EXPECT_FALSE(normal->IsBanner);
    EXPECT_TRUE(banner->IsBanner);
    EXPECT_EQ(normal->txtName->text(), "App 9");
    EXPECT_EQ(normal->txtDesc->text(), "About 9");
    EXPECT_TRUE(On(normal->installedTag));
    EXPECT_TRUE(normal->transform()->position() == engine::Vector3::zero);
    // The shake is made once and never played here.
    normal->CheckShakeTween();
    const std::uint64_t shake = normal->m_ShakeTween.id();
    normal->CheckShakeTween();
    EXPECT_EQ(normal->m_ShakeTween.id(), shake);
    Settle(2);
    EXPECT_FALSE(normal->m_ShakeTween.IsPlaying());
    EXPECT_TRUE(normal->m_IconRoot->localEulerAngles() == engine::Vector3::zero);

    // Giving an icon back switches it off and moves it under the pool's root, where it waits for
    // the same id and look. The pointer comparisons below show that the next spawn reuses that
    // object and switches it on again.
    Pool->UnSpawnAppIcon(normal);
    Pool->UnSpawnAppIcon(banner);
    EXPECT_EQ(Pool->IdleCount(false), 1u);
    EXPECT_EQ(Pool->IdleCount(true), 1u);
    EXPECT_FALSE(normal->sceneObject()->activeSelf());
    EXPECT_TRUE(normal->transform()->parent() == Pool->Root()->transform());
    EXPECT_EQ(Pool->SpawnAppIcon(record, false).Get(), normal.Get());
    EXPECT_EQ(Pool->SpawnAppIcon(record, true).Get(), banner.Get());
    EXPECT_TRUE(normal->sceneObject()->activeSelf());

    // Two lists showing one application at once: the second give-back does not wait unused.
    engine::Ref<UICompRURirAppIcon> twin = Pool->SpawnAppIcon(record, false);
    ASSERT_TRUE(twin);
    EXPECT_NE(twin.Get(), normal.Get());
    // The normal icon comes back first and takes the one waiting place for id 9 in this look. The
    // twin then finds the place taken and is destroyed, so the idle count stays at 1.
    Pool->UnSpawnAppIcon(normal);
    Pool->UnSpawnAppIcon(twin);
    Settle(1);
    // A Ref turns false once its object is destroyed, even though the variable itself was not
    // touched; that is how the test sees the destruction.
    EXPECT_FALSE(twin);
    EXPECT_TRUE(normal);
    EXPECT_EQ(Pool->IdleCount(false), 1u);

    Pool->Dispose();
    Settle(1);
    EXPECT_FALSE(normal);
}

// The package gets installed while the icon waits in the pool. The icon was filled when nothing
// was installed, so a respawn that kept its old tags would fail here.
TEST_F(RURirAppIconTest, AReusedIconShowsTheInstallStateOfItsLatestSpawn) {
    auto record = Record("5", "com.example.mrfresh", "2");
    engine::Ref<UICompRURirAppIcon> icon = Pool->SpawnAppIcon(record, false);
    ASSERT_TRUE(icon);
    EXPECT_FALSE(On(icon->installedTag));
    EXPECT_FALSE(On(icon->updateTag));
    Pool->UnSpawnAppIcon(icon);

    // Borrows the complete record of a package the phone already has and changes its name and
    // version code, so the other fields hold usable values.
    std::optional<phone::PackageRecord> package = Phone().Packages().Find(k_Installed);
    ASSERT_TRUE(package);
    package->packageName = "com.example.mrfresh";
    package->versionCode = 1;
    Phone().Control().InstallPackage(*package);
    Settle(3);
    // On the mainland catalogue version 2 against installed 1 is enough for the update tag.
    // Elsewhere this record would show none, since it has no apk data.
    SetMainland(true);
    ASSERT_EQ(Pool->SpawnAppIcon(record, false).Get(), icon.Get());
    EXPECT_TRUE(On(icon->installedTag));
    EXPECT_TRUE(On(icon->updateTag)) << "installed 1, catalogue 2";
}

TEST_F(RURirAppIconTest, PicturesAreDownloadedOncePerAddressAndPutOnTheIcon) {
    const std::string url = m_Server.Url("/pic/shared.png");
    std::vector<engine::Ref<engine::Texture2D>> answers;
    // Both requests are made before an answer can arrive, so a single download has to serve two
    // waiting callbacks: one hit, two answers, one texture.
    Pictures->GetTextureAsync(url, [&](const engine::Ref<engine::Texture2D>& t) { answers.push_back(t); });
    Pictures->GetTextureAsync(url, [&](const engine::Ref<engine::Texture2D>& t) { answers.push_back(t); });
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }, 1000));
    EXPECT_EQ(PictureHits("shared.png"), 1);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0].Get(), answers[1].Get());
    Pictures->GetTextureAsync(url, [&](const engine::Ref<engine::Texture2D>& t) { answers.push_back(t); });
    EXPECT_EQ(answers.size(), 3u) << "a cached picture answers at once";
    // An empty address still calls back, within the call and with a null texture, so callers must
    // be ready for null.
    Pictures->GetTextureAsync("", [&](const engine::Ref<engine::Texture2D>& t) { answers.push_back(t); });
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[3]);

    // Normal icons take the icon picture, banners the banner picture.
    auto record = Record("3", k_Installed, "1");
    engine::Ref<UICompRURirAppIcon> normal = Pool->SpawnAppIcon(record, false);
    engine::Ref<UICompRURirAppIcon> banner = Pool->SpawnAppIcon(record, true);
    // HasTexture tells that the proxy holds the picture, not that the icon shows it, so a further
    // settle comes before the sprites are read.
    ASSERT_TRUE(RunUntil([&] { return Pictures->HasTexture(record->appIconUrl) && Pictures->HasTexture(record->recommendPicUrl); }, 1000));
    Settle(1);
    EXPECT_TRUE(normal->iconBtn->GetComponent<engine::Image>()->sprite());
    EXPECT_TRUE(banner->iconBtn->GetComponent<engine::Image>()->sprite());
    EXPECT_EQ(PictureHits("icon-3.png"), 1);
    EXPECT_EQ(PictureHits("banner-3.png"), 1);
    Pool->UnSpawnAppIcon(normal);
    Pool->SpawnAppIcon(record, false);
    EXPECT_EQ(PictureHits("icon-3.png"), 1) << "served from the proxy";
    // Removing the proxy destroys its textures even though the answers list still refers to them.
    // Code that keeps such a Ref has to check it before use.
    Pictures->OnRemove();
    Settle(1);
    EXPECT_FALSE(answers[0]) << "the proxy owns its pictures";
}

TEST_F(RURirAppIconTest, AClickOpensTheAppItsDetailsOrItsStorePageByEditionAndInstallState) {
    SetMainland(true);
    // Against installed version code 1, "1" is up to date and goes to the open flow, while "4" is
    // outdated and goes to the details. The third package is not on the phone and goes to the
    // details as well.
    engine::Ref<UICompRURirAppIcon> current = Pool->SpawnAppIcon(Record("1", k_Installed, "1"), false);
    engine::Ref<UICompRURirAppIcon> outdated = Pool->SpawnAppIcon(Record("2", k_Installed, "4"), true);
    engine::Ref<UICompRURirAppIcon> absent = Pool->SpawnAppIcon(Record("3", "com.example.absent", "1"), false);
    // This fixture has no dialog container, so the request for the tip shows up as a warning. That
    // warning is the evidence that the open flow was entered.
    current->OnClick();
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Warning, "[MessageDialogService] no dialog container: "), 1)
        << "the open flow of an icon asks for its entering tip";
    EXPECT_TRUE(FrameNotes->Received.empty()) << "the opening is announced as the tip closes, not before";
    outdated->OnClick();
    absent->OnClick();
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[RURir] OnClick Appicon,appinfo="), 1) << "nothing after it when not installed";
    EXPECT_EQ(Log().Count(engine::LogType::Log, std::string("[RURir] OnClick Appicon,appinfo=") + k_Installed), 2);
    ASSERT_EQ(CatalogueNotes->Received.size(), 2u);
    // The cast needs the exact stored type and throws on another one. Comparing the pointers shows
    // that the note carries the icon's own record, not a copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<RURirAppInfo>>(CatalogueNotes->Received[0].body), outdated->appInfo);
    EXPECT_EQ(CatalogueNotes->Received[0].type, "RURir");
    EXPECT_EQ(std::any_cast<std::shared_ptr<RURirAppInfo>>(CatalogueNotes->Received[1].body), absent->appInfo);
    EXPECT_TRUE(WebNotes->Received.empty());

    // The icon was spawned under the mainland setting and is not spawned again, so the changed
    // result shows that the edition is read at the click.
    SetMainland(false);
    // A position away from the origin makes sure that the first value in the note really comes
    // from the icon.
    absent->transform()->SetPosition({1, 2, 3});
    absent->OnClick();
    ASSERT_EQ(WebNotes->Received.size(), 1u);
    // The body must be exactly this tuple type; a double in place of the float, for example, would
    // make the cast throw.
    const auto& tab = std::any_cast<const std::tuple<engine::Vector3, engine::Vector3, float, std::string>&>(
        WebNotes->Received[0].body);
    EXPECT_TRUE(std::get<0>(tab) == engine::Vector3(1, 2, 3));
    EXPECT_TRUE(std::get<1>(tab) == engine::Vector3::one);
    EXPECT_FLOAT_EQ(std::get<2>(tab), 0.25f);
    EXPECT_EQ(std::get<3>(tab), "https://store.example/3");
    // Still the two notes from before, so the click that opened the store page did not ask for the
    // details too.
    EXPECT_EQ(CatalogueNotes->Received.size(), 2u);
}

}  // namespace
}  // namespace dirudu
