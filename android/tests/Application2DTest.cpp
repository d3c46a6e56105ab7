#include <stdexcept>

#include "AppWindowSupport.h"
#include "android/DisplayIDGenerator.h"
#include "android/ScreenTouch2.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "phone/Jni.h"

namespace dirudu {
namespace {

using engine::LogType;
using testing::FakeDisplay;
using testing::PlainWindow;

class Application2DTest : public testing::AppWindowFixture {
protected:
    std::shared_ptr<BaseApplication2D> Open(const std::shared_ptr<FakeDisplay>& display) {
        return Application2DManager::Instance()->StartApp<SimpleApplication2D>(display);
    }
    static bool Near(const engine::Quaternion& a, const engine::Quaternion& b) { return a == b; }
};

TEST_F(Application2DTest, AWindowHasTheDisplaysAspectFlippedAndAScreenThatTouchesTheLaunchService) {
    StartWindows();
    struct Case {
        int width, height;
        float scaleX;
    } cases[] = {{1920, 1080, 1.7777778f}, {1080, 1920, 0.5625f}, {800, 600, 1.3333334f}};
    int id = 10;
    for (const auto& c : cases) {
        auto display = std::make_shared<FakeDisplay>(++id, c.width, c.height);
        std::shared_ptr<BaseApplication2D> window = Open(display);
        const engine::Vector3 scale = window->Model()->transform()->localScale();
        EXPECT_FLOAT_EQ(scale.x, c.scaleX) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scale.y, -1.0f);
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
        EXPECT_TRUE(window->Model()->GetComponent<engine::BoxCollider>());
        engine::Ref<ScreenTouch2> screen = window->Model()->GetComponent<ScreenTouch2>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->displayId, id);
        EXPECT_EQ(screen->touchHandlerProxy.lock(), LaunchManager::SharedInstance());
    }
    EXPECT_EQ(Application2DManager::Instance()->AppCount(), 3);
}

TEST_F(Application2DTest, ASizeChangeTurnsTheModelByTheDisplaysRotation) {
    StartWindows();
    auto display = std::make_shared<FakeDisplay>(3, 1080, 1920, 1);
    std::shared_ptr<BaseApplication2D> window = Open(display);
    engine::Ref<engine::Transform> model = window->Model()->transform();
    EXPECT_TRUE(Near(model->localRotation(), engine::Quaternion::identity)) << "only on a size change";
    int changes = 0;
    window->OnDisplayChanged = [&] { ++changes; };
    window->sizeChange();
    EXPECT_TRUE(Near(model->localRotation(), engine::Quaternion::Euler(0, 0, 90)));
    // A quarter turn points the picture's width up: the display's top row runs along the window's side.
    const engine::Vector3 right = model->localRotation() * engine::Vector3(1, 0, 0);
    EXPECT_NEAR(right.y, 1.0f, 1e-5f);

    display->rotation = 3;
    display->orientation = engine::Vector3(10, 0, 0);
    window->OnDisplayChanged = [&] {
        ++changes;
        throw std::runtime_error("listener broke");
    };
    window->sizeChange();
    EXPECT_TRUE(Near(model->localRotation(), engine::Quaternion::Euler(0, 0, 270) * engine::Quaternion::Euler(10, 0, 0)));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Log().CountContaining(LogType::Exception, "listener broke"), 1) << "logged; the resize stands";
}

TEST_F(Application2DTest, AResizeDestroysTheTextureItWrappedBefore) {
    StartWindows(true, true);
    auto display = std::make_shared<FakeDisplay>(3, 64, 32);
    engine::RenderBackend& backend = engine::RenderSystem::Current()->backend();
    const std::uint32_t texture = backend.CreateNativeTexture(64, 32);
    display->texture = static_cast<int>(texture);
    ASSERT_NE(display->texture, 0);
    std::shared_ptr<BaseApplication2D> window = Open(display);
    engine::Ref<engine::Texture2D> first = window->Screen();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->externalTexture(), static_cast<std::uintptr_t>(display->texture));
    EXPECT_EQ(first->width(), 64);
    EXPECT_EQ(first->height(), 32);
    EXPECT_FALSE(first->isDataSRGB());
    EXPECT_EQ(first->mipmapCount(), 1);
    EXPECT_EQ(first->wrapMode(), engine::TextureWrapMode::Clamp);
    engine::Ref<engine::Material> material = window->Model()->GetComponent<engine::MeshRenderer>()->material();
    EXPECT_EQ(material->mainTexture(), first);

    display->width = 32;
    display->height = 64;
    window->sizeChange();
    engine::Ref<engine::Texture2D> second = window->Screen();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->width(), 32);
    EXPECT_EQ(material->mainTexture(), second);
    Settle(1);
    EXPECT_FALSE(first) << "the texture of the old size is gone";
    EXPECT_TRUE(second);
    EXPECT_EQ(display->textures, 2);

    // Without a texture from the display the material shows none.
    display->texture = 0;
    window->sizeChange();
    EXPECT_FALSE(window->Screen());
    EXPECT_FALSE(material->mainTexture());
    backend.DestroyNativeTexture(texture);
}

