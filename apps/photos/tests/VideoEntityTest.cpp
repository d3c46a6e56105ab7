/*
 * Checks the thumbnails of the video list: that hovering, leaving and clicking reach the player's
 * facade, and that each one draws with a material of its own, clipped by the list's area. The
 * manager makes thumbnails from a template registered in code, and a mediator on the same facade
 * core writes down what they send. Picture loading and the copying of the clip area happen while
 * the host runs frames, so those checks run frames first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/photos/videoplayer/VideoEntity.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "framework/views/MaskArea.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"

namespace dirudu {
namespace {

// Hears the thumbnails' notifications of the video player's facade.
class Heard : public mvc::Mediator {
public:
    Heard() : mvc::Mediator("Heard") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"EVENT_ON_HOVER", "EVENT_ON_OUT", "EVENT_ON_CLICK"};
    }
    void HandleNotification(const mvc::Notification& notification) override {
        // The pointer form of any_cast gives null for a body of another type instead of throwing.
        // A body with a live entity is noted as "EVENT_ON_HOVER Trip", anything else by the
        // notification's name alone.
        const engine::Ref<VideoEntity>* entity = std::any_cast<engine::Ref<VideoEntity>>(&notification.Body());
        names.push_back(notification.Name() + (entity && *entity ? " " + (*entity)->VideoInfo.videoName.value_or("") : ""));
    }
    std::vector<std::string> names;
};

class VideoEntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Templates::Register("Thumbnail", [] {
            engine::Ref<engine::SceneObject> thumbnail = engine::SceneObject::Create("Thumbnail");
            thumbnail->SetActive(false);
            // It starts as a trigger so that the later check for isTrigger() being false shows a
            // real change and not the starting state.
            thumbnail->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
            thumbnail->AddComponent<VideoEntity>();
            engine::Ref<engine::SceneObject> model = engine::SceneObject::Create("Model", thumbnail->transform());
            model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture")));
            return thumbnail;
        });
        engine::Ref<engine::SceneObject> list = engine::SceneObject::Create("List");
        m_Manager = list->AddComponent<VideoEntityManager>();
        m_Manager->entityBase = "Thumbnail";
        m_Manager->maskArea = list->AddComponent<MaskArea>();
        // No picture can be found under this folder, so every load in these tests ends without a
        // texture.
        m_Manager->videoFolder = "/nowhere/";
        // The core is looked up by name, so this must be the name the thumbnails send to, or
        // nothing would be heard.
        mvc::Facade::GetInstance("VideoPlayerModule")->RegisterMediator(m_Heard);
    }
    // Cores are reached through a static lookup and outlive the fixture; without the removal the
    // next test would meet this test's mediator.
    void TearDown() override { mvc::Facade::RemoveCore("VideoPlayerModule"); }
    static videoplayer::VideoInfo Entry(const std::string& name) {
        videoplayer::VideoInfo info;
        info.videoName = name;
        info.hthumbnail = name + ".png";
        return info;
    }

    // Declared first, so the host is built before the references below and destroyed after they
    // are released.
    engine::Host m_Host;
    engine::Ref<VideoEntityManager> m_Manager;
    std::shared_ptr<Heard> m_Heard = std::make_shared<Heard>();
};

TEST_F(VideoEntityTest, ThumbnailsTellThePointerToTheFacadeOnceEach) {
    engine::Ref<VideoEntity> trip = m_Manager->AddEntity(Entry("Trip"), m_Manager->transform());
    ASSERT_TRUE(trip);
    trip->Hover();
    trip->Out();
    trip->Click();
    EXPECT_EQ(m_Heard->names, (std::vector<std::string>{"EVENT_ON_HOVER Trip", "EVENT_ON_OUT Trip", "EVENT_ON_CLICK Trip"}));
}

TEST_F(VideoEntityTest, EachThumbnailHasItsOwnMaterialClippedByTheListsArea) {
    int loaded = 0;
    engine::Ref<VideoEntity> first = m_Manager->AddEntity(Entry("First"), m_Manager->transform());
    engine::Ref<VideoEntity> second = m_Manager->AddEntity(Entry("Second"), m_Manager->transform());
    // Subscribed after AddEntity has returned, so the count reaches 1 only if the load ends in a
    // later frame.
    second->onLoadDelegate.Subscribe([&] { ++loaded; });
    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [&] { return loaded == 1; }))
        << "a picture that cannot be loaded still ends the load";
    EXPECT_FALSE(second->Texture());
    EXPECT_FALSE(second->GetComponent<engine::BoxCollider>()->isTrigger());
    ASSERT_TRUE(first->modelRenderer());
    EXPECT_NE(first->modelRenderer()->sharedMaterial(), second->modelRenderer()->sharedMaterial());

    m_Manager->maskArea->transform()->SetLocalScale(engine::Vector3(4, 1, 2));
    // The three values differ, so a fade taken from the wrong axis would show: 0.2 must arrive as
    // _FadeY and 0.3 as _FadeZ.
    m_Manager->maskArea->fade = engine::Vector3(0.1f, 0.2f, 0.3f);
    // The changed area reaches the materials during a frame, not when the fields are set.
    m_Host.RunFrames(1);
    const MaskAreaData area = m_Manager->maskArea->GetMaskArea();
    const engine::Ref<engine::Material> material = second->modelRenderer()->sharedMaterial();
    EXPECT_EQ(material->GetVector("_AreaPos"), area.areaPos);
    EXPECT_FLOAT_EQ(material->GetFloat("_FadeY"), 0.2f);
    EXPECT_FLOAT_EQ(material->GetFloat("_FadeZ"), 0.3f);
    EXPECT_EQ(m_Manager->GetEntity("Second"), second);
    // Names are matched with their case, so "second" does not find "Second".
    EXPECT_FALSE(m_Manager->GetEntity("second"));
}

}  // namespace
}  // namespace dirudu
