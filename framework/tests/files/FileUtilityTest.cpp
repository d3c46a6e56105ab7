/*
 * Exercises file writing, reading, moving and listing on real files below the application's data
 * path, and the release rules of Disposable. Files are prepared and checked with plain binary
 * streams, so FileUtility is not verified by its own code. Most failures are expected as log lines
 * and empty results rather than exceptions, which is why the fixture captures the log; moving a
 * file is the exception and throws. The Disposable test needs neither host nor files and counts
 * calls in a small subclass.
 */
#include "framework/files/Disposable.h"
#include "framework/files/FileUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using engine::LogType;

// Binary mode keeps line endings and byte order marks as they are on disk. A missing file gives an
// empty string just like an empty one, so existence is checked separately where it matters.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes can be read back as
    // soon as this returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host member exists before SetUp runs, so the data path is asked for while a host is
        // alive.
        m_Folder = fs::path(engine::Application::persistentDataPath()) / "files";
        fs::create_directories(m_Folder);
    }
    std::string Path(const std::string& name) const { return (m_Folder / name).string(); }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    fs::path m_Folder;
};

TEST_F(FileUtilityTest, WriteFileReplacesTheWholeContentAndCreatesFolders) {
    const std::string file = Path("deep/er/config.txt");
    FileUtility::WriteFile(std::string("a longer first text"), file);
    EXPECT_EQ(ReadBytes(file), "a longer first text");
    // Shorter than the first text on purpose: if the old content were not cut off, its tail would
    // remain.
    FileUtility::WriteFile(std::string("short"), file);
    EXPECT_EQ(ReadBytes(file), "short");
    // An empty string is valid content and leaves a file of length 0, unlike an absent text, which
    // is refused.
    FileUtility::WriteFile(std::string(), file);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(FileUtilityTest, WriteFileRefusalsAndFailuresAreLoggedNotThrown) {
    const std::string file = Path("kept.txt");
    WriteBytes(file, "old");

    // An absent text is refused before the file is touched, so the old content stays.
    FileUtility::WriteFile(std::nullopt, file);
    EXPECT_EQ(m_Log.Count(LogType::Error, "Write file failed, text is null!"), 1);
    EXPECT_EQ(ReadBytes(file), "old");

    FileUtility::WriteFile(std::string("x"), "");
    EXPECT_EQ(m_Log.Count(LogType::Error, "Write file failed, path is null or empty!"), 1);

    // The folder part is a plain file, so the folder cannot be made.
    const std::string blocked = Path("kept.txt/inner.txt");
    EXPECT_NO_THROW(FileUtility::WriteFile(std::string("x"), blocked));
    // Only the start of the line is compared, because the rest is the system's own error text.
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "Write file failed, path = " + blocked + " Error: "), 1);
    EXPECT_EQ(ReadBytes(file), "old");
}

TEST_F(FileUtilityTest, ReadFileHonoursByteOrderMarks) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    using namespace std::string_literals;
    // The s suffix is needed because some of these contents contain zero bytes, at which a plain
    // literal would end when turned into a string.
    const Case cases[] = {
        {"plain", "h\xC3\xA9!"s},
        {"utf8-bom", "\xEF\xBB\xBFh\xC3\xA9!"s},
        {"utf16-le", "\xFF\xFEh\0\xE9\0!\0"s},
        {"utf16-be", "\xFE\xFF\0h\0\xE9\0!"s},
        {"utf32-le", "\xFF\xFE\0\0h\0\0\0\xE9\0\0\0!\0\0\0"s},
    };
    // The UTF-32 little-endian mark begins with the two bytes of the UTF-16 one, so a reader has
    // to test for the longer mark first. Every case must come out as the same UTF-8 text.
    for (const auto& c : cases) {
        WriteBytes(Path(c.name), c.bytes);
        const auto text = FileUtility::ReadFile(Path(c.name));
        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(*text, "h\xC3\xA9!") << c.name;
    }
    // Beyond the basic plane, through a surrogate pair.
    WriteBytes(Path("pair"), "\xFF\xFE\x3D\xD8\x00\xDE"s);
    // The two surrogates must become one four-byte UTF-8 sequence. value_or turns a failed read
    // into a plain mismatch.
    EXPECT_EQ(FileUtility::ReadFile(Path("pair")).value_or(""), "\xF0\x9F\x98\x80");
}

TEST_F(FileUtilityTest, ReadFileOfNothingAnswersNothing) {
    EXPECT_FALSE(FileUtility::ReadFile(Path("absent.txt")).has_value());
    // A missing file is logged as a warning, while an empty path further down counts as an error.
    EXPECT_EQ(m_Log.Count(LogType::Warning, "Read file failed, file not exist at path:" + Path("absent.txt")), 1);
    EXPECT_FALSE(FileUtility::ReadFile(m_Folder.string()).has_value()) << "a folder is not a file";
    EXPECT_FALSE(FileUtility::ReadFile("").has_value());
    EXPECT_EQ(m_Log.Count(LogType::Error, "Read file failed, path is null or empty!"), 1);
    // None of these cases may get as far as a failed read, which has its own message.
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "Read file failed, path = "), 0);
}

