// The riders' figures of a shared ride over the riding scene's panel manager, fed by the share
// engine's channel events as the engine raises them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/panels/AnimalView.h"
#include "apps/riding/panels/RidingAnimalWidget.h"
#include "apps/riding/panels/RidingMediator.h"
#include "apps/riding/panels/RidingWidget.h"
#include "apps/share/engine/AgoraEngine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/textures/TextureFactory.h"
#include "framework/account/AccountUserData.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {
namespace {

using engine::Ref;

// A new record is made on each call, so joining one uid twice hands over two separate objects that
// merely carry the same name.
AccountUserDataPtr Rider(const std::string& nick, const std::string& picture = "") {
    auto user = std::make_shared<AccountUserData>();
    user->SetNickName(nick);
    user->SetPicture(picture);
    return user;
}

// Each test gets its own share engine object, scene object and panel manager, plus a mediator in
// the riding facade. The tests then work from both ends: they raise events on m_Share as the
// engine would, and look at what has become of the widget fetched through m_Manager.
class RidingAnimalWidgetTest : public testing::FeatureFixture {
protected:
    // The templates are registered before any panel is asked for, and the mediator goes in last,
    // when the engine and the manager both exist.
    void SetUp() override {
        FeatureFixture::SetUp();
        RidingRegistrations::RegisterTemplates();
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        m_Scene = engine::SceneObject::Create("BicycleParent");
        m_Manager = m_Scene->AddComponent<BicycleUIManager>();
        BicycleFacade::GetInstance()->RegisterMediator(std::make_shared<RidingMediator>());
    }
    // The facade core and the download hook are global and outlive the scene. A core left behind
    // would hand the next test this test's mediator, and a hook left behind would go on answering
    // downloads with made-up textures.
    void TearDown() override {
        engine::Object::DestroyImmediate(m_Scene);
        engine::Object::DestroyImmediate(m_Share->sceneObject());
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
        TextureFactory::RegisterDownload(nullptr);
        FeatureFixture::TearDown();
    }
    // Opened, as the shared ride's bottom bar opens it.
    Ref<RidingAnimalWidget> Widget() {
        // An empty reference is returned unopened, so that an ASSERT in the calling test can
        // report it instead of a crash here.
        Ref<RidingAnimalWidget> widget = m_Manager->GetWidgetPanel(EActionType::RidingAnimalWidget).As<RidingAnimalWidget>();
        if (widget) widget->Open();
        return widget;
    }
    void Join(std::uint32_t uid, const AccountUserDataPtr& user) { m_Share->OnChannelUserJoinEvent.Invoke(uid, user, false, false); }
    // Local x of each figure in the order Animals() iterates. The row test joins uids 7 to 14 in
    // rising order, so uid order and join order agree there and index 0 is the leftmost figure.
    std::vector<float> Xs(const Ref<RidingAnimalWidget>& widget) {
        std::vector<float> xs;
        for (const auto& [uid, view] : widget->Animals()) xs.push_back(view->transform()->localPosition().x);
        return xs;
    }
    // Both flags are read, so a state that sets Run but forgets to clear Walk does not pass as
    // running.
    static bool Runs(const Ref<AnimalView>& view) {
        return view->CurrentAnimator()->GetBool("Run") && !view->CurrentAnimator()->GetBool("Walk");
    }
    static bool Walks(const Ref<AnimalView>& view) {
        return view->CurrentAnimator()->GetBool("Walk") && !view->CurrentAnimator()->GetBool("Run");
    }

