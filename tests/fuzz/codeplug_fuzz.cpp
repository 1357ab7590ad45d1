// libFuzzer target for the codeplug file reader: any byte string is decoded as a codeplug
// file, and a decoded image is unpacked, validated and packed again. Nothing may crash,
// read out of bounds or hang.

#include <cstddef>
#include <cstdint>
#include <span>

#include "codeplug/CodeplugFile.h"
#include "core/Settings.h"
#include "image/RadioImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto decoded = mq::decodeCodeplug(std::span<const uint8_t>(data, size));
    if (!decoded)
        return 0;
    std::string shown;
    mq::checkFileVersion(decoded->header, shown);
    (void)decoded->header.radioType();
    (void)decoded->header.rangeText();
    if (!decoded->imageOk)
        return 0;
    static mq::RadioImage image;
    std::copy(decoded->image.begin(), decoded->image.end(), image.image().begin());
    image.unpack();
    image.validateAll();
    image.pack();
    return 0;
}
