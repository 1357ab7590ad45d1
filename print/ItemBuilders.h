#pragma once
// The contents of each printed item, built from the image's records with the texts their
// editors show. Each item opens with its title and an empty title row.

#include <functional>

#include "image/RadioImage.h"
#include "print/Report.h"
#include "settings/PrintSelection.h"

namespace mq::print {

using ItemBuilder = void (*)(const RadioImage& image, Report& report);

// The builder of a print item (nullptr for an id that is no item).
ItemBuilder builderOf(int itemId);
// Every selected item of the selection, in table order.
void buildReport(const PrintSelection& selection, const RadioImage& image, Report& report);
// One item alone (an editor's own print button).
void buildItem(int itemId, const RadioImage& image, Report& report);

// Item builders by subsystem (SectionItems.cpp and ListItems.cpp).
void buildRadioInfo(const RadioImage& image, Report& report);
void buildKeys(const RadioImage& image, Report& report);
void buildMisc(const RadioImage& image, Report& report);
void buildVolume(const RadioImage& image, Report& report);
void buildVox(const RadioImage& image, Report& report);
void buildMode(const RadioImage& image, Report& report);
void buildChannels(const RadioImage& image, Report& report);
void buildPersonalities(const RadioImage& image, Report& report);
void buildDtmf(const RadioImage& image, Report& report);
void buildScanLists(const RadioImage& image, Report& report);
void buildTestFrequencies(const RadioImage& image, Report& report);

}  // namespace mq::print
