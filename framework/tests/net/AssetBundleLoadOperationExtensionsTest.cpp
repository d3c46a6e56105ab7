/*
 * Checks that a coroutine can co_await an asset bundle load and get back either the loaded asset
 * or the operation itself. The test writes a small bundle to a temporary folder and routes
 * downloads to a repository that searches that folder. It then starts the coroutines and steps the
 * host until their results appear. The coroutines write through references into the test's locals,
 * so the frame loop has to see them finish before those locals go away.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <coroutine>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/bundles/AssetBundleWriter.h"
#include "engine/host/Host.h"
#include "engine/resources/TextAsset.h"
#include "framework/net/AssetBundleLoadOperationExtensions.h"
#include "ui/bundles/AssetBundleManager.h"
#include "ui/bundles/AssetBundleOpenFromRepositoryOperation.h"
#include "ui/bundles/AssetBundleRepository.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;

// A coroutine of one's own that runs eagerly and keeps nothing.
struct Detached {
    struct promise_type {
        Detached get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Not suspending at the end lets the coroutine frame destroy itself, which it must, as the
        // returned object holds no handle to destroy it with.
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

Detached AwaitText(std::shared_ptr<AssetBundleLoadAssetOperation> operation, std::string& out) {
    engine::Ref<engine::TextAsset> asset = co_await AssetBundleLoadOperationExtensions::GetAwaiter<engine::TextAsset>(operation);
    out = asset ? asset->text() : "<none>";
}

Detached AwaitOperation(std::shared_ptr<AssetBundleLoadAssetOperation> operation, bool& doneWhenResumed) {
    std::shared_ptr<AssetBundleLoadAssetOperation> same = co_await AssetBundleLoadOperationExtensions::GetAwaiter(operation);
    doneWhenResumed = same == operation && same->IsDone();
}

TEST(AssetBundleLoadOperationExtensionsTest, AwaitsEndWithTheOperationOrItsAsset) {
    std::string pattern = (fs::temp_directory_path() / "dirudu-await-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    engine::AssetBundleWriter writer("texts");
    writer.AddAsset("hello.txt", {'h', 'i'});
    ASSERT_TRUE(writer.Write((folder / "other/texts").string()));

    engine::Host host;
    auto repository = std::make_shared<AssetBundleRepository>();
    repository->AddSearchPath(folder.string(), false);
    AssetBundleManager::SubscribeOverrideAssetBundleDownloadOperation(
        [repository](const std::string& root, const std::string& name) -> std::shared_ptr<AssetBundleDownloadOperation> {
            return std::make_shared<AssetBundleOpenFromRepositoryOperation>(root, name, repository);
        });

    std::string text;
    std::string missing;
    bool doneWhenResumed = false;
    auto operation = AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("other", "texts", "hello");
    AwaitText(operation, text);
    AwaitText(AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("other", "texts", "absent"), missing);
    AwaitOperation(operation, doneWhenResumed);
    // Starting the coroutine must not resume it on the spot: the text is still empty until the
    // host runs a frame.
    EXPECT_EQ(text, "");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((text.empty() || missing.empty() || !doneWhenResumed) && std::chrono::steady_clock::now() < deadline) {
        host.RunFrames(1);
        std::this_thread::yield();
    }
    EXPECT_EQ(text, "hi");
    EXPECT_EQ(missing, "<none>");
    EXPECT_TRUE(doneWhenResumed);

    // A finished operation still completes through the runner, in the next frame.
    std::string late;
    AwaitText(operation, late);
    host.RunFrames(1);
    EXPECT_EQ(late, "hi");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace dirudu
