// mqcps-cli commands for workshops: identify a radio, write its tuning data from a codeplug,
// read and write its embedded messages. identify and write-tune need the factory service
// level (User Mode/Level in Settings.ini), like the program's Factory Mode and Write Tune
// Data; the embedded messages are open to everyone, like their editor.

#include <unistd.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"
#include "link/transfer/ServiceTransfers.h"
#include "tools/mqcps-cli/OpenDocument.h"
#include "tools/mqcps-cli/RadioSession.h"
#include "tools/mqcps-cli/TextEscape.h"

namespace mq::cli {
namespace {

constexpr int kMessageCount = 4;
// The size limit given to readBounded for the messages file of embedded write. A file it cannot
// read within this limit is refused before the radio is contacted.
constexpr std::size_t kMessageFileBound = 4096;
// Message i + 1 in texts and warnings is kMessages[i]. Reads, parsing and writes all index through
// this array, so its order fixes which file line lands in which message.
constexpr EmbeddedText kMessages[kMessageCount] = {EmbeddedText::Message1, EmbeddedText::Message2,
                                                   EmbeddedText::Message3, EmbeddedText::Message4};

// Any service level other than Normal passes. At Normal, the reason is printed here and the caller
// returns kRefused.
bool levelAllows(Context& ctx, const char* command) {
    if (settings().serviceLevel() != ServiceLevel::Normal)
        return true;
    ctx.err << "mqcps-cli: " << command
            << " needs the factory or full service level (User Mode/Level in Settings.ini)\n";
    return false;
}

// A radio that was not found or could not be identified is a failure; one that was found
// and refused by a check is a refusal.
int notConnectedStatus(const CliPrompt& prompt) {
    // lastMessage is the id of the most recent inform or ask on this prompt, so it names the check
    // that ended the connection attempt.
    const int m = prompt.lastMessage();
    return m == MessageId::NoRadioFound || m == MessageId::IdentityUnreadable ? kFailure : kRefused;
}

// Maps a transfer result to an exit status. NotConnected is told apart by the last message, as in
// notConnectedStatus.
int statusOf(ServiceResult r, const CliPrompt& prompt) {
    switch (r) {
        case ServiceResult::NotConnected:
            return notConnectedStatus(prompt);
        case ServiceResult::Failed:
            return kFailure;
        case ServiceResult::Done:
            return kOk;
    }
    // Reached only for a value outside the three enumerators.
    return kFailure;
}

int runIdentify(Context& ctx, const PortChoice& port) {
    if (!levelAllows(ctx, "identify"))
        return kRefused;
    // identify opens no file; OpenDocument is used here for its prompt, which the link host
    // reports through.
    OpenDocument session(ctx);
    RadioProtocol protocol;
    preparePort(port, protocol);
    ServiceLinkHost host(session.prompt);
    RadioReport report;
    if (identifyRadio(protocol, host, report) != ConnectResult::Connected)
        return notConnectedStatus(session.prompt);
    const RadioIdentification& id = report.radio.id;
    ctx.out << "Model name:       " << printable(id.modelName) << "\n"
            << "Radio type:       " << printable(id.radioType) << "\n"
            << "Frequency range:  " << report.radio.rangeText << " MHz\n"
            << "Signalling type:  " << id.signalCode << "\n"
            << "Firmware version: " << printable(id.firmware) << "\n"
            << "Serial number:    "
            << (report.serialNumber ? printable(*report.serialNumber) : "(not readable)") << "\n";
    return kOk;
}

int runWriteTune(Context& ctx, const std::string& file, const PortChoice& port) {
    if (!levelAllows(ctx, "write-tune"))
        return kRefused;
    OpenDocument session(ctx);
    if (const int opened = session.open(file); opened != kOk)
        return opened;
    // Any question the tuning transfer asks is answered No without waiting for input.
    session.prompt.setAnswer(Answer::No);
    RadioProtocol protocol;
    preparePort(port, protocol);
    ServiceLinkHost host(session.prompt);
    // The tuning data is taken from RadioImage::instance(), so the file must be opened first, as
    // done above.
    return statusOf(writeTuneData(protocol, host, RadioImage::instance()), session.prompt);
}

// Filled by CLI11 for the embedded command. action is limited to read or write by the option's
// check. An empty file means standard output for read.
struct EmbeddedOptions {
    std::string action;  // read or write
    std::string file;
    std::string password;
    PortChoice port;
};

// The four messages, one a line.
std::string messagesText(const EmbeddedData& record, bool forTerminal) {
    std::string text;
    for (EmbeddedText m : kMessages) {
        const std::string line = record.text(m);
        text += (forTerminal ? printable(line) : line) + "\n";
    }
    return text;
}

// Up to four lines (a missing line is an empty message); false with the reason when the
// file holds more.
bool parseMessages(std::string_view text, std::array<std::string, kMessageCount>& out,
                   std::string& problem) {
    // A trailing CR is dropped, so CRLF files work. Lines after the fourth are allowed only when
    // empty. "a\nb\nc\nd\n\n" passes, but "a\nb\nc\nd\ne" is refused. Lines the file does not give
    // keep what out held.
    std::istringstream in{std::string(text)};
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // This is tested before storing, so out is never indexed past 3.
        if (n == kMessageCount) {
            if (line.empty())
                continue;
            problem = "holds more than four messages";
            return false;
        }
        out[static_cast<std::size_t>(n++)] = line;
    }
    return true;
}

int runEmbeddedRead(Context& ctx, const EmbeddedOptions& o, OpenDocument& session,
                    RadioProtocol& protocol, ServiceLinkHost& host) {
    EmbeddedRecord bytes{};
    if (const ServiceResult r = readEmbedded(protocol, host, false, bytes);
        r != ServiceResult::Done)
        return statusOf(r, session.prompt);
    EmbeddedData record;
    // The raw record is copied into EmbeddedData, which gives access to the texts by message id.
    std::copy(bytes.begin(), bytes.end(), record.bytes().begin());
    if (o.file.empty() || o.file == "-") {
        // Output is escaped only when standard output is a terminal; piped output keeps the raw
        // bytes.
        ctx.out << messagesText(record, isatty(STDOUT_FILENO) == 1);
        return kOk;
    }
    // The file is written only through writeFileAtomically; a failure returns kFailure.
    if (writeFileAtomically(o.file, messagesText(record, false)) != WriteOutcome::Written) {
        ctx.err << "mqcps-cli: cannot write " << o.file << "\n";
        return kFailure;
    }
    return kOk;
}

int runEmbeddedWrite(Context& ctx, const EmbeddedOptions& o, OpenDocument& session,
                     RadioProtocol& protocol, ServiceLinkHost& host) {
    const BoundedFile file = readBounded(o.file, kMessageFileBound);
    std::array<std::string, kMessageCount> messages;
    // problem starts as the read failure, or empty. parseMessages may set it, and a successful
    // parse clears it, so an empty problem means the file is usable.
    std::string problem = file.ok() ? "" : "cannot be read, or is not a small text file";
    if (file.ok() &&
        parseMessages({reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()},
                      messages, problem)) {
        problem.clear();
    }
    if (!problem.empty()) {
        ctx.err << "mqcps-cli: " << o.file << " " << problem << "\n";
        return kRefused;
    }
    // The record is written whole, so the radio's password and second text are read first
    // and written back unchanged.
    EmbeddedRecord bytes{};
    if (const ServiceResult r = readEmbedded(protocol, host, false, bytes);
        r != ServiceResult::Done)
        return statusOf(r, session.prompt);
    EmbeddedData record;
    std::copy(bytes.begin(), bytes.end(), record.bytes().begin());
    // The password is checked only when the record holds one; otherwise --password is ignored.
    if (record.hasPassword() && !record.acceptsPassword(o.password)) {
        printMessage(ctx, MessageId::WrongPassword);
        return kRefused;
    }
    for (int i = 0; i < kMessageCount; ++i) {
        const std::string& m = messages[static_cast<std::size_t>(i)];
        // An overlong message only draws a warning. It is still passed to setText, and the warning
        // says it is cut to the field width.
        if (m.size() > EmbeddedData::width(kMessages[i]))
            ctx.err << "mqcps-cli: message " << i + 1 << " cut to "
                    << EmbeddedData::width(kMessages[i]) << " characters\n";
        record.setText(kMessages[i], m);
    }
    // The changed record is copied back over the bytes read from the radio, so the whole record is
    // written.
    std::copy(record.bytes().begin(), record.bytes().end(), bytes.begin());
    return statusOf(writeEmbedded(protocol, host, bytes), session.prompt);
}

int runEmbedded(Context& ctx, const EmbeddedOptions& o) {
    // This usage error comes before any port is prepared or radio contacted. Because of the
    // IsMember check, any action other than "read" is "write".
    if (o.action == "write" && o.file.empty()) {
        ctx.err << "mqcps-cli: embedded write needs the FILE of messages\n";
        return kUsage;
    }
    OpenDocument session(ctx);
    RadioProtocol protocol;
    preparePort(o.port, protocol);
    ServiceLinkHost host(session.prompt);
    return o.action == "read" ? runEmbeddedRead(ctx, o, session, protocol, host)
                              : runEmbeddedWrite(ctx, o, session, protocol, host);
}

Registrar identifyCommand(
    {"identify", "show the radio's model, type, range, signalling type, firmware and serial number",
     [](CLI::App& app) -> Runner {
         // As with the other commands, the option storage is shared between the definer and the
         // runner it returns, so the parsed values outlive this lambda.
         auto port = std::make_shared<PortChoice>();
         addPortOption(app, *port);
         return [port](Context& ctx) { return runIdentify(ctx, *port); };
     }});

Registrar writeTuneCommand({"write-tune",
                            "write a codeplug file's tuning data (0x340-0x3FF) into the radio",
                            [](CLI::App& app) -> Runner {
                                auto file = std::make_shared<std::string>();
                                auto port = std::make_shared<PortChoice>();
                                app.add_option("FILE", *file, "codeplug file")->required();
                                addPortOption(app, *port);
                                return [file, port](Context& ctx) {
                                    return runWriteTune(ctx, *file, *port);
                                };
                            }});

Registrar embeddedCommand(
    {"embedded", "read or write the radio's four embedded messages (one a line)",
     [](CLI::App& app) -> Runner {
         // All embedded options live in one shared struct, so a single pointer carries them to
         // runEmbedded.
         auto o = std::make_shared<EmbeddedOptions>();
         app.add_option("ACTION", o->action, "read or write")
             ->required()
             ->check(CLI::IsMember({"read", "write"}));
         app.add_option("FILE", o->file,
                        "read: where the messages go (default: standard output); write: the "
                        "messages, four lines");
         app.add_option("--password", o->password, "the radio's password, when it has one (write)");
         addPortOption(app, o->port);
         return [o](Context& ctx) { return runEmbedded(ctx, *o); };
     }});

}  // namespace
}  // namespace mq::cli
