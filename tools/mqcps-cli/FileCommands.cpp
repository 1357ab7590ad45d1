// mqcps-cli commands on codeplug files: new, info, hexdump, check, convert.

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "codeplug/RawImage.h"
#include "core/BoundedRead.h"
#include "core/InvalidEntryLog.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "document/CKVNDoc.h"
#include "image/RadioImage.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"
#include "tools/mqcps-cli/TextEscape.h"

namespace mq::cli {

// Messages go to standard error and the document is built over the shared RadioImage with an empty
// recent-file list; the catalogue is attached and its ranges loaded before any command opens a
// file.
OpenDocument::OpenDocument(Context& ctx)
    : err(ctx.err),
      prompt(ctx.err),
      doc(RadioImage::instance(), prompt, host, RecentFileList(std::filesystem::path())) {
    catalogue().attach(settings().modelCataloguePath(), nullptr);
    catalogue().loadRanges();
}

int OpenDocument::open(const std::filesystem::path& path) {
    // A file without a readable header that reads as a raw image is opened through openRawImage;
    // every other file goes through the normal open.
    bool opened = rawImageOf(path, err) ? doc.openRawImage(path) : doc.open(path);
    if (opened)
        return kOk;
    // On a failed open the exit status comes from the last message the prompt showed: refused by a
    // check, or a file failure.
    return exitStatusForMessage(prompt.lastMessage());
}

// A refused save lists the invalid entry log indented on standard error, then maps the last
// message to an exit status.
int OpenDocument::save(const std::filesystem::path& path, const std::string& note) {
    if (doc.saveTo(path, note))
        return kOk;
    // Refused by validation: name what failed, as check does.
    for (const auto& e : InvalidEntryLog::instance().entries())
        err << "  " << e.column1 << "\t" << e.column2 << "\n";
    return exitStatusForMessage(prompt.lastMessage());
}

std::optional<std::string> readTextInput(const std::filesystem::path& path, std::ostream& err) {
    // 4u << 20 is 4 MiB, 4194304 bytes; a larger file is reported as too large instead of being
    // read.
    constexpr size_t kMaxTextInput = 4u << 20;  // far beyond any channel list or codeplug
    auto file = readBounded(path, kMaxTextInput);
    if (file.ok())
        return std::string(file.bytes.begin(), file.bytes.end());
    err << "mqcps-cli: " << printable(path.string())
        << (file.outcome == ReadOutcome::TooLarge   ? ": too large\n"
            : file.outcome == ReadOutcome::NotAFile ? ": not a regular file\n"
                                                    : ": cannot be read\n");
    return std::nullopt;
}

std::optional<std::array<uint8_t, kCodeplugImageSize>> rawImageOf(const std::filesystem::path& path,
                                                                  std::ostream& err) {
    // A file with a readable header is not a raw image, so nullopt comes back with no message; the
    // note is printed only when readRawImage succeeds.
    if (readHeader(path))
        return std::nullopt;
    auto image = readRawImage(path);
    if (image)
        err << "mqcps-cli: " << printable(path.string())
            << " is a plain 2048-byte memory image without a file header; its identity is "
               "taken from its radio information block\n";
    return image;
}

namespace {

struct NewOptions {
    std::string type, model, note, out;
    MhzRange range;
    int signal = 0;
};

int runNew(Context& ctx, const NewOptions& o) {
    // An unknown type is refused before OpenDocument is built, so nothing is loaded for it.
    if (!isKnownRadioType(o.type)) {
        printMessage(ctx, MessageId::UnknownRadioType);
        return kRefused;
    }
    OpenDocument session(ctx);
    // Loads the ranges of the requested type, so the check and the list below name that type's
    // ranges.
    catalogue().loadRanges(o.type);
    if (!catalogue().isKnownRange(o.range.lower, o.range.upper)) {
        ctx.err << "mqcps-cli: " << o.type << " is not built for "
                << formatRange(o.range.lower, o.range.upper) << "; its ranges are:";
        for (const auto& r : catalogue().ranges())
            ctx.err << " " << formatRange(r.lower, r.upper);
        ctx.err << "\n";
        return kRefused;
    }
    std::string model = o.model;
    auto models = catalogue().modelsOfType(o.type);
    // With no --model, the type's first model in the catalogue is used; the check below then also
    // refuses a --model of another type.
    if (model.empty() && !models.empty())
        model = models.front();
    if (catalogue().typeOfModel(model) != o.type) {
        ctx.err << "mqcps-cli: model " << model << " is not a " << o.type << "\n";
        return kRefused;
    }
    // The identity is filled in before newDocument runs, and the note goes in with saveTo.
    auto& id = identity();
    id.radioType = o.type;
    id.modelName = model;
    id.rangeText = formatRange(o.range.lower, o.range.upper);
    id.signalCode = o.signal;
    session.doc.newDocument();
    if (!session.doc.saveTo(o.out, o.note))
        return exitStatusForMessage(session.prompt.lastMessage());
    return kOk;
}

int runInfo(Context& ctx, const std::string& file) {
    auto header = readHeader(file);
    // A file with a header is shown from it; otherwise a raw image's header is built from its
    // radio information block, and a raw image whose type cannot be made out is refused.
    if (auto raw = header ? std::nullopt : rawImageOf(file, ctx.err)) {
        header = headerOfImage(*raw);
        if (!header) {
            printMessage(ctx, MessageId::UnknownRadioType);
            return kRefused;
        }
    }
    // Neither a header nor a raw image could be read.
    if (!header) {
        printMessage(ctx, MessageId::FileUnreadable);
        return kFailure;
    }
    char attribute[16];
    std::snprintf(attribute, sizeof attribute, "0x%02X", header->rangeAttribute());
    // Header texts and the note are whatever the file holds: shown escaped.
    ctx.out << "Radio type:        " << printable(header->radioType()) << "\n"
            << "Model name:        " << printable(header->modelName()) << "\n"
            << "Frequency range:   " << header->rangeText() << " MHz\n"
            << "Firmware version:  " << printable(header->firmware()) << "\n"
            << "File version:      " << printable(header->fileVersion()) << "\n"
            << "Range attribute:   " << attribute << "\n"
            << "Signalling type:   " << header->signalCode() << " ("
            << language().listLabel(TextId::SignallingTypes, header->signalCode()) << ")\n"
            << "Note:              " << printable(readNote(file).value_or("")) << "\n";
    return kOk;
}

int runHexdump(Context& ctx, const std::string& file) {
    std::array<uint8_t, kCodeplugImageSize> image{};
    if (auto raw = rawImageOf(file, ctx.err))
        image = *raw;
    else if (!readImage(file, image)) {
        printMessage(ctx, MessageId::FileUnreadable);
        return kFailure;
    }
    // One line per 16 bytes: a four-digit hex offset and the bytes, e.g. offset 32 starts "0020:";
    // a 2048-byte image gives 128 lines ending at 07F0.
    for (size_t row = 0; row < image.size(); row += 16) {
        char line[80];
        int n = std::snprintf(line, sizeof line, "%04zX:", row);
        for (size_t i = 0; i < 16; ++i)
            n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %02X",
                               image[row + i]);
        ctx.out << line << "\n";
    }
    return kOk;
}

int runCheck(Context& ctx, const std::string& file) {
    OpenDocument session(ctx);
    if (int status = session.open(file))
        return status;
    // When validation fails, each entry of the invalid entry log is printed as two tab-separated
    // columns and the exit status is kRefused.
    if (RadioImage::instance().validateAll()) {
        ctx.out << "no invalid entries\n";
        return kOk;
    }
    for (const auto& e : InvalidEntryLog::instance().entries())
        ctx.out << e.column1 << "\t" << e.column2 << "\n";
    return kRefused;
}

struct ConvertOptions {
    std::string in, out;
    // Optional so that no --note (keep the input's note) differs from an empty one (clear it).
    std::optional<std::string> note;
};

int runConvert(Context& ctx, const ConvertOptions& o) {
    OpenDocument session(ctx);
    if (int status = session.open(o.in))
        return status;
    // The note travels with the codeplug unless a new one is given ('' clears it).
    const std::string note = o.note ? *o.note : readNote(o.in).value_or("");
    if (!session.doc.saveTo(o.out, note))
        return exitStatusForMessage(session.prompt.lastMessage());
    return kOk;
}

// The commands that take one codeplug file and nothing else.
Runner oneFile(CLI::App& app, int (*run)(Context&, const std::string&)) {
    // Shared by info, hexdump and check: one required file path, handed to the given run function
    // when the command runs.
    auto file = std::make_shared<std::string>();
    app.add_option("FILE", *file, "codeplug file or plain 2048-byte memory image")->required();
    return [file, run](Context& ctx) { return run(ctx, *file); };
}

// Type, range and output are required; CLI11 checks --signal against 0-255 before anything runs.
Registrar regNew(
    {"new", "create the default codeplug of a radio type and range and save it",
     [](CLI::App& app) -> Runner {
         auto o = std::make_shared<NewOptions>();
         app.add_option("--type", o->type, "radio type: MQ-370, MQ-470 or MQ-490")->required();
         addRangeOption(app, "--range", o->range, "frequency range in MHz")->required();
         app.add_option("--model", o->model, "model name (default: the type's first in Model.dat)");
         app.add_option("--signal", o->signal, "signalling type code")->check(CLI::Range(0, 255));
         app.add_option("--note", o->note, "the file's note");
         app.add_option("-o", o->out, "output file")->required()->type_name("FILE");
         return [o](Context& ctx) { return runNew(ctx, *o); };
     }});
Registrar regInfo({"info", "show a codeplug file's header and note",
                   [](CLI::App& app) { return oneFile(app, runInfo); }});
Registrar regHexdump({"hexdump", "print the 2048 image bytes, 16 a line",
                      [](CLI::App& app) { return oneFile(app, runHexdump); }});
Registrar regCheck({"check", "validate a codeplug; lists invalid entries (exit 1 if any)",
                    [](CLI::App& app) { return oneFile(app, runCheck); }});
Registrar regConvert(
    {"convert", "open a codeplug and save it again (unpack, pack, validate)",
     [](CLI::App& app) -> Runner {
         auto o = std::make_shared<ConvertOptions>();
         app.add_option("IN", o->in, "codeplug file or plain 2048-byte memory image")->required();
         app.add_option("-o", o->out, "output file")->required()->type_name("OUT");
         app.add_option("--note", o->note, "the output's note (default: the input's; '' clears)");
         return [o](Context& ctx) { return runConvert(ctx, *o); };
     }});

}  // namespace
}  // namespace mq::cli
