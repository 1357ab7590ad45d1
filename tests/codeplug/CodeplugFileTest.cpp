/*
 * Checks the codeplug file layer: building and encoding headers, writing files and reading back
 * header, image and note, judging file versions, loading into a RadioImage and naming default
 * sets. The fixture keeps one RadioIdentity and a 2048-byte image filled with 0x5A. header()
 * builds a header from them, bytes() encodes a whole file, and put() stores any byte vector, so
 * damaged copies can be handed to the readers. The offsets used below follow from a 3-byte magic,
 * a 116-byte header and 8-byte tagged blocks for the note, a reserved part and the image.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <functional>

#include "codeplug/CodeplugFile.h"
#include "codeplug/CodeplugLoader.h"
#include "core/IniFile.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

class CodeplugFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        id = {"MQ-370", "MQ-370U", "400-470", "5.01.01.001", 2, 1};
        image.fill(0x5A);
    }
    // The radio type is replaced before building. The version text is copied into header bytes
    // 68–83 after they are zeroed, so a shorter version leaves nothing of the old one. The range
    // attribute is 0x81.
    CodeplugHeader header(const char* version = nullptr, const char* type = nullptr) {
        RadioIdentity i = id;
        if (type)
            i.radioType = type;
        auto h = buildHeader(i, 0x81);
        if (version) {
            std::fill(h.bytes.begin() + 68, h.bytes.begin() + 84, 0);
            std::memcpy(h.bytes.data() + 68, version, std::strlen(version));
        }
        return h;
    }
    std::vector<uint8_t> bytes(const std::string& note = "") {
        return encodeCodeplug(header(), image, note);
    }
    std::filesystem::path put(const std::string& name, const std::vector<uint8_t>& data) {
        home.write(name, std::string(data.begin(), data.end()));
        return home.file(name);
    }

    test::TempHome home;
    RadioIdentity id;
    std::array<uint8_t, 2048> image{};
};

TEST_F(CodeplugFileTest, LayoutAndLength) {
    auto h = header();
    EXPECT_EQ(std::vector<uint8_t>(h.bytes.begin(), h.bytes.begin() + 8),
              (std::vector<uint8_t>{0x58, 0x48, 0x10, 0x10, 116, 0, 0, 0}));
    EXPECT_EQ(h.lowerLimit(), 400);
    EXPECT_EQ(h.bytes[44], 0x90);  // 400 = 0x0190, little-endian
    EXPECT_EQ(h.bytes[45], 0x01);
    EXPECT_EQ(h.rangeAttribute(), 0x81);
    EXPECT_EQ(h.signalCode(), 2);
    EXPECT_EQ(h.fileVersion(), "5.01.01.001");

    // 3 + 116 header bytes, an 8-byte note block, an empty 8-byte reserved block, an 8-byte image
    // block and 2048 image bytes make 2191, and a 5-character note adds exactly 5.
    EXPECT_EQ(bytes().size(), 2191u);
    auto withNote = bytes("hello");
    EXPECT_EQ(withNote.size(), 2196u);
    EXPECT_EQ(std::string(withNote.begin(), withNote.begin() + 3), "KVN");
    EXPECT_EQ(std::vector<uint8_t>(withNote.begin() + 119, withNote.begin() + 127),
              (std::vector<uint8_t>{0x58, 0x4D, 0x10, 0x10, 5, 0, 0, 0}));
    // The reserved block at 132 has length 0, and the image block's length bytes 0, 8, 0, 0 read
    // little-endian as 0x0800 = 2048.
    EXPECT_EQ(std::vector<uint8_t>(withNote.begin() + 132, withNote.begin() + 148),
              (std::vector<uint8_t>{0x58, 0x46, 0x10, 0x10, 0, 0, 0, 0, 0x58, 0x45, 0x10, 0x10, 0,
                                    8, 0, 0}));
}

// buildHeader cuts the firmware text to 15 characters and writes the cut text back into the
// identity passed to it.
TEST_F(CodeplugFileTest, FirmwareIsCutTo15Characters) {
    id.firmware = "0123456789ABCDEFGH";
    auto h = buildHeader(id, 0);
    EXPECT_EQ(h.firmware(), "0123456789ABCDE");
    EXPECT_EQ(id.firmware, "0123456789ABCDE");
}

// Each write stores exactly the note it is given. A note of kMaxCodeplugFileSize characters fails
// and leaves the previous file untouched.
TEST_F(CodeplugFileTest, EveryWriteCarriesExactlyItsOwnNote) {
    auto path = home.file("a.dat");
    ASSERT_EQ(writeFile(path, header(), image, "first note"), WriteOutcome::Written);
    image[0] = 1;
    ASSERT_EQ(writeFile(path, header(), image, ""), WriteOutcome::Written);
    EXPECT_EQ(readNote(path), std::nullopt);  // an empty note replaces the old one
    std::array<uint8_t, 2048> back{};
    ASSERT_TRUE(readImage(path, back));
    EXPECT_EQ(back[0], 1);
    ASSERT_EQ(writeFile(path, header(), image, "second"), WriteOutcome::Written);
    EXPECT_EQ(readNote(path), "second");
    // A note so long that the file could not be read again is refused.
    EXPECT_EQ(writeFile(path, header(), image, std::string(kMaxCodeplugFileSize, 'x')),
              WriteOutcome::Failed);
    EXPECT_EQ(readNote(path), "second");
}

TEST_F(CodeplugFileTest, ReadersRejectDamagedFiles) {
    auto good = bytes("n");
    std::array<uint8_t, 2048> back{};
    // Layout with a one-byte note: note block at 119, reserved at 128, image at 136.
    // Only readHeader checks the header tag.
    auto untagged = good;
    // Offset 3 is the first byte of the header tag, just past the magic, so readHeader refuses the
    // file while readImage still takes the image.
    untagged[3] = 'Z';
    auto p = put("untagged.dat", untagged);
    EXPECT_FALSE(readHeader(p));
    EXPECT_TRUE(readImage(p, back));

    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // With a one-byte note the note length lies at 123–126, the reserved length at 132 and the
    // image length at 140. 0xFF, 0x07 give 2047 and 0x09 at 141 gives 2304. 0x7F at 126 makes the
    // note far longer than the file.
    const Case cases[] = {
        {"bad magic", [](auto& f) { f[0] = 'X'; }},
        {"reserved data", [](auto& f) { f[132] = 4; }},
        {"image too short",
         [](auto& f) {
             f[140] = 0xFF;
             f[141] = 0x07;
         }},
        {"image too long", [](auto& f) { f[141] = 0x09; }},
        {"truncated", [](auto& f) { f.resize(f.size() - 1); }},
        {"note longer than file", [](auto& f) { f[126] = 0x7F; }},
        {"wrong note tag", [](auto& f) { f[120] = 'Q'; }},
    };
    for (const auto& c : cases) {
        auto damaged = good;
        c.damage(damaged);
        // The buffer is filled with 0x11 before each read, and a refused read must leave it that
        // way.
        back.fill(0x11);
        EXPECT_FALSE(readImage(put("d.dat", damaged), back)) << c.name;
        EXPECT_EQ(back[0], 0x11) << c.name << ": the caller's buffer was touched";
    }
    EXPECT_FALSE(readHeader(home.file("missing.dat")));
    EXPECT_FALSE(readHeader(""));
}

// readNote treats an empty note as no note, yet the image stays readable.
TEST_F(CodeplugFileTest, ZeroLengthNoteMakesReadNoteFail) {
    auto p = put("a.dat", bytes(""));
    EXPECT_FALSE(readNote(p));
    std::array<uint8_t, 2048> back{};
    EXPECT_TRUE(readImage(p, back));
}

TEST_F(CodeplugFileTest, VersionTable) {
    const std::pair<const char*, int> cases[] = {{"5.01.01.001", 0},
                                                 {"2.02", 0},
                                                 {"1.00", 0},
                                                 {"3.00", MessageId::VersionRefused},
                                                 {"5.00", MessageId::VersionRefused},
                                                 {"6.00", MessageId::VersionRefused},
                                                 {"5.02", MessageId::VersionNewer}};
    for (const auto& [version, expected] : cases) {
        std::string shown;
        EXPECT_EQ(checkFileVersion(header(version), shown), expected) << version;
        // shown receives the first four characters of the version, for example 5.01 for
        // 5.01.01.001.
        EXPECT_EQ(shown, std::string(version).substr(0, 4));
    }
}

TEST_F(CodeplugFileTest, LoaderChecksTypeBeforeVersionAndLeavesDocumentOnFailure) {
    RadioImage img;
    img.clearLists();
    img.resetToDefaults();
    img.pack();
    auto before = img.image();
    RadioIdentity current = id;
    current.modelName = "keep";

    // This file has both an unknown type and a refused version, and only the type error is
    // reported.
    auto unknownType = encodeCodeplug(header("6.00", "XY-99"), image, "");
    auto p = put("t.dat", unknownType);
    EXPECT_EQ(loadCodeplug(p, *readHeader(p), img, current).messageId, MessageId::UnknownRadioType);

    auto newer = encodeCodeplug(header("5.02"), image, "");
    p = put("v.dat", newer);
    auto r = loadCodeplug(p, *readHeader(p), img, current);
    EXPECT_EQ(r.messageId, MessageId::VersionNewer);
    EXPECT_EQ(r.argument, "5.02");

    // Cut to 1000 bytes, the header still reads but loading fails, and neither the image nor the
    // identity changes.
    auto broken = bytes();
    broken.resize(1000);
    p = put("b.dat", broken);
    EXPECT_EQ(loadCodeplug(p, *readHeader(p), img, current).messageId, MessageId::FileUnreadable);
    EXPECT_EQ(img.image(), before);
    EXPECT_EQ(current.modelName, "keep");

    id.radioType = "MQ-470";
    id.modelName = "MQ-470V";
    p = put("ok.dat", bytes());
    bool replaced = false;
    // On success the callback runs, the identity takes type, model, range and signal code from the
    // file, and the image holds the fixture's 0x5A fill.
    EXPECT_TRUE(loadCodeplug(p, *readHeader(p), img, current, [&] { replaced = true; }).ok());
    EXPECT_TRUE(replaced);
    EXPECT_EQ(current.radioType, "MQ-470");
    EXPECT_EQ(current.modelName, "MQ-470V");
    EXPECT_EQ(current.rangeText, "400-470");
    EXPECT_EQ(current.signalCode, 2);
    EXPECT_EQ(img.image()[0], 0x5A);
}

TEST_F(CodeplugFileTest, InterruptedSaveLeavesTheOldFileIntact) {
    auto path = home.file("keep.dat");
    ASSERT_EQ(writeFile(path, header(), image, "original"), WriteOutcome::Written);
    auto original = test::readFile(path);

    // A child process whose files may not grow past 1000 bytes: the write of the new file
    // fails half way, as on a full disk.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child ignores SIGXFSZ, so passing the limit makes the write fail instead of ending the
    // process. _exit skips the test framework's exit handlers and returns the outcome as the exit
    // status.
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::array<uint8_t, 2048> other{};
        _exit(writeFile(path, header(), other, "replacement") == WriteOutcome::Written ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed save must be reported";
    // The failed save leaves the original bytes and no temporary file whose name starts with
    // .keep.dat.
    EXPECT_EQ(test::readFile(path), original);
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(home.path()))
        files += e.path().filename().string().starts_with(".keep.dat") ? 1 : 0;
    EXPECT_EQ(files, 0u) << "no temporary file is left behind";
}

TEST(DefaultSetPath, NamesTypeRangeAndSuffix) {
    // The name is the radio type, the range and DefaultSet.dat, joined to the directory.
    EXPECT_EQ(defaultSetPath("/p", "MQ-370", "400-470"), "/p/MQ-370400-470DefaultSet.dat");
}

}  // namespace
}  // namespace mq
