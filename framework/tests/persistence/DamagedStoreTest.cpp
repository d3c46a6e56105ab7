/*
 * Starts the store four times on a file damaged in a different way and checks that each start logs
 * one error, begins empty and can write again. Replacing the persistence stands for a restart, as
 * the file is loaded at the next read. The passes build on each other, since the copies they set
 * aside pile up in one folder and are checked together at the end.
 */
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using engine::LogType;

std::string TextOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each start meets the store's file damaged another way; every damaged copy is kept, newest first.
TEST(DamagedStoreTest, DeepSpecialAndRepeatedDamageEachStartEmptyAndKeepTheirCopy) {
    engine::Host host;
    testing::LogCapture log;
    const std::string folder = engine::Application::persistentDataPath();
    const fs::path file = fs::path(folder) / LocalFilePersistence::fileName;
    // The brackets balance, so this is well-formed JSON whose only trouble is a nesting of 100000
    // arrays.
    const std::string deep = R"({"history":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string damage : {"deep", "fifo", "folder", "cut"}) {
        SCOPED_TRACE(damage);
        // The previous pass left a good file here, which has to go before a FIFO or a folder can
        // take its name.
        fs::remove_all(file);
        if (damage == "deep") std::ofstream(file) << deep;
        if (damage == "fifo") {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        }
        if (damage == "folder") fs::create_directories(file / "inner");
        if (damage == "cut") std::ofstream(file) << R"({"isFirstStart":fal)";
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>(folder));
        log.Clear();
        // The store loads here; a FIFO would hold it for ever.
        EXPECT_TRUE(DataPersistence::Get<bool>("isFirstStart", true));
        EXPECT_EQ(log.CountStartingWith(LogType::Error, "[DataPersistence] Init failed"), 1);
        DataPersistence::Set("isFirstStart", false);
        EXPECT_EQ(TextOf(file), R"({"isFirstStart":false})");
    }
    // Each new copy takes ".bad" and moves the older ones along: the cut text is newest, then the
    // folder, then the FIFO. No ".bad.3" remains for the oldest, the deep one.
    EXPECT_EQ(TextOf(file.string() + ".bad"), R"({"isFirstStart":fal)");
    EXPECT_TRUE(fs::is_directory(file.string() + ".bad.1"));
    EXPECT_EQ(fs::status(file.string() + ".bad.2").type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(file.string() + ".bad.3"));
    DataPersistence::SetPersistence(nullptr);
}

}  // namespace
}  // namespace dirudu
