#pragma once
// Factory Mode's radio traffic: the radio-information blocks customers cannot change (model,
// frequency range, serial number), read and written directly at their radio addresses, and
// taking the dialog's result over into the document. Each exchange finds and identifies the
// radio first, reports through the host's prompt and ends with the radio in mode 1 and the
// port closed.

#include <array>
#include <cstdint>
#include <string>

#include "link/RadioProtocol.h"
#include "link/transfer/LinkHost.h"
#include "link/transfer/ServiceTransfers.h"
#include "settings/RadioInfoData.h"

namespace mq {

class RadioImage;

using RadioInfoBytes = std::array<std::uint8_t, RadioInfoData::kSize>;

// A block of the radio-information section at its radio address (section offset + 0x10).
struct FactoryBlock {
    std::uint32_t radioAddress;
    std::size_t offset;  // in the section
    std::size_t length;
};
// Read: model block, frequency-range block, serial number.
inline constexpr std::array<FactoryBlock, 3> kFactoryReadBlocks{
    {{0x10, 0, 16}, {0x28, 24, 8}, {0x48, 56, 16}}};
// Write: the same blocks, the marker at 0x68 and the model code the radio reported; the
// serial number goes last.
inline constexpr std::uint32_t kFactoryMarkerAddress = 0x68;
inline constexpr std::array<std::uint8_t, 4> kFactoryMarker{0x55, 0xAA, 0xAA, 0x55};
inline constexpr std::array<FactoryBlock, 5> kFactoryWriteBlocks{
    {{0x10, 0, 16}, {0x28, 24, 8}, {kFactoryMarkerAddress, 0, 4}, {0x6C, 92, 12}, {0x48, 56, 16}}};

// Finds the radio (message 1143) and identifies it (1146, port closed). True with the port
// open and the radio's identity in `out`.
bool factoryIdentify(RadioProtocol& protocol, LinkHost& host, RadioIdentification& out);
// On an identified radio: mode 2 (1143 when refused), the read blocks into `info` (taken
// over only when all came), 1136 or 1138 with the failing address.
ServiceResult factoryReadBlocks(RadioProtocol& protocol, LinkHost& host, RadioInfoBytes& info);
// On an identified radio: mode 3 (1143 when refused), the write blocks from `info`, 1137 or
// 1139 with the failing address.
ServiceResult factoryWriteBlocks(RadioProtocol& protocol, LinkHost& host,
                                 const RadioInfoBytes& info);

// What the Factory Mode dialog changed, for the document to take over when it closes.
struct FactoryResult {
    RadioInfoBytes info{};  // the radio information as the dialog left it
    bool modelChanged = false;
    bool rangeChanged = false;
    bool signallingChanged = false;
    std::string modelName;
    FrequencyRange range;  // lower, upper and attribute (band flag and range ID)
    int signalCode = 0;
    std::string serialNumber;
};
// What changed between the fields the dialog opened with and the information it leaves.
FactoryResult factoryResultOf(const RadioInfoData::FactoryFields& opened,
                              const RadioInfoData& info);
// Takes the result over: the radio information, a changed model name, range (offered to the
// catalogue, then the default document of that range) and signalling type, and always the
// serial number; every editor closes first when anything changed.
void applyFactoryResult(LinkHost& host, RadioImage& image, const FactoryResult& result);

}  // namespace mq