TEST_F(Application2DTest, ADisplayHasOneWindowUntilItIsClosed) {
    StartWindows();
    engine::Ref<Application2DManager> windows = Application2DManager::Instance();
    auto display = std::make_shared<FakeDisplay>(3, 1080, 1920);
    std::shared_ptr<BaseApplication2D> window = Open(display);
    EXPECT_EQ(Open(std::make_shared<FakeDisplay>(3, 10, 10)), window);
    EXPECT_EQ(Log().Count(LogType::Warning, "Display already started, displayId = 3"), 1);
    EXPECT_EQ(windows->StartApp<SimpleApplication2D>(nullptr), nullptr);
    windows->addApplication(3, std::make_shared<PlainWindow>(display));
    EXPECT_EQ(windows->getApplicationByName(3), window) << "an id keeps its first window";
    EXPECT_EQ(windows->AppCount(), 1);

    windows->CloseDisplay(9);
    EXPECT_EQ(Log().Count(LogType::Warning, "Display not started:9"), 1);
    engine::Ref<engine::SceneObject> model = window->Model();
    windows->CloseDisplay(3);
    EXPECT_FALSE(windows->hasApplication(3));
    EXPECT_EQ(window->Display(), nullptr);
    EXPECT_EQ(window->Width(), 0);
    Settle(1);
    EXPECT_FALSE(model);
    // The home's own display ids count from 1.
    const int first = DisplayIDGenerator::NewDisplayId();
    EXPECT_GE(first, 1);
    EXPECT_EQ(DisplayIDGenerator::NewDisplayId(), first + 1);
}

TEST_F(Application2DTest, TheServiceIsTickedOnceAFrameOnlyWhileAWindowExists) {
    StartWindows();
    engine::Ref<Application2DManager> windows = Application2DManager::Instance();
    const std::uint64_t calls = phone::Jni::MethodCalls();
    Settle(5);
    EXPECT_EQ(phone::Jni::MethodCalls(), calls) << "no window, no Android call";
    EXPECT_FALSE(LaunchManager::HasInstance());

    // A window of another kind (as a web page's) is enough.
    auto window = BaseApplication2D::Create<PlainWindow>(std::make_shared<FakeDisplay>(8, 100, 100));
    windows->addApplication(8, window);
    Settle(1);  // the first tick makes the launch manager
    ASSERT_TRUE(LaunchManager::HasInstance());
    const std::uint64_t ticking = phone::Jni::MethodCalls();
    const int updates = window->updates;
    Settle(3);
    EXPECT_EQ(phone::Jni::MethodCalls(), ticking + 3);
    EXPECT_EQ(window->updates, updates + 3);
}

TEST_F(Application2DTest, TheManagersEndReleasesItsWindowsAndTheLaunchManager) {
    StartWindows();
    engine::Ref<Application2DManager> windows = Application2DManager::Instance();
    std::shared_ptr<BaseApplication2D> window = Open(std::make_shared<FakeDisplay>(3, 1080, 1920));
    engine::Ref<engine::SceneObject> model = window->Model();
    ASSERT_TRUE(LaunchManager::HasInstance());
    engine::Object::Destroy(windows->sceneObject());
    Settle(2);
    EXPECT_FALSE(model);
    EXPECT_EQ(window->Display(), nullptr);
    EXPECT_FALSE(LaunchManager::HasInstance());
    EXPECT_TRUE(Phone().Launcher().Callback().IsNull());
    EXPECT_NE(Application2DManager::Instance(), windows) << "a new manager on the next use";
}

}  // namespace
}  // namespace dirudu
