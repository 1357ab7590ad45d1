/*
 * Holds the program's one image and runs passes over all of its records: clearing the lists in
 * reference order, loading defaults, resolving references after a load, and validating. The shared
 * instance hooks its validate-each pass into the change hub on first use, and its destructor
 * removes the hook again. validateAll starts from an empty invalid-entry log and judges success by
 * whether the log is still empty afterwards.
 */
#include "image/RadioImage.h"

#include <algorithm>

#include "core/InvalidEntryLog.h"

namespace mq {

RadioImage& RadioImage::instance() {
    static RadioImage image;
    // The flag makes the hook get set only once. The lambda reaches the image through instance()
    // instead of holding a pointer.
    if (!image.registered_) {
        image.registered_ = true;
        ImageChangeHub::instance().setValidateEach(
            [](const ImageChange& change) { RadioImage::instance().validateEach(change); });
    }
    return image;
}

RadioImage::RadioImage()
    : dtmfSystems_([] { return std::make_unique<DTMFSystemData>(); }), emergency_(book_) {
    image_.fill(0xFF);
    // The pointer is to a member of this same object, so it stays valid for the image's life;
    // copying is deleted.
    emergency_.attachDtmfSystems(&dtmfSystems_);
}

RadioImage::~RadioImage() {
    // Only an image that registered the hook clears it, so destroying a test image leaves the
    // shared hook alone.
    if (registered_)
        ImageChangeHub::instance().setValidateEach(nullptr);
    clearLists();
}

void RadioImage::clearLists() {
    // Channels refer to personalities; drop the referring records first.
    channels().clear();
    scanLists().clear();
    personalities().clear();
    dtmfSystems_.clear();
}

void RadioImage::resetToDefaults() {
    channelListStart_ = kChannelListStart;
    personalities().create();
    scanLists().create();
    // Every channel slot is created, while the other lists start with one record. Records created
    // here append to whatever the lists already hold.
    for (size_t i = 0; i < Channel::kMaxCount; ++i)
        channels().create();
    buttonKeys_.setDefaults();
    misc_.setDefaults();
    vox_.setDefaults();
    microphone_.setDefaults();
    volume_.setDefaults();
    modes_.setDefaults();
    embedded_.setDefaults();
    radioInfo_.setDefaults();
    testFreqs_.setDefaults();
    dtmfSystems_.create();
    emergency_.setDefaults();
    tune_.setDefaults();
    // This runs last, so references resolve against the full set of default records.
    afterLoadAll();
}

void RadioImage::afterLoadAll() {
    channels().forEach([](Channel& c) { c.afterLoad(); });
    scanLists().forEach([](ScanList& s) { s.afterLoad(); });
    personalities().forEach([](Personality& p) { p.afterLoad(); });
    dtmfSystems_.forEach([](DTMFSystemData& d) { d.afterLoad(); });
    misc_.afterLoad();
    emergency_.afterLoad();
}

bool RadioImage::validateAll() {
    auto& log = InvalidEntryLog::instance();
    log.clear();
    auto context = ImageChange::ofKind(ChangeKind::Validation);
    channels().forEach([&](Channel& c) { c.validate(context); });
    scanLists().forEach([&](ScanList& s) { s.validate(context); });
    dtmfSystems_.forEach([&](DTMFSystemData& d) { d.validate(context); });
    emergency_.validate(context);
    buttonKeys_.validate(context);
    return log.isEmpty();
}

void RadioImage::validateEach(const ImageChange& change) {
    channels().forEach([&](Channel& c) { c.validate(change); });
    personalities().forEach([&](Personality& p) { p.validate(change); });
    scanLists().forEach([&](ScanList& s) { s.validate(change); });
    dtmfSystems_.forEach([&](DTMFSystemData& d) { d.validate(change); });
    emergency_.validate(change);
    buttonKeys_.validate(change);
}

}  // namespace mq
