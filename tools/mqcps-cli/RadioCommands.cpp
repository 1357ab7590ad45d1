// mqcps-cli commands that talk to a radio: read and write.

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <string>

#include "core/Format.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "link/PortMap.h"
#include "link/transfer/RadioTransfer.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"

namespace mq::cli {

namespace {

class CliLinkHost : public LinkHost {
public:
    explicit CliLinkHost(CliPrompt& prompt) : prompt_(prompt) {}
    UserPrompt& prompt() override { return prompt_; }

private:
    CliPrompt& prompt_;
};

// Progress on standard error: a bar redrawn in place on a terminal, otherwise a line at
// every tenth of the way so logs stay short.
class ProgressPrinter : public TransferObserver {
public:
    ProgressPrinter(std::ostream& err, int textId)
        : err_(err), label_(language().text(textId)), terminal_(isatty(STDERR_FILENO) == 1) {
        if (label_.empty())
            label_ = textId == TextId::ReadProgress ? "Reading %d" : "Writing %d";
    }
    ~ProgressPrinter() override {
        if (terminal_ && drawn_)
            err_ << "\n";
    }
    void transferEvent(TransferEvent event, std::uint32_t value) override {
        if (event != TransferEvent::ReadProgress && event != TransferEvent::WriteProgress)
            return;
        const int percent = static_cast<int>(value);
        if (percent == last_)
            return;
        const std::string text = formatText(label_, {std::to_string(percent)}) + "%";
        if (terminal_) {
            const int filled = percent * kWidth / 100;
            err_ << "\r" << text << " [" << std::string(static_cast<std::size_t>(filled), '#')
                 << std::string(static_cast<std::size_t>(kWidth - filled), '.') << "]"
                 << std::flush;
            drawn_ = true;
        } else if (percent / 10 != last_ / 10 || last_ < 0) {
            err_ << text << "\n";
        }
        last_ = percent;
    }

private:
    static constexpr int kWidth = 40;
    std::ostream& err_;
    std::string label_;
    bool terminal_;
    bool drawn_ = false;
    int last_ = -1;
};

// --port N picks a port number (searched first, then COM1-COM16 as always); --port DEVICE
// uses that device as port 1 and searches nothing else.
bool preparePort(Context& ctx, const std::string& name, std::vector<std::string>& args,
                 RadioProtocol& protocol) {
    std::string port;
    bool missing = false;
    protocol.setPortMap(PortMap::fromSettings(settings().settingsPath()));
    if (!takeOption(args, "--port", port, missing))
        return !missing;
    const bool number =
        !port.empty() && port.size() <= 2 &&
        std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
    if (number) {
        const int n = std::stoi(port);
        if (n < kFirstPort || n > kLastPort) {
            ctx.err << "mqcps-cli " << name << ": --port takes 1-16 or a device path\n";
            return false;
        }
        identity().comPort = n;
    } else {
        protocol.setPortMap(PortMap::singleDevice(port));
        identity().comPort = kFirstPort;
    }
    return true;
}

int statusOf(const CommandResult& r, const CliPrompt& prompt) {
    if (r.validationFailed)
        return kRefused;
    if (r.start == TransferStart::NoRadio)
        return kFailure;  // nothing answered: a radio failure, not a refusal
    if (r.start == TransferStart::Refused) {
        const int m = prompt.lastMessage();
        return m == MessageId::IdentityUnreadable || m == MessageId::NoRadioFound ? kFailure
                                                                                  : kRefused;
    }
    return r.succeeded ? kOk : kFailure;
}

int runRead(Context& ctx) {
    auto args = ctx.args;
    std::string out;
    bool missing = false;
    const bool haveOut = takeOption(args, "-o", out, missing);
    const bool add = takeFlag(args, "--add-range");
    const bool noAdd = takeFlag(args, "--no-add-range");
    auto protocol = std::make_unique<RadioProtocol>();
    if (!preparePort(ctx, "read", args, *protocol) || missing || !haveOut || !args.empty() ||
        (add && noAdd)) {
        return usageError(ctx, "read");
    }
    OpenDocument session(ctx);
    // A range the catalogue does not know is added only when asked for.
    session.prompt.setAnswer(add ? Answer::Yes : Answer::No);
    CliLinkHost host(session.prompt);
    CommandResult result;
    {
        ProgressPrinter progress(ctx.err, TextId::ReadProgress);
        result = readFromRadio(host, RadioImage::instance(), progress, std::move(protocol));
    }
    const int status = statusOf(result, session.prompt);
    if (status != kOk)
        return status;
    if (!session.doc.saveTo(out, ""))
        return exitStatusForMessage(session.prompt.lastMessage());
    // The file is saved (its header carries the new range's attribute), but the catalogue
    // could not learn the range.
    return result.rangeNotSaved ? kFailure : kOk;
}

int runWrite(Context& ctx) {
    auto args = ctx.args;
    auto protocol = std::make_unique<RadioProtocol>();
    if (!preparePort(ctx, "write", args, *protocol) || args.size() != 1) {
        return usageError(ctx, "write");
    }
    OpenDocument session(ctx);
    if (const int opened = session.open(args[0]); opened != kOk)
        return opened;
    session.prompt.setAnswer(Answer::No);
    CliLinkHost host(session.prompt);
    CommandResult result;
    {
        ProgressPrinter progress(ctx.err, TextId::WriteProgress);
        result = writeToRadio(host, RadioImage::instance(), progress, std::move(protocol));
    }
    return statusOf(result, session.prompt);
}

Registrar readCommand({"read", "[--port N|DEVICE] -o FILE [--add-range|--no-add-range]",
                       "read the radio and save what it holds as a codeplug file", runRead});
Registrar writeCommand({"write", "FILE [--port N|DEVICE]", "write a codeplug file into the radio",
                        runWrite});

}  // namespace

}  // namespace mq::cli
