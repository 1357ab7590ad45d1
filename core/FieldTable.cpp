/*
 * Fills a record with a field table's defaults and looks a table's field up by name; both walk the
 * table in declaration order.
 */
#include "core/FieldTable.h"

#include <algorithm>

namespace mq {

void applyDefaults(std::span<uint8_t> record, std::span<const Field> table) {
    std::fill(record.begin(), record.end(), uint8_t{0xFF});
    for (const auto& f : table) {
        if (f.def == kNoDefault)
            continue;
        if (f.kind == FieldKind::Bytes) {
            // A Bytes field repeats its fill byte over all width / 8 bytes, e.g. a 16-byte text of
            // width 128 gets sixteen fill bytes.
            std::fill_n(record.begin() + f.byte, f.width / 8u, static_cast<uint8_t>(f.def));
            continue;
        }
        setField(record, f, static_cast<uint32_t>(f.def));
    }
}

const Field* findField(std::span<const Field> table, std::string_view name) {
    for (const auto& f : table)
        if (f.name == name)
            return &f;
    return nullptr;
}

}  // namespace mq
