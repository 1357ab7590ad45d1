// mqcps-cli commands on codeplug files: new, info, hexdump, check, convert.

#include <cstdio>
#include <iostream>

#include "core/InvalidEntryLog.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "document/CKVNDoc.h"
#include "image/RadioImage.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"

namespace mq::cli {

OpenDocument::OpenDocument(Context& ctx)
    : prompt(ctx.err),
      doc(RadioImage::instance(), prompt, host, RecentFileList(std::filesystem::path())) {
    catalogue().attach(settings().modelCataloguePath(), nullptr);
    catalogue().loadRanges();
}

int OpenDocument::open(const std::filesystem::path& path) {
    if (doc.open(path))
        return kOk;
    return exitStatusForMessage(prompt.lastMessage());
}

namespace {

int runNew(Context& ctx) {
    auto args = ctx.args;
    std::string type, range, model, signal, note, out;
    bool missing = false;
    bool haveType = takeOption(args, "--type", type, missing);
    bool haveRange = takeOption(args, "--range", range, missing);
    takeOption(args, "--model", model, missing);
    bool haveSignal = takeOption(args, "--signal", signal, missing);
    takeOption(args, "--note", note, missing);
    bool haveOut = takeOption(args, "-o", out, missing);
    if (missing || !args.empty() || !haveType || !haveRange || !haveOut)
        return usageError(ctx, "new");

    if (!isKnownRadioType(type)) {
        printMessage(ctx, MessageId::UnknownRadioType);
        return kRefused;
    }
    int lo = 0, hi = 0;
    parseRange(range, lo, hi);
    OpenDocument session(ctx);
    catalogue().loadRanges(type);
    if (!catalogue().isKnownRange(lo, hi)) {
        ctx.err << "mqcps-cli: " << type << " is not built for " << range << "; its ranges are:";
        for (const auto& r : catalogue().ranges())
            ctx.err << " " << formatRange(r.lower, r.upper);
        ctx.err << "\n";
        return kRefused;
    }
    auto models = catalogue().modelsOfType(type);
    if (model.empty() && !models.empty())
        model = models.front();
    if (catalogue().typeOfModel(model) != type) {
        ctx.err << "mqcps-cli: model " << model << " is not a " << type << "\n";
        return kRefused;
    }
    auto& id = identity();
    id.radioType = type;
    id.modelName = model;
    id.rangeText = formatRange(lo, hi);
    id.signalCode = haveSignal ? parseLeadingInt32(signal).value_or(0) : 0;
    session.doc.newDocument();
    if (!session.doc.saveTo(out, note))
        return exitStatusForMessage(session.prompt.lastMessage());
    return kOk;
}

int runInfo(Context& ctx) {
    if (ctx.args.size() != 1)
        return usageError(ctx, "info");
    auto header = readHeader(ctx.args[0]);
    if (!header) {
        printMessage(ctx, MessageId::FileUnreadable);
        return kFailure;
    }
    char attribute[16];
    std::snprintf(attribute, sizeof attribute, "0x%02X", header->rangeAttribute());
    ctx.out << "Radio type:        " << header->radioType() << "\n"
            << "Model name:        " << header->modelName() << "\n"
            << "Frequency range:   " << header->rangeText() << " MHz\n"
            << "Firmware version:  " << header->firmware() << "\n"
            << "File version:      " << header->fileVersion() << "\n"
            << "Range attribute:   " << attribute << "\n"
            << "Signalling type:   " << header->signalCode() << " ("
            << language().listLabel(TextId::SignallingTypes, header->signalCode()) << ")\n"
            << "Note:              " << readNote(ctx.args[0]).value_or("") << "\n";
    return kOk;
}

int runHexdump(Context& ctx) {
    if (ctx.args.size() != 1)
        return usageError(ctx, "hexdump");
    std::array<uint8_t, kCodeplugImageSize> image{};
    if (!readImage(ctx.args[0], image)) {
        printMessage(ctx, MessageId::FileUnreadable);
        return kFailure;
    }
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

int runCheck(Context& ctx) {
    if (ctx.args.size() != 1)
        return usageError(ctx, "check");
    OpenDocument session(ctx);
    if (int status = session.open(ctx.args[0]))
        return status;
    if (!RadioImage::instance().validateAll()) {
        ctx.out << "no invalid entries\n";
        return kOk;
    }
    for (const auto& e : InvalidEntryLog::instance().entries())
        ctx.out << e.column1 << "\t" << e.column2 << "\n";
    return kRefused;
}

int runConvert(Context& ctx) {
    auto args = ctx.args;
    std::string out, note;
    bool missing = false;
    bool haveOut = takeOption(args, "-o", out, missing);
    bool haveNote = takeOption(args, "--note", note, missing);
    if (missing || !haveOut || args.size() != 1)
        return usageError(ctx, "convert");
    OpenDocument session(ctx);
    if (int status = session.open(args[0]))
        return status;
    // The note travels with the codeplug unless a new one is given.
    if (!haveNote)
        note = readNote(args[0]).value_or("");
    if (!session.doc.saveTo(out, note))
        return exitStatusForMessage(session.prompt.lastMessage());
    return kOk;
}

Registrar regNew({"new",
                  "--type TYPE --range LO-HI [--model NAME] [--signal CODE] [--note TEXT] -o FILE",
                  "create the default codeplug of a radio type and range and save it", runNew});
Registrar regInfo({"info", "FILE", "show a codeplug file's header and note", runInfo});
Registrar regHexdump({"hexdump", "FILE", "print the 2048 image bytes, 16 a line", runHexdump});
Registrar regCheck({"check", "FILE", "validate a codeplug; lists invalid entries (exit 1 if any)",
                    runCheck});
Registrar regConvert({"convert", "IN -o OUT [--note TEXT]",
                      "open a codeplug and save it again (unpack, pack, validate)", runConvert});

}  // namespace
}  // namespace mq::cli
