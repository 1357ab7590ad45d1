#pragma once
// Radio information (0x010-0x077): which model and frequency range the image was made for,
// the radio's serial number, its signalling type and when it was last programmed.

#include <array>
#include <ctime>
#include <string>
#include <string_view>

#include "core/ControlFields.h"
#include "core/FieldTable.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

class RadioInfoData : public Section {
public:
    static constexpr uint16_t kAddress = 0x010;
    static constexpr size_t kSize = 104;

    static constexpr Field kModelName = mq::bytes("modelName", 0, 12);
    static constexpr Field kBandFlag = bits("bandFlag", 12, 7, 1);
    static constexpr Field kRangeId = bits("rangeId", 12, 0, 7);
    static constexpr Field kAttribute = overlay(u8("rangeAttribute", 12));
    static constexpr Field kSignalCode = u8("signallingType", 14);
    static constexpr Field kLanguage = u8("language", 15, 0);
    // Last programmed: seconds, minutes, hours, day, month, year % 100, century, 0.
    static constexpr Field kSecond = u8("second", 16);
    static constexpr Field kMinute = u8("minute", 17);
    static constexpr Field kHour = u8("hour", 18);
    static constexpr Field kDay = u8("day", 19);
    static constexpr Field kMonth = u8("month", 20);
    static constexpr Field kYear = u8("year", 21);
    static constexpr Field kCentury = u8("century", 22);
    static constexpr Field kDateEnd = u8("dateEnd", 23);
    // Range edges: eight BCD digits of the frequency in 10 Hz units, little-endian.
    static constexpr Field kLowerEdge = u32("lowerEdge", 24);
    static constexpr Field kUpperEdge = u32("upperEdge", 28);
    static constexpr Field kSerial = mq::bytes("serialNumber", 56, 16);
    static constexpr Field kModelCode = mq::bytes("modelCode", 92, 12);
    static constexpr std::array<Field, 18> kLayout{
        kModelName, kBandFlag, kRangeId,   kAttribute, kSignalCode, kLanguage,
        kSecond,    kMinute,   kHour,      kDay,       kMonth,      kYear,
        kCentury,   kDateEnd,  kLowerEdge, kUpperEdge, kSerial,     kModelCode};
    static constexpr size_t kDateOffset = 16;  // the eight date bytes from here

    RadioInfoData();
    // From the current identity and catalogue: model name, range attribute and edges,
    // signalling type, language 0, sixteen '-' as serial number, and now as the date.
    void setDefaults() override;
    void setProgramDate(std::time_t when);

    // The fields of the radio information view (read-only; each labelled by the text whose
    // id is one below the field's) in the order of DisplayText: model name and serial number
    // from the record, range, signalling type and firmware from the document's identity, the
    // last programming date from the record.
    static constexpr int kModelControl = 1111, kRangeControl = 1113, kSerialControl = 1115,
                         kFirmwareControl = 1117, kSignallingControl = 1119, kDateControl = 1121;
    static const std::array<ControlField, 6> kControls;

    // Texts for the radio information view and reports, in this order.
    enum DisplayText {
        ModelName,
        FrequencyRange,
        SignallingType,
        LastProgrammed,
        Firmware,
        SerialNumber,
        kDisplayTextCount
    };
    std::array<std::string, kDisplayTextCount> displayTexts() const;
    // "%Y-%m-%d %H:%M:%S" from the date bytes, each clamped to a valid value.
    std::string lastProgrammedText() const;

    // The factory dialog's fields.
    struct FactoryFields {
        std::string modelName;  // trimmed
        std::string bandFlag;   // text of list 4850
        int rangeId = 0;
        int lowerMHz = 0;  // the range edges in whole MHz
        int upperMHz = 0;
        std::string signallingType;  // text of list 4848
        std::string serialNumber;    // right-trimmed
        std::string language;        // text of list 4856
        bool operator==(const FactoryFields&) const = default;
    };
    FactoryFields factoryFields() const;
    // Writes the fields back, and the model code the radio reported into bytes 92-103.
    void storeFactoryFields(const FactoryFields& fields, std::string_view reportedModelCode);

    // The stored texts (up to the first zero byte; erased bytes end them too).
    std::string modelName() const;
    std::string serialNumber() const;
    void setModelName(std::string_view name);
    void setSerialNumber(std::string_view serial);

    // Range edges in whole MHz.
    static uint32_t encodeEdge(int mhz);
    static int decodeEdge(uint32_t word);
    void setRangeEdges(int lowerMHz, int upperMHz);
};

}  // namespace mq
