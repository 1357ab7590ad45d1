// Channels to CSV: a row per channel in use, written so that import reads back the same
// channel.

#include <cstdio>

#include "exchange/ChannelCsv.h"
#include "exchange/ChannelCsvColumns.h"
#include "exchange/Csv.h"
#include "image/RadioImage.h"

namespace mq::exchange {

namespace CR = ChannelRecord;
using namespace csv;

namespace {

// The remainder times 10 gives six Hz digits, which implies 10 Hz units: 14652000 gives
// "146.520000".
std::string sixDecimals(uint32_t units) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%u.%06u", units / BcdFrequency::kUnitsPerMHz,
                  (units % BcdFrequency::kUnitsPerMHz) * 10);
    return buf;
}

std::string toneTenths(unsigned tenths) {
    char buf[16];
    // Tenths of Hz: 885 gives "88.5".
    std::snprintf(buf, sizeof buf, "%u.%u", tenths / 10, tenths % 10);
    return buf;
}

std::string dcsCode(int code) {
    char buf[16];
    // Codes are stored as octal digits read as decimal, so 23 gives "023".
    std::snprintf(buf, sizeof buf, "%03d", code);
    return buf;
}

Side sideOf(const Channel& ch, Channel::Direction d) {
    ToneCode tone = d == Channel::Direction::Receive ? ch.rxTone() : ch.txTone();
    // The value comes from the table index the channel shows, not from the raw tone word.
    auto shown = ch.toneIndexes(d);
    Side s{tone.type(), 0, 0};
    if (tone.type() == ToneCode::kTypeCtcss)
        s.tenths = CtcssTable::tenths(shown.ctcss);
    else if (tone.isDcs())
        s.code = DcsTable::code(shown.dcs);
    return s;
}

bool isDcs(const Side& s) {
    // Every type from kTypeDcs up counts, so both normal and inverted codes do.
    return s.type >= ToneCode::kTypeDcs;
}

// Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode and CrossMode.
void writeTones(const Side& tx, const Side& rx, std::vector<std::string>& row) {
    using T = ToneCode;
    // Anything not inverted is written as N, so a channel without DCS gets "NN".
    auto polarity = [](const Side& s) { return s.type == T::kTypeDcsInverted ? "R" : "N"; };
    row[DtcsPolarity] = std::string(polarity(tx)) + polarity(rx);
    auto cross = [&](const char* mode) {
        row[Tone] = "Cross";
        row[CrossMode] = mode;
    };
    const bool txCtcss = tx.type == T::kTypeCtcss, rxCtcss = rx.type == T::kTypeCtcss;
    const bool txNone = tx.type == T::kTypeNone, rxNone = rx.type == T::kTypeNone;
    // Each value a side has is written to its column whatever the Tone mode becomes, so a Cross
    // row has the values import reads.
    if (txCtcss)
        row[RToneFreq] = toneTenths(tx.tenths);
    if (rxCtcss)
        row[CToneFreq] = toneTenths(rx.tenths);
    if (isDcs(tx))
        row[DtcsCode] = dcsCode(tx.code);
    if (isDcs(rx))
        row[RxDtcsCode] = dcsCode(rx.code);
    // TSQL needs equal tones both ways: transmit 88.5 with receive 100.0 becomes Cross
    // "Tone->Tone". Equal DCS codes with different polarities stay "DTCS", and DtcsPolarity
    // carries the difference.
    if (txNone && rxNone) {
        row[Tone] = "";
    } else if (txCtcss && rxNone) {
        row[Tone] = "Tone";
    } else if (txCtcss && rxCtcss && tx.tenths == rx.tenths) {
        row[Tone] = "TSQL";
    } else if (isDcs(tx) && isDcs(rx) && tx.code == rx.code) {
        row[Tone] = "DTCS";
    } else if (txCtcss) {
        cross(rxCtcss ? "Tone->Tone" : "Tone->DTCS");
    } else if (isDcs(tx)) {
        cross(rxCtcss ? "DTCS->Tone" : rxNone ? "DTCS->" : "DTCS->DTCS");
    } else {
        // Transmit is none here, and receive cannot be none, because that case was taken first.
        cross(rxCtcss ? "->Tone" : "->DTCS");
    }
}

std::string stepText(uint8_t code) {
    switch (code) {
        case StepCode::k5k:
            return "5.00";
        case StepCode::k6k25:
            return "6.25";
        case StepCode::k10k:
            return "10.00";
        // Every step code other than 5, 6.25 and 10 kHz is written as 12.50.
        default:
            return "12.50";
    }
}

std::vector<std::string> rowOf(const Channel& ch) {
    // The row starts from kDefaults, so columns the channel does not set hold what import assumes
    // for them.
    std::vector<std::string> row(kDefaults.begin(), kDefaults.end());
    auto rec = ch.bytes();
    uint32_t rx = BcdFrequency::toUnits(ch.rxFrequency()).value_or(0);
    auto txUnits = BcdFrequency::toUnits(ch.txFrequency());
    row[Location] = std::to_string(ch.number());
    row[Frequency] = sixDecimals(rx);
    // No transmit frequency, or one that cannot be decoded, is written as receive only.
    if (ch.txFrequency() == BcdFrequency::kNone || !txUnits) {
        row[Duplex] = "off";
    } else if (*txUnits != rx) {
        // A string of one sign, not a literal: assigning "+" or "-" here makes GCC 12 at -O3
        // report a false -Wrestrict overlap.
        row[Duplex] = std::string(1, *txUnits > rx ? '+' : '-');
        // The Offset is the difference either way: receive 146.52 with transmit 147.12 gives "+"
        // and "0.600000". Equal frequencies keep Duplex empty and the default Offset.
        row[Offset] = sixDecimals(*txUnits > rx ? *txUnits - rx : rx - *txUnits);
    }
    writeTones(sideOf(ch, Channel::Direction::Transmit), sideOf(ch, Channel::Direction::Receive),
               row);
    row[Mode] = "NFM";  // the image keeps no spacing: every channel is narrow
    row[TStep] = stepText(static_cast<uint8_t>(getField(rec, CR::rxStep)));
    // The power level's display text, which import matches before it tries watts.
    row[Power] = displayText(rec, CR::kListControls[1]);
    return row;
}

}  // namespace

std::string exportCsv(RadioImage& image) {
    std::string out = csvLine({kHeader.begin(), kHeader.end()});
    image.channels().forEach([&](const Channel& ch) {
        // Only valid channels get a row, and Location is the channel's own number, so gaps in
        // numbering stay.
        if (ch.isValid())
            out += csvLine(rowOf(ch));
    });
    return out;
}

}  // namespace mq::exchange
