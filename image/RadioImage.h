#pragma once
// The one radio image of the program: the 2048 bytes of the radio's memory and their
// decoded form, a section per fixed range and four lists. Editors work on the decoded
// records; ImageCodec moves data between them and the raw bytes.

#include <array>
#include <cstdint>
#include <span>

#include "channels/ChannelBook.h"
#include "core/ImageChange.h"
#include "core/RadioMemory.h"
#include "service/EmbeddedData.h"
#include "service/MaintainBoardData.h"
#include "service/TestFreqData.h"
#include "service/TuneData.h"
#include "settings/ButtonKeyData.h"
#include "settings/MicrophoneData.h"
#include "settings/MiscData.h"
#include "settings/ModeData.h"
#include "settings/PrintSelection.h"
#include "settings/RadioInfoData.h"
#include "settings/VolumeData.h"
#include "settings/VoxData.h"
#include "signalling/DTMFSystemData.h"
#include "signalling/EmergencyData.h"

namespace mq {

using ImageBytes = std::array<uint8_t, kImageSize>;

class RadioImage;

// unpack: raw image -> sections and lists; pack: sections and lists -> raw image.
class ImageCodec {
public:
    void unpack(RadioImage& image, std::span<const uint8_t, kImageSize> bytes) const;
    void pack(RadioImage& image, std::span<uint8_t, kImageSize> bytes) const;
};

class RadioImage {
public:
    // The program's image, created on first use.
    static RadioImage& instance();

    // A fresh image (tests and tools); the raw bytes are erased, sections hold defaults and
    // the lists are empty.
    RadioImage();
    ~RadioImage();
    RadioImage(const RadioImage&) = delete;
    RadioImage& operator=(const RadioImage&) = delete;

    ImageBytes& image() { return image_; }
    const ImageBytes& image() const { return image_; }
    const ImageCodec& codec() const { return codec_; }

    // Unpacks / packs this image's own raw bytes.
    void unpack() { codec_.unpack(*this, image_); }
    void pack() { codec_.pack(*this, image_); }

    ChannelBook& book() { return book_; }
    ChannelList& channels() { return book_.channels(); }
    PersonalityList& personalities() { return book_.personalities(); }
    ScanListList& scanLists() { return book_.scanLists(); }
    DTMFSystemList& dtmfSystems() { return dtmfSystems_; }
    const ChannelList& channels() const { return book_.channels(); }
    const PersonalityList& personalities() const { return book_.personalities(); }
    const ScanListList& scanLists() const { return book_.scanLists(); }
    const DTMFSystemList& dtmfSystems() const { return dtmfSystems_; }

    RadioInfoData& radioInfo() { return radioInfo_; }
    ButtonKeyData& buttonKeys() { return buttonKeys_; }
    VolumeData& volume() { return volume_; }
    MicrophoneData& microphone() { return microphone_; }
    VoxData& vox() { return vox_; }
    MiscData& misc() { return misc_; }
    ModeData& modes() { return modes_; }
    EmergencyData& emergency() { return emergency_; }
    TestFreqData& testFreqs() { return testFreqs_; }
    TuneData& tune() { return tune_; }
    EmbeddedData& embedded() { return embedded_; }
    MaintainBoardData& maintainBoard() { return maintainBoard_; }
    PrintSelection& printSelection() { return printSelection_; }
    const RadioInfoData& radioInfo() const { return radioInfo_; }
    const ButtonKeyData& buttonKeys() const { return buttonKeys_; }
    const VolumeData& volume() const { return volume_; }
    const MicrophoneData& microphone() const { return microphone_; }
    const VoxData& vox() const { return vox_; }
    const MiscData& misc() const { return misc_; }
    const ModeData& modes() const { return modes_; }
    const EmergencyData& emergency() const { return emergency_; }
    const TestFreqData& testFreqs() const { return testFreqs_; }
    const PrintSelection& printSelection() const { return printSelection_; }

    uint16_t channelListStart() const { return channelListStart_; }
    void setChannelListStart(uint16_t address) { channelListStart_ = address; }

    // Deletes every element of the four lists.
    void clearLists();
    // The default document (callers clear the lists first).
    void resetToDefaults();
    // Runs afterLoad on every element and on the sections that resolve references.
    void afterLoadAll();
    // Empties the invalid-entry log, asks every record to validate itself and returns true
    // when every record passed (false: the log holds what failed).
    bool validateAll();
    // The validate-each pass of the image change notification.
    void validateEach(const ImageChange& change);

    static constexpr uint16_t kChannelListStart = 0x580;

private:
    friend class ImageCodec;

    ImageBytes image_;
    ImageCodec codec_;
    ChannelBook book_;
    DTMFSystemList dtmfSystems_;
    RadioInfoData radioInfo_;
    ButtonKeyData buttonKeys_;
    VolumeData volume_;
    MicrophoneData microphone_;
    VoxData vox_;
    MiscData misc_;
    ModeData modes_;
    EmergencyData emergency_;
    TestFreqData testFreqs_;
    TuneData tune_;
    EmbeddedData embedded_;
    MaintainBoardData maintainBoard_;
    PrintSelection printSelection_;
    uint16_t channelListStart_ = kChannelListStart;
    bool registered_ = false;
};

}  // namespace mq