TEST_F(FileUtilityTest, MoveFileReplacesTheTargetAndCreatesItsFolder) {
    WriteBytes(Path("from.txt"), "new");
    WriteBytes(Path("to/target.txt"), "old");
    // The target already exists and is replaced; its old content must not block the move.
    FileUtility::MoveFile(Path("from.txt"), Path("to/target.txt"));
    EXPECT_FALSE(fs::exists(Path("from.txt")));
    EXPECT_EQ(ReadBytes(Path("to/target.txt")), "new");

    // The source was moved away just before, so this call has nothing to move, and it does not
    // throw.
    FileUtility::MoveFile(Path("from.txt"), Path("elsewhere/target.txt"));
    EXPECT_TRUE(fs::is_directory(Path("elsewhere"))) << "the folder is made even without a source";
    EXPECT_FALSE(fs::exists(Path("elsewhere/target.txt")));

    WriteBytes(Path("blocker"), "file");
    WriteBytes(Path("src.txt"), "x");
    // The folder cannot be made below a plain file. Unlike WriteFile, MoveFile passes the
    // exception on to the caller.
    EXPECT_THROW(FileUtility::MoveFile(Path("src.txt"), Path("blocker/a/b.txt")), fs::filesystem_error);
}

TEST_F(FileUtilityTest, GetFilesListsOwnFilesFirstAndSkipsCompanionFiles) {
    const fs::path root = m_Folder / "tree";
    WriteBytes(root / "b" / "deep.png", "x");
    WriteBytes(root / "pic.png", "x");
    WriteBytes(root / "pic.png.meta", "x");
    WriteBytes(root / ".DS_Store", "x");
    WriteBytes(root / "b" / "deep.png.meta", "x");
    // The upper-case ending is not treated as a companion file, so this one is listed: the
    // comparison is case-sensitive.
    WriteBytes(root / "notes.META", "x");

    std::vector<std::string> files{"kept"};
    FileUtility::GetFiles(root.string(), files);
    // One entry from before, two files of the folder itself and one from the subfolder; the two
    // .meta files and .DS_Store are left out.
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0], "kept") << "the list is appended to";
    // The folder's own files (in listing order) come before the subfolder's.
    const std::vector<std::string> own(files.begin() + 1, files.begin() + 3);
    // Compared without order, because the file system does not promise one within a folder.
    EXPECT_THAT(own, ::testing::UnorderedElementsAre((root / "pic.png").string(), (root / "notes.META").string()));
    EXPECT_EQ(files[3], (root / "b" / "deep.png").string());

    FileUtility::GetFiles((m_Folder / "none").string(), files);
    // A folder that does not exist adds nothing and does not throw.
    EXPECT_EQ(files.size(), 4u);
}

TEST_F(FileUtilityTest, StringListFromTextContent) {
    // The old entry shows that the list is replaced here, in contrast to GetFiles, which appends.
    std::vector<std::string> lines{"stale"};
    // The last argument turns trimming on. Empty lines are dropped either way, as the call without
    // trimming shows.
    EXPECT_TRUE(FileUtility::TryReadStringListFromTextContent("a\n\n  b  ", lines, true));
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(FileUtility::TryReadStringListFromTextContent("a\n\n  b  ", lines, false));
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "  b  "}));
    // Mixes the three kinds of line ending. A pair of \r\n counts as one break, and the final
    // newline adds no empty entry.
    EXPECT_TRUE(FileUtility::TryReadStringListFromTextContent("one\r\ntwo\rthree\n\r\nfour\n", lines, false));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four"}));
    // Trimming also removes a multi-byte space, and a line made of blanks alone is trimmed to
    // nothing and dropped.
    EXPECT_TRUE(FileUtility::TryReadStringListFromTextContent("\xE3\x80\x80wide\t\n   \n", lines, true));
    EXPECT_EQ(lines, (std::vector<std::string>{"wide"}));

    // Empty text is reported as a failure, but the list is still cleared, so no old lines remain
    // in it.
    EXPECT_FALSE(FileUtility::TryReadStringListFromTextContent("", lines, true));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(m_Log.Count(LogType::Warning,
                          "TryReadStringListFromTextContent: Read string list Failed, text content is null or empty."),
              1);
}

// Counts how often each release step runs. The first step can be made to fail, and an outside
// counter records releases that happen during destruction.
class Resource : public Disposable {
public:
    int managed = 0;
    int unmanaged = 0;
    bool failManaged = false;
    int* released = nullptr;

    // Called from this destructor because the base destructor can no longer reach the overrides
    // below: by then the derived part is gone.
    ~Resource() override { DisposeOnDestruction(); }

protected:
    void DisposeManagedObjects() override {
        // Counted before the throw, so a failed attempt is included in the total.
        ++managed;
        if (failManaged) throw std::runtime_error("busy");
    }
    void DisposeUnmanagedObjects() override {
        ++unmanaged;
        if (released) ++*released;
    }
};

TEST(DisposableTest, ReleasesOnceAndOnlyAfterBothStepsSucceed) {
    Resource resource;
    resource.Dispose();
    // The second call must do nothing, so both counters stay at 1.
    resource.Dispose();
    EXPECT_EQ(resource.managed, 1);
    EXPECT_EQ(resource.unmanaged, 1);
    EXPECT_TRUE(resource.IsDisposed());

    Resource failing;
    failing.failManaged = true;
    EXPECT_THROW(failing.Dispose(), std::runtime_error);
    // A failure in the first step leaves the object undisposed, so Dispose can be tried again; the
    // retry repeats that step, which makes its count 2.
    EXPECT_FALSE(failing.IsDisposed());
    failing.failManaged = false;
    failing.Dispose();
    EXPECT_EQ(failing.managed, 2);
    EXPECT_TRUE(failing.IsDisposed());

    // Destroyed without Dispose(): only the raw resources are released.
    int released = 0;
    {
        Resource dropped;
        dropped.released = &released;
    }
    EXPECT_EQ(released, 1);
    {
        Resource disposed;
        disposed.released = &released;
        disposed.Dispose();
    }
    // Dispose releases once and the destructor adds nothing, so the total goes from 1 to 2; a
    // second release would make it 3.
    EXPECT_EQ(released, 2);
}

}  // namespace
}  // namespace dirudu
