// mqcps-cli commands that talk to a radio: read and write.

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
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

// --port N starts the search at port N (then COM1-COM16 as always); --port DEVICE uses that
// device as port 1 and searches nothing else.
void preparePort(const PortChoice& port, RadioProtocol& protocol) {
    protocol.setPortMap(PortMap::fromSettings(settings().settingsPath()));
    if (port.number) {
        identity().comPort = *port.number;
    } else if (!port.device.empty()) {
        protocol.setPortMap(PortMap::singleDevice(port.device));
        identity().comPort = kFirstPort;
    }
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

struct ReadOptions {
    PortChoice port;
    std::string out;
    bool addRange = false;
    bool noAddRange = false;
};

int runRead(Context& ctx, const ReadOptions& o) {
    auto protocol = std::make_unique<RadioProtocol>();
    preparePort(o.port, *protocol);
    OpenDocument session(ctx);
    // A range the catalogue does not know is added only when asked for.
    session.prompt.setAnswer(o.addRange ? Answer::Yes : Answer::No);
    CliLinkHost host(session.prompt);
    CommandResult result;
    {
        ProgressPrinter progress(ctx.err, TextId::ReadProgress);
        result = readFromRadio(host, RadioImage::instance(), progress, std::move(protocol));
    }
    const int status = statusOf(result, session.prompt);
    if (status != kOk)
        return status;
    if (!session.doc.saveTo(o.out, ""))
        return exitStatusForMessage(session.prompt.lastMessage());
    // The file is saved (its header carries the new range's attribute), but the catalogue
    // could not learn the range.
    return result.rangeNotSaved ? kFailure : kOk;
}

int runWrite(Context& ctx, const std::string& file, const PortChoice& port) {
    auto protocol = std::make_unique<RadioProtocol>();
    preparePort(port, *protocol);
    OpenDocument session(ctx);
    if (const int opened = session.open(file); opened != kOk)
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

Registrar readCommand(
    {"read", "read the radio and save what it holds as a codeplug file",
     [](CLI::App& app) -> Runner {
         auto o = std::make_shared<ReadOptions>();
         addPortOption(app, o->port);
         app.add_option("-o", o->out, "output file")->required()->type_name("FILE");
         auto* add =
             app.add_flag("--add-range", o->addRange, "add a range the catalogue does not know");
         app.add_flag("--no-add-range", o->noAddRange, "do not add it (the default)")
             ->excludes(add);
         return [o](Context& ctx) { return runRead(ctx, *o); };
     }});
Registrar writeCommand({"write", "write a codeplug file into the radio",
                        [](CLI::App& app) -> Runner {
                            auto file = std::make_shared<std::string>();
                            auto port = std::make_shared<PortChoice>();
                            app.add_option("FILE", *file, "codeplug file")->required();
                            addPortOption(app, *port);
                            return
                                [file, port](Context& ctx) { return runWrite(ctx, *file, *port); };
                        }});

}  // namespace

}  // namespace mq::cli
