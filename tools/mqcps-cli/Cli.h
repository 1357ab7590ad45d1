#pragma once
// The command table of mqcps-cli. Each command lives in the source file of its area and
// registers itself; main() parses the common options and dispatches.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace mq::cli {

// Exit statuses shared by every command.
inline constexpr int kOk = 0;
inline constexpr int kRefused = 1;   // a check or validation said no, or nothing was found
inline constexpr int kUsage = 2;
inline constexpr int kFailure = 3;   // a file or the radio failed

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

}  // namespace mq::cli
