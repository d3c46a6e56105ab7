/*
 * Runs the persistence and JSON diagnostics against a real file store and reads their verdicts
 * from return values and from the log. Each test gets a temporary store and a log subscription
 * from the fixture, and both are taken down again afterwards. The store tests write known values,
 * damage one, and expect the check to name it; the JSON tests expect what was written to read back
 * and a few lines to be printed in an exact format.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "devtools/diagnostics/DataPersistenceExample.h"
#include "devtools/diagnostics/JsonDiagnostics.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"

namespace dirudu {
namespace {

// The process id in the folder name keeps test runs that go on at the same time out of each
// other's store.
class DataDiagnosticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder = std::filesystem::temp_directory_path() / ("dirudu-diagnostics-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Folder);
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        m_Token = engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) { m_Log.push_back(message); });
    }
    // The subscription goes first, as its handler writes to m_Log through this. The store is let
    // go before its folder is deleted.
    void TearDown() override {
        engine::Application::logMessageReceived().Unsubscribe(m_Token);
        DataPersistence::SetPersistence(nullptr);
        std::filesystem::remove_all(m_Folder);
    }
    // Looks for the text anywhere in a message, so a test can name just the part of a line it
    // cares about.
    bool Logged(const std::string& text) const {
        for (const std::string& line : m_Log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Declared first, so the host exists before the other members and outlives them.
    engine::Host m_Host;
    std::filesystem::path m_Folder;
    engine::EventToken m_Token = 0;
    std::vector<std::string> m_Log;
};

TEST_F(DataDiagnosticsTest, AHealthyStoreGivesNoMismatchAndKeepsAllButTheRecord) {
    const auto example = engine::SceneObject::Create("Example")->AddComponent<DataPersistenceExample>();
    EXPECT_TRUE(example->Run());
    // The spelling must equal the logged one. With any other spelling this negative check would
    // pass whatever was logged.
    EXPECT_FALSE(Logged("ivalid value")) << "no mismatch";
    EXPECT_FALSE(Logged("Delete key error!"));
    // Run leaves its last values behind for int and string and removes only the record, so the
    // three checks pin the state of the store after a good run.
    EXPECT_EQ(DataPersistence::Get<int>("int", 0), 11);
    EXPECT_EQ(DataPersistence::Get<std::string>("string", ""), "zfasdfasdf3");
    EXPECT_FALSE(DataPersistence::Haskey("struct"));
}

TEST_F(DataDiagnosticsTest, ACorruptedValueLogsItsLine) {
    // One way to damage the store between Write and Check, and the line the damage must produce.
    struct Case {
        std::function<void()> corrupt;
        const char* line;
    };
    // The double's line stops at "want:", which leaves the number format open, while bools must
    // print as True and False. A changed record and a deleted one give the same line, without
    // values.
    const std::vector<Case> cases = {
        {[] { DataPersistence::Set("int", 7); }, "key int has a ivalid value want:11 got:7"},
        {[] { DataPersistence::Set("double", 200.5); }, "key double has a ivalid value want:"},
        {[] { DataPersistence::Set("bool", false); }, "key bool has a ivalid value want:True got:False"},
        {[] { DataPersistence::Set("struct", DataPersistenceExample::Student{"sadfadfs", 13}); }, "key struct has a ivalid value!"},
        {[] { DataPersistence::Delete("struct"); }, "key struct has a ivalid value!"},
    };
    const auto example = engine::SceneObject::Create("Example")->AddComponent<DataPersistenceExample>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Needed because the last two cases expect the same line: without the clear, the fifth
        // would pass on the fourth's message.
        m_Log.clear();
        example->Write();
        c.corrupt();
        EXPECT_FALSE(example->Check());
        EXPECT_TRUE(Logged(c.line));
    }
}

TEST_F(DataDiagnosticsTest, TheJsonChecksReadBackWhatTheyWrote) {
    const auto object = engine::SceneObject::Create("Json");
    const auto json = object->AddComponent<testJSON>();
    EXPECT_EQ(json->TestSerilize(), testJSON::PERSONS);
    EXPECT_TRUE(Logged("person:20000 [0]: Person(0, Lovelace Ada)"));
    EXPECT_TRUE(Logged("time:"));
    EXPECT_GT(json->ScriptableObjectTime(), 1500) << "the stored list";
    EXPECT_TRUE(Logged("[0]: Person(1500, "));

    const auto objects = object->AddComponent<testJsonObject>();
    EXPECT_TRUE(objects->TestSimpleTypes());
    EXPECT_TRUE(objects->TestComplexTypes());
    EXPECT_TRUE(objects->TestEngineTypes());
    // The log is not cleared between the three calls above, so this one check covers them all.
    EXPECT_FALSE(Logged("did not read back"));

    EXPECT_TRUE(object->AddComponent<testVector3>()->Run());
    // These pin the printed formats: two decimals for a Rect, whole numbers for the integer types,
    // 0 to 255 for colour channels, and a line break at the end.
    for (const char* line : {"Rect: (x:10.50, y:11.50, width:1920.78, height:1080.67)\n", "RectInt: (x:45, y:67, width:800, height:600)\n",
                             "BoundsInt: Position: (0, 0, 0), Size: (1920, 1080, 0)\n", "Color32: RGBA(255, 0, 0, 255)\n"})
        EXPECT_TRUE(Logged(line)) << line;

    // The namespace is needed: inside a fixture, plain Test names GoogleTest's own base class.
    EXPECT_EQ(object->AddComponent<dirudu::Test>()->TestUtf8(), dirudu::Test::UTF8_NAME);
}

}  // namespace
}  // namespace dirudu
