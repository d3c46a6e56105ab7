/*
 * Exercises asset bundles from writing to unloading, with real archives in temporary folders. Most
 * archives come from AssetBundleWriter; the damaged or hostile ones are built entry by entry with
 * libzip or by cutting and patching the bytes of a good one. Bundles are then opened from a file,
 * from memory or through a web request, and asked for assets and scenes, with host frames run
 * wherever a load is asynchronous. Refusals are checked by a fragment of the reason, so rewording
 * a message in the engine can fail a test here. The manifest and packing tests stand outside the
 * fixture and make what they need themselves.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/AssetBundleRequest.h"
#include "engine/bundles/AssetBundleWriter.h"
#include "engine/bundles/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/net/DownloadHandlerAssetBundle.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Templates.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;

// The length comes from the iterators, not from a terminator, so zero bytes inside the text
// survive. The corrupt archive below depends on that when it goes through here whole.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

using Folder = testing::TempFolder;

// A zip written entry by entry, for archives the writer would never make.
void WriteRawZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    // The checks are ASSERTs, which need a function returning void. A failure leaves this helper
    // but not the test that called it.
    int code = 0;
    // ZIP_TRUNCATE drops what the file held before, so the archive has the given entries and
    // nothing else.
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument, 0, leaves the buffer with the caller. libzip does not copy it and
        // reads it when the archive is closed, so the entries must outlive zip_close; they do,
        // because the loop binds them by reference.
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        // A successful add hands the source over to the archive, so it is not freed here. Without
        // an overwrite flag, a name given twice makes the add fail.
        ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // This is where libzip writes the file; until then the entries are just queued.
    ASSERT_EQ(zip_close(zip), 0);
}

// Has a right format and a name, so an archive that starts with it can be refused just for its
// other entry.
const std::string kDescription = R"({"format": 1, "name": "raw"})";

// Members are destroyed in reverse order: the host goes first, while the folder its bundles were
// read from is still there.
struct AssetBundleTest : ::testing::Test {
    Folder folder;
    Host host;

    // Returns the path of a bundle that the tests open, copy or damage. It checks with EXPECT,
    // since ASSERT cannot be used in a function that returns a value. Nothing here creates
    // main/configs, so the writer has to.
    fs::path WriteSample() {
        AssetBundleWriter writer("configs/principal");
        EXPECT_TRUE(writer.AddAsset("app.json", Bytes(R"({"name": "Dirudu"})")));
        EXPECT_TRUE(writer.AddAsset("texts/Hello.txt", Bytes("hello")));
        // Shares the bare name "app" with app.json. The lookups below expect "app" to give the
        // JSON file and "other/app" to give this one.
        EXPECT_TRUE(writer.AddAsset("other/app.txt", Bytes("second app")));
        Texture2D image(2, 1);
        image.SetPixel(0, 0, Color(1, 0, 0, 1));
        EXPECT_TRUE(writer.AddAsset("images/dot.png", image.EncodeToPNG()));
        // The line break at the end must not become part of the template path; the test compares
        // it with "Samples/Cube" exactly.
        EXPECT_TRUE(writer.AddAsset("models/Cube.template", Bytes("Samples/Cube\n")));
        // Blank content is accepted when added. It fails later, when the asset is loaded.
        EXPECT_TRUE(writer.AddAsset("models/Empty.template", Bytes("  ")));
        // Puts just a name into the bundle. What the scene contains is registered with
        // SceneManager by the test that loads it.
        writer.AddScene("Light");
        std::string error;
        const fs::path file = folder.path / "main" / "configs" / "principal";
        EXPECT_TRUE(writer.Write(file.string(), &error)) << error;
        return file;
    }
};

TEST_F(AssetBundleTest, AssetsAreFoundByPathOrNameAndByTheTypeTheirFileReads) {
    Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(WriteSample().string());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->bundleName(), "configs/principal");
    // The names come back sorted by path and in their own case, not in the order of adding:
    // texts/Hello.txt was added second and is listed last.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"app.json", "images/dot.png", "models/Cube.template", "models/Empty.template",
                                        "other/app.txt", "texts/Hello.txt"}));
    EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Light"});

    // name asked -> expected text (empty: none)
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"app", R"({"name": "Dirudu"})"},      {"APP.JSON", R"({"name": "Dirudu"})"},
        {"other/app", "second app"},           {"assets/texts/hello.txt", "hello"},
        {"hello", "hello"},                    {"texts/hello", "hello"},
        {"missing", ""},                       {"dot", ""},
        {"", ""},                              {"../app", ""},
    };
    // The cases show a lookup that ignores case, lets the extension and the folders be left out
    // and accepts a leading "assets/". "dot" exists but gives no TextAsset, because a PNG file
    // does not read as text; "../app" finds nothing even though "app" would.
    for (const auto& [name, text] : cases) {
        Ref<TextAsset> asset = bundle->LoadAsset<TextAsset>(name);
        if (text.empty()) {
            EXPECT_FALSE(asset) << name;
        } else {
            ASSERT_TRUE(asset) << name;
            EXPECT_EQ(asset->text(), text) << name;
        }
    }
    Ref<Texture2D> dot = bundle->LoadAsset<Texture2D>("dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->width(), 2);
    EXPECT_EQ(dot->name(), "dot");
    // The requested type counts as well as the name: "app" exists, but as text, so asking for a
    // texture gives null.
    EXPECT_FALSE(bundle->LoadAsset<Texture2D>("app"));

    // A template asset builds copies of the registered template it names.
    Templates::Register("Samples/Cube", [] { return SceneObject::Create("Cube"); });
    // Asked for in lower case, while the file is Cube.template. The template must be registered
    // before Instantiate can build from it.
    Ref<TemplateAsset> cube = bundle->LoadAsset<TemplateAsset>("cube");
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->templatePath(), "Samples/Cube");
    Ref<SceneObject> copy = cube->Instantiate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Cube");
    // Created just before the failing load, so the error found below cannot come from the earlier
    // lookups.
    LogCapture capture;
    EXPECT_FALSE(bundle->LoadAsset<TemplateAsset>("empty"));
    EXPECT_TRUE(capture.Contains(LogType::Error, "names no template"));
}

TEST_F(AssetBundleTest, AsyncLoadsCompleteInTheNextFrameEvenForMissingAssets) {
    Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(WriteSample().string());
    ASSERT_TRUE(bundle);
    auto found = bundle->LoadAssetAsync<TextAsset>("hello");
    auto missing = bundle->LoadAssetAsync<TextAsset>("nothing");
    // Checked before any frame has run: the result must not be ready at once, even for a small
    // asset that exists.
    EXPECT_FALSE(found->isDone());
    host.RunFrames(1);
    ASSERT_TRUE(found->isDone());
    // A missing asset completes as well, with a null result, so code waiting for the operation
    // does not hang.
    ASSERT_TRUE(missing->isDone());
    ASSERT_TRUE(found->asset<TextAsset>());
    EXPECT_EQ(found->asset<TextAsset>()->text(), "hello");
    EXPECT_FALSE(missing->asset());
}

TEST_F(AssetBundleTest, UnloadClosesTheBundleAndDestroysItsAssetsOnlyWhenAsked) {
    const fs::path file = WriteSample();
    Ref<AssetBundle> first = AssetBundle::LoadFromFile(file.string());
    Ref<TextAsset> kept = first->LoadAsset<TextAsset>("hello");
    first->Unload(false);
    // The bundle object is gone after either kind of unload, and a Ref to a destroyed object tests
    // false. The argument decides about the loaded assets alone.
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept);

    // Opening the same file again works because the first bundle was closed, and it gives a fresh
    // asset independent of the kept one.
    Ref<AssetBundle> second = AssetBundle::LoadFromFile(file.string());
    Ref<TextAsset> dropped = second->LoadAsset<TextAsset>("hello");
    second->Unload(true);
    EXPECT_FALSE(second);
    EXPECT_FALSE(dropped);
}

TEST_F(AssetBundleTest, MissingDamagedAndEscapingArchivesAreRefused) {
    const std::string valid = WriteSample().string();
    std::ifstream in(valid, std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string zipBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    folder.Write("empty", "");
    folder.Write("text", "not a zip at all");
    // A zip keeps its central directory at the end of the file, so the first half alone cannot be
    // opened as one.
    folder.Write("truncated", zipBytes.substr(0, zipBytes.size() / 2));
    WriteRawZip(folder.path / "nodescription", {{"assets/a.txt", "a"}});
    WriteRawZip(folder.path / "badjson", {{"AssetBundle.json", "{"}});
    WriteRawZip(folder.path / "noname", {{"AssetBundle.json", R"({"format": 1})"}});
    WriteRawZip(folder.path / "format", {{"AssetBundle.json", R"({"format": 2, "name": "x"})"}});
    // Traced step by step, "assets" goes one level down, the first ".." returns to the root and
    // the second climbs above it. A check of the "assets/" prefix alone would let this through.
    WriteRawZip(folder.path / "climbs", {{"AssetBundle.json", kDescription}, {"assets/../../evil.txt", "x"}});
    WriteRawZip(folder.path / "parent", {{"AssetBundle.json", kDescription}, {"../evil.txt", "x"}});
    WriteRawZip(folder.path / "absolute", {{"AssetBundle.json", kDescription}, {"/etc/evil.txt", "x"}});
    // With the escapes resolved the name is assets\..\evil.txt. It is refused for the same reason
    // as the names with slashes, so backslashes cannot be taken for ordinary letters.
    WriteRawZip(folder.path / "backslash", {{"AssetBundle.json", kDescription}, {"assets\\..\\evil.txt", "x"}});
    // A number written as text is not converted: "1" is refused just like the number 2.
    WriteRawZip(folder.path / "textformat", {{"AssetBundle.json", R"({"format": "1", "name": "x"})"}});
    WriteRawZip(folder.path / "nullformat", {{"AssetBundle.json", R"({"format": null, "name": "x"})"}});
    WriteRawZip(folder.path / "numbername", {{"AssetBundle.json", R"({"format": 1, "name": 5})"}});
    WriteRawZip(folder.path / "scenelist", {{"AssetBundle.json", R"({"format": 1, "name": "x", "scenes": "Light"})"}});
    WriteRawZip(folder.path / "scenenames", {{"AssetBundle.json", R"({"format": 1, "name": "x", "scenes": [1]})"}});
    // The JSON is well formed, so its depth is the one thing to refuse. A reader that recurses
    // once per level could exhaust the stack on 100000 lists.
    WriteRawZip(folder.path / "deep",
                {{"AssetBundle.json", R"({"format": 1, "name": "x", "scenes": )" + std::string(100000, '[') +
                                          std::string(100000, ']') + "}"}});

    // file -> fragment of the logged reason
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"absent", "no such file"},
        {"empty", "empty"},
        {"text", "not a zip archive"},
        {"truncated", "not a zip archive"},
        {"nodescription", "no AssetBundle.json"},
        {"badjson", "not a JSON object"},
        {"noname", "names no bundle"},
        {"format", "format is not 1"},
        {"climbs", "leaves the bundle"},
        {"parent", "leaves the bundle"},
        {"absolute", "leaves the bundle"},
        {"backslash", "leaves the bundle"},
        {"textformat", "format is not 1"},
        {"nullformat", "format is not 1"},
        {"numbername", "names no bundle"},
        {"scenelist", "scenes are not a list"},
        {"scenenames", "scenes are not names"},
        {"deep", "nests too deeply"},
    };
    // "absent" has no file on purpose. The capture and the error text are made anew for every
    // case, so one refusal cannot pass on the message of another.
    for (const auto& [name, reason] : cases) {
        LogCapture capture;
        std::string error;
        // The inner check sits inside the outer one, so an exception is reported with the name of
        // the case and the loop goes on.
        EXPECT_NO_THROW(EXPECT_FALSE(AssetBundle::LoadFromFile((folder.path / name).string(), &error))) << name;
        // WriteSample opens no bundle, so the number of live ones starts at zero and a half-built
        // object from a refused load would show here.
        EXPECT_TRUE(Object::FindObjectsOfType<AssetBundle>().empty()) << name << ": a refused bundle is left behind";
        EXPECT_NE(error.find("is refused: "), std::string::npos) << name << ": " << error;
        EXPECT_NE(error.find(reason), std::string::npos) << name << ": " << error;
        EXPECT_TRUE(capture.Contains(LogType::Error, reason)) << name;
    }

    // A well-formed archive whose entry does not match its checksum loads, but not that asset.
    std::string corrupt = zipBytes;
    // Finds the content and not the entry name, because the name has a capital H in
    // texts/Hello.txt.
    const std::size_t at = corrupt.find("hello");
    ASSERT_NE(at, std::string::npos);  // stored, not deflated: five bytes are too few to shrink
    // Turns "hello" into "jello". The length stays the same, so the sizes and offsets in the
    // archive still hold and the checksum alone no longer matches.
    corrupt[at] = 'j';
    LogCapture capture;
    Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(Bytes(corrupt), "corrupt");
    // Opening does not verify the content of the entries; the damage comes out when the asset is
    // read.
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("hello"));
    EXPECT_TRUE(capture.Contains(LogType::Error, "is damaged"));
    // One damaged entry does not spoil the rest of the bundle.
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("app"));
}

TEST_F(AssetBundleTest, ListedScenesLoadThroughTheSceneManager) {
    // Set by the builder below, which shows that it ran and not merely that a scene of this name
    // exists.
    bool built = false;
    SceneManager::AddScene("Light", [&](Scene) {
        built = true;
        SceneObject::Create("Lamp");
    });
    // Registered with SceneManager but not listed in the bundle, so the refusal below can only
    // come from the bundle's own list.
    SceneManager::AddScene("Other", [](Scene) {});
    Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(WriteSample().string());
    LogCapture capture;
    // An unlisted scene gives a null operation, not one that fails later, so callers must test the
    // pointer before waiting on it.
    EXPECT_EQ(bundle->LoadSceneAsync("Other", LoadSceneMode::Additive), nullptr);
    EXPECT_TRUE(capture.Contains(LogType::Error, "has no scene 'Other'"));
    auto op = bundle->LoadSceneAsync("Light", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    host.RunFrames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(built);
    EXPECT_TRUE(SceneManager::GetSceneByName("Light").IsValid());
}

TEST_F(AssetBundleTest, AWebRequestOpensABundleFileAndLeavesOtherFilesWithoutOne) {
    const fs::path file = WriteSample();
    const fs::path other = folder.Write("plain.txt", "plain text");
    // Sends the request and runs host frames until it is done, since the download advances with
    // the frames. The request is returned because it owns the handler, and the handler holds the
    // bundle or the error.
    auto fetch = [&](const fs::path& path) {
        auto request = WebRequest::Get("file://" + path.string());
        request->SetDownloadHandler(std::make_unique<DownloadHandlerAssetBundle>("file://" + path.string()));
        auto op = request->SendWebRequest();
        EXPECT_TRUE(nettest::RunFramesUntil(host, [&] { return op->isDone(); }));
        return request;
    };
    auto good = fetch(file);
    EXPECT_EQ(good->result(), WebRequest::Result::Success);
    Ref<AssetBundle> bundle = DownloadHandlerAssetBundle::GetContent(*good);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Contains("app"));

    LogCapture capture;
    auto bad = fetch(other);
    // The request itself succeeds, as the bytes did arrive. That they are no bundle shows in the
    // null content and in the log.
    EXPECT_EQ(bad->result(), WebRequest::Result::Success);
    EXPECT_FALSE(DownloadHandlerAssetBundle::GetContent(*bad));
    EXPECT_TRUE(capture.Contains(LogType::Error, "not a zip archive"));

    // A description of the wrong type is a damaged bundle too: the download still completes, with why.
    WriteRawZip(folder.path / "typed", {{"AssetBundle.json", R"({"format": "1", "name": "x"})"}});
    auto typed = fetch(folder.path / "typed");
    EXPECT_TRUE(typed->isDone());
    EXPECT_FALSE(DownloadHandlerAssetBundle::GetContent(*typed));
    // The handler keeps the reason, so a caller can learn it without reading the log.
    EXPECT_NE(typed->downloadHandler()->error().find("format is not 1"), std::string::npos)
        << typed->downloadHandler()->error();
}

TEST(AssetBundleManifestTest, DependenciesVariantsAndHashes) {
    // Each entry is a name, a hash and the direct dependencies. a and c depend on each other, so
    // collecting them must remember what it has visited or it would not end.
    AssetBundleManifest manifest({{"a", "h1", {"b", "c"}},
                                  {"b", "h2", {"d"}},
                                  {"c", "h3", {"a", "d"}},
                                  {"d", "h4", {}},
                                  {"avatars.girls", "h5", {}},
                                  {"avatars.kids", "h6", {}}});
    // Goes breadth first: b and c come from a itself, then d from b. c leads back to a, but the
    // bundle asked about is left out.
    EXPECT_EQ(manifest.GetAllDependencies("a"), (std::vector<std::string>{"b", "c", "d"}));
    // a and d are direct, then a adds b. Going depth first would give a, b, d instead.
    EXPECT_EQ(manifest.GetAllDependencies("c"), (std::vector<std::string>{"a", "d", "b"}));
    EXPECT_EQ(manifest.GetDirectDependencies("b"), std::vector<std::string>{"d"});
    EXPECT_TRUE(manifest.GetAllDependencies("unknown").empty());
    // A variant is recognised by the part after the dot in the name.
    EXPECT_EQ(manifest.GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"avatars.girls", "avatars.kids"}));
    EXPECT_EQ(manifest.GetAssetBundleHash("c"), "h3");
    EXPECT_EQ(manifest.GetAssetBundleHash("unknown"), "");

    std::vector<AssetBundleManifest::BundleInfo> parsed;
    std::string error;
    ASSERT_TRUE(AssetBundleManifest::Parse(manifest.ToJson(), parsed, error)) << error;
    // Writing the parsed list again must give the same text, so no field may be lost or reordered
    // on the way.
    EXPECT_EQ(AssetBundleManifest(parsed).ToJson(), manifest.ToJson());
    // In turn: not an object, no list of bundles, a bundle without a name, and dependencies given
    // as text instead of a list.
    for (const char* bad : {"[]", "{}", R"({"bundles": [{"hash": "x"}]})", R"({"bundles": [{"name": "a", "dependencies": "b"}]})"})
        EXPECT_FALSE(AssetBundleManifest::Parse(bad, parsed, error)) << bad;
}

TEST(AssetBundlePackTest, ASourceFolderBecomesBundlesAndAManifestTheSameEachTime) {
    Folder source;
    Folder output;
    // A bundle.json marks its folder as a bundle, and the path below main becomes the bundle's
    // name, here configs/principal. An empty object is enough.
    source.Write("main/configs/principal/bundle.json", "{}");
    source.Write("main/configs/principal/app.json", R"({"name": "Dirudu"})");
    source.Write("main/shared/bundle.json", "{}");
    source.Write("main/shared/common.txt", "common");
    source.Write("main/avatars.girls/bundle.json", R"({"dependencies": ["shared"], "scenes": ["Light"]})");
    source.Write("main/avatars.girls/faces/a.txt", "girl");
    std::string error;
    ASSERT_TRUE(AssetBundleWriter::PackFolder(source.path.string(), output.path.string(), &error)) << error;

    // Made only now: the packing above runs without a host, while the loading below creates engine
    // objects.
    Host host;
    // The root bundle is named after its folder, hence main/main, and it carries the manifest of
    // the others. It does not list itself there.
    Ref<AssetBundle> root = AssetBundle::LoadFromFile((output.path / "main/main").string());
    ASSERT_TRUE(root);
    Ref<AssetBundleManifest> manifest = root->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"avatars.girls", "configs/principal", "shared"}));
    EXPECT_EQ(manifest->GetAllDependencies("avatars.girls"), std::vector<std::string>{"shared"});
    EXPECT_EQ(manifest->GetAssetBundleHash("shared").size(), 32u);
    EXPECT_NE(manifest->GetAssetBundleHash("shared"), manifest->GetAssetBundleHash("configs/principal"));

    Ref<AssetBundle> girls = AssetBundle::LoadFromFile((output.path / "main/avatars.girls").string());
    ASSERT_TRUE(girls);
    // Asset names are relative to the bundle's folder, and bundle.json is not packed as an asset.
    EXPECT_EQ(girls->GetAllAssetNames(), std::vector<std::string>{"faces/a.txt"});
    EXPECT_EQ(girls->GetAllScenePaths(), std::vector<std::string>{"Light"});

    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string first = read(output.path / "main/configs/principal");
    // Packs over the existing output. Anything that differs between runs, such as the time of
    // writing, must stay out of the archive or the bytes compared below would change.
    ASSERT_TRUE(AssetBundleWriter::PackFolder(source.path.string(), output.path.string(), &error)) << error;
    EXPECT_EQ(read(output.path / "main/configs/principal"), first);
    // No file with a temporary name may remain after the two runs, or it would be taken for part
    // of the output.
    for (const auto& entry : fs::recursive_directory_iterator(output.path))
        EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST(AssetBundlePackTest, SourcesThatCannotBePackedAreRefusedWithTheReason) {
    // files -> fragment of the reason
    const std::vector<std::pair<std::vector<std::pair<std::string, std::string>>, std::string>> cases = {
        {{{"main/a/bundle.json", R"({"dependencies": ["b"]})"}}, "depends on b"},
        {{{"main/a/bundle.json", "{}"}, {"main/a/b/bundle.json", "{}"}}, "lies inside the bundle a"},
        {{{"main/a/bundle.json", "[1]"}}, "is not a JSON object"},
        {{{"main/a/bundle.json", R"({"scenes": "Light"})"}}, "lists of names"},
        {{{"main/main/bundle.json", "{}"}}, "named like its root"},
        {{{"main/a/bundle.json", "{}"}, {"main/a/texts/back\\slash.txt", "x"}}, "main/a/texts/back\\slash.txt"},
        {{{"main/a/bundle.json", std::string(100000, '[') + std::string(100000, ']')}}, "is not a JSON object"},
    };
    // Fresh folders keep the files of one case out of the next. The refused sources are a
    // dependency that is no bundle, a bundle inside another, descriptions of the wrong shape or
    // depth, a bundle whose output would collide with the root's main/main, and a file name with a
    // backslash.
    for (const auto& [files, reason] : cases) {
        Folder source;
        Folder output;
        for (const auto& [path, content] : files) source.Write(path, content);
        std::string error;
        EXPECT_FALSE(AssetBundleWriter::PackFolder(source.path.string(), output.path.string(), &error)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    AssetBundleWriter writer("x");
    // Bad paths are turned down when the asset is added, before anything is written.
    EXPECT_FALSE(writer.AddAsset("../up.txt", {}));
    EXPECT_FALSE(writer.AddAsset("/abs.txt", {}));
}

}  // namespace
}  // namespace engine