    Ref<AgoraEngine> m_Share;
    Ref<engine::SceneObject> m_Scene;
    Ref<BicycleUIManager> m_Manager;
};

TEST_F(RidingAnimalWidgetTest, TheRowIsCentredWithAPlacePerEighthOfItsLength) {
    Ref<RidingAnimalWidget> widget = Widget();
    ASSERT_TRUE(widget);
    // Ends 1.6 apart and off-centre, so a row laid out from 0 or from an end shows.
    widget->m_StartPoint->SetLocalPosition(engine::Vector3(-0.5f, 0, 0));
    widget->m_EndPoint->SetLocalPosition(engine::Vector3(1.1f, 0, 0));
    // Halfway between the ends: (-0.5 + 1.1) / 2.
    const float mid = 0.3f;
    Join(7, Rider("Ann"));
    ASSERT_EQ(Xs(widget).size(), 1u);
    EXPECT_NEAR(Xs(widget)[0], mid, 1e-4f);
    // Seven more uids, 8 to 14, fill the row up to eight figures.
    for (std::uint32_t uid = 8; uid < 15; ++uid) Join(uid, Rider("R" + std::to_string(uid)));
    const std::vector<float> eight = Xs(widget);
    ASSERT_EQ(eight.size(), 8u);
    // The ends are 1.6 apart, so a place is 1.6 / 8 = 0.2 wide. With eight figures the middle of
    // the row falls between the fourth and the fifth, which puts the first 3.5 places to the left,
    // at 0.3 - 0.7 = -0.4, and the last at 1.0.
    for (std::size_t i = 0; i < eight.size(); ++i) EXPECT_NEAR(eight[i], mid - 0.7f + 0.2f * static_cast<float>(i), 1e-4f) << i;
    // A join for a uid with a figure makes none.
    Join(7, Rider("Ann"));
    EXPECT_EQ(widget->Animals().size(), 8u);
    EXPECT_EQ(widget->Animals().at(7)->m_NickName->text(), "Ann");
}

TEST_F(RidingAnimalWidgetTest, FiguresFollowLeavesAndRejoinsAndGoWithTheChannel) {
    Ref<RidingAnimalWidget> widget = Widget();
    Join(1, Rider("Ann"));
    Join(2, Rider("Bob"));
    // Held across the leave on purpose: a Ref to a destroyed object tests false, and that is how
    // the checks below see the destruction.
    const Ref<AnimalView> first = widget->Animals().at(2);
    m_Share->OnChangeUserLeaveEvent.Invoke(2, false);
    EXPECT_EQ(widget->Animals().count(2), 0u);
    // The end points are left as the template has them here, and the one figure remaining must
    // stand at local x 0.
    EXPECT_NEAR(Xs(widget)[0], 0.0f, 1e-4f) << "the row closes up";
    // The rejoin comes before a frame has run, so the new figure is made while the old one may
    // still be waiting to be destroyed. The frame that follows must take the old one and leave the
    // new one under uid 2.
    Join(2, Rider("Bob"));
    Step(1);
    EXPECT_FALSE(first) << "the figure of a leaver is destroyed";
    ASSERT_TRUE(widget->Animals().at(2));
    // Leaving the channel takes the widget and its figures; the next request makes an empty one.
    const Ref<AnimalView> kept = widget->Animals().at(1);
    m_Share->OnInChannelEvent.Invoke(1, false, false);
    Step(1);
    EXPECT_FALSE(widget);
    EXPECT_FALSE(kept);
    // Read before the widget is requested again, because that request makes a new one.
    EXPECT_FALSE(RidingAnimalWidget::Existing());
    Ref<RidingAnimalWidget> again = Widget();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->Animals().empty());
    // Joining the channel again changes nothing.
    m_Share->OnInChannelEvent.Invoke(1, false, true);
    Step(1);
    EXPECT_TRUE(again);
}

// Forty rounds on one figure. Each round clicks the model that is showing, checks that another
// took its place, then clicks the replaced model once more.
TEST_F(RidingAnimalWidgetTest, AClickAlwaysSwapsTheAnimal) {
    Ref<RidingAnimalWidget> widget = Widget();
    Join(3, Rider("Ann"));
    const Ref<AnimalView> view = widget->Animals().at(3);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        const std::string before = view->CurrentModelName();
        seen.insert(before);
        // Taken before the click, since after the swap child 0 is another model and the old one
        // could no longer be found by its place.
        Ref<engine::SceneObject> shown = view->UserModel()->GetChild(0)->sceneObject();
        ASSERT_EQ(shown->name(), before) << "the shown model stands first";
        shown->GetComponent<ARInteractiveItem>()->OnClick.Invoke();
        EXPECT_NE(view->CurrentModelName(), before);
        int active = 0;
        // Models that were swapped out can remain as inactive children, so the active ones are
        // counted and not the children.
        for (int c = 0; c < view->UserModel()->childCount(); ++c) active += view->UserModel()->GetChild(c)->sceneObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, 1);
        // The old model's click no longer swaps.
        shown->GetComponent<ARInteractiveItem>()->OnClick.Invoke();
        EXPECT_NE(view->CurrentModelName(), before);
    }
    EXPECT_GT(seen.size(), 3u) << "the animals vary";
}

