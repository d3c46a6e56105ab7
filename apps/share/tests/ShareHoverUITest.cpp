/*
 * Checks the hover effect of a share button: under the laser it moves from its resting depth to
 * -20 and grows to 1.4, and afterwards it returns. The interactive item raises the hover and out
 * events, the hover component turns them into motion, and frames have to run for that motion to
 * advance.
 */
#include <gtest/gtest.h>

#include "apps/share/ui/ShareHoverUI.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/RectTransform.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {
namespace {

TEST(ShareHoverUITest, TheButtonComesForwardAndGrowsUnderTheLaserAndGoesBack) {
    engine::Host host;
    const engine::Ref<engine::SceneObject> button = engine::SceneObject::Create("ShareButton");
    const engine::Ref<engine::RectTransform> rect = button->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition3D(engine::Vector3(3.0f, 4.0f, -2.0f));
    const engine::Ref<ARInteractiveItem> item = button->AddComponent<ARInteractiveItem>();
    const engine::Ref<ShareHoverUI> hover = button->AddComponent<ShareHoverUI>();
    // The first frame lets the component take the depth set above as the one to return to.
    host.RunFrames(1);
    EXPECT_FLOAT_EQ(hover->OrgZ(), -2.0f);

    item->Hover();
    host.RunFrames(6);  // 0.1 s of 0.4: on its way, in whole units
    const float z = rect->anchoredPosition3D().z;
    EXPECT_LT(z, -2.0f);
    EXPECT_GT(z, -20.0f);
    EXPECT_FLOAT_EQ(z, static_cast<float>(static_cast<int>(z)));
    // Together with the six frames before, this is 0.6 s, longer than the 0.4 s of the motion, so
    // depth and size have settled.
    host.RunFrames(30);
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().z, -20.0f);
    EXPECT_NEAR(rect->localScale().x, 1.4f, 1e-4f);
    EXPECT_NEAR(rect->localScale().z, 1.4f, 1e-4f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().x, 3.0f) << "only the depth moves";

    item->Out();
    host.RunFrames(30);
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().z, -2.0f);
    EXPECT_NEAR(rect->localScale().y, 1.0f, 1e-4f);

    // Switched off, neither changes.
    hover->m_MoveSwitch = false;
    hover->m_ScaleSwitch = false;
    item->Hover();
    host.RunFrames(30);
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().z, -2.0f);
    EXPECT_NEAR(rect->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace dirudu
