/*
 * Reads and writes codeplug files. A file holds a 3-byte magic, then a fixed-size header that
 * starts with its own tag, then blocks of a 4-byte tag, a 4-byte little-endian length and data,
 * written as note, empty reserved block and image. Reader walks the bytes with bounds checks, and
 * headerOf, noteOf and imageOf each parse a file afresh from its start after slurp has loaded all
 * of it. buildHeader and the CodeplugHeader accessors share the fixed field offsets, and writeFile
 * encodes a file and writes it atomically.
 */
#include "codeplug/CodeplugFile.h"

#include <algorithm>
#include <cstring>

#include "core/Bcd.h"
#include "core/BoundedRead.h"
#include "core/TextIds.h"

namespace mq {

namespace {

constexpr uint8_t kMagic[3] = {'K', 'V', 'N'};
constexpr uint8_t kHeaderTag[4] = {0x58, 0x48, 0x10, 0x10};    // "XH"
constexpr uint8_t kNoteTag[4] = {0x58, 0x4D, 0x10, 0x10};      // "XM"
constexpr uint8_t kReservedTag[4] = {0x58, 0x46, 0x10, 0x10};  // "XF"
constexpr uint8_t kImageTag[4] = {0x58, 0x45, 0x10, 0x10};     // "XE"
// A block header is its 4-byte tag plus a 4-byte length.
constexpr size_t kBlockHeaderSize = 8;

// Header field offsets.
constexpr size_t kHeaderSizeField = 4;
constexpr size_t kRadioTypeField = 12;
constexpr size_t kModelNameField = 28;
constexpr size_t kLowerField = 44;
constexpr size_t kUpperField = 46;
constexpr size_t kFirmwareField = 52;
constexpr size_t kFileVersionField = 68;
constexpr size_t kRangeAttributeField = 84;
constexpr size_t kSignalField = 85;
constexpr size_t kTextFieldSize = 16;

// Stops at the first NUL or after max bytes, so a full 16-byte field without a NUL reads as 16
// characters.
std::string cString(const uint8_t* p, size_t max) {
    size_t n = 0;
    while (n < max && p[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
}

void putCString(uint8_t* p, size_t max, const std::string& s) {
    // Keeps room for the terminating NUL: a 20-character text in a 16-byte field stores 15
    // characters and a NUL. max must be at least 1.
    size_t n = std::min(s.size(), max - 1);
    std::memcpy(p, s.data(), n);
    p[n] = 0;
}

// A cursor over the file's bytes that never reads past the end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : data_(data) {}
    bool take(size_t n, std::span<const uint8_t>& out) {
        // pos_ never exceeds the size, so size - pos_ cannot wrap. A huge length read from the
        // file is refused here and the cursor stays put.
        if (n > data_.size() - pos_)
            return false;
        out = data_.subspan(pos_, n);
        pos_ += n;
        return true;
    }
    bool skip(size_t n) {
        std::span<const uint8_t> ignored;
        return take(n, ignored);
    }
    // Reads an 8-byte block header.
    bool block(std::span<const uint8_t>& tag, uint32_t& length) {
        std::span<const uint8_t> h;
        if (!take(kBlockHeaderSize, h))
            return false;
        // The length is read little-endian from bytes 4 to 7.
        tag = h.first(4);
        length = readLe32(h.data() + 4);
        return true;
    }
    size_t position() const { return pos_; }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

bool same(std::span<const uint8_t> a, const uint8_t (&b)[4]) {
    // Spans of any size other than 4 never match.
    return a.size() == 4 && std::equal(a.begin(), a.end(), b);
}

bool readMagic(Reader& r) {
    std::span<const uint8_t> m;
    return r.take(3, m) && std::equal(m.begin(), m.end(), kMagic);
}

std::optional<std::vector<uint8_t>> slurp(const std::filesystem::path& path) {
    BoundedFile file = readBounded(path, kMaxCodeplugFileSize,
                                   std::string_view(reinterpret_cast<const char*>(kMagic), 3));
    // A file comes back only when readBounded accepts it under kMaxCodeplugFileSize with the given
    // magic.
    if (!file.ok())
        return std::nullopt;
    return std::move(file.bytes);
}

std::optional<std::string> noteOf(std::span<const uint8_t> file) {
    Reader r(file);
    if (!readMagic(r) || !r.skip(kCodeplugHeaderSize))
        return std::nullopt;
    std::span<const uint8_t> tag, text;
    uint32_t length = 0;
    // The note block must directly follow the header; a zero length reads as no note.
    if (!r.block(tag, length) || !same(tag, kNoteTag) || length == 0)
        return std::nullopt;
    if (!r.take(length, text))
        return std::nullopt;
    return std::string(text.begin(), text.end());
}

bool imageOf(std::span<const uint8_t> file, std::span<uint8_t, kCodeplugImageSize> image) {
    Reader r(file);
    if (!readMagic(r) || !r.skip(kCodeplugHeaderSize))
        return false;
    std::span<const uint8_t> tag, data;
    uint32_t length = 0;
    // The note is skipped whatever its length, but its tag is still required.
    if (!r.block(tag, length) || !same(tag, kNoteTag) || !r.skip(length))
        return false;
    if (!r.block(tag, length))
        return false;
    // Only a reserved-tagged block with a nonzero length is refused; the next 8 bytes are then
    // read as the image block's header.
    if (same(tag, kReservedTag)) {
        // This program never writes reserved data; a file that has some is not ours.
        if (length != 0)
            return false;
    }
    // After the reserved block (or in place of its data) come the image block's 8 bytes.
    if (!r.block(tag, length))
        return false;
    // The image block must hold exactly one image; bytes after it are not examined.
    if (!same(tag, kImageTag) || length != kCodeplugImageSize)
        return false;
    if (!r.take(length, data))
        return false;
    std::copy(data.begin(), data.end(), image.begin());
    return true;
}

std::optional<CodeplugHeader> headerOf(std::span<const uint8_t> file) {
    Reader r(file);
    std::span<const uint8_t> h;
    if (!readMagic(r) || !r.take(kCodeplugHeaderSize, h))
        return std::nullopt;
    CodeplugHeader header;
    std::copy(h.begin(), h.end(), header.bytes.begin());
    // A header whose first four bytes are not the header tag is rejected.
    if (!header.hasTag())
        return std::nullopt;
    return header;
}

void appendBlock(std::vector<uint8_t>& out, const uint8_t (&tag)[4],
                 std::span<const uint8_t> data) {
    out.insert(out.end(), tag, tag + 4);
    uint8_t len[4];
    // The length is stored in 4 little-endian bytes.
    writeLe32(len, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), len, len + 4);
    out.insert(out.end(), data.begin(), data.end());
}

}  // namespace

std::string CodeplugHeader::radioType() const {
    return cString(bytes.data() + kRadioTypeField, kTextFieldSize);
}
std::string CodeplugHeader::modelName() const {
    return cString(bytes.data() + kModelNameField, kTextFieldSize);
}
int CodeplugHeader::lowerLimit() const {
    return readLe16(bytes.data() + kLowerField);
}
int CodeplugHeader::upperLimit() const {
    return readLe16(bytes.data() + kUpperField);
}
std::string CodeplugHeader::firmware() const {
    return cString(bytes.data() + kFirmwareField, kTextFieldSize);
}
std::string CodeplugHeader::fileVersion() const {
    return cString(bytes.data() + kFileVersionField, kTextFieldSize);
}
bool CodeplugHeader::hasTag() const {
    return std::equal(kHeaderTag, kHeaderTag + 4, bytes.begin());
}

// identity is a non-const reference: a firmware text longer than 15 characters is also shortened
// in the caller's object.
CodeplugHeader buildHeader(RadioIdentity& identity, int rangeAttribute) {
    CodeplugHeader h;  // reserved bytes are zero
    std::copy(kHeaderTag, kHeaderTag + 4, h.bytes.begin());
    writeLe32(h.bytes.data() + kHeaderSizeField, kCodeplugHeaderSize);
    h.bytes[kRangeAttributeField] = static_cast<uint8_t>(rangeAttribute);
    // The limits are stored in 16 bits; larger values keep only their low bits.
    writeLe16(h.bytes.data() + kLowerField, static_cast<uint16_t>(identity.lowerLimit()));
    writeLe16(h.bytes.data() + kUpperField, static_cast<uint16_t>(identity.upperLimit()));
    putCString(h.bytes.data() + kRadioTypeField, kTextFieldSize, identity.radioType);
    putCString(h.bytes.data() + kModelNameField, kTextFieldSize, identity.modelName);
    h.bytes[kSignalField] = static_cast<uint8_t>(identity.signalCode);
    putCString(h.bytes.data() + kFileVersionField, kTextFieldSize, kIdentityVersion);
    if (identity.firmware.size() > 15)
        identity.firmware.resize(15);
    putCString(h.bytes.data() + kFirmwareField, kTextFieldSize, identity.firmware);
    return h;
}

std::optional<CodeplugHeader> readHeader(const std::filesystem::path& path) {
    // Each read function loads and parses the whole file on its own.
    auto file = slurp(path);
    if (!file)
        return std::nullopt;
    return headerOf(*file);
}

std::optional<std::string> readNote(const std::filesystem::path& path) {
    auto file = slurp(path);
    if (!file)
        return std::nullopt;
    return noteOf(*file);
}

bool readImage(const std::filesystem::path& path, std::span<uint8_t, kCodeplugImageSize> image) {
    auto file = slurp(path);
    if (!file)
        return false;
    // Read into a scratch buffer so a short or damaged file leaves the caller's image alone.
    std::array<uint8_t, kCodeplugImageSize> scratch{};
    if (!imageOf(*file, scratch))
        return false;
    std::copy(scratch.begin(), scratch.end(), image.begin());
    return true;
}

std::vector<uint8_t> encodeCodeplug(const CodeplugHeader& header, std::span<const uint8_t> image,
                                    const std::string& note) {
    // Magic and header are copied into a buffer of their size: inserting them into a vector
    // made from the 3-byte magic makes GCC 12 (-O2 and above) report a false overflow of the
    // old buffer.
    std::vector<uint8_t> out(3 + header.bytes.size());
    std::copy(kMagic, kMagic + 3, out.begin());
    std::copy(header.bytes.begin(), header.bytes.end(), out.begin() + 3);
    appendBlock(out, kNoteTag,
                std::span(reinterpret_cast<const uint8_t*>(note.data()), note.size()));
    appendBlock(out, kReservedTag, {});
    appendBlock(out, kImageTag, image);
    return out;
}

WriteOutcome writeFile(const std::filesystem::path& path, const CodeplugHeader& header,
                       std::span<const uint8_t> image, const std::string& note) {
    // A wrong image size or an empty path is refused before any encoding.
    if (path.empty() || image.size() != kCodeplugImageSize)
        return WriteOutcome::Failed;
    auto bytes = encodeCodeplug(header, image, note);
    if (bytes.size() > kMaxCodeplugFileSize)
        return WriteOutcome::Failed;  // it could never be read again
    return writeFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<DecodedCodeplug> decodeCodeplug(std::span<const uint8_t> file) {
    auto header = headerOf(file);
    if (!header)
        return std::nullopt;
    // Only the header is required. Note and image are decoded independently, so a file with a
    // damaged image still yields its header, with imageOk false.
    DecodedCodeplug d;
    d.header = *header;
    d.note = noteOf(file);
    d.imageOk = imageOf(file, d.image);
    return d;
}

std::filesystem::path defaultSetPath(const std::filesystem::path& programDir,
                                     const std::string& radioType, const std::string& rangeText) {
    // Type and range text are joined directly: type "A" and range "B" give "ABDefaultSet.dat".
    return programDir / (radioType + rangeText + "DefaultSet.dat");
}

int checkFileVersion(const CodeplugHeader& header, std::string& shown) {
    // memcmp compares the first four bytes as raw character codes, and only those four are shown.
    const uint8_t* v = header.bytes.data() + kFileVersionField;
    shown = cString(v, 4);
    auto compare = [&](const char* other) { return std::memcmp(v, other, 4); };
    // Examples: "2.02" and "1.00" return 0, "3.00" and "6.00" are refused, "5.01" returns 0 and
    // "5.10" counts as newer. Only a leading '5' can reach the newer check.
    if (v[0] > '5' || (compare("2.02") > 0 && compare("5.01") < 0))
        return MessageId::VersionRefused;
    if (compare("5.01") > 0)
        return MessageId::VersionNewer;
    return 0;
}

}  // namespace mq
