// mqcps-cli: the programmer without a display. Common options come before the command:
//   mqcps-cli [--home DIR] COMMAND [ARGS]

#include <iostream>
#include <optional>

#include "core/AtomicFile.h"
#include "core/ProgramDir.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "tools/mqcps-cli/Cli.h"

namespace mq::cli {

Registry& Registry::instance() {
    static Registry r;
    return r;
}

const Command* Registry::find(const std::string& name) const {
    for (const auto& c : commands_)
        if (c.name == name)
            return &c;
    return nullptr;
}

int usageError(Context& ctx, const std::string& name) {
    if (const auto* c = Registry::instance().find(name))
        ctx.err << "usage: mqcps-cli [--home DIR] " << c->name << " " << c->usage << "\n";
    return kUsage;
}

bool takeOption(std::vector<std::string>& args, const std::string& name, std::string& value,
                bool& missing) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name)
            continue;
        if (i + 1 >= args.size()) {
            missing = true;
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            return false;
        }
        value = args[i + 1];
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i + 2));
        return true;
    }
    return false;
}

bool takeFlag(std::vector<std::string>& args, const std::string& name) {
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i] == name) {
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    return false;
}

std::string messageText(int messageId) {
    auto text = language().message(messageId);
    return text.empty() ? "message " + std::to_string(messageId) : text;
}

void printMessage(Context& ctx, int messageId) {
    ctx.err << messageText(messageId) << "\n";
}

void CliPrompt::inform(int messageId, const std::string& text, PromptIcon) {
    lastMessage_ = messageId;
    err_ << text << "\n";
}

Answer CliPrompt::ask(int messageId, const std::string& text, PromptIcon, bool) {
    lastMessage_ = messageId;
    err_ << text << " ["
         << (answer_ == Answer::Yes  ? "yes"
             : answer_ == Answer::No ? "no"
                                     : "cancel")
         << "]\n";
    return answer_;
}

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

void printHelp(std::ostream& out) {
    out << "usage: mqcps-cli [--home DIR] COMMAND [ARGS]\n\n"
           "Programs MQ-370, MQ-470 and MQ-490 radios and their codeplug files.\n"
           "--home DIR  the program directory (default: $MQCPS_HOME, else the folder 'home'\n"
           "            beside the program's folder, else the program's folder)\n\n"
           "Commands:\n";
    for (const auto& c : mq::cli::Registry::instance().commands())
        out << "  " << c.name << " " << c.usage << "\n      " << c.summary << "\n";
    out << "\nExit status: 0 success, 1 refused by a check or not found, 2 usage error,\n"
           "3 file or radio failure.\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace mq::cli;
    mq::ignoreFileSizeLimitSignal();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> home;
    // Common options may stand before or after the command name.
    std::string value;
    bool missing = false;
    if (takeOption(args, "--home", value, missing))
        home = value;
    if (missing) {
        std::cerr << "mqcps-cli: --home needs a folder\n";
        return kUsage;
    }
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp(args.empty() ? std::cerr : std::cout);
        return args.empty() ? kUsage : kOk;
    }
    const Command* command = Registry::instance().find(args[0]);
    if (!command) {
        std::cerr << "mqcps-cli: unknown command '" << args[0] << "'\n";
        printHelp(std::cerr);
        return kUsage;
    }
    Context ctx{{args.begin() + 1, args.end()}, mq::resolveProgramDir(home), std::cout, std::cerr};
    if (command->needsHome) {
        auto& s = mq::Settings::instance();
        s.open(ctx.home);
        s.selectLanguage(s.languageIndexSetting(), false);
    }
    return command->run(ctx);
}
