/*
 * Turns a codeplug file, whose header has already been read, into the document's identity and
 * image. loadCodeplug refuses an unknown radio type or a refused file version, then reads the
 * image block into a local array. Only when that read succeeds does loadImage run: it checks the
 * type again, calls beforeReplace, copies the header's fields into the identity, loads the type's
 * ranges, and copies and unpacks the image.
 */
#include "codeplug/CodeplugLoader.h"

#include "core/ModelCatalogue.h"
#include "core/Settings.h"
#include "core/TextIds.h"
#include "image/RadioImage.h"

namespace mq {

LoadResult loadCodeplug(const std::filesystem::path& path, const CodeplugHeader& header,
                        RadioImage& image, RadioIdentity& identity,
                        const std::function<void()>& beforeReplace) {
    auto type = header.radioType();
    if (!isKnownRadioType(type))
        return {MessageId::UnknownRadioType, {}};
    std::string shown;
    if (int refusal = checkFileVersion(header, shown))
        return {refusal, shown};

    // The block goes into a scratch array, not the document's image, so a read that fails leaves
    // the image untouched.
    std::array<uint8_t, kCodeplugImageSize> scratch{};
    if (!readImage(path, scratch))
        return {MessageId::FileUnreadable, {}};
    return loadImage(header, scratch, image, identity, beforeReplace);
}

LoadResult loadImage(const CodeplugHeader& header,
                     std::span<const uint8_t, kCodeplugImageSize> scratch, RadioImage& image,
                     RadioIdentity& identity, const std::function<void()>& beforeReplace) {
    // loadImage is also called directly for raw dumps, where this type check is the only one, so
    // it cannot rely on the caller's check.
    auto type = header.radioType();
    if (!isKnownRadioType(type))
        return {MessageId::UnknownRadioType, {}};
    // Runs only after every check has passed and before any identity field or image byte changes.
    if (beforeReplace)
        beforeReplace();
    identity.radioType = type;
    identity.modelName = header.modelName();
    identity.rangeText = header.rangeText();
    identity.signalCode = header.signalCode();
    identity.firmware = header.firmware();
    catalogue().loadRanges(type);

    std::copy(scratch.begin(), scratch.end(), image.image().begin());
    image.unpack();
    return {};
}

}  // namespace mq
