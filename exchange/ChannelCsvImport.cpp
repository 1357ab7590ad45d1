// CSV rows to channels: each row checked against the radio's rules into a plan of changes,
// then applied through the channel values of Values.h.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "exchange/ChannelCsv.h"
#include "exchange/ChannelCsvColumns.h"
#include "exchange/ChannelText.h"
#include "exchange/Csv.h"
#include "exchange/Values.h"
#include "image/RadioImage.h"

namespace mq::exchange {

namespace CR = ChannelRecord;
using namespace csv;

namespace {

std::string trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return std::string(s);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A plain decimal number (digits and one point), nothing else.
std::optional<double> number(const std::string& text) {
    // Rejects signs, exponents, spaces and a lone point; "1." and ".5" pass.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(text.begin(), text.end(), '.') > 1 || text == ".")
        return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

// A row's fields by column, missing columns holding their defaults.
struct Fields {
    std::array<std::string, kColumnCount> at;
    const std::string& operator[](Column c) const { return at[c]; }
};

// A refusal of a row.
struct Refused {
    std::string reason;
};

// 10 Hz units of a MHz text that lies on a 10 Hz raster.
uint32_t unitsOf(const std::string& text, const char* what) {
    auto mhz = number(text);
    if (!mhz || *mhz >= 1000.0)
        throw Refused{std::string(what) + " is not a frequency in MHz: " + text};
    auto hz = std::llround(*mhz * 1e6);
    if (hz % 10 != 0)
        throw Refused{std::string(what) + " " + text + " is not on a 10 Hz raster"};
    return static_cast<uint32_t>(hz / 10);
}

// A frequency the radio takes as it is: inside the range and on the channel grid.
std::string channelFrequency(uint32_t units, const char* what) {
    // A non-empty message from frequencyOfUnits refuses the row; otherwise the radio's own text of
    // the frequency is used.
    auto f = frequencyOfUnits(units);
    if (!f.message.empty())
        throw Refused{std::string(what) + " " + BcdFrequency::unitsText(units) +
                      " does not fit the radio: " + f.message};
    return BcdFrequency::unitsText(units);
}

std::pair<std::string, std::string> frequencies(const Fields& f) {
    uint32_t rx = unitsOf(f[Frequency], "Frequency");
    std::string rxText = channelFrequency(rx, "the receive frequency"), txText;
    // Duplex is compared in lower case, so "SPLIT" is taken.
    auto duplex = lower(f[Duplex]);
    // Offset is parsed only when the Duplex needs it, so a bad Offset in a simplex row does no
    // harm.
    auto offset = [&] { return unitsOf(f[Offset], "Offset"); };
    if (duplex.empty())
        txText = rxText;
    else if (duplex == "off")
        txText = std::string(1, '-');  // not the literal: GCC 12 -O3 reports a false -Wrestrict
    else if (duplex == "+")
        txText = channelFrequency(rx + offset(), "the transmit frequency");
    else if (duplex == "-" && offset() > rx)
        throw Refused{"Offset " + f[Offset] + " is more than the frequency"};
    else if (duplex == "-")
        txText = channelFrequency(rx - offset(), "the transmit frequency");
    else if (duplex == "split")
        txText = channelFrequency(offset(), "the transmit frequency");
    else
        throw Refused{"Duplex " + f[Duplex] + " is not \"\", +, -, split or off"};
    return {rxText, txText};
}

Side ctcss(const std::string& text) {
    auto hz = number(text);
    // "88.5" gives 885 tenths. A non-number or a tone missing from the table is refused.
    unsigned tenths = hz ? static_cast<unsigned>(std::lround(*hz * 10)) : 0;
    if (!hz || ctcssIndexOf(tenths) == ToneCode::kNotInTable)
        throw Refused{"tone " + text + " Hz is not in the radio's CTCSS table"};
    return {ToneCode::kTypeCtcss, tenths, 0};
}

Side dcs(const std::string& text, char polarity) {
    // At most three octal digits, read as decimal: "023" gives 23; "8" and "0231" are refused.
    bool digits = !text.empty() && text.size() <= 3 &&
                  text.find_first_not_of("01234567") == std::string::npos;
    int code = digits ? std::atoi(text.c_str()) : -1;
    if (!digits || dcsIndexOf(code) == ToneCode::kNotInTable)
        throw Refused{"code " + text + " is not in the radio's DCS table"};
    return {polarity == 'R' ? ToneCode::kTypeDcsInverted : ToneCode::kTypeDcs, 0, code};
}

// The transmit and receive sides of the tone columns.
std::pair<Side, Side> tones(const Fields& f) {
    const std::string pol = f[DtcsPolarity];
    // Checked on every row, even without DCS. An empty cell has already become the default "NN".
    if (pol.size() != 2 || pol.find_first_not_of("NR") != std::string::npos)
        throw Refused{"DtcsPolarity " + pol + " is not NN, NR, RN or RR"};
    const std::string mode = f[Tone];
    if (mode.empty())
        return {};
    if (mode == "Tone")
        return {ctcss(f[RToneFreq]), Side{}};
    if (mode == "TSQL")
        return {ctcss(f[CToneFreq]), ctcss(f[CToneFreq])};
    if (mode == "DTCS")
        return {dcs(f[DtcsCode], pol[0]), dcs(f[DtcsCode], pol[1])};
    if (mode != "Cross")
        throw Refused{"Tone " + mode + " is not \"\", Tone, TSQL, DTCS or Cross"};
    const std::string cross = f[CrossMode];
    // Splits at "->": "DTCS->Tone" takes transmit from DtcsCode and receive from CToneFreq. Unlike
    // Duplex and Mode, the words are case-sensitive.
    auto arrow = cross.find("->");
    if (arrow == std::string::npos)
        throw Refused{"CrossMode " + cross + " is not a cross mode"};
    auto txKind = cross.substr(0, arrow), rxKind = cross.substr(arrow + 2);
    Side tx, rx;
    if (txKind == "Tone")
        tx = ctcss(f[RToneFreq]);
    else if (txKind == "DTCS")
        tx = dcs(f[DtcsCode], pol[0]);
    else if (!txKind.empty())
        throw Refused{"CrossMode " + cross + " is not a cross mode"};
    if (rxKind == "Tone")
        rx = ctcss(f[CToneFreq]);
    else if (rxKind == "DTCS")
        rx = dcs(f[RxDtcsCode], pol[1]);
    else if (!rxKind.empty() || txKind.empty())
        throw Refused{"CrossMode " + cross + " is not a cross mode"};
    return {tx, rx};
}

// The channel value text of a side ("CTCSS 88.5"), in the language's type texts.
std::string sideText(const Side& s, const ControlField& typeControl) {
    // The type label is the language's text for the tone type's list item, so it follows the
    // current language.
    std::string type = language().listLabel(choicesIdOf(typeControl), static_cast<int>(s.type));
    if (s.type == ToneCode::kTypeNone)
        return type;
    if (s.type == ToneCode::kTypeCtcss)
        return type + " " + CtcssTable::text(static_cast<uint16_t>(s.tenths));
    return type + " " + DcsTable::text(static_cast<uint16_t>(s.code));
}

// "5.0W", "5 W", "0.5": watts; nullopt for anything else.
std::optional<double> watts(const std::string& text) {
    std::string t = lower(text);
    // A trailing w or W is dropped and spaces are trimmed: "5.0 W" gives 5.0, while "High" gives
    // nullopt.
    if (!t.empty() && t.back() == 'w')
        t = trim(t.substr(0, t.size() - 1));
    return number(t);
}

// The power level of a Power text: a level text of the radio, or watts ranked among the
// file's distinct values (highest to the highest level, lowest to the lowest).
class PowerLevels {
public:
    explicit PowerLevels(std::set<double> fileWatts)
        : levels_(choicesOf(CR::kListControls[1])), watts_(fileWatts.begin(), fileWatts.end()) {}

    std::string levelOf(const std::string& text) const {
        // The radio's level texts are matched first and without regard to case, so a level name is
        // never read as watts.
        for (const auto& l : levels_)
            if (lower(l.label) == lower(text))
                return l.label;
        auto w = watts(text);
        if (!w || levels_.empty()) {
            std::string names;
            for (const auto& l : levels_)
                names += (names.empty() ? "" : ", ") + l.label;
            throw Refused{"Power " + text + " is neither watts nor one of " + names};
        }
        // The rank among the file's distinct watts is spread evenly over the levels. With 2 levels
        // and watts {0.5, 1, 5}, 1 W has rank 1, and round(1 × 1 / 2) rounds half away from zero
        // to level 1. A file with a single distinct value gets the highest level.
        size_t rank =
            static_cast<size_t>(std::find(watts_.begin(), watts_.end(), *w) - watts_.begin());
        size_t n = levels_.size(), m = watts_.size();
        size_t level =
            m < 2 ? n - 1
                  : static_cast<size_t>(std::lround(double(rank) * double(n - 1) / double(m - 1)));
        return levels_[level].label;
    }

private:
    std::vector<ListItem> levels_;
    std::vector<double> watts_;  // ascending
};

// Columns whose empty cell means their default.
bool emptyMeansDefault(Column c) {
    // In other columns an empty cell keeps its own meaning: an empty Tone is no tone, an empty
    // Duplex is simplex, and an empty Location is refused.
    return c == Offset || c == RToneFreq || c == CToneFreq || c == DtcsCode || c == DtcsPolarity ||
           c == RxDtcsCode || c == CrossMode || c == Mode;
}

struct Layout {
    std::array<int, kColumnCount> index{};  // -1: the file has no such column

    // Header names are trimmed and compared without regard to case. The first column of a repeated
    // name wins, and unknown columns are ignored.
    explicit Layout(const CsvRecord& header) {
        index.fill(-1);
        for (size_t i = 0; i < header.fields.size(); ++i)
            for (size_t c = 0; c < kColumnCount; ++c)
                if (lower(trim(header.fields[i])) == lower(kHeader[c]) && index[c] < 0)
                    index[c] = static_cast<int>(i);
    }
    bool has(Column c) const { return index[c] >= 0; }

    Fields fieldsOf(const CsvRecord& r) const {
        Fields f;
        for (size_t c = 0; c < kColumnCount; ++c) {
            int i = index[c];
            // A row shorter than the header reads its missing cells as empty.
            std::string v = i >= 0 && size_t(i) < r.fields.size() ? trim(r.fields[size_t(i)]) : "";
            bool useDefault = i < 0 || (v.empty() && emptyMeansDefault(Column(c)));
            f.at[c] = useDefault ? kDefaults[c] : v;
        }
        return f;
    }
};

int locationOf(const Fields& f) {
    const std::string& t = f[Location];
    // The six-digit cap keeps atoi inside int before the range check.
    if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos)
        throw Refused{"Location " + t + " is not a channel number"};
    int n = std::atoi(t.c_str());
    if (n < 1 || n > int(Channel::kMaxCount))
        throw Refused{"Location " + t + ": the radio has channels 1-" +
                      std::to_string(Channel::kMaxCount) + " (--renumber numbers the rows)"};
    return n;
}

}  // namespace

// Reads the image but never changes it; every row is either in plan.rows or in plan.refused.
CsvPlan planCsvImport(RadioImage& image, std::string_view text, const CsvImportOptions& options) {
    CsvPlan plan;
    CsvError error;
    auto records = readCsv(text, &error);
    if (!records || records->empty()) {
        plan.refused.push_back(
            {error.line, records ? "the file holds no header line" : error.message});
        return plan;
    }
    const Layout layout(records->front());
    // Location is required only without renumber.
    if (!layout.has(Frequency) || (!options.renumber && !layout.has(Location))) {
        plan.refused.push_back(
            {records->front().line, "the header line names no Frequency or Location column"});
        return plan;
    }
    std::set<double> fileWatts;
    // Watts are collected from every data row, including rows refused later, so the ranking
    // reflects the whole file.
    for (size_t i = 1; i < records->size(); ++i)
        if (auto w = watts(layout.fieldsOf((*records)[i])[Power]))
            fileWatts.insert(*w);
    const PowerLevels power(fileWatts);
    const size_t count = countOf(image, "channels");
    const auto& typeLists = CR::kListControls;
    std::map<int, size_t> taken;  // channel -> line
    bool names = false, wide = false;
    for (size_t i = 1; i < records->size(); ++i) {
        const auto& r = (*records)[i];
        try {
            Fields f = layout.fieldsOf(r);
            // Renumbering counts only rows already taken, so refused rows leave no gap: if the
            // third row is refused, the fourth gets channel 3.
            int channel = options.renumber ? int(plan.rows.size()) + 1 : locationOf(f);
            if (channel > int(Channel::kMaxCount))
                throw Refused{"the radio has " + std::to_string(Channel::kMaxCount) + " channels"};
            if (auto at = taken.find(channel); at != taken.end())
                throw Refused{"channel " + std::to_string(channel) + " is already line " +
                              std::to_string(at->second) + "'s"};
            // A row is refused at its first failing check and contributes nothing, so no row is
            // taken in part.
            auto [rx, tx] = frequencies(f);
            auto [txTone, rxTone] = tones(f);
            auto mode = lower(f[Mode]);
            if (mode != "fm" && mode != "nfm")
                throw Refused{"Mode " + f[Mode] + ": the radio is FM only (FM or NFM)"};
            // A channel past the image's current count is new, and its before values are left
            // empty.
            CsvRow row{r.line, channel, size_t(channel) > count, {}};
            // Receive and transmit tones use the list controls at indexes 2 and 3, so each side is
            // labelled with its own type texts.
            std::vector<std::pair<std::string, std::string>> values{
                {"rxFrequency", rx},
                {"txFrequency", tx},
                {"rxTone", sideText(rxTone, typeLists[2])},
                {"txTone", sideText(txTone, typeLists[3])}};
            // An empty Power adds no change, so the channel keeps its level.
            if (!f[Power].empty())
                values.push_back({"power", power.levelOf(f[Power])});
            for (auto& [key, after] : values) {
                std::string path = "channels." + std::to_string(channel) + "." + key;
                row.changes.push_back(
                    {key, row.newChannel ? "" : get(image, path).value_or(""), after});
            }
            // These flags turn into notes once for the whole file instead of once per row.
            names = names || !f[Name].empty();
            wide = wide || mode == "fm";
            // A channel is marked taken only once its row is accepted, so a refused row does not
            // block a later row for the same channel.
            taken[channel] = r.line;
            plan.rows.push_back(std::move(row));
        } catch (const Refused& e) {
            plan.refused.push_back({r.line, e.reason});
        }
    }
    if (names)
        plan.notes.push_back("the radio stores no channel names: Name is ignored");
    if (wide)
        plan.notes.push_back("the radio keeps no channel spacing: Mode FM is taken as NFM");
    return plan;
}

ApplyReport applyCsvPlan(RadioImage& image, const CsvPlan& plan) {
    ApplyReport report;
    // The list grows once, to the highest channel in the plan, before any value is set, so the
    // paths of new channels exist. If growing fails, nothing is set.
    size_t highest = 0;
    for (const auto& row : plan.rows)
        highest = std::max(highest, size_t(row.channel));
    if (highest > countOf(image, "channels")) {
        auto grown = resizeList(image, "channels", highest);
        if (!grown.ok()) {
            report.errors.push_back({"channels", grown.message});
            return report;
        }
    }
    for (const auto& row : plan.rows)
        for (const auto& c : row.changes) {
            std::string path = "channels." + std::to_string(row.channel) + "." + c.key;
            // Each value is set on its own: a failure is reported and the rest go on, and an
            // adjusted value is kept with its message as a note.
            auto r = set(image, path, c.after);
            if (!r.ok())
                report.errors.push_back({path, r.message});
            else if (r.status == SetResult::Status::Adjusted)
                report.notes.push_back({path, r.message});
        }
    return report;
}

}  // namespace mq::exchange
