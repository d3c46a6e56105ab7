/*
 * Runs the file reader and MoveAside against real files, links, folders and a FIFO in a temporary
 * folder. The fixture makes that folder before each test and removes it afterwards, so tests can
 * use the same names without meeting each other's files.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "intake/DamagedFile.h"
#include "intake/RegularFile.h"

namespace intake {
namespace {

namespace fs = std::filesystem;

struct FolderTest : ::testing::Test {
    fs::path folder;
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so it needs a buffer it may change.
        std::string pattern = (fs::temp_directory_path() / "dirudu-intake-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const std::string& name, const std::string& text) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path is handed back. An existing file is replaced.
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

using RegularFileTest = FolderTest;
using DamagedFileTest = FolderTest;

TEST_F(RegularFileTest, OnlyRegularFilesAreRead) {
    // Longer than the reader's 65536-byte buffer, so the text must be joined from at least four
    // reads.
    const std::string big(200000, 'x');
    Write("store.json", big);
    fs::create_symlink(folder / "store.json", folder / "link.json");
    fs::create_directory(folder / "folder.json");
    ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);

    // name -> status (a FIFO with no writer would block a plain open for ever)
    const std::vector<std::pair<std::string, FileText::Status>> cases = {
        {"store.json", FileText::Status::Read},
        {"link.json", FileText::Status::Read},
        {"absent.json", FileText::Status::Missing},
        {"folder.json", FileText::Status::NotRegular},
        {"fifo.json", FileText::Status::NotRegular},
    };
    for (const auto& [name, status] : cases) {
        const FileText read = ReadRegularFile(folder / name);
        EXPECT_EQ(read.status, status) << name;
        EXPECT_EQ(static_cast<bool>(read), status == FileText::Status::Read) << name;
        if (read) EXPECT_EQ(read.text, big);
        else EXPECT_NE(read.error.find(name), std::string::npos) << read.error;
    }
    // A device that never reaches end of file, so reading it would not finish.
    EXPECT_EQ(ReadRegularFile("/dev/zero").status, FileText::Status::NotRegular);
}

TEST_F(DamagedFileTest, EachDamagedCopyIsKeptUpToTheNewestThree) {
    const fs::path store = folder / "store.json";
    // Four rounds for three kept names, so the copy of the first round has to drop out.
    for (int run = 1; run <= 4; ++run) {
        Write("store.json", "damage " + std::to_string(run));
        const auto aside = MoveAside(store);
        ASSERT_TRUE(aside);
        EXPECT_EQ(*aside, folder / "store.json.bad");
        EXPECT_FALSE(fs::exists(store));
    }
    // The newest copy has the plain ".bad" name and the older ones move up by one number.
    EXPECT_EQ(Read(folder / "store.json.bad"), "damage 4");
    EXPECT_EQ(Read(folder / "store.json.bad.1"), "damage 3");
    EXPECT_EQ(Read(folder / "store.json.bad.2"), "damage 2");
    EXPECT_FALSE(fs::exists(folder / "store.json.bad.3"));
}

TEST_F(DamagedFileTest, AFolderMovesAsideAndNothingIsNotMoved) {
    // The inner folder shows that the contents move along with the folder.
    fs::create_directories(folder / "data.db" / "inner");
    // An older copy of another kind, a file where a folder is coming, must make way too.
    Write("data.db.bad", "older file");
    ASSERT_TRUE(MoveAside(folder / "data.db"));
    EXPECT_TRUE(fs::is_directory(folder / "data.db.bad" / "inner"));
    EXPECT_EQ(Read(folder / "data.db.bad.1"), "older file");
    std::string error;
    // The folder was moved just above, so nothing is left at this path; the error has to name it.
    EXPECT_FALSE(MoveAside(folder / "data.db", &error));
    EXPECT_NE(error.find("data.db"), std::string::npos);
}

}  // namespace
}  // namespace intake
