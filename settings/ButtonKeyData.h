#pragma once
// Programmable keys (0x078-0x082): one key function code per key and press. The display
// text of every code comes from the shared key function list.

#include <array>
#include <vector>

#include "core/ControlFields.h"
#include "core/ImageChange.h"
#include "core/Record.h"
#include "core/TextIds.h"

namespace mq {

class ButtonKeyData : public Section {
public:
    static constexpr uint16_t kAddress = 0x078;
    static constexpr size_t kSize = 11;

    // Key function codes with fixed roles.
    static constexpr int kNoFunction = 0;
    static constexpr int kTopKeyPairA = 28;  // 28 and 29 go together on the top key
    static constexpr int kTopKeyPairB = 29;
    static constexpr int kVoxFunction = 75;        // needs a VOX gain level other than 0
    static constexpr int kWithdrawnFunction = 79;  // offered on no radio type

    static constexpr Field kTopShort = u8("topKeyShort", 0, 29);
    static constexpr Field kTopLong = u8("topKeyLong", 1, 28);
    static constexpr Field kSide1Short = u8("sideKey1Short", 2, 66);
    static constexpr Field kSide1Long = u8("sideKey1Long", 3);  // per radio type
    static constexpr Field kSide2Short = u8("sideKey2Short", 4, 66);
    static constexpr Field kSide2Long = u8("sideKey2Long", 5, 80);
    static constexpr Field kFlags = bits("flags", 10, 0, 1, 0);
    static constexpr std::array<Field, 7> kLayout{kTopShort,   kTopLong,   kSide1Short, kSide1Long,
                                                  kSide2Short, kSide2Long, kFlags};

    static constexpr std::array<ControlField, 6> kControls{
        sharedListControl(6608, TextId::KeyFunctions, kTopShort),
        sharedListControl(6610, TextId::KeyFunctions, kTopLong),
        sharedListControl(6614, TextId::KeyFunctions, kSide1Short),
        sharedListControl(6616, TextId::KeyFunctions, kSide1Long),
        sharedListControl(6620, TextId::KeyFunctions, kSide2Short),
        sharedListControl(6622, TextId::KeyFunctions, kSide2Long)};
    // The four side-key controls (the ones the VOX rule concerns).
    static constexpr std::array<int, 4> kSideKeyControls{6614, 6616, 6620, 6622};

    ButtonKeyData();
    void setDefaults() override;
    // Reacts to the image change notification: when the VOX gain level changes to 0 (kind
    // 1140, the level in the key field), every side key set to the VOX function gets no
    // function. Top keys are left alone.
    void validate(const ImageChange& context);
    void voxGainChanged(int level);

    // The key function choices for the current radio type.
    static std::vector<ListItem> keyFunctionChoices();
    // Top-key pairing: after one top key changed to `changed`, the value the other one must
    // take (28 and 29 pull each other; a pair value left alone falls back to 0).
    static int pairedTopKey(int changed, int other);

    void load(TextForm& form) const { loadControls(bytes(), kControls, form); }
    void store(const TextForm& form) { storeControls(bytes(), kControls, form); }
};

}  // namespace mq
