/*
 * Checks the list of bundles, which are labelled sets of packages, and the layout that places a
 * bundle's member cells. The fixture gives each test a fresh proxy and a text lookup that turns
 * the default-name key into "Workspace", so labels can be compared literally. Most proxy tests
 * work on the list the proxy holds by itself; one attaches an app list that has read its stored
 * groups, after which both see the same bundles. The layout test needs no proxy and runs on a host
 * of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/uikit/LocalizedText.h"
#include "home/icons/bundles/BundleInfoProxy.h"
#include "home/icons/bundles/IconBundleLayout.h"

namespace dirudu {
namespace {

using Names = std::vector<std::string>;

// "bundle." and eight, four, four, four and twelve lower-case hexadecimal digits.
bool IsBundleName(const std::string& name) {
    const std::string prefix = "bundle.";
    // A search from position 0 backwards can only match at the start, so this is a prefix test.
    // The size check, 7 + 36 = 43 characters, keeps the indexing below in range.
    if (name.rfind(prefix, 0) != 0 || name.size() != prefix.size() + 36) return false;
    for (std::size_t i = 0; i < 36; ++i) {
        const char c = name[prefix.size() + i];
        // Offsets count from behind the prefix: 32 digits and these 4 dashes make the 36.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

class BundleInfoProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizedText::Register([](const std::string& key) { return key == "icon_bundle_default_name" ? std::string("Workspace") : key; });
    }
    // The lookup is registered on the class, not on the fixture, so it would outlive the test.
    void TearDown() override { LocalizedText::Register(nullptr); }

    static BundleInfo Bundle(const std::string& label, Names members = {"a", "b"}) {
        return BundleInfo{BundleInfoProxy::NewBundleName(), label, std::move(members)};
    }
    BundleInfoProxy Proxy;
};

// Of 2 and 7 the larger counts, which gives 8, and a word after the space is skipped. 2147483647
// is the largest signed 32-bit value, so its successor needs a wider type. A missing space, a
// trailing letter, another first word or no number does not count, and with nothing counted the
// labels start at 1.
TEST_F(BundleInfoProxyTest, TheNextLabelIsOneMoreThanTheLargestNumberOfADefaultLabel) {
    const struct {
        Names labels;
        const char* next;
    } cases[] = {
        {{}, "Workspace 1"},
        {{"Workspace 2", "Workspace 7", "Workspace word"}, "Workspace 8"},
        {{"Workspace 2147483647"}, "Workspace 2147483648"},
        {{"Workspace9", "Workspace 3x", "Home 12", "Workspace "}, "Workspace 1"},
    };
    for (const auto& c : cases) {
        BundleInfoProxy proxy;
        // Written straight into the list, because AddBundleInfo would choose its own label.
        for (const std::string& label : c.labels) proxy.GetAllBundleInfos().push_back(Bundle(label));
        EXPECT_EQ(proxy.CalculateBundleLabel(), c.next) << ::testing::PrintToString(c.labels);
    }
}

// {a, b, b} and {a, a, b} have the same size and the same distinct names, so neither a size check
// nor a set comparison alone would tell them apart.
TEST_F(BundleInfoProxyTest, MembersMatchAsAMultisetInAnyOrder) {
    const struct {
        Names bundle, windows;
        bool equal;
    } cases[] = {
        {{"b", "a"}, {"a", "b"}, true},
        {{"a", "b", "b"}, {"a", "a", "b"}, false},
        {{"a", "b", "b"}, {"b", "a", "b"}, true},
        {{"a", "b"}, {"a", "b", "c"}, false},
        {{"a", "a"}, {"a"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bundle("x", c.bundle).Equals(c.windows), c.equal)
            << ::testing::PrintToString(c.bundle) << " / " << ::testing::PrintToString(c.windows);
}

TEST_F(BundleInfoProxyTest, AddingKeepsAnEqualBundleAndOtherwiseNamesANewOne) {
    BundleInfo& first = Proxy.AddBundleInfo({"a", "b"});
    // Kept as a copy, since it is still looked up after the bundle itself is removed.
    const std::string firstName = first.name;
    EXPECT_EQ(first.label, "Workspace 1");
    EXPECT_TRUE(IsBundleName(firstName)) << firstName;
    EXPECT_EQ(Proxy.AddBundleInfo({"b", "a"}).name, firstName);
    const BundleInfo& second = Proxy.AddBundleInfo({"a", "a", "b"});
    EXPECT_EQ(second.label, "Workspace 2");
    EXPECT_NE(second.name, firstName);
    EXPECT_EQ(second.GetPackageNames(), (Names{"a", "a", "b"}));
    ASSERT_EQ(Proxy.GetAllBundleInfos().size(), 2u);
    ASSERT_NE(Proxy.GetBundleInfo(firstName), nullptr);
    // A list of names searches by members, again in any order; a string searches by bundle name.
    EXPECT_EQ(Proxy.GetBundleInfo(Names{"b", "a", "a"})->label, "Workspace 2");
    EXPECT_EQ(Proxy.GetBundleInfo("bundle.none"), nullptr);
    // An unknown name removes nothing: after both calls exactly one of the two bundles is gone.
    Proxy.RemoveBundleInfo("bundle.none");
    Proxy.RemoveBundleInfo(firstName);
    EXPECT_EQ(Proxy.GetBundleInfo(firstName), nullptr);
    EXPECT_EQ(Proxy.GetAllBundleInfos().size(), 1u);
}

// On the app list's stored layout: a new bundle is the layout's, and one the app list removes is
// gone here too.
TEST_F(BundleInfoProxyTest, TheProxyWorksOnTheAppListsStoredBundles) {
    // The process id keeps test runs that share the temporary folder apart.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bundle-proxy-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>(folder.string()));
    AppIconGroupsData layout;
    layout.dataVersion = 1;
    layout.bundleInfoList.push_back(BundleInfo{"bundle.stored", "Workspace 4", {"a", "b"}});
    // The layout has to be stored before ReadAllGroups, which loads it into the app list. The
    // stored label 4 makes the next one 5, so stored bundles count too.
    PersistenceDataProxy::SetIconGroupsData(layout);
    auto apps = std::make_shared<AppInfoProxy>();
    apps->ReadAllGroups();
    ASSERT_NE(apps->StoredBundleInfos(), nullptr);
    Proxy.SetAppInfoProxy(apps);
    ASSERT_NE(Proxy.GetBundleInfo("bundle.stored"), nullptr);
    const std::string added = Proxy.AddBundleInfo({"c", "d"}).name;
    EXPECT_EQ(apps->GetInitialBundleInfos().size(), 2u);
    EXPECT_EQ(apps->GetInitialBundleInfos().back().label, "Workspace 5");
    apps->RemoveBundleInfo("bundle.stored");
    EXPECT_EQ(Proxy.GetBundleInfo("bundle.stored"), nullptr);
    EXPECT_NE(Proxy.GetBundleInfo(added), nullptr);
    // The persistence lets go of the folder before the folder is deleted.
    DataPersistence::SetPersistence(nullptr);
    std::filesystem::remove_all(folder);
}

TEST(IconBundleLayoutTest, CellsStandInARowInRowsOfTwoOrOnASquareGrid) {
    // Declared first and so destroyed last, after the reference to the layout.
    engine::Host host;
    engine::Ref<IconBundleLayout> layout = engine::SceneObject::Create("Layout")->AddComponent<IconBundleLayout>();
    layout->space = engine::Vector2(0.2f, 0.1f);
    const float x = 0.2f, y = 0.1f;
    // The second component of the spacing runs along z. Two cells go from -x to +x, while the
    // larger layouts go from +x to -x. Five cells use a grid of three by three: the second row
    // stands at z = 0, so the empty third row counts in the centring.
    const struct {
        int count;
        std::vector<engine::Vector3> positions;  // of the first children
    } cases[] = {
        {1, {{0, 0, 0}}},
        {2, {{-x / 2, 0, 0}, {x / 2, 0, 0}}},
        {3, {{0, 0, y / 2}, {x / 2, 0, -y / 2}, {-x / 2, 0, -y / 2}}},
        {4, {{x / 2, 0, y / 2}, {-x / 2, 0, y / 2}, {x / 2, 0, -y / 2}, {-x / 2, 0, -y / 2}}},
        {5, {{x, 0, y}, {0, 0, y}, {-x, 0, y}, {x, 0, 0}, {0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        while (layout->transform()->childCount() > 0) engine::Object::DestroyImmediate(layout->transform()->GetChild(0)->sceneObject());
        for (int i = 0; i < c.count; ++i) engine::SceneObject::Create("Cell", layout->transform());
        // An inactive cell takes no place.
        engine::SceneObject::Create("Hidden", layout->transform())->SetActive(false);
        // If the hidden cell counted, a single cell would be laid out as one of two and stand at x
        // = -0.1 instead of 0.
        layout->UpdateLayout();
        for (std::size_t k = 0; k < c.positions.size(); ++k) {
            const engine::Vector3 at = layout->transform()->GetChild(static_cast<int>(k))->localPosition();
            EXPECT_NEAR(at.x, c.positions[k].x, 1e-5f) << k;
            EXPECT_NEAR(at.y, c.positions[k].y, 1e-5f) << k;
            EXPECT_NEAR(at.z, c.positions[k].z, 1e-5f) << k;
        }
    }
}

}  // namespace
}  // namespace dirudu
