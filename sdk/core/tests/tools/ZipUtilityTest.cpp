/*
 * Packs a small folder tree with ZipUtility, unpacks it again through the path, byte vector and
 * stream overloads, and checks files, callbacks and log lines on the way. Callbacks can veto an
 * entry before it is handled and are told the result once at the end, whether the call worked or
 * not. The fixture gives each test its own temporary folder with the same two input files, and
 * Pack turns them into out.zip. Archives with names that ZipUtility would not produce itself are
 * written directly with libzip.
 */
#include "sdk/core/tools/ZipUtility.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/tests/support/TempFolder.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using engine::LogType;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Bytes(const fs::path& file) {
    const std::string text = Read(file);
    return {text.begin(), text.end()};
}

// Records every call it gets.
class Recorder : public ZipUtility::UnzipCallback {
public:
    bool OnPreUnzip(const ZipUtility::ZipEntry& entry) override {
        // The name is noted before the answer is given, so Seen also lists entries that are then
        // skipped.
        Seen.push_back(entry.Name);
        return !SkipAll;
    }
    void OnFinished(bool result) override { Finished.push_back(result); }
    bool SkipAll = false;
    std::vector<std::string> Seen;
    // A list and not a flag, so that a second OnFinished for the same call would be noticed.
    std::vector<bool> Finished;
};

// An archive with entries of any name, written with libzip itself.
fs::path ArchiveWith(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : entries) {
        // With the last argument 0, libzip neither copies nor frees the content. It reads the
        // bytes in zip_close, so entries must stay alive until then, which the reference parameter
        // ensures for a temporary list as well.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    zip_close(archive);
    return file;
}

class ZipUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder.Write("in/a.txt", "alpha");
        // A long run of one letter, which would be easy to find in the archive if the file were
        // stored as it is.
        m_Folder.Write("in/d/b.txt", std::string(5000, 'b'));
    }
    fs::path Path(const std::string& relative) const { return m_Folder.path / relative; }
    // Packs in/a.txt and in/d into out.zip.
    bool Pack(const std::string& password, ZipUtility::ZipCallback* callback = nullptr) {
        const std::vector<std::string> paths{Path("in/a.txt").string(), Path("in/d").string()};
        return ZipUtility::Zip(&paths, Path("out.zip").string(), password, callback);
    }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    engine::testing::TempFolder m_Folder;
};

TEST_F(ZipUtilityTest, FilesAndFoldersRoundTripWithAPasswordInEveryForm) {
    std::vector<std::string> packed;
    std::vector<bool> packFinished;
    // The first function is left null, which shows that a callback may fill in just the steps it
    // cares about.
    ZipUtility::ZipCallback pack(nullptr, [&](const ZipUtility::ZipEntry& e) { packed.push_back(e.Name); },
                                 [&](bool ok) { packFinished.push_back(ok); });
    ASSERT_TRUE(Pack("s3cret", &pack));
    // Names start at the last part of each given path, so the temporary folder does not appear in
    // them. Packing reports d/ after the file in it, while unpacking below reports the folder
    // first.
    EXPECT_EQ(packed, (std::vector<std::string>{"a.txt", "d/b.txt", "d/"}));
    EXPECT_EQ(packFinished, std::vector<bool>{true});

    // Stored deflated and encrypted: neither text is in the file.
    const std::string archive = Read(Path("out.zip"));
    EXPECT_EQ(archive.find("alpha"), std::string::npos);
    EXPECT_EQ(archive.find(std::string(64, 'b')), std::string::npos);

    const std::vector<std::uint8_t> bytes = Bytes(Path("out.zip"));
    std::istringstream stream(archive);
    const std::vector<std::function<bool(const std::string&, ZipUtility::UnzipCallback*)>> forms = {
        [&](const std::string& out, ZipUtility::UnzipCallback* c) {
            return ZipUtility::UnzipFile(Path("out.zip").string(), out, "s3cret", c);
        },
        [&](const std::string& out, ZipUtility::UnzipCallback* c) { return ZipUtility::UnzipFile(&bytes, out, "s3cret", c); },
        [&](const std::string& out, ZipUtility::UnzipCallback* c) { return ZipUtility::UnzipFile(&stream, out, "s3cret", c); },
    };
    for (std::size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(i);
        // A folder for each form, so files unpacked by an earlier form cannot make a later one
        // pass.
        const fs::path out = Path("unpacked" + std::to_string(i));
        Recorder recorder;
        ASSERT_TRUE(forms[i](out.string(), &recorder));
        EXPECT_EQ(recorder.Seen, (std::vector<std::string>{"a.txt", "d/", "d/b.txt"}));
        EXPECT_EQ(recorder.Finished, std::vector<bool>{true});
        EXPECT_EQ(Read(out / "a.txt"), "alpha");
        EXPECT_EQ(Read(out / "d" / "b.txt"), std::string(5000, 'b'));
    }
}

TEST_F(ZipUtilityTest, AWrongPasswordFailsOnceInEveryForm) {
    ASSERT_TRUE(Pack("s3cret"));
    const std::vector<std::uint8_t> bytes = Bytes(Path("out.zip"));
    // Read in the last pass alone, so it does not have to be rewound.
    std::ifstream stream(Path("out.zip"), std::ios::binary);
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        // Cleared for each form, so the count of 1 below means one error line per call.
        m_Log.Clear();
        Recorder recorder;
        const std::string out = Path("wrong").string();
        const bool result = form == 0   ? ZipUtility::UnzipFile(Path("out.zip").string(), out, "guess", &recorder)
                            : form == 1 ? ZipUtility::UnzipFile(&bytes, out, "guess", &recorder)
                                        : ZipUtility::UnzipFile(&stream, out, "guess", &recorder);
        EXPECT_FALSE(result);
        EXPECT_EQ(recorder.Finished, std::vector<bool>{false});
        EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "[Error][ZipUtility.UnzipFile]: "), 1);
        EXPECT_FALSE(fs::exists(Path("wrong/a.txt"))) << "no half-written file";
    }
}

