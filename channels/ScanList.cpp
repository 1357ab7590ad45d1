/*
 * Keeps a scan list's 32-byte record in step with channel ids cached beside it. resolveLinks turns
 * the record's channel numbers into ids, both on construction and after load. storeLinks,
 * setReferences and setMembers write the ids back as numbers through the book, so a renumbered
 * channel is followed. Editor pages go through ScanFields: toFields and fromFields handle the
 * configuration, and readMembers and writeMembers handle the entry count and members. validate
 * logs broken references under per-control keys, and withdraw drops those keys.
 */
#include "channels/ScanList.h"

#include <algorithm>

#include "channels/ChannelBook.h"
#include "core/CommandIds.h"
#include "core/Format.h"
#include "core/InvalidEntryLog.h"
#include "core/Settings.h"
#include "core/TextIds.h"

namespace mq {

namespace SR = ScanListRecord;

// Index i of kChoices pairs with choices[i], so the returned pointer lives only as long as this
// ScanFields.
std::string* ScanFields::choice(int listId) {
    for (size_t i = 0; i < SR::kChoices.size(); ++i)
        if (SR::kChoices[i].control == listId)
            return &choices[i];
    return nullptr;
}

// An id of 0 finds the option14 entry, because its control is 0 in kChecks.
bool* ScanFields::check(int controlId) {
    for (size_t i = 0; i < SR::kChecks.size(); ++i)
        if (SR::kChecks[i].control == controlId)
            return &checks[i];
    return nullptr;
}

// After applyDefaults, member k is set to channel number k + 1, so members 1 to 16 point at
// channels 1 to 16. Which of those become ids depends on the channels the book holds now.
ScanList::ScanList(ChannelBook& book) : ListRecord(kSize), book_(book) {
    applyDefaults(bytes(), SR::kFields);
    for (size_t k = 0; k < SR::kMemberCount; ++k)
        record()[SR::kMembersByte + k] = static_cast<uint8_t>(k + 1);
    resolveLinks();
}

// The ids come from the book, so this must run once the book's channels are in place; afterLoad
// calls it for that reason.
void ScanList::resolveLinks() {
    auto rec = bytes();
    designatedId_ = book_.channelIdOfNumber(getField(rec, SR::designatedChannel));
    priority1Id_ = book_.channelIdOfNumber(getField(rec, SR::priority1Channel));
    priority2Id_ = book_.channelIdOfNumber(getField(rec, SR::priority2Channel));
    for (size_t k = 0; k < SR::kMemberCount; ++k)
        memberIds_[k] = book_.channelIdOfNumber(rec[SR::kMembersByte + k]);
}

// Writes the cached ids back as channel numbers, so a channel that moved in the book gets its new
// number in the record.
void ScanList::storeLinks() {
    auto rec = bytes();
    setField(rec, SR::designatedChannel, book_.numberOfChannelId(designatedId_));
    setField(rec, SR::priority1Channel, book_.numberOfChannelId(priority1Id_));
    setField(rec, SR::priority2Channel, book_.numberOfChannelId(priority2Id_));
    for (size_t k = 0; k < SR::kMemberCount; ++k)
        rec[SR::kMembersByte + k] = book_.numberOfChannelId(memberIds_[k]);
}

// References come from the cached ids, not the record bytes. holdTimeText is left empty because
// the record has no place for it.
ScanFields ScanList::toFields() const {
    auto rec = bytes();
    ScanFields f;
    for (size_t i = 0; i < SR::kChoices.size(); ++i)
        f.choices[i] = displayText(rec, SR::kChoices[i]);
    for (size_t i = 0; i < SR::kChecks.size(); ++i)
        f.checks[i] = valueOf(rec, SR::kChecks[i]) != 0;
    f.designatedId = designatedId_;
    f.priority1Id = priority1Id_;
    f.priority2Id = priority2Id_;
    readMembers(f);
    return f;
}

// Leaves the entry count and members alone; writeMembers stores those.
void ScanList::fromFields(const ScanFields& f) {
    auto rec = bytes();
    for (size_t i = 0; i < SR::kChoices.size(); ++i)
        storeText(rec, SR::kChoices[i], f.choices[i]);
    for (size_t i = 0; i < SR::kChecks.size(); ++i)
        storeCode(rec, SR::kChecks[i], f.checks[i] ? 1 : 0);
    setReferences(f.designatedId, f.priority1Id, f.priority2Id);
}

// Updates the cached ids and the record bytes together, so toFields and validate see the same
// references.
void ScanList::setReferences(int designatedId, int priority1Id, int priority2Id) {
    auto rec = bytes();
    designatedId_ = designatedId;
    priority1Id_ = priority1Id;
    priority2Id_ = priority2Id;
    setField(rec, SR::designatedChannel, book_.numberOfChannelId(designatedId_));
    setField(rec, SR::priority1Channel, book_.numberOfChannelId(priority1Id_));
    setField(rec, SR::priority2Channel, book_.numberOfChannelId(priority2Id_));
}

void ScanList::setMembers(const std::array<int, SR::kMemberCount>& memberIds) {
    memberIds_ = memberIds;
    for (size_t k = 0; k < SR::kMemberCount; ++k)
        record()[SR::kMembersByte + k] = book_.numberOfChannelId(memberIds_[k]);
}

// The stored entry-count code is shown as its language list label, and the members come from the
// cache.
void ScanList::readMembers(ScanFields& f) const {
    f.entryCountText = language().listLabel(TextId::ScanEntryCounts,
                                            static_cast<int>(getField(bytes(), SR::entryCount)));
    f.memberIds = memberIds_;
}

void ScanList::writeMembers(const ScanFields& f) {
    auto rec = bytes();
    setField(rec, SR::entryCount,
             static_cast<uint32_t>(language().listCode(TextId::ScanEntryCounts, f.entryCountText)));
    // Every member is written, those beyond the entry count too.
    setMembers(f.memberIds);
}

int ScanList::number() const {
    return book_.scanLists().indexOf(this) + 1;
}

// The prefix reads, for example, "<scan caption> - 2: " for the second list. Each reference is
// either logged or has its old entry removed under the same control key.
void ScanList::validate(const ImageChange& context) {
    if (context.kind != ChangeKind::Validation && context.kind != ChangeKind::ChannelValidity)
        return;
    const Language& lang = language();
    auto rec = bytes();
    const auto& channels = book_.channels();
    // An id of 0, an id the book no longer finds, and an invalid channel all count as broken.
    auto validChannel = [&](int id) {
        const Channel* c = id ? channels.findById(id) : nullptr;
        return c && c->isValid();
    };
    std::string prefix =
        lang.text(TextId::ScanCaption) + formatText(" - %u: ", {std::to_string(number())});
    // A reference that is fine again drops its old entry, so a channel that became valid
    // clears what its emptiness caused.
    auto check = [&](bool bad, int labelId, int pageId, int controlId) {
        if (!bad) {
            InvalidEntryLog::instance().remove(controlLogKey(controlId));
            return;
        }
        InvalidEntry e;
        e.column1 = lang.text(labelId);
        e.column2 = prefix + lang.text(pageId);
        e.messageId = controlId;
        e.controlId = controlId;
        e.key = controlLogKey(controlId);
        e.editorId = CommandId::ScanList;
        e.recordId = id();
        InvalidEntryLog::instance().add(e);
    };
    // Only members below the entry count are checked. With a count of 4, members 1 to 4 may be
    // logged, and the entries for members 5 to 16 are removed. Member k uses label ScanMember1 + k
    // and control kFirstMemberControl + k.
    size_t count = getField(rec, SR::entryCount);
    for (size_t k = 0; k < SR::kMemberCount; ++k)
        check(k < count && !validChannel(memberIds_[k]), TextId::ScanMember1 + int(k),
              TextId::ScanChannelPage, SR::kFirstMemberControl + int(k));
    // A reference matters only when its mode code is 1, so a broken designated channel under
    // another transmit mode clears its entry.
    check(getField(rec, SR::scanTxMode) == 1 && !validChannel(designatedId_),
          TextId::DesignatedChannelLabel, TextId::ScanConfigPage, SR::kDesignatedControl);
    check(getField(rec, SR::priority1Mode) == 1 && !validChannel(priority1Id_),
          TextId::Priority1ChannelLabel, TextId::ScanConfigPage, SR::kPriority1Control);
    check(getField(rec, SR::priority2Mode) == 1 && !validChannel(priority2Id_),
          TextId::Priority2ChannelLabel, TextId::ScanConfigPage, SR::kPriority2Control);
}

// Removes all 19 keys validate can add: 16 members plus the designated and two priority
// references.
void ScanList::withdraw() {
    auto& log = InvalidEntryLog::instance();
    for (size_t k = 0; k < SR::kMemberCount; ++k)
        log.remove(controlLogKey(SR::kFirstMemberControl + int(k)));
    log.remove(controlLogKey(SR::kDesignatedControl));
    log.remove(controlLogKey(SR::kPriority1Control));
    log.remove(controlLogKey(SR::kPriority2Control));
}

}  // namespace mq
