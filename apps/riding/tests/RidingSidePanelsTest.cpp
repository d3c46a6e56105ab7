// The ride's right and bottom panels as the panel manager makes them from their templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleItemData.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/RidingDataProxy.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/panels/RidingBottomWidget.h"
#include "apps/riding/panels/RidingMediator.h"
#include "apps/riding/panels/RidingRightWidget.h"
#include "apps/riding/tests/support/RidingSceneFixture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/textures/TextureFactory.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Ref;

// Shares one mediator and one data proxy with the riding facade, so a test can drive the panels
// through the same objects that the facade holds.
class RidingSidePanelsTest : public testing::RidingSceneFixture {
protected:
    void SetUp() override {
        RidingSceneFixture::SetUp();
        BicycleFacade::GetInstance()->RegisterMediator(m_Mediator);
        BicycleFacade::GetInstance()->RegisterProxy(m_Riding);
    }
    // The manager is asked by action type and the result is cast to the panel class the test
    // names. Callers assert the reference before using it.
    template <class T>
    Ref<T> Panel(EActionType type) {
        return m_Manager->GetWidgetPanel(type).As<T>();
    }

    std::shared_ptr<RidingMediator> m_Mediator = std::make_shared<RidingMediator>();
    std::shared_ptr<RidingDataProxy> m_Riding = std::make_shared<RidingDataProxy>();
};

// The slogan's life is followed in steps counted from the pop: partly grown at 50, full size at
// 110, still shown at 370, hidden at 430.
TEST_F(RidingSidePanelsTest, TheSloganPopsOverASecondAndHidesThreeSecondsLater) {
    Ref<RidingRightWidget> right = Panel<RidingRightWidget>(EActionType::RidingRightWidget);
    ASSERT_TRUE(right && right->m_SloganTransform);
    right->Open();
    Step(60);
    EXPECT_EQ(right->m_PlayTimeText->text(), "00:00");
    EXPECT_EQ(right->m_CaloriesText->text(), "");
    // The pop goes through the mediator rather than the panel, so this also covers the link
    // between the two.
    m_Mediator->PopSlogan();
    const Ref<engine::Transform> slogan = right->m_SloganTransform;
    EXPECT_TRUE(slogan->sceneObject()->activeSelf());
    // Nothing has stepped since the pop, so the slogan is already active but still has no size.
    EXPECT_NEAR(slogan->localScale().x, 0.0f, 1e-4f);
    Step(50);
    // The bounds are wide on purpose: they prove that growth is under way without fixing its
    // curve.
    EXPECT_GT(slogan->localScale().x, 0.05f);
    EXPECT_LT(slogan->localScale().x, 0.999f);
    Step(60);
    EXPECT_NEAR(slogan->localScale().x, 1.0f, 1e-4f);
    Step(260);  // 3.6 s after it began
    EXPECT_TRUE(slogan->sceneObject()->activeSelf()) << "it stays 3 s once grown";
    Step(60);
    EXPECT_FALSE(slogan->sceneObject()->activeSelf());
    // A second pop shows it anew for as long.
    m_Mediator->PopSlogan();
    // The second pop is bracketed more loosely, shown at 300 steps and gone at 450. A timer left
    // over from the first pop would hide it too soon.
    Step(300);
    EXPECT_TRUE(slogan->sceneObject()->activeSelf());
    Step(150);
    EXPECT_FALSE(slogan->sceneObject()->activeSelf());
}

TEST_F(RidingSidePanelsTest, TheBottomPanelShowsTheRouteAndHoldsOneUseOfItsCover) {
    const std::string url = "http://127.0.0.1/bottom-cover.png";
    TextureFactory& textures = TextureFactory::Instance();
    // Registering the texture beforehand means the factory already has an entry for the cover's
    // address when the panel opens.
    textures.RegisterTexture(url, engine::Object::New<engine::Texture2D>(2, 2));
    auto route = std::make_shared<BicycleItemData>();
    route->id = "bottom";
    route->coverImage = url;
    route->resourceConfigName = "Kyoto";
    route->country = "Japan";
    route->duration = "42:10";
    // The route has to be set before Open, because opening is when the panel looks for it.
    m_Riding->SetCurrentMediaPlayer(route, {});
    Ref<RidingBottomWidget> bottom = Panel<RidingBottomWidget>(EActionType::RidingBottomWidget);
    ASSERT_TRUE(bottom);
    bottom->Open();
    Step(60);
    EXPECT_EQ(bottom->m_CityText->text(), "Kyoto");
    EXPECT_EQ(bottom->m_CountryText->text(), "Japan");
    // Only the part before the colon is displayed, so "42:10" becomes "42".
    EXPECT_EQ(bottom->m_VideoLenthText->text(), "42");
    EXPECT_TRUE(bottom->m_PreviewRawImage->texture() == textures.GetTexture(url)->texture());
    bottom->Close();
    Step(60);
    bottom->Open();
    // The count is read through GetTexture, so looking an entry up does not itself count as a use.
    EXPECT_EQ(textures.GetTexture(url)->usedNum, 1) << "reopening takes no second use";
    engine::Object::DestroyImmediate(bottom->sceneObject());
    // Destroying the panel gives back its use but leaves the entry registered, with a count of
    // zero. The assertion guards the dereference that follows.
    ASSERT_TRUE(textures.GetTexture(url));
    EXPECT_EQ(textures.GetTexture(url)->usedNum, 0);
    // The factory is a singleton that outlives the test, so the entry is removed by hand.
    textures.UnRegisterTexture(url);
}

TEST_F(RidingSidePanelsTest, WithoutARouteThePanelsKeepWhatTheyShowed) {
    Ref<RidingBottomWidget> bottom = Panel<RidingBottomWidget>(EActionType::RidingBottomWidget);
    ASSERT_TRUE(bottom);
    // A marker text shows whether opening without a route overwrites the label.
    bottom->m_CityText->SetText("Before");
    bottom->Open();
    EXPECT_EQ(LogCount("[bicycle] m_BicycleItemData==null!"), 1u);
    EXPECT_EQ(bottom->m_CityText->text(), "Before");
}

}  // namespace
}  // namespace dirudu