TEST_F(RidingAnimalWidgetTest, TheRideScreensMediaStatesSetRunAndWalk) {
    Ref<RidingAnimalWidget> widget = Widget();
    Join(1, Rider("Ann"));
    Join(2, Rider("Bob"));
    // The ride screen is fetched but not opened; its media state handler is called directly and
    // has to reach the figures through the panels.
    Ref<RidingWidget> screen = m_Manager->GetWidgetPanel(EActionType::RidingWidget).As<RidingWidget>();
    ASSERT_TRUE(screen);
    struct Case {
        int state;
        bool run;
    };
    // State 1 is repeated between 0 and 2, so that each walking case starts from running figures
    // and a state that did nothing would fail.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{1, true}, Case{2, false}}) {
        screen->MediaPlayerState(c.state);
        for (const auto& [uid, view] : widget->Animals()) EXPECT_EQ(c.run ? Runs(view) : Walks(view), true) << c.state << " " << uid;
    }
    // Puts the figures into a known running state first; otherwise "changes nothing" could not be
    // told from "walks".
    screen->MediaPlayerState(1);
    screen->MediaPlayerState(5);
    for (const auto& [uid, view] : widget->Animals()) EXPECT_TRUE(Runs(view)) << "an unknown state changes nothing";
    // A name that is neither Run nor Walk must leave both flags as they are.
    widget->SetAnimatorState("Gaze");
    for (const auto& [uid, view] : widget->Animals()) EXPECT_TRUE(Runs(view));
}

// The two riders cover both ways to a picture: one is in the factory's cache before the join, the
// other has to be downloaded. Either way the figure must hold one use while it stands and give it
// back when it goes.
TEST_F(RidingAnimalWidgetTest, AFigureGivesItsPicturesUseBackWhetherCachedOrLoaded) {
    TextureFactory::RegisterDownload([](const std::string& url, TextureFactory::EndCallBack done) {
        done(url, engine::Object::New<engine::Texture2D>(2, 2));
    });
    TextureFactory& textures = TextureFactory::Instance();
    textures.RegisterTexture("http://127.0.0.1/cached.png", engine::Object::New<engine::Texture2D>(2, 2));
    Ref<RidingAnimalWidget> widget = Widget();
    Join(1, Rider("Ann", "http://127.0.0.1/cached.png"));
    Join(2, Rider("Bob", "http://127.0.0.1/loaded.png"));
    for (const char* url : {"http://127.0.0.1/cached.png", "http://127.0.0.1/loaded.png"}) {
        ASSERT_TRUE(textures.GetTexture(url)) << url;
        // GetTexture has already been called once for this url in the line above, and the count
        // must still be 1: looking a picture up is not a use, a figure showing it is.
        EXPECT_EQ(textures.GetTexture(url)->usedNum, 1) << url;
    }
    EXPECT_TRUE(widget->Animals().at(1)->m_HeadRawImage->texture());
    EXPECT_TRUE(widget->Animals().at(2)->m_HeadRawImage->texture());
    m_Share->OnChangeUserLeaveEvent.Invoke(1, false);
    m_Share->OnChangeUserLeaveEvent.Invoke(2, false);
    Step(1);
    // Unheld pictures stay cached a while before they go, so their counts can be read.
    for (const char* url : {"http://127.0.0.1/cached.png", "http://127.0.0.1/loaded.png"}) {
        ASSERT_TRUE(textures.GetTexture(url)) << url;
        EXPECT_EQ(textures.GetTexture(url)->usedNum, 0) << url;
    }
    // The factory is a singleton, so both pictures are taken out by hand and the next test does
    // not find them cached.
    textures.UnRegisterTexture("http://127.0.0.1/cached.png");
    textures.UnRegisterTexture("http://127.0.0.1/loaded.png");
}

}  // namespace
}  // namespace dirudu