TEST_F(ZipUtilityTest, EntriesNamedOutsideTheFolderAreLeftOut) {
    // Unpacked into target, ../x would land at x beside it, and d/../../y climbs out of d and then
    // out of target to land at y. The checks below look in exactly those places.
    const fs::path archive = ArchiveWith(Path("evil.zip"), {{"../x", "escaped"},
                                                            {"d/../../y", "escaped"},
                                                            {"/tmp/dirudu-zip-absolute", "escaped"},
                                                            {"ok.txt", "kept"}});
    // A link inside the folder that points out of it does not carry a file out either.
    fs::create_directories(Path("target"));
    fs::create_directory_symlink(Path("outside"), Path("target/link"));
    // The folder behind the link has to exist, or z could not be written for lack of a folder and
    // the check below would prove nothing.
    fs::create_directories(Path("outside"));
    ArchiveWith(Path("link.zip"), {{"link/z", "escaped"}});

    Recorder recorder;
    // Leaving an entry out is not a failure: the call still answers true, and ok.txt, which comes
    // last in the archive, is still written.
    EXPECT_TRUE(ZipUtility::UnzipFile(archive.string(), Path("target").string(), "", &recorder));
    EXPECT_TRUE(ZipUtility::UnzipFile(Path("link.zip").string(), Path("target").string(), "", &recorder));
    EXPECT_EQ(Read(Path("target/ok.txt")), "kept");
    EXPECT_FALSE(fs::exists(Path("x")));
    EXPECT_FALSE(fs::exists(Path("y")));
    EXPECT_FALSE(fs::exists("/tmp/dirudu-zip-absolute"));
    EXPECT_FALSE(fs::exists(Path("outside/z")));
    EXPECT_EQ(recorder.Finished, (std::vector<bool>{true, true}));
}

TEST_F(ZipUtilityTest, MissingInputsFailOnce) {
    // Each case gives one overload an input that is missing or unreadable. The null pointers are
    // cast because a bare nullptr would fit both the vector and the stream overload.
    const struct {
        const char* What;
        std::function<bool(ZipUtility::UnzipCallback*)> Call;
    } unzips[] = {
        {"no such archive", [&](auto* c) { return ZipUtility::UnzipFile(Path("none.zip").string(), Path("o").string(), "", c); }},
        {"no output", [&](auto* c) { return ZipUtility::UnzipFile(Path("none.zip").string(), "", "", c); }},
        {"no bytes", [&](auto* c) { return ZipUtility::UnzipFile(static_cast<const std::vector<std::uint8_t>*>(nullptr), Path("o").string(), "", c); }},
        {"no stream", [&](auto* c) { return ZipUtility::UnzipFile(static_cast<std::istream*>(nullptr), Path("o").string(), "", c); }},
        {"not an archive", [&](auto* c) {
             const std::vector<std::uint8_t> junk(100, 7);
             return ZipUtility::UnzipFile(&junk, Path("o").string(), "", c);
         }},
    };
    for (const auto& u : unzips) {
        SCOPED_TRACE(u.What);
        Recorder recorder;
        EXPECT_FALSE(u.Call(&recorder));
        EXPECT_EQ(recorder.Finished, std::vector<bool>{false});
    }

    std::vector<bool> finished;
    ZipUtility::ZipCallback callback([&](bool ok) { finished.push_back(ok); });
    // The first path is good and the second is missing, so packing fails although it has something
    // to pack, and no bad.zip may remain.
    const std::vector<std::string> missing{Path("in/a.txt").string(), Path("in/nothing").string()};
    EXPECT_FALSE(ZipUtility::Zip(&missing, Path("bad.zip").string(), "", &callback));
    // A null list is also reported through the callback, which gives the second false in finished.
    EXPECT_FALSE(ZipUtility::Zip(nullptr, Path("bad.zip").string(), "", &callback));
    EXPECT_EQ(finished, (std::vector<bool>{false, false}));
    EXPECT_FALSE(fs::exists(Path("bad.zip")));
}

TEST_F(ZipUtilityTest, APreCallbackThatAnswersFalseSkipsEntries) {
    // Packing: the folder d is skipped whole.
    class SkipFolders : public ZipUtility::ZipCallback {
    public:
        // The file b.txt is not a directory and would pass this test by itself. It is absent from
        // the archive because refusing d/ leaves out what is inside it.
        bool OnPreZip(const ZipUtility::ZipEntry& entry) override { return !entry.IsDirectory(); }
    } skipFolders;
    ASSERT_TRUE(Pack("", &skipFolders));
    Recorder all;
    ASSERT_TRUE(ZipUtility::UnzipFile(Path("out.zip").string(), Path("some").string(), "", &all));
    EXPECT_EQ(all.Seen, std::vector<std::string>{"a.txt"});

    Recorder none;
    none.SkipAll = true;
    // Skipping all entries still counts as success, and the output folder is made even so:
    // is_empty would throw if it did not exist.
    EXPECT_TRUE(ZipUtility::UnzipFile(Path("out.zip").string(), Path("none").string(), "", &none));
    EXPECT_TRUE(fs::is_empty(Path("none")));
}

}  // namespace
}  // namespace dirudu
