#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/core/tests/support/TrackingFixture.h"
#include "sdk/extensions/anchors/ZVWorldAnchor.h"
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"
#include "zvapi/SimWorldMap.h"

namespace dirudu::testing {

// A running session of the SDK's own parts on the simulated glasses, and the world anchor store
// over the host's own persistent folder.
class AnchorsFixture : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        m_Rig = MakeRig();
        ASSERT_TRUE(RunUntilRunning());
    }
    void TearDown() override {
        DropStore();
        TrackingFixture::TearDown();
    }

    // The shared store, once GetAsync handed it over.
    std::shared_ptr<ZVWorldAnchorStore> GetStore() {
        std::shared_ptr<ZVWorldAnchorStore> got;
        ZVWorldAnchorStore::GetAsync([&got](std::shared_ptr<ZVWorldAnchorStore> store) { got = std::move(store); });
        EXPECT_TRUE(RunUntil([&] { return got != nullptr; }));
        return got;
    }
    // The app goes: the store and its anchors' objects.
    void DropStore() {
        if (std::shared_ptr<ZVWorldAnchorStore> store = ZVWorldAnchorStore::Shared()) store->Dispose();
        for (engine::Ref<ZVWorldAnchor> anchor : engine::Object::FindObjectsOfType<ZVWorldAnchor>(true))
            engine::Object::DestroyImmediate(anchor->sceneObject());
    }
    // A restart of the simulator on the same persistent folder: the app, the session and the
    // glasses go, and new ones start.
    void Restart() {
        DropStore();
        Manager().DestroySession();
        engine::Object::DestroyImmediate(m_Rig.Object);
        ASSERT_TRUE(Glasses("Kestrel"));
        m_Rig = MakeRig();
        ASSERT_TRUE(RunUntilRunning());
    }
    // Frames for `seconds` of the host's clock.
    void RunSeconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f) + 1;
        Host.RunFrames(frames);
    }

    static std::filesystem::path Folder() { return ZVWorldAnchorStore::MapFolderPath(); }
    static std::filesystem::path TableFile() { return Folder() / ZVWorldAnchorStore::Anchor2ObjectFile; }
    static std::string TableText() {
        std::ifstream in(TableFile(), std::ios::binary);
        if (!in) return "(none)";
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static engine::Ref<engine::SceneObject> ObjectAt(const char* name, const engine::Pose& pose) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
        object->transform()->SetPositionAndRotation(pose.position, pose.rotation);
        return object;
    }

    Rig m_Rig;
};

}  // namespace dirudu::testing
