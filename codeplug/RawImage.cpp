/*
 * Recognises plain memory dumps of exactly 2048 bytes and builds a codeplug header from the
 * radio-information block inside them. readRawImage refuses files of any other length and files
 * starting with the "KVN" magic. headerOfImage collects the model name, the radio type, the range
 * edges and the signalling code into an identity. It hands that identity to buildHeader together
 * with the block's attribute byte.
 */
#include "codeplug/RawImage.h"

#include "core/Bcd.h"
#include "core/BoundedRead.h"
#include "core/FieldTable.h"
#include "core/ModelCatalogue.h"
#include "settings/RadioInfoData.h"

namespace mq {

namespace {

// A range edge of the information block in whole MHz; nullopt when it is no BCD number.
std::optional<int> edgeMHz(std::span<const uint8_t> block, const Field& field) {
    // bcdToNumber gives nullopt only for 0xFFFFFFFF; the word 0x40000000 reads as 40000000 units,
    // and 40000000 / 100000 gives 400 MHz, with any fraction of a MHz dropped.
    auto units = bcdToNumber(getField(block, field));
    if (!units)
        return std::nullopt;
    return static_cast<int>(*units / kUnitsPerMHz);
}

std::string radioTypeOf(const std::string& model) {
    auto type = catalogue().typeOfModel(model);
    if (isKnownRadioType(type))
        return type;
    // A model the catalogue does not list still carries its type in its name (MQ-370x).
    for (const char* known : {"MQ-370", "MQ-470", "MQ-490"})
        if (model.starts_with(known))
            return known;
    // An empty type tells headerOfImage that the dump names no radio it can describe.
    return {};
}

}  // namespace

std::optional<std::array<uint8_t, kCodeplugImageSize>> readRawImage(
    const std::filesystem::path& path) {
    // With a bound of 2049 bytes, a 2049-byte file still reads whole and longer ones fail as too
    // large; the size check then keeps only files of exactly 2048 bytes.
    BoundedFile file = readBounded(path, kCodeplugImageSize + 1);
    if (!file.ok() || file.bytes.size() != kCodeplugImageSize)
        return std::nullopt;
    if (file.bytes[0] == 'K' && file.bytes[1] == 'V' && file.bytes[2] == 'N')
        return std::nullopt;  // a codeplug file, however damaged
    std::array<uint8_t, kCodeplugImageSize> image{};
    std::copy(file.bytes.begin(), file.bytes.end(), image.begin());
    return image;
}

std::optional<CodeplugHeader> headerOfImage(std::span<const uint8_t, kCodeplugImageSize> image) {
    auto block = image.subspan(RadioInfoData::kAddress, RadioInfoData::kSize);
    RadioIdentity id;
    // The model name takes at most 12 bytes and ends at the first 0 or erased 0xFF byte.
    for (size_t i = 0; i < 12 && block[i] != 0 && block[i] != 0xFF; ++i)
        id.modelName += static_cast<char>(block[i]);
    id.radioType = radioTypeOf(id.modelName);
    auto lower = edgeMHz(block, RadioInfoData::kLowerEdge);
    auto upper = edgeMHz(block, RadioInfoData::kUpperEdge);
    // The lower edge must lie strictly below the upper one, so 470 and 400 are refused, as are
    // equal edges.
    if (id.radioType.empty() || !lower || !upper || *lower >= *upper)
        return std::nullopt;
    id.rangeText = formatRange(*lower, *upper);
    id.signalCode = static_cast<int>(getField(block, RadioInfoData::kSignalCode));
    id.firmware = kIdentityVersion;
    return buildHeader(id, static_cast<int>(getField(block, RadioInfoData::kAttribute)));
}

}  // namespace mq
