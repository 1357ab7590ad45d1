// Unpack and pack of the radio image. The orders below are the radio's: sections are copied
// verbatim, the channel records form a ring of previous/next addresses, and the DTMF count
// lives in the top bits of each DTMF record's byte 6.

#include <algorithm>
#include <cstring>

#include "core/Bcd.h"
#include "image/ImageMap.h"
#include "image/RadioImage.h"

namespace mq {

namespace {

constexpr size_t kChannelPrevious = 0;     // u16: address of the previous record in the ring
constexpr size_t kChannelNext = 2;         // u16: address of the next record in the ring
constexpr size_t kChannelRxFreq = 4;       // u32: receive frequency, 0xFFFFFFFF = empty
constexpr size_t kChannelFlags = 0x11;     // low nibble is regenerated, always 0 in the image
constexpr size_t kChannelLastMark = 0x12;  // 0xFF: no record follows
constexpr uint16_t kChannelPreviousBase = 0x56C;  // previous of record i: 0x56C + 20 i
constexpr uint16_t kChannelNextBase = 0x594;      // next of record i: 0x594 + 20 i
constexpr size_t kPersonalityPresent = 1;         // 0xFF: no personality stored here
constexpr size_t kScanListPresent = 4;            // 0xFF: no scan list stored here
constexpr size_t kDtmfCountByte = 6;              // bits 7-6: number of DTMF records - 1

void copyIn(Section& s, std::span<const uint8_t, kImageSize> image) {
    std::memcpy(s.record(), image.data() + s.address(), s.size());
}
void copyOut(const Section& s, std::span<uint8_t, kImageSize> image) {
    std::memcpy(image.data() + s.address(), s.record(), s.size());
}

template <class T>
void copyRecordIn(T& element, std::span<const uint8_t, kImageSize> image, size_t address) {
    std::memcpy(element.record(), image.data() + address, T::kSize);
}

void unpackChannels(RadioImage& img, std::span<const uint8_t, kImageSize> image) {
    auto& list = img.channels();
    list.clear();
    uint16_t start = img.channelListStart();
    if (start < Channel::kAddress || start > kChannelRangeEnd) {
        list.create();
        return;
    }
    auto take = [&](size_t k) {
        auto& c = list.create();
        copyRecordIn(c, image, Channel::kAddress + Channel::kSize * k);
        c.record()[kChannelFlags] &= 0xF0;
        c.setValid(readLe32(c.record() + kChannelRxFreq) != kBcdNone);
        return &c;
    };
    // Records are taken in storage order; the next address is only compared, never followed.
    Channel* last = take(0);
    for (size_t k = 0;; ++k) {
        uint16_t next = readLe16(last->record() + kChannelNext);
        if (next < Channel::kAddress || next > kChannelRangeEnd || next == Channel::kAddress)
            break;
        if (last->record()[kChannelLastMark] == 0xFF || list.size() >= Channel::kMaxCount)
            break;
        last = take(k + 1);
    }
}

template <class T>
void unpackList(RecordList<T>& list, std::span<const uint8_t, kImageSize> image,
                size_t presentByte) {
    list.clear();
    copyRecordIn(list.create(), image, T::kAddress);
    for (size_t i = 1; i < T::kMaxCount; ++i) {
        size_t address = T::kAddress + T::kSize * i;
        if (image[address + presentByte] == 0xFF)
            break;
        copyRecordIn(list.create(), image, address);
    }
}

template <class T>
void packList(RecordList<T>& list, std::span<uint8_t, kImageSize> image) {
    // The editors never let a list outgrow its range; never write past it either.
    size_t n = std::min(list.size(), T::kMaxCount);
    for (size_t i = 0; i < n; ++i)
        std::memcpy(image.data() + T::kAddress + T::kSize * i, list[i].record(), T::kSize);
}

void packChannels(RadioImage& img, std::span<uint8_t, kImageSize> image) {
    auto& list = img.channels();
    if (list.empty())
        return;
    img.setChannelListStart(RadioImage::kChannelListStart);
    size_t n = std::min(list.size(), Channel::kMaxCount);
    for (size_t i = 0; i < n; ++i) {
        uint8_t* rec = list[i].record();
        writeLe16(rec + kChannelPrevious,
                  static_cast<uint16_t>(kChannelPreviousBase + Channel::kSize * i));
        writeLe16(rec + kChannelNext, static_cast<uint16_t>(kChannelNextBase + Channel::kSize * i));
    }
    writeLe16(list[0].record() + kChannelPrevious,
              static_cast<uint16_t>(kChannelPreviousBase + Channel::kSize * n));
    writeLe16(list[n - 1].record() + kChannelNext, Channel::kAddress);
    for (size_t i = 0; i < n; ++i) {
        list[i].record()[kChannelFlags] &= 0xF0;
        std::memcpy(image.data() + Channel::kAddress + Channel::kSize * i, list[i].record(),
                    Channel::kSize);
    }
}

void packDtmf(DTMFSystemList& list, std::span<uint8_t, kImageSize> image) {
    auto countBits = static_cast<uint8_t>(((list.size() - 1) & 0x3) << 6);
    for (size_t i = 0; i < list.size(); ++i) {
        uint8_t& b = list[i].record()[kDtmfCountByte];
        b = static_cast<uint8_t>((b & 0x3F) | countBits);
    }
    packList(list, image);
}

}  // namespace

void ImageCodec::unpack(RadioImage& img, std::span<const uint8_t, kImageSize> image) const {
    unpackChannels(img, image);
    copyIn(img.testFreqs(), image);
    copyIn(img.radioInfo(), image);
    unpackList(img.personalities(), image, kPersonalityPresent);
    unpackList(img.scanLists(), image, kScanListPresent);
    copyIn(img.embedded(), image);
    copyIn(img.buttonKeys(), image);
    copyIn(img.vox(), image);
    copyIn(img.microphone(), image);
    copyIn(img.misc(), image);
    copyIn(img.modes(), image);
    copyIn(img.volume(), image);
    auto& dtmf = img.dtmfSystems();
    dtmf.clear();
    copyRecordIn(dtmf.create(), image, DTMFSystemData::kAddress);
    copyIn(img.emergency(), image);
    copyIn(img.tune(), image);
    img.afterLoadAll();
}

void ImageCodec::pack(RadioImage& img, std::span<uint8_t, kImageSize> image) const {
    std::fill(image.begin(), image.end(), uint8_t{0xFF});
    copyOut(img.radioInfo(), image);
    copyOut(img.buttonKeys(), image);
    copyOut(img.vox(), image);
    copyOut(img.microphone(), image);
    copyOut(img.misc(), image);
    copyOut(img.modes(), image);
    copyOut(img.volume(), image);
    packChannels(img, image);
    packList(img.personalities(), image);
    packList(img.scanLists(), image);
    copyOut(img.testFreqs(), image);
    copyOut(img.embedded(), image);
    if (!img.dtmfSystems().empty())
        packDtmf(img.dtmfSystems(), image);
    copyOut(img.emergency(), image);
    copyOut(img.tune(), image);
    image[kFixedByteAddress] = kFixedByteValue;
}

}  // namespace mq
