// End-to-end runs of mqcps-cli in a temporary program directory.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "codeplug/CodeplugFile.h"
#include "tests/support/RunTool.h"
#include "tests/support/TempHome.h"

namespace mq {
namespace {

using test::quote;

// Each test gets a fresh TempHome, and every call made through cli() points the tool at it with
// --home, so one test's files never reach another.
class Cli : public ::testing::Test {
protected:
    // The whole argument list travels as one string, so the home path is quoted to keep a path
    // with spaces a single argument.
    test::ToolResult cli(const std::string& args) {
        return test::runTool("mqcps-cli", "--home " + quote(home.path().string()) + " " + args);
    }
    // Returns the quoted path of a name inside the home, ready to paste into an argument string.
    std::string file(const std::string& name) { return quote(home.file(name).string()); }
    test::TempHome home;
};

// lang exits 0 when a lookup succeeds and 1 when a number or label finds nothing, such as text 4
// or the label Nothing. An unknown subcommand exits 2.
TEST_F(Cli, LanguageInspector) {
    auto r = cli("lang items 3663");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\tHigh\n"), std::string::npos) << r.out;
    EXPECT_EQ(cli("lang code 3663 High").out, "2\n");
    EXPECT_EQ(cli("lang message 800").status, 0);
    EXPECT_EQ(cli("lang text 4").status, 1);
    EXPECT_EQ(cli("lang code 3663 Nothing").status, 1);
    EXPECT_EQ(cli("lang frobnicate 1").status, 2);

    home.write("t.lng", "[Setting]\nS0200009=0.Off;1:0:5:1:1:1:0;3:1:4:1:7:1:0\n");
    // --lng points this call at the small file just written. In the expected rows the entry 0 Off
    // and the last range remain, while the zero-step range adds nothing.
    r = cli("lang --lng " + file("t.lng") + " items 9");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0\tOff\n7\t3\n8\t4\n");  // the zero-step range is skipped
    // label is the reverse of items: code 8 gives back the label 4 from the third row above.
    EXPECT_EQ(cli("lang --lng " + file("t.lng") + " label 9 8").out, "4\n");
}

// A target inside the current program directory is a usage error (status 2). A directory in a
// separate temporary home receives KVN_E.lng, Model.dat, the MQ-370 400-470 default set and a
// Settings.ini naming the model.
TEST_F(Cli, InitHomeMakesAFreshProgramDirectory) {
    EXPECT_EQ(cli("init-home " + file("inside")).status, 2);
    test::TempHome elsewhere(false);
    auto target = elsewhere.file("portable");
    auto r = cli("init-home " + quote(target.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(target / "KVN_E.lng"));
    EXPECT_TRUE(std::filesystem::exists(target / "Model.dat"));
    EXPECT_TRUE(std::filesystem::exists(target / "MQ-370400-470DefaultSet.dat"));
    EXPECT_NE(test::readFile(target / "Settings.ini").find("ModelID=MQ-370"), std::string::npos);
}

// One file passes through new, info, hexdump, check and convert, and every later step reads the
// a.dat written first, hence the ASSERT on it.
TEST_F(Cli, NewInfoHexdumpCheckConvert) {
    auto r = cli("new --type MQ-370 --range 400-470 --note 'field radios' -o " + file("a.dat"));
    ASSERT_EQ(r.status, 0) << r.err;

    r = cli("info " + file("a.dat"));
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Radio type:        MQ-370\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Frequency range:   400-470 MHz"), std::string::npos);
    EXPECT_NE(r.out.find("Note:              field radios"), std::string::npos);

    r = cli("hexdump " + file("a.dat"));
    EXPECT_EQ(r.status, 0);
    // 128 lines: the 2048-byte image shown 16 bytes per row.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 128);
    EXPECT_EQ(r.out.substr(0, 5), "0000:");
    // A row is 54 characters long: a 5-character offset and a space, then 16 bytes of 3 characters
    // each (6 + 48). Byte 8 of row 0x330 therefore starts at column 6 + 8 × 3 = 30.
    auto row = r.out.substr(r.out.find("\n0330:") + 1, 54);
    EXPECT_EQ(row.substr(30, 6), "FF 08 ") << row;  // 0x338 unowned, 0x339 the fixed byte

    r = cli("check " + file("a.dat"));
    EXPECT_EQ(r.status, 0) << r.out << r.err;

    r = cli("convert " + file("a.dat") + " -o " + file("b.dat"));
    ASSERT_EQ(r.status, 0) << r.err;
    auto a = test::readFile(home.file("a.dat"));
    auto b = test::readFile(home.file("b.dat"));
    ASSERT_EQ(a.size(), b.size());
    // Byte for byte apart from the header's reserved bytes.
    EXPECT_EQ(a.substr(0, 3 + 8), b.substr(0, 3 + 8));
    // These are file offsets: 3 magic bytes, then the 116-byte header from offset 3, so 3 + 8 is
    // header byte 8. The spans left out are header bytes 8–11, 48–51 and 86–115. From 119 on,
    // where the note block and the image lie, every byte must agree.
    EXPECT_EQ(a.substr(3 + 12, 36), b.substr(3 + 12, 36));
    EXPECT_EQ(a.substr(3 + 52, 34), b.substr(3 + 52, 34));
    EXPECT_EQ(a.substr(119), b.substr(119));
}

// A bare image without the file wrapper is accepted with a warning on stderr. The tool takes type,
// model and range from the image and handles it like the full file it was cut from.
TEST_F(Cli, APlainMemoryImageIsTakenWithTheIdentityOfItsInformationBlock) {
    ASSERT_EQ(cli("new --type MQ-370 --model MQ-370F --range 400-470 -o " + file("a.dat")).status,
              0);
    auto codeplug = test::readFile(home.file("a.dat"));
    // The image is the file's last kCodeplugImageSize bytes, so this tail alone is the plain
    // memory image.
    home.write("raw.bin", codeplug.substr(codeplug.size() - kCodeplugImageSize));

    auto r = cli("info " + file("raw.bin"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("plain 2048-byte memory image"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("Radio type:        MQ-370\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Model name:        MQ-370F\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Frequency range:   400-470 MHz"), std::string::npos);
    // Both inputs hold the same image, so their hexdumps must match character for character.
    EXPECT_EQ(cli("hexdump " + file("raw.bin")).out, cli("hexdump " + file("a.dat")).out);
    for (const char* command : {"check ", "dump "})
        EXPECT_EQ(cli(command + file("raw.bin")).status, 0) << command;

    // Converting the plain image writes a full codeplug file. Reading that file back gives no
    // warning and keeps the model name taken from the image.
    r = cli("convert " + file("raw.bin") + " -o " + file("c.dat"));
    ASSERT_EQ(r.status, 0) << r.err;
    r = cli("info " + file("c.dat"));
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_NE(r.out.find("Model name:        MQ-370F\n"), std::string::npos) << r.out;

    // An erased image names no radio: refused.
    home.write("blank.bin", std::string(kCodeplugImageSize, '\xFF'));
    // An erased image gets status 1, the refusal status, not the 3 that files which cannot be read
    // get.
    EXPECT_EQ(cli("info " + file("blank.bin")).status, 1);
    EXPECT_EQ(cli("check " + file("blank.bin")).status, 1);
}

// In the default set channel 1 is at 400.32500 with CTCSS 123.0, channel 16 at 407.82500, and the
// JSON dump marks exactly 16 channels in use.
TEST_F(Cli, DumpShowsTheDecodedCodeplug) {
    ASSERT_EQ(cli("new --type MQ-370 --range 400-470 -o " + file("a.dat")).status, 0);
    auto r = cli("dump " + file("a.dat"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  1   yes    400.32500 400.32500 CTCSS 123.0"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  16  yes    407.82500"), std::string::npos);
    EXPECT_NE(r.out.find("12345678"), std::string::npos) << "the DTMF ID";

    r = cli("dump --json " + file("a.dat"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.front(), '{');
    size_t inUse = 0;
    // Each search resumes one character past the last match, so every occurrence is counted once.
    for (size_t at = r.out.find("\"inUse\": \"yes\""); at != std::string::npos;
         at = r.out.find("\"inUse\": \"yes\"", at + 1))
        ++inUse;
    EXPECT_EQ(inUse, 16u);
    EXPECT_NE(r.out.find("\"rxFrequency\": \"400.32500\""), std::string::npos);
    EXPECT_NE(r.out.find("\"radioType\": \"MQ-370\""), std::string::npos);
}

// Outputs are replaced as a whole: through a symbolic link its target, never a FIFO, device
// or folder (refused at once, without waiting on them), never past a file-size limit.
TEST_F(Cli, OutputPathsAreReplacedSafelyOrRefused) {
    ASSERT_EQ(cli("new --type MQ-370 --range 400-470 --note kept -o " + file("a.dat")).status, 0);
    // With no reader, opening this FIFO for writing would block, so the test can only finish if
    // the tool refuses before opening it.
    ASSERT_EQ(::mkfifo(home.file("fifo").c_str(), 0600), 0);  // nobody reads it
    std::filesystem::create_directory(home.file("folder"));
    std::filesystem::create_symlink(home.file("a.dat"), home.file("link.dat"));
    // A FIFO, a directory and a character device are each refused with status 3, the status for
    // file failures.
    for (const std::string& out : {file("fifo"), file("folder"), std::string("/dev/null")}) {
        auto r = cli("convert " + file("a.dat") + " -o " + out);
        EXPECT_EQ(r.status, 3) << out;
        EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
    }
    // Writing through the link replaces the target's content and leaves link.dat a symbolic link,
    // not a regular file put in its place.
    auto r = cli("convert " + file("a.dat") + " --note 'through the link' -o " + file("link.dat"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_symlink(home.file("link.dat")));
    EXPECT_EQ(readNote(home.file("a.dat")), "through the link");

    // A file-size limit fails the write (the signal is ignored) and leaves no temporary file.
    const auto before = test::readFile(home.file("a.dat"));
    // The third argument is placed before the command. ulimit -f 1 caps the size of files the tool
    // may write far below a codeplug file.
    r = test::runTool("mqcps-cli",
                      "--home " + quote(home.path().string()) + " convert " + file("a.dat") +
                          " --note 'a note long enough' -o " + file("a.dat"),
                      "ulimit -f 1;");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(test::readFile(home.file("a.dat")), before);
    // The temporary file's name starts with a dot and the output's name, and none may survive the
    // failed write.
    for (const auto& e : std::filesystem::directory_iterator(home.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".a.dat")) << e.path();
}

// Files the tool writes carry their own note, never the note of a file they replace.
TEST_F(Cli, EachOutputCarriesItsOwnNote) {
    // b.dat starts out with a note of its own, so the test can tell whether convert keeps the note
    // of the file it replaces.
    ASSERT_EQ(cli("new --type MQ-370 --range 400-470 --note first -o " + file("a.dat")).status, 0);
    ASSERT_EQ(cli("new --type MQ-370 --range 400-470 --note stranger -o " + file("b.dat")).status,
              0);
    ASSERT_EQ(cli("convert " + file("a.dat") + " -o " + file("b.dat")).status, 0);
    EXPECT_EQ(readNote(home.file("b.dat")), "first");  // the input's note
    // An empty --note removes the note altogether instead of storing an empty one.
    ASSERT_EQ(cli("convert " + file("a.dat") + " --note '' -o " + file("b.dat")).status, 0);
    EXPECT_EQ(readNote(home.file("b.dat")), std::nullopt);
    // new without --note over a.dat, which still carries the note first, leaves no note.
    ASSERT_EQ(cli("new --type MQ-370 --range 400-470 -o " + file("a.dat")).status, 0);
    EXPECT_EQ(readNote(home.file("a.dat")), std::nullopt);
}

// Texts of a file are shown escaped on a terminal and as valid UTF-8 in JSON.
TEST_F(Cli, OddBytesInTextsNeitherReachTheTerminalNorBreakTheJson) {
    // The model name carries a lone byte 0xE9 and a terminal escape sequence. The note carries
    // another sequence and the byte 0xFF.
    RadioIdentity id{"MQ-370", "MQ-370\xE9\x1B[2J", "400-470", "5.01.01.001", 0, 1};
    std::array<uint8_t, kCodeplugImageSize> image{};
    // The image comes from the default set of the home built for the tests, and writeFile writes
    // the odd file directly.
    ASSERT_TRUE(readImage(test::buildHome() / "MQ-370400-470DefaultSet.dat", image));
    ASSERT_EQ(writeFile(home.file("odd.dat"), buildHeader(id, 1), image, "\x1B]0;x\x07\xFF"),
              WriteOutcome::Written);
    auto r = cli("info " + file("odd.dat"));
    ASSERT_EQ(r.status, 0) << r.err;
    // No ESC byte reaches stdout, and each odd byte of the note appears as a lowercase \x escape.
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos);
    EXPECT_NE(r.out.find("Note:              \\x1b]0;x\\x07\\xff\n"), std::string::npos) << r.out;
    r = cli("dump --json " + file("odd.dat"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"modelName\": \"MQ-370\\u00e9\\u001b[2J\""), std::string::npos);
}

// Status 1 marks values the tool refuses, such as an unknown type or a range the type lacks.
// Status 2 marks usage errors such as a missing --range or an unknown command, and status 3 a file
// that is missing or is no codeplug.
TEST_F(Cli, RefusalsAndFailuresHaveTheirExitStatus) {
    EXPECT_EQ(cli("new --type XY-1 --range 400-470 -o " + file("x.dat")).status, 1);
    EXPECT_EQ(cli("new --type MQ-370 --range 100-200 -o " + file("x.dat")).status, 1);
    EXPECT_EQ(cli("new --type MQ-370 -o " + file("x.dat")).status, 2);
    EXPECT_EQ(cli("info " + file("none.dat")).status, 3);
    EXPECT_EQ(cli("check " + file("none.dat")).status, 3);
    home.write("junk.dat", "KVN not really");
    EXPECT_EQ(cli("hexdump " + file("junk.dat")).status, 3);
    EXPECT_EQ(cli("nosuchcommand").status, 2);
}

// Numbers out of range are usage errors with a message, never wrapped or taken as paths.
TEST_F(Cli, OutOfRangeArgumentsAreUsageErrors) {
    // Each case must exit 2 and name the offending option or word on stderr.
    const std::string out = " -o " + file("x.dat");
    struct Case {
        std::string args;
        const char* says;
    } cases[] = {
        {"new --type MQ-370 --range 65936-66006" + out, "--range"},
        {"new --type MQ-370 --range 400-470 --signal 300" + out, "--signal"},
        {"new --type MQ-370 --range 400-470 --signal -5" + out, "--signal"},
        {"new --type MQ-370 --range 400-470 --signal x" + out, "--signal"},
        {"read --port -1" + out, "--port"},
        {"read --port 17" + out, "--port"},
        {"read --add-range --no-add-range" + out, "excludes"},
        {"lang label 1039 x", "CODE"},
    };
    for (const auto& c : cases) {
        auto r = cli(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
    }
    // None of the refused calls may have created the output file.
    EXPECT_FALSE(std::filesystem::exists(home.file("x.dat")));
    // 255 is accepted where 300 was refused, so the --signal limit lies between them.
    EXPECT_EQ(cli("new --type MQ-370 --range 400-470 --signal 255" + out).status, 0);
    EXPECT_EQ(cli("new --help").status, 0);
}

// A call defines only the command it runs; the help without a command, and after an
// unknown one, still lists them all.
TEST_F(Cli, TheWholeHelpListsEveryCommand) {
    // Built by hand because some cases must run without --home, which cli() always adds.
    const std::string inHome = "--home " + quote(home.path().string()) + " ";
    struct Case {
        std::string args;
        int status;
        // Help that was asked for goes to stdout with status 0. Help shown after a usage error
        // goes to stderr with status 2.
        bool onStdout;
    } cases[] = {{"help", 0, true},
                 {"", 2, false},
                 {inHome + "frobnicate a.dat", 2, false},
                 {inHome + "--help", 0, true}};
    for (const auto& c : cases) {
        auto r = test::runTool("mqcps-cli", c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        const std::string& help = c.onStdout ? r.out : r.err;
        // A command counts as listed when it starts a line indented by two spaces and is followed
        // by a space.
        for (const char* command : {"dump", "convert", "write-tune", "embedded"})
            EXPECT_NE(help.find(std::string("\n  ") + command + " "), std::string::npos)
                << c.args << ": " << command << "\n"
                << help;
    }
    // A command's own help lists its options, here --json for dump.
    auto r = cli("dump --help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--json"), std::string::npos) << r.out;
}

// Without its program directory or language file a command stops and says what is missing
// and where it was looked for.
TEST_F(Cli, MissingProgramDirectoryOrLanguageFileIsNamed) {
    // A --home that does not exist is a file failure (3), and the message names both the path and
    // the option.
    auto r = test::runTool("mqcps-cli", "--home " + file("absent") + " info " + file("a.dat"));
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find(home.file("absent").string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--home"), std::string::npos) << r.err;

    // The same happens with the directory given through MQCPS_HOME, set by the prefix for this run
    // only, and the message then names the variable.
    r = test::runTool("mqcps-cli", "info " + file("a.dat"),
                      "MQCPS_HOME=" + quote(home.file("absent").string()) + " ");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("MQCPS_HOME"), std::string::npos) << r.err;

    // With every .lng file removed, new fails with status 3 and names the full path of KVN_E.lng
    // in the home.
    for (const auto& e : std::filesystem::directory_iterator(home.path()))
        if (e.path().extension() == ".lng")
            std::filesystem::remove(e.path());
    r = cli("new --type MQ-370 --range 400-470 -o " + file("x.dat"));
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find(home.file("KVN_E.lng").string()), std::string::npos) << r.err;
}

}  // namespace
}  // namespace mq
