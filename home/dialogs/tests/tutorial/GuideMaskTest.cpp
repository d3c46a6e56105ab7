#include "home/dialogs/tutorial/GuideMask.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A world canvas at 1 cm a unit with the mask and a 200 x 100 target beside it.
class GuideMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<engine::SceneObject> root = engine::SceneObject::Create("Canvas");
        Ref<engine::RectTransform> rootRect = root->AddComponent<engine::RectTransform>();
        rootRect->SetSizeDelta(Vector2(4000, 8000));
        rootRect->SetLocalPosition(Vector3(0, 0, 2));
        rootRect->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        m_Mask = Make("Mask", Vector2(3840, 7680))->sceneObject()->AddComponent<GuideMask>();
        m_Mask->SetColor(engine::Color(0, 0, 0, 0.5f));
        m_Target = Make("Target", Vector2(200, 100));
        m_Target->SetAnchoredPosition(Vector2(50, 20));
    }
    Ref<engine::RectTransform> Make(const char* name, Vector2 size) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create(name, engine::SceneObject::Find("Canvas")->transform());
        Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
    std::vector<Vector2> Positions() const {
        std::vector<Vector2> positions;
        for (const engine::UIVertex& v : m_Mask->mesh().vertices) positions.emplace_back(v.position.x, v.position.y);
        return positions;
    }

    engine::Host m_Host;
    Ref<GuideMask> m_Mask;
    Ref<engine::RectTransform> m_Target;
};

TEST_F(GuideMaskTest, TheMeshIsAFrameAroundTheTargetAndIsRebuiltOnlyWhenTheTargetMoves) {
    m_Mask->Play(m_Target);
    m_Host.RunFrames(1);
    ExpectNear(m_Mask->transform()->position(), m_Target->transform()->position(), "the mask takes the target's place");
    const std::vector<Vector2> expected = {{-1920, -3840}, {-100, -50}, {100, -50}, {1920, -3840},
                                           {100, 50},      {1920, 3840}, {-100, 50}, {-1920, 3840}};
    const std::vector<Vector2> positions = Positions();
    ASSERT_EQ(positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(positions[i].x, expected[i].x, 1e-3f) << "vertex " << i;
        EXPECT_NEAR(positions[i].y, expected[i].y, 1e-3f) << "vertex " << i;
        EXPECT_EQ(m_Mask->mesh().vertices[i].color, engine::Color32(engine::Color(0, 0, 0, 0.5f)));
    }
    EXPECT_EQ(m_Mask->mesh().triangles,
              (std::vector<int>{0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3, 6, 7, 5, 5, 4, 6, 7, 6, 1, 1, 0, 7}));

    const int version = m_Mask->geometryVersion();
    m_Target->SetAnchoredPosition(Vector2(50.000004f, 20));
    m_Host.RunFrames(2);
    EXPECT_EQ(m_Mask->geometryVersion(), version) << "a move below 0.00001 rebuilds nothing";
    m_Target->SetAnchoredPosition(Vector2(60, 20));
    m_Host.RunFrames(2);
    EXPECT_GT(m_Mask->geometryVersion(), version);
    EXPECT_NEAR(Positions()[1].x, -90.0f, 1e-3f) << "the hole follows the target without a new Play";

    m_Target->sceneObject()->SetActive(false);
    m_Host.RunFrames(2);
    for (std::size_t i : {1u, 2u, 4u, 6u}) {
        EXPECT_NEAR(Positions()[i].x, 0.0f, 1e-4f) << "an inactive target leaves a zero hole at the origin";
        EXPECT_NEAR(Positions()[i].y, 0.0f, 1e-4f);
    }
    m_Mask->Close();
    EXPECT_FALSE(m_Mask->sceneObject()->activeSelf());
}

TEST_F(GuideMaskTest, FourBlockingBoxesSurroundTheHole) {
    m_Target->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    m_Mask->Play(m_Target);
    // 2 m by 1 m in the world, turned a quarter: its up is the world's left, its right the world's up.
    const float W = 2.0f, H = 1.0f, R = GuideMask::BlockingRegion, s = 0.01f;
    const Vector3 p = m_Target->transform()->position(), u = m_Target->transform()->up(), r = m_Target->transform()->right();
    ExpectNear(m_Mask->right_top_pos, p + u * ((3 * H + R) / 4) + r * ((R - W) / 4), "right top");
    ExpectNear(m_Mask->left_bottom_pos, p - u * ((3 * H + R) / 4) - r * ((R - W) / 4), "left bottom");
    ExpectNear(m_Mask->left_top_pos, p + u * ((R - 3 * H) / 4) - r * ((R + W) / 4), "left top");
    ExpectNear(m_Mask->right_bottom_pos, p - u * ((R - 3 * H) / 4) + r * ((R + W) / 4), "right bottom");
    ExpectNear(u, Vector3(-1, 0, 0), "the target's up");
    ASSERT_EQ(m_Mask->colliders.size(), 4u);
    const Vector3 centres[4] = {m_Mask->right_top_pos, m_Mask->right_bottom_pos, m_Mask->left_bottom_pos, m_Mask->left_top_pos};
    const Vector3 sizes[4] = {{(R + W) / 2 / s, (R + H) / 2 / s, 0.0001f / s},
                              {(R - W) / 2 / s, (R - H) / 2 / s, 0.0001f / s},
                              {(R + W) / 2 / s, (R + H) / 2 / s, 0.0001f / s},
                              {(R - W) / 2 / s, (R - H) / 2 / s, 0.0001f / s}};
    for (int i = 0; i < 4; ++i) {
        ExpectNear(m_Mask->transform()->TransformPoint(m_Mask->colliders[i]->center()), centres[i], "centre");
        EXPECT_NEAR(m_Mask->colliders[i]->size().x, sizes[i].x, 1e-2f) << i;
        EXPECT_NEAR(m_Mask->colliders[i]->size().y, sizes[i].y, 1e-2f) << i;
        EXPECT_NEAR(m_Mask->colliders[i]->size().z, sizes[i].z, 1e-4f) << i;
    }
    // A second Play reuses the boxes.
    m_Mask->Play(m_Target);
    EXPECT_EQ(m_Mask->colliders.size(), 4u);
}

}  // namespace
}  // namespace dirudu
