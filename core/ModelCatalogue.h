#pragma once
// The model catalogue Model.dat: the radio types, the model names sold under each, and the
// frequency ranges each type is built for. Keeps the range table of the current radio type
// and answers the look-ups other areas make against it and the current identity.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Prompt.h"
#include "core/RadioIdentity.h"

namespace mq {

struct FrequencyRange {
    int lower = 0;
    int upper = 0;
    int lower2 = 0;
    int upper2 = 0;
    int attribute = 0;  // bit 7: U/V band flag, bits 6-0: range ID
    bool operator==(const FrequencyRange&) const = default;
};

// Outcome of offering a range the table may not know.
// NotSaved: accepted, but Model.dat could not be written; the range is known for this run
// only (so files saved now still carry its attribute byte).
enum class NewRangeResult { Known = 0, Declined = 1, Added = 2, NotSaved = 3 };
// Outcome of examining a radio's reported identity.
enum class IdentityCheck { Accepted = 0, WrongType = 1, VersionRefused = 2 };

class ModelCatalogue {
public:
    static ModelCatalogue& instance();

    // Where Model.dat is and whose identity the look-ups use (defaults: the settings').
    void attach(std::filesystem::path modelFile, RadioIdentity* identity);

    // Rebuilds the range table of a radio type from Model.dat.
    void loadRanges(const std::string& radioType);
    void loadRanges() { loadRanges(identity().radioType); }
    const std::vector<FrequencyRange>& ranges() const { return ranges_; }

    int lowerLimit() const { return identity().lowerLimit(); }
    int upperLimit() const { return identity().upperLimit(); }
    // Attribute byte of the first entry with the current limits; 0 when none matches.
    int rangeAttribute() const;
    int rangeAttributeHigh() const { return (rangeAttribute() >> 7) & 1; }
    int rangeAttributeLow() const { return rangeAttribute() & 0x7F; }
    // The fixed-band ranges start at 433, 446 or 448 MHz.
    bool isFixedBand() const;
    bool isKnownRange(int lower, int upper) const;

    // Offers a range (reported by a radio or typed by a user); unknown ranges are added to
    // Model.dat when the user agrees. The answer is remembered in the settings.
    NewRangeResult offerNewRange(FrequencyRange& range, UserPrompt& prompt);

    std::vector<std::string> radioTypes() const;
    std::vector<std::string> modelsOfType(const std::string& type) const;
    // The radio type Model.dat lists a model name under, or empty.
    std::string typeOfModel(const std::string& name) const;

    // Examines a reported identity: the type must match (writing) or be one of the three
    // (reading), the firmware verdict must be acceptable; then the 9-byte frequency-range
    // record is decoded into `range`. Messages go to `prompt`.
    IdentityCheck checkRadioIdentity(bool forWrite, const std::string& reportedType,
                                     const std::string& reportedFirmware, int versionVerdict,
                                     const std::array<uint8_t, 9>& rangeRecord,
                                     FrequencyRange& range, UserPrompt& prompt);

    const std::filesystem::path& path() const { return path_; }
    // The Model.dat in use: the attached one, else the program directory's.
    std::filesystem::path filePath() const;

private:
    const RadioIdentity& identity() const;
    std::filesystem::path path_;
    RadioIdentity* identity_ = nullptr;
    std::vector<FrequencyRange> ranges_;
    std::string loadedType_;
};

inline ModelCatalogue& catalogue() {
    return ModelCatalogue::instance();
}

// The three radio type names as the language file and files know them.
bool isKnownRadioType(const std::string& type);
// True for the two radio types that use the narrow channel grid (model texts 300 and 310).
bool isNarrowGridType(const std::string& type);
// Decodes the radio's 9-byte frequency-range record: attribute, then lower and upper edge
// as BCD in 10 Hz units; whole MHz kept, a lower edge below 136 becomes 136, an upper edge
// below 136 becomes 174.
FrequencyRange decodeRangeRecord(const std::array<uint8_t, 9>& record);

}  // namespace mq
