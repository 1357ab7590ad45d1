// mqcps-cli dump: the whole decoded codeplug, readable or as JSON. Built from the records'
// own field and control tables, so it shows what the editors show; the JSON form is the
// exchange library's document, which import-json reads back.

#include <cstdio>
#include <iostream>
#include <memory>

#include "channels/ChannelCodes.h"
#include "core/ControlFields.h"
#include "core/Format.h"
#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "exchange/Json.h"
#include "image/RadioImage.h"
#include "tools/mqcps-cli/Cli.h"
#include "tools/mqcps-cli/OpenDocument.h"
#include "tools/mqcps-cli/Report.h"

namespace mq::cli {
namespace {

using Layout = ReportGroup::Layout;

// The language text, or a plain English fallback where the file has none.
std::string label(int textId, const std::string& fallback) {
    // A text id of 0 skips the language lookup, and an empty text from the file counts as missing,
    // so both fall back: controlGroup("emergency", 0, "Emergency", ...) is titled "Emergency".
    auto t = textId ? language().text(textId) : std::string();
    return t.empty() ? fallback : t;
}
// Falls back to a label derived from the field's key by labelFromKey when the language file has no
// text for the id.
std::string fieldLabel(int textId, std::string_view fieldName) {
    return label(textId, labelFromKey(std::string(fieldName)));
}

// Check-box style bits are shown as "on" or "off" rather than as yes/no, which is kept for the
// channel's in-use column.
std::string yesNo(bool on) {
    return on ? "on" : "off";
}

// A frequency that BcdFrequency::text renders as empty shows as "-", so no table cell is left
// blank.
std::string mhz(uint32_t bcd) {
    auto t = BcdFrequency::text(bcd);
    return t.empty() ? "-" : t;
}

// "CTCSS 67.0", "DCS 023 ..." or the list text of "no tone".
std::string toneText(ToneCode tone, const std::string& typeText, const std::string& ctcss,
                     const std::string& dcs) {
    // Tone type 0 is "no tone": only the type's list text is shown, or "-" when that is empty too;
    // any other type is followed by its DCS or CTCSS text, chosen by isDcs.
    if (tone.type() == 0)
        return typeText.empty() ? "-" : typeText;
    return typeText + " " + (tone.isDcs() ? dcs : ctcss);
}

// A section edited through a control table: one value per control.
ReportGroup controlGroup(const char* key, int titleId, const char* title,
                         std::span<const uint8_t> record, std::span<const ControlField> controls) {
    // Layout::Record holds one section of key, label and value entries: the key is the field's own
    // name and stays fixed, the label is the language text.
    ReportGroup g{key, label(titleId, title), Layout::Record, {}, {}};
    // One entry per control, in the control table's order, so the report lists fields in the same
    // order as the table.
    for (const auto& c : controls)
        g.add(std::string(c.field.name), fieldLabel(c.labelId(), c.field.name),
              displayText(record, c));
    return g;
}

ReportGroup identityGroup() {
    // Filled from the shared identity and the catalogue's range attribute rather than from the
    // image bytes, and labelled in English only.
    const auto& id = identity();
    ReportGroup g{"identity", "Radio", Layout::Record, {}, {}};
    // The attribute is printed as two upper-case hex digits after "0x", e.g. 5 becomes "0x05".
    char attribute[8];
    std::snprintf(attribute, sizeof attribute, "0x%02X", catalogue().rangeAttribute());
    g.add("radioType", "Radio type", id.radioType);
    g.add("modelName", "Model name", id.modelName);
    g.add("frequencyRange", "Frequency range [MHz]", id.rangeText);
    g.add("firmware", "Firmware version", id.firmware);
    // The signalling code is shown as its entry in the language's signalling type list.
    g.add("signallingType", "Signalling type",
          language().listLabel(TextId::SignallingTypes, id.signalCode));
    g.add("rangeAttribute", "Range attribute", attribute);
    return g;
}

ReportGroup radioInfoGroup(RadioImage& img) {
    return controlGroup("radioInformation", TextId::RadioInfoTitle, "Radio Information",
                        img.radioInfo().bytes(), RadioInfoData::kControls);
}

ReportGroup channelGroup(RadioImage& img) {
    // Layout::Table: one row per channel, each row holding the same columns in the same order.
    ReportGroup g{"channels", label(TextId::ChannelCaption, "Channel"), Layout::Table, {}, {}};
    auto& book = img.book();
    // Every channel slot is listed, numbered from 1 by position; whether it is used shows in the
    // "In use" column, not by leaving it out.
    for (size_t i = 0; i < img.channels().size(); ++i) {
        auto& c = img.channels()[i];
        // toFields supplies the texts the channel editor shows, so spacing, power and tone texts
        // match it.
        auto f = c.toFields();
        ReportGroup row;
        row.add("number", "No.", std::to_string(i + 1));
        row.add("inUse", "In use", c.isValid() ? "yes" : "no");
        row.add("rxFrequency", "RX MHz", mhz(f.rxFrequency));
        row.add("txFrequency", "TX MHz", mhz(f.txFrequency));
        row.add("rxTone", "RX tone",
                toneText(c.rxTone(), f.rxTypeText, f.rxCtcssText, f.rxDcsText));
        row.add("txTone", "TX tone",
                toneText(c.txTone(), f.txTypeText, f.txCtcssText, f.txDcsText));
        row.add("spacing", "Spacing", f.spacingText);
        row.add("power", "Power", f.powerText);
        // The channel refers to its personality by id; the report shows that personality's number,
        // or "-" when no personality has that id.
        auto* p = book.personalities().findById(c.personalityId());
        row.add("personality", "Pers.", p ? std::to_string(p->number()) : "-");
        // Flag indices 3 to 6 of the channel feed these four columns, each printed as on or off.
        row.add("compandor", "Compandor", yesNo(c.flag(3)));
        row.add("scramble", "Scramble", yesNo(c.flag(4)));
        row.add("beatShift", "Beat shift", yesNo(c.flag(5)));
        row.add("autoStartScan", "Auto scan", yesNo(c.flag(6)));
        g.rows.push_back(std::move(row));
    }
    return g;
}

// List values of a record row; a value without an entry shows as "-".
void addChoices(ReportGroup& row, std::span<const uint8_t> record,
                std::span<const ControlField> controls) {
    // Unlike controlGroup, an empty display text is replaced by "-", so list values without an
    // entry still show something.
    for (const auto& c : controls) {
        std::string name(c.field.name);
        auto text = displayText(record, c);
        row.add(name, fieldLabel(c.labelId(), name), text.empty() ? "-" : text);
    }
}

ReportGroup personalityGroup(RadioImage& img) {
    // Layout::Records: each row is a titled record of its own, numbered from 1 by position.
    ReportGroup g{"personalities", "Personalities", Layout::Records, {}, {}};
    for (size_t i = 0; i < img.personalities().size(); ++i) {
        const auto& p = img.personalities()[i];
        ReportGroup row;
        row.title = "Personality " + std::to_string(i + 1);
        row.add("number", "No.", std::to_string(i + 1));
        addChoices(row, p.bytes(), PersonalityRecord::kControls);
        g.rows.push_back(std::move(row));
    }
    return g;
}

ReportGroup scanListGroup(RadioImage& img) {
    ReportGroup g{"scanLists", "Scan lists", Layout::Records, {}, {}};
    // Turns a stored channel id into that channel's number, or "-" when the id names no channel.
    auto channelNumber = [&](int id) {
        auto* c = img.channels().findById(id);
        return c ? std::to_string(c->number()) : std::string("-");
    };
    for (size_t i = 0; i < img.scanLists().size(); ++i) {
        const auto& s = img.scanLists()[i];
        ReportGroup row;
        row.title = label(TextId::ScanCaption, "Scan List") + " " + std::to_string(i + 1);
        row.add("number", "No.", std::to_string(i + 1));
        addChoices(row, s.bytes(), ScanListRecord::kChoices);
        // Only check bits that have a check-box control get a column; the others are skipped.
        for (const auto& check : ScanListRecord::kChecks) {
            if (!check.control)
                continue;  // a bit without a check box
            std::string name(check.field.name);
            row.add(name, fieldLabel(check.labelId(), name), yesNo(valueOf(s.bytes(), check)));
        }
        row.add("priority1Channel", label(TextId::Priority1ChannelLabel, "Priority channel 1"),
                channelNumber(s.priority1Id()));
        row.add("priority2Channel", label(TextId::Priority2ChannelLabel, "Priority channel 2"),
                channelNumber(s.priority2Id()));
        row.add("designatedChannel", label(TextId::DesignatedChannelLabel, "Designated channel"),
                channelNumber(s.designatedId()));
        // Member ids of 0 are skipped as empty slots; the rest are joined with single spaces, e.g.
        // ids that name channels 2 and 7 give "2 7", and no member at all gives "-".
        std::string members;
        for (int id : s.memberIds()) {
            if (!id)
                continue;
            members += concat({members.empty() ? "" : " ", channelNumber(id)});
        }
        row.add("members", "Members", members.empty() ? "-" : members);
        g.rows.push_back(std::move(row));
    }
    return g;
}

ReportGroup dtmfGroup(RadioImage& img) {
    ReportGroup g{"dtmf", "DTMF", Layout::Records, {}, {}};
    for (size_t i = 0; i < img.dtmfSystems().size(); ++i) {
        const auto& d = img.dtmfSystems()[i];
        ReportGroup row;
        row.title = "DTMF system " + std::to_string(i + 1);
        row.add("number", "No.", std::to_string(i + 1));
        // The system's ID is shown as idText gives it, before the control-table fields.
        row.add("id", "ID", d.idText());
        // Basic and then advanced controls are added to the same row, so one record holds both
        // sets in that order.
        for (const auto& c : DTMFSystemData::kBasicControls)
            row.add(std::string(c.field.name), fieldLabel(c.labelId(), c.field.name),
                    displayText(d.bytes(), c));
        for (const auto& c : DTMFSystemData::kAdvancedControls)
            row.add(std::string(c.field.name), fieldLabel(c.labelId(), c.field.name),
                    displayText(d.bytes(), c));
        g.rows.push_back(std::move(row));
    }
    return g;
}

// Test channels and alignment points: a receive and a transmit frequency each.
ReportGroup testFrequencyGroup(RadioImage& img, const char* key, const char* title, size_t count,
                               size_t rxText, size_t txText) {
    // Test channels and alignment points share one flat list of texts; rxText and txText are start
    // indices into it.
    ReportGroup g{key, title, Layout::Table, {}, {}};
    auto texts = img.testFreqs().toTexts();
    auto shown = [](const std::string& t) { return t.empty() ? std::string("-") : t; };
    // Row k reads texts[rxText + k] and texts[txText + k]: with rxText 4, row 0 reads texts[4]; an
    // empty text shows as "-".
    for (size_t k = 0; k < count; ++k) {
        ReportGroup row;
        row.add("number", "No.", std::to_string(k + 1));
        row.add("rxFrequency", "RX MHz", shown(texts[rxText + k]));
        row.add("txFrequency", "TX MHz", shown(texts[txText + k]));
        g.rows.push_back(std::move(row));
    }
    return g;
}

// The groups go in a fixed order, which is the order the text report prints them in.
std::vector<ReportGroup> buildReport(RadioImage& img) {
    std::vector<ReportGroup> r;
    r.push_back(identityGroup());
    r.push_back(radioInfoGroup(img));
    r.push_back(channelGroup(img));
    r.push_back(personalityGroup(img));
    r.push_back(scanListGroup(img));
    r.push_back(dtmfGroup(img));
    // The sections given title id 0 have no language title and always use the English one.
    r.push_back(controlGroup("emergency", 0, "Emergency", img.emergency().bytes(),
                             EmergencyData::kControls));
    r.push_back(
        controlGroup("keys", 0, "Keys", img.buttonKeys().bytes(), ButtonKeyData::kControls));
    r.push_back(controlGroup("vox", 0, "VOX", img.vox().bytes(), VoxData::kControls));
    r.push_back(controlGroup("volume", 0, "Volume", img.volume().bytes(), VolumeData::kControls));
    r.push_back(controlGroup("microphone", 0, "Microphone", img.microphone().bytes(),
                             MicrophoneData::kControls));
    r.push_back(controlGroup("miscellaneous", TextId::MiscTitle, "Miscellaneous",
                             img.misc().bytes(), MiscData::kControls));
    r.push_back(controlGroup("modes", 0, "Modes", img.modes().bytes(), ModeData::kControls));
    r.push_back(testFrequencyGroup(img, "testChannels", "Test channels",
                                   TestFreqData::kChannelCount, TestFreqData::kChannelRxText,
                                   TestFreqData::kChannelTxText));
    r.push_back(testFrequencyGroup(img, "alignmentPoints", "Alignment points",
                                   TestFreqData::kPointCount, TestFreqData::kPointRxText,
                                   TestFreqData::kPointTxText));
    return r;
}

// A nonzero status from opening is returned as the exit status as it stands; after a successful
// open the shared RadioImage holds the decoded codeplug, and both output forms read it from there.
int runDump(Context& ctx, const std::string& file, bool json) {
    OpenDocument session(ctx);
    if (int status = session.open(file))
        return status;
    if (json)
        printJson(ctx.out, exchange::toJson(RadioImage::instance()));
    else
        printText(ctx.out, buildReport(RadioImage::instance()));
    return kOk;
}

Registrar reg({"dump", "show the whole decoded codeplug (--json: as one JSON document)",
               [](CLI::App& app) -> Runner {
                   // The values live in shared pointers because CLI11 writes into them while
                   // parsing, after this lambda has returned; the runner keeps them alive.
                   auto file = std::make_shared<std::string>();
                   auto json = std::make_shared<bool>(false);
                   app.add_option("FILE", *file, "codeplug file")->required();
                   app.add_flag("--json", *json, "one JSON document (keys in the README)");
                   return [file, json](Context& ctx) { return runDump(ctx, *file, *json); };
               }});

}  // namespace
}  // namespace mq::cli
