#pragma once
// The command table of mqcps-cli. Each command lives in the source file of its area and
// registers itself with a Registrar: its name, a one-line summary, and a function that
// declares its options and arguments on its CLI11 subcommand (typed and range-checked, so
// a wrong value is a usage error with a message before anything runs) and returns the
// function that runs the command with them. main() builds the parser, the generated help
// and the common options from the table, and dispatches.
//
//   Registrar reg({"info", "show a codeplug file's header and note",
//                  [](CLI::App& app) {
//                      auto file = std::make_shared<std::string>();
//                      app.add_option("FILE", *file, "codeplug file")->required();
//                      return [file](Context& ctx) { return runInfo(ctx, *file); };
//                  }});

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/Prompt.h"

namespace mq::cli {

// Exit statuses shared by every command.
inline constexpr int kOk = 0;
inline constexpr int kRefused = 1;  // a check or validation said no, or nothing was found
inline constexpr int kUsage = 2;
inline constexpr int kFailure = 3;  // a file or the radio failed

struct Context {
    std::filesystem::path home;  // the program directory
    std::ostream& out;
    std::ostream& err;
};

using Runner = std::function<int(Context&)>;

struct Command {
    std::string name;
    std::string summary;  // one line
    // Declares the options on the command's subcommand; returns what runs the command.
    std::function<Runner(CLI::App&)> define;
    // Commands that need the settings and language of the program directory (most do).
    bool needsHome = true;
};

class Registry {
public:
    static Registry& instance();
    void add(Command command) { commands_.push_back(std::move(command)); }
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

struct Registrar {
    explicit Registrar(Command command) { Registry::instance().add(std::move(command)); }
};

// Options several commands share.
// --port N|DEVICE: a port number 1-16 (searched first, then COM1-COM16), or one device.
struct PortChoice {
    std::optional<int> number;
    std::string device;
};
CLI::Option* addPortOption(CLI::App& app, PortChoice& port);
// LO-HI in whole MHz, each 0-999 (the radio's BCD frequencies end below 1000 MHz).
struct MhzRange {
    int lower = 0;
    int upper = 0;
};
CLI::Option* addRangeOption(CLI::App& app, const std::string& name, MhzRange& range,
                            const std::string& description);

// Prints message n of the language file to err (with a fallback when the file lacks it).
void printMessage(Context& ctx, int messageId);
std::string messageText(int messageId);

// Messages go to standard error; questions are answered with a fixed answer chosen from the
// command's options. Remembers the last message so commands can pick their exit status.
class CliPrompt : public UserPrompt {
public:
    explicit CliPrompt(std::ostream& err, Answer answer = Answer::Yes)
        : err_(err), answer_(answer) {}
    void inform(int messageId, const std::string& text, PromptIcon icon) override;
    Answer ask(int messageId, const std::string& text, PromptIcon icon, bool withCancel) override;
    int lastMessage() const { return lastMessage_; }
    void setAnswer(Answer answer) { answer_ = answer; }

private:
    std::ostream& err_;
    Answer answer_;
    int lastMessage_ = 0;
};

// Exit status for a failed open: refused by a check (type, version) or a file failure.
int exitStatusForMessage(int messageId);

}  // namespace mq::cli
