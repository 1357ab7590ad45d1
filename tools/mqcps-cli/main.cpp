// mqcps-cli: the programmer without a display.
//   mqcps-cli [--home DIR] COMMAND [ARGS]
// The parser, its checks and the help are CLI11's, built from the command table.

#include <algorithm>
#include <cctype>
#include <iostream>
#include <new>
#include <optional>
#include <tuple>

#include "core/AtomicFile.h"
#include "core/ProgramDir.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "link/PortMap.h"
#include "tools/mqcps-cli/Cli.h"

namespace mq::cli {

// A function-local static, created on first use, so Registrar objects in other files can register
// while those files are being initialised.
Registry& Registry::instance() {
    static Registry r;
    return r;
}

CLI::Option* addPortOption(CLI::App& app, PortChoice& port) {
    return app
        .add_option_function<std::string>(
            "--port",
            [&port](const std::string& value) {
                // All digits, with an optional leading minus, is read as a port number ("7" sets
                // number 7); anything else is a device path. The check below rejects numbers
                // outside the allowed range.
                const bool number =
                    !value.empty() && std::all_of(value.begin() + (value[0] == '-'), value.end(),
                                                  [](unsigned char c) { return std::isdigit(c); });
                if (number) {
                    port.number = std::stoi(value);
                } else {
                    port.device = value;
                }
            },
            "a port number 1-16 (searched first, then COM1-COM16) or one device")
        ->type_name("N|DEVICE")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                // A bare "-" does not count as digits here, so the check lets it pass as a device
                // path.
                const bool signedDigits =
                    value.size() > (value[0] == '-' ? 1u : 0u) &&
                    std::all_of(value.begin() + (value[0] == '-'), value.end(),
                                [](unsigned char c) { return std::isdigit(c); });
                if (!signedDigits)
                    return {};  // a device path
                // Numbers longer than three characters are refused before stoi, which keeps a long
                // digit string from overflowing it. For example, "0016" and "99999999999" are both
                // refused.
                if (value.size() > 3 || std::stoi(value) < kFirstPort ||
                    std::stoi(value) > kLastPort)
                    return "port " + value + " is not a port number 1-16";
                return {};
            },
            "", "PORT"));
}

CLI::Option* addRangeOption(CLI::App& app, const std::string& name, MhzRange& range,
                            const std::string& description) {
    return app
        .add_option_function<std::string>(
            name,
            [&range](const std::string& value) {
                // Splits at the first dash: "136-174" gives lower 136 and upper 174. The check
                // below guarantees both sides are digits.
                const auto dash = value.find('-');
                range.lower = std::stoi(value.substr(0, dash));
                range.upper = std::stoi(value.substr(dash + 1));
            },
            description)
        ->type_name("LO-HI")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                // Each side must be 1-3 digits, so "136-174" passes. "136" (no dash), "-5" (empty
                // left side) and "1000-2000" (too long) are refused. The values are not compared
                // with each other.
                const auto dash = value.find('-');
                auto whole = [](const std::string& s) {
                    return !s.empty() && s.size() <= 3 &&
                           std::all_of(s.begin(), s.end(),
                                       [](unsigned char c) { return std::isdigit(c); });
                };
                if (dash == std::string::npos || !whole(value.substr(0, dash)) ||
                    !whole(value.substr(dash + 1)))
                    return "'" + value + "' is not LO-HI in whole MHz, each 0-999";
                return {};
            },
            "", "MHZ-RANGE"));
}

// When the language file has no text for the id, it falls back to "message 42" for id 42, so an
// error is never printed as an empty line.
std::string messageText(int messageId) {
    auto text = language().message(messageId);
    return text.empty() ? "message " + std::to_string(messageId) : text;
}

void printMessage(Context& ctx, int messageId) {
    ctx.err << messageText(messageId) << "\n";
}

// Records the id for notConnectedStatus and writes the text to the error stream; the icon is
// ignored.
void CliPrompt::inform(int messageId, const std::string& text, PromptIcon) {
    lastMessage_ = messageId;
    err_ << text << "\n";
}

// Never reads input: it shows the preset answer in brackets after the question, then returns it.
// Commands choose the answer with setAnswer beforehand.
Answer CliPrompt::ask(int messageId, const std::string& text, PromptIcon, bool) {
    lastMessage_ = messageId;
    err_ << text << " ["
         << (answer_ == Answer::Yes  ? "yes"
             : answer_ == Answer::No ? "no"
                                     : "cancel")
         << "]\n";
    return answer_;
}

