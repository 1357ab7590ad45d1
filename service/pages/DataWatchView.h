#pragma once
// The memory watch: the whole 2048-byte image as a hex grid (row headings F:000_ to F:07F_,
// column headings _0 to _F) beside a log of every byte that changed since the view opened.
// Memory Update packs the editors into the image and asks the view to refresh, which
// compares the image with the view's snapshot: each changed byte is shown, highlighted and
// logged. Selecting a log line shows its cell and its decimal and binary detail; clicking a
// cell selects its first log line. Clear empties the log and the highlights, not the grid.

#include <cstdint>
#include <span>

#include "core/CommandIds.h"
#include "core/RadioMemory.h"
#include "service/MemoryWatch.h"
#include "ui/form/FormPage.h"

namespace mq::pages {

namespace DataWatchId {
inline constexpr int kDialog = 3500;
inline constexpr int kGrid = 3501, kClear = 3502, kList = 3503, kDetail = 3504;
inline constexpr int kCorner = 3510;  // the grid's top-left text
}  // namespace DataWatchId

class CDataWatchView : public ui::FormPage {
public:
    // The image stays where it is while the view lives (the program's image).
    explicit CDataWatchView(std::span<const std::uint8_t, kImageSize> image);

    // A new snapshot, an empty log, the grid filled from the image.
    void initialUpdate() override;
    // The memory-updated notification: compare and log.
    void refresh() override;
    int helpTopic() const override { return CommandId::MemoryWatch; }

    void clear();
    const MemoryWatch& watch() const { return watch_; }

private:
    void fillGrid();
    void showEntry(int n);
    void selected();
    void cellClicked();

    std::span<const std::uint8_t, kImageSize> image_;
    MemoryWatch watch_;
};

}  // namespace mq::pages
