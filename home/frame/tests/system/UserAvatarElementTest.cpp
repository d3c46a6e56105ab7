/*
 * Tests the avatar beside the clock: when it loads, what stands in for a bad file, and where it
 * looks. A loopback server plays the model host, and Profile hands the account a user whose avatar
 * address points at it, either before the element is created or while it is running. The element
 * then fetches the file and hangs the avatar under its spawnPlace, and Until runs frames until
 * that has happened. The server has to be started before Profile can form an address, and each
 * test begins signed out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <DiruduSourceDir.h>
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tests/net/NetTestServer.h"
#include "framework/account/AccountManager.h"
#include "framework/account/AccountUserData.h"
#include "home/frame/system/UserAvatarElement.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Avatar elements on a running host whose pointer rig's right laser is the domain hand's; the
// models served on loopback ("/models/dancer.glb" and "/models/cube.glb" of the services, a
// "/broken.glb" that does not import and a "/missing.glb" that answers 404). The account starts
// signed out with no profile.
class UserAvatarElementTest : public testing::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // Two pointers with gaze and the left hand switched off leave the right laser as the one
        // in use, so a test aims only Rig.right.
        Scripted->Count = 2;
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
        // The pattern takes one word followed by .glb, so a request names a file directly in the
        // models folder. The captured name is matches[1], and the file is read in binary because a
        // model's bytes must arrive unchanged.
        m_Server.server().Get(R"(/models/(\w+\.glb))", [](const httplib::Request& request, httplib::Response& response) {
            std::ifstream in(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/models" / request.matches[1].str(),
                             std::ios::binary);
            response.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "model/gltf-binary");
        });
        m_Server.server().Get("/broken.glb", [](const httplib::Request&, httplib::Response& response) {
            // The body begins with the four letters that open a binary glTF file but has no valid
            // header after them. The download succeeds and only the import fails, which is a
            // different case from the 404 below.
            response.set_content("glTF, but nothing more", "model/gltf-binary");
        });
        m_Server.server().Get("/missing.glb", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        m_Server.Start();
        SignOut();
    }
    void TearDown() override {
        SignOut();
        // Drops the callbacks that SignOut has just set, so none of this test's functions stay in
        // the account manager.
        AccountManager::Instance().SetUserIdSource(nullptr, nullptr);
        PointerFixture::TearDown();
        // The server goes last, after the host that sends it requests.
        m_Server.Stop();
    }

    static void SignOut() {
        // The source is replaced before the change is announced, so whoever reacts to
        // OnUserChanged finds an empty user id.
        AccountManager::Instance().SetUserIdSource([] { return std::string(); }, [] {});
        AccountManager::Instance().OnUserChanged();
    }
    // Delivers the profile straight to the account manager, as if the account service had just
    // answered.
    void Profile(const std::string& path) {
        auto user = std::make_shared<AccountUserData>();
        user->SetAvatar3DUrl(m_Server.Url(path));
        AccountManager::Instance().GetCurrentUserDataCallback(user);
    }
    Ref<UserAvatarElement> Element() {
        Ref<SceneObject> clock = SceneObject::Create("Clock");
        // Off the axis of the laser, so that facing the aimed point differs from facing along or
        // against the beam.
        clock->transform()->SetPosition(Vector3(0.3f, 0.1f, 2.0f));
        Ref<SceneObject> spawn = SceneObject::Create("SpawnPlace", clock->transform());
        Ref<UserAvatarElement> element = clock->AddComponent<UserAvatarElement>();
        // Set before the first frame, which starts the element; a profile already present is
        // picked up then.
        element->spawnPlace = spawn->transform();
        Frames(1);
        return element;
    }
    bool Until(const std::function<bool()>& done) { return engine::nettest::RunFramesUntil(*Host, done); }

    engine::nettest::TestServer m_Server;
};

TEST_F(UserAvatarElementTest, TheFirstProfileLoadsTheAvatarWhetherPresentAtStartOrArrivingLater) {
    for (const bool presentAtStart : {true, false}) {
        SCOPED_TRACE(presentAtStart ? "present at start" : "arriving later");
        // Clears the profile of the previous pass; otherwise the second pass would not begin
        // without one.
        SignOut();
        if (presentAtStart) Profile("/models/dancer.glb");
        Ref<UserAvatarElement> element = Element();
        if (!presentAtStart) {
            Frames(10);
            EXPECT_FALSE(element->Avatar());
            Profile("/models/dancer.glb");
        }
        // The address is taken in the call that delivers the profile or at start, with no frame in
        // between. The avatar itself follows once the file has arrived.
        EXPECT_EQ(element->AvatarUrl(), m_Server.Url("/models/dancer.glb"));
        ASSERT_TRUE(Until([&] { return static_cast<bool>(element->Avatar()); }));
        EXPECT_EQ(element->Avatar()->transform()->parent(), element->spawnPlace);
        EXPECT_EQ(element->Avatar()->transform()->localPosition(), Vector3::zero);
        EXPECT_EQ(element->Avatar()->transform()->localScale(), Vector3::one);

        // Later profiles change nothing.
        const Ref<SceneObject> shown = element->Avatar();
        Profile("/models/cube.glb");
        // Gives a wrongly started second download time to show up, both as another avatar and as a
        // hit on the cube.
        Frames(20);
        EXPECT_EQ(element->AvatarUrl(), m_Server.Url("/models/dancer.glb"));
        EXPECT_EQ(element->Avatar(), shown);
        // The first element must be gone before the second pass changes the account again.
        engine::Object::Destroy(element->sceneObject());
        Frames(1);
    }
    EXPECT_EQ(m_Server.Hits("/models/cube.glb"), 0);
    EXPECT_EQ(m_Server.Hits("/models/dancer.glb"), 1) << "the cached file serves the second element";
}

TEST_F(UserAvatarElementTest, AFileThatDoesNotImportGivesABlueCubeAndOneThatCannotBeFetchedNothing) {
    // The file arrives but cannot be imported, so the element shows a plain blue cube under the
    // same spawnPlace.
    Profile("/broken.glb");
    Ref<UserAvatarElement> broken = Element();
    ASSERT_TRUE(Until([&] { return static_cast<bool>(broken->Avatar()); }));
    Ref<engine::MeshRenderer> renderer = broken->Avatar()->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->material());
    EXPECT_EQ(renderer->material()->GetColor("_Color"), engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(broken->Avatar()->transform()->parent(), broken->spawnPlace);

    SignOut();
    Profile("/missing.glb");
    Ref<UserAvatarElement> missing = Element();
    // A failed download is tried three times in all. The sixty frames after that show that no
    // fourth attempt follows and that nothing was put under spawnPlace.
    ASSERT_TRUE(Until([&] { return m_Server.Hits("/missing.glb") == 3; }));
    Frames(60);
    EXPECT_EQ(m_Server.Hits("/missing.glb"), 3);
    EXPECT_FALSE(missing->Avatar());
    EXPECT_EQ(missing->spawnPlace->childCount(), 0);
}

TEST_F(UserAvatarElementTest, TheAvatarFacesThePointOneMetreAlongTheLaserEveryFrame) {
    // The fallback cube is enough here, since only the direction of the avatar's transform
    // matters.
    Profile("/broken.glb");
    Ref<UserAvatarElement> element = Element();
    ASSERT_TRUE(Until([&] { return static_cast<bool>(element->Avatar()); }));
    for (const Vector3& aim : {Vector3(0.0f, 0.0f, 1.0f), Vector3(1.0f, 0.5f, 1.0f), Vector3(-1.0f, -0.2f, 0.5f)}) {
        testing::PointerRig::Aim(Rig.right, Vector3::zero, aim);
        Frames(1);
        // Worked out from the rig itself after the frame. Aimed along (0, 0, 1) from the origin,
        // the point is (0, 0, 1); from an avatar at (0.3, 0.1, 2) that is the direction (-0.3,
        // -0.1, -1), or about (-0.29, -0.10, -0.95) at unit length.
        const Vector3 point = Rig.right->transform()->position() + Rig.right->transform()->forward() * 1.0f;
        const Vector3 expected = (point - element->Avatar()->transform()->position()).Normalized();
        const Vector3 facing = element->Avatar()->transform()->forward();
        // Both vectors have length 1, so their dot product is the cosine of the angle between
        // them. A tolerance of 1e-4 allows a little under one degree.
        EXPECT_NEAR(Vector3::Dot(facing, expected), 1.0f, 1e-4f) << aim.x << " " << aim.y << " " << aim.z;
    }
}

}  // namespace
}  // namespace dirudu