// The listed ids are checks that refused a file or radio and map to kRefused. Every other message
// counts as a failure.
int exitStatusForMessage(int messageId) {
    switch (messageId) {
        case MessageId::UnknownRadioType:
        case MessageId::VersionNewer:
        case MessageId::VersionRefused:
        case MessageId::InvalidEntries:
        case MessageId::RadioTypeRefused:
            return kRefused;
        default:
            return kFailure;
    }
}

}  // namespace mq::cli

namespace {

using namespace mq::cli;

constexpr const char* kFooter =
    "Exit status: 0 success, 1 refused by a check or not found, 2 usage error,\n"
    "3 file or radio failure.";

// Opens the settings and the language of the program directory; false (with the reason on
// standard error) when the directory, its catalogue or its language file is missing.
bool openHome(const mq::ProgramDirChoice& home) {
    // The directory is checked before Settings is opened, so a missing directory, catalogue or
    // language file is reported as such.
    if (auto problem = mq::programDirProblem(home); !problem.empty()) {
        std::cerr << "mqcps-cli: " << problem << "\n";
        return false;
    }
    auto& s = mq::Settings::instance();
    s.open(home.dir, mq::settingsFileFor(home));
    if (!s.selectLanguage(s.languageIndexSetting(), false)) {
        std::cerr << "mqcps-cli: " << mq::languageFileProblem(home, s.language().path()) << "\n";
        return false;
    }
    return true;
}

// Builds the CLI11 parser from the command table, parses, opens the program directory if needed,
// and runs the one parsed command, returning its exit status.
int run(int argc, char** argv) {
    CLI::App app("Programs MQ-370, MQ-470 and MQ-490 radios and their codeplug files.",
                 "mqcps-cli");
    app.footer(kFooter);
    app.require_subcommand(1);
    app.fallthrough();  // --home may also follow the command
    std::optional<std::string> home;
    app.add_option("--home", home,
                   "the program directory (default: $MQCPS_HOME, else the folder 'home' beside "
                   "the program's folder, else the installed ../share/mqcps, else the "
                   "program's folder)")
        ->type_name("DIR");
    // The first word that is no option names the command; only that command is defined
    // (the others' options cost a call more than its work), unless the whole help is due.
    const auto& commands = Registry::instance().commands();
    const Command* chosen = nullptr;
    std::string unknown;
    // Finds the first word that is neither an option nor the value after --home. With "mqcps-cli
    // --home /x ports --all", the word "ports" is chosen. Only that first word is looked at.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--home") {
            ++i;
            continue;
        }
        if (word.starts_with("-"))
            continue;
        auto it = std::find_if(commands.begin(), commands.end(),
                               [&](const Command& c) { return c.name == word; });
        if (it != commands.end())
            chosen = &*it;
        else
            unknown = word;
        break;
    }
    // When no command was named, or the name is unknown, every command is defined, so the help
    // lists them all.
    std::vector<std::tuple<CLI::App*, Runner, const Command*>> runners;
    for (const auto& c : commands) {
        if (chosen && &c != chosen)
            continue;
        CLI::App* sub = app.add_subcommand(c.name, c.summary);
        runners.emplace_back(sub, c.define(*sub), &c);
    }
    // "help" alone prints the full help to standard output with success. No arguments at all
    // prints it to standard error as a usage error.
    if (argc == 2 && std::string(argv[1]) == "help") {
        std::cout << app.help();
        return kOk;
    }
    if (argc == 1) {
        std::cerr << app.help();
        return kUsage;
    }
    // Checked after all commands are defined, so the help printed here lists them.
    if (!unknown.empty()) {
        std::cerr << "mqcps-cli: unknown command '" << unknown << "'\n" << app.help();
        return kUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // For a help request, the status comes from CLI11. For any other parse error, CLI11 prints
        // the message and kUsage is returned.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kUsage;
    }
    for (const auto& [sub, runner, command] : runners) {
        // At most one subcommand is defined and parsed, so the first parsed one is run and the
        // loop ends.
        if (!sub->parsed())
            continue;
        // A program directory is chosen even for commands that need no home, since Context carries
        // it. Settings and the language are opened only when needsHome is set.
        const auto choice = mq::chooseProgramDir(home);
        if (command->needsHome && !openHome(choice))
            return kFailure;
        Context ctx{choice.dir, std::cout, std::cerr};
        return runner(ctx);
    }
    // Reached when parsing succeeded but no subcommand was marked parsed.
    return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    // Called before any command runs, so file writes are not cut short by that signal.
    mq::ignoreFileSizeLimitSignal();
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        // messageText falls back to the numeric form when no language is loaded yet.
        std::cerr << messageText(mq::MessageId::NoMemory) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "mqcps-cli: " << e.what() << "\n";
    }
    return kFailure;
}
