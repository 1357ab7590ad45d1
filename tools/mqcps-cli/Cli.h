#pragma once
// The command table of mqcps-cli. Each command lives in the source file of its area and
// registers itself; main() parses the common options and dispatches.

#include <filesystem>
#include <iosfwd>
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
    std::vector<std::string> args;  // the command's own arguments
    std::filesystem::path home;     // the program directory
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::string name;
    std::string usage;    // arguments, for the help text
    std::string summary;  // one line
    int (*run)(Context&) = nullptr;
    // Commands that need the settings and language of the home loaded (most do).
    bool needsHome = true;
};

class Registry {
public:
    static Registry& instance();
    void add(Command command) { commands_.push_back(std::move(command)); }
    const std::vector<Command>& commands() const { return commands_; }
    const Command* find(const std::string& name) const;

private:
    std::vector<Command> commands_;
};

struct Registrar {
    explicit Registrar(Command command) { Registry::instance().add(std::move(command)); }
};

// Prints "usage: mqcps-cli NAME USAGE" to err and returns kUsage.
int usageError(Context& ctx, const std::string& name);
// Takes "--name VALUE" out of args; returns the value or empty. Sets `missing` when the
// option is present without a value.
bool takeOption(std::vector<std::string>& args, const std::string& name, std::string& value,
                bool& missing);
bool takeFlag(std::vector<std::string>& args, const std::string& name);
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
