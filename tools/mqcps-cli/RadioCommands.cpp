// mqcps-cli commands that talk to a radio: read and write.

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "codeplug/Backups.h"
#include "core/Format.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "link/PortMap.h"
#include "link/transfer/RadioTransfer.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"
#include "tools/mqcps-cli/RadioSession.h"

namespace mq::cli {

// The settings file's port map is always set first. With --port N, the search starts at port N.
// With --port DEVICE, the map is replaced by that one device, and the search starts at kFirstPort,
// which is then the only port. With neither, the settings' map and port stand unchanged.
void preparePort(const PortChoice& port, RadioProtocol& protocol) {
    protocol.setPortMap(PortMap::fromSettings(settings().settingsPath()));
    if (port.number) {
        identity().comPort = *port.number;
    } else if (!port.device.empty()) {
        protocol.setPortMap(PortMap::singleDevice(port.device));
        identity().comPort = kFirstPort;
    }
}

namespace {

// Gives transfers the command's prompt and keeps backups. A failed save returns false with the
// backup folder, so the folder can be named. A saved backup is announced with the BackupSaved
// message and its path.
class CliLinkHost : public LinkHost {
public:
    CliLinkHost(CliPrompt& prompt, std::ostream& err) : prompt_(prompt), err_(err) {}
    UserPrompt& prompt() override { return prompt_; }
    // Backups go to the per-user folder; each saved one is named on standard error.
    KeptBackup keepBackup(std::span<const std::uint8_t, kImageSize> image,
                          const RadioIdentity& radio, bool beforeWrite) override {
        auto saved =
            saveBackup(image, radio, beforeWrite ? BackupKind::BeforeWrite : BackupKind::Read);
        if (saved.outcome != WriteOutcome::Written)
            return {false, backupFolder().string()};
        err_ << formatText(language().message(MessageId::BackupSaved), {saved.path.string()})
             << "\n";
        return {true, saved.path.string()};
    }

private:
    CliPrompt& prompt_;
    std::ostream& err_;
};

// Progress on standard error: a bar redrawn in place on a terminal, otherwise a line at
// every tenth of the way so logs stay short.
class ProgressPrinter : public TransferObserver {
public:
    // The label comes from the language file, with a built-in fallback when the entry is empty.
    // phaseLabel_ keeps the read or write label so it can come back after a backup or verify
    // phase. Bar or line mode is fixed here by whether standard error is a terminal.
    ProgressPrinter(std::ostream& err, int textId)
        : err_(err), label_(language().text(textId)), terminal_(isatty(STDERR_FILENO) == 1) {
        if (label_.empty())
            label_ = textId == TextId::ReadProgress ? "Reading %d" : "Writing %d";
        phaseLabel_ = label_;
    }
    ~ProgressPrinter() override {
        if (terminal_ && drawn_)
            err_ << "\n";
    }
    // Backup and verify events switch to their own phase label, and read and write events switch
    // back to phaseLabel_. Other events are ignored. A percentage equal to the last one shown
    // draws nothing.
    void transferEvent(TransferEvent event, std::uint32_t value) override {
        if (event == TransferEvent::BackupProgress || event == TransferEvent::VerifyProgress) {
            phase(language().message(static_cast<int>(event)));  // 2257/2258: the phase's text
        } else if (event == TransferEvent::ReadProgress || event == TransferEvent::WriteProgress) {
            phase(phaseLabel_);
        } else {
            return;
        }
        const int percent = static_cast<int>(value);
        if (percent == last_)
            return;
        // The label takes the percentage as its only argument, and a percent sign is appended
        // after it.
        const std::string text = formatText(label_, {std::to_string(percent)}) + "%";
        if (terminal_) {
            // The bar is kWidth cells. For example, 42% gives 42*40/100 = 16 '#' and 24 '.'.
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
    // A write runs up to three phases (backup, write, verify), each with its own count.
    void phase(const std::string& label) {
        if (label == label_)
            return;
        if (terminal_ && drawn_)
            err_ << "\n";
        label_ = label;
        last_ = -1;
    }

    static constexpr int kWidth = 40;
    std::ostream& err_;
    std::string label_;
    std::string phaseLabel_;  // the read's or the write's own label
    bool terminal_;
    bool drawn_ = false;
    int last_ = -1;
};

// A failed validation means refused. No answer at all is a failure. A start the radio refused
// counts as a failure only when the prompt's last message was IdentityUnreadable or NoRadioFound,
// and as refused otherwise. Any other result depends on succeeded.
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

// noAddRange is only bound so that CLI11 can reject it together with --add-range, and runRead
// never reads it.
struct ReadOptions {
    PortChoice port;
    std::string out;
    bool addRange = false;
    bool noAddRange = false;
};

// Sets up the port, answers the catalogue question in advance, reads into the image, then saves to
// -o with an empty note. A save failure is mapped to an exit status from the prompt's last
// message.
int runRead(Context& ctx, const ReadOptions& o) {
    auto protocol = std::make_unique<RadioProtocol>();
    preparePort(o.port, *protocol);
    OpenDocument session(ctx);
    // A range the catalogue does not know is added only when asked for.
    session.prompt.setAnswer(o.addRange ? Answer::Yes : Answer::No);
    CliLinkHost host(session.prompt, ctx.err);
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

struct WriteOptions {
    std::string file;
    PortChoice port;
    bool noBackup = false;
    bool noVerify = false;
};

// write and restore: a restore writes a backup back with the programming date it holds, so
// the radio gets exactly the bytes it had.
int runWrite(Context& ctx, const WriteOptions& o, bool restore) {
    auto protocol = std::make_unique<RadioProtocol>();
    preparePort(o.port, *protocol);
    OpenDocument session(ctx);
    if (const int opened = session.open(o.file); opened != kOk)
        return opened;
    session.prompt.setAnswer(Answer::No);
    CliLinkHost host(session.prompt, ctx.err);
    CommandResult result;
    {
        ProgressPrinter progress(ctx.err, TextId::WriteProgress);
        result = writeToRadio(host, RadioImage::instance(), progress, std::move(protocol),
                              {!o.noBackup, !o.noVerify, restore});
    }
    if (result.partlyWritten && !result.backupPath.empty())
        ctx.err << "mqcps-cli: the radio's memory before this write is in " << result.backupPath
                << "\n  write it back with: mqcps-cli restore " << result.backupPath << "\n";
    return statusOf(result, session.prompt);
}

// write and restore share these options and the runner, differing only in FILE's help text and the
// restore flag.
Runner defineWrite(CLI::App& app, bool restore) {
    auto o = std::make_shared<WriteOptions>();
    app.add_option("FILE", o->file, restore ? "backup (codeplug file)" : "codeplug file")
        ->required();
    addPortOption(app, o->port);
    app.add_flag("--no-backup", o->noBackup, "do not keep the radio's memory before writing");
    app.add_flag("--no-verify", o->noVerify, "do not read the written ranges back");
    return [o, restore](Context& ctx) { return runWrite(ctx, *o, restore); };
}

// --add-range and --no-add-range exclude each other. Giving neither behaves like --no-add-range.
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
Registrar writeCommand({"write",
                        "write a codeplug file into the radio (backup first, verify after)",
                        [](CLI::App& app) { return defineWrite(app, false); }});
Registrar restoreCommand({"restore",
                          "write a backup back into the radio, programming date included",
                          [](CLI::App& app) { return defineWrite(app, true); }});

}  // namespace

}  // namespace mq::cli
