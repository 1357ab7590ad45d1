// The memory watch's compare and log: what a change is logged as, changes over several
// compares, and the cell lookup.

#include <gtest/gtest.h>

#include "service/MemoryWatch.h"

namespace mq {
namespace {

TEST(MemoryWatch, LogsEachChangeFromItsLastLoggedValue) {
    std::array<std::uint8_t, kImageSize> image{};
    image.fill(0xFF);
    image[0x340] = 0x1F;
    MemoryWatch watch;
    watch.reset(image);
    EXPECT_EQ(watch.compare(image), 0u);

    image[0x340] = 0x20;
    image[0x000] = 0x00;
    image[0x7FF] = 0x05;
    EXPECT_EQ(watch.compare(image), 3u);
    EXPECT_EQ(watch.compare(image), 0u);  // nothing new the second time
    image[0x340] = 0x21;
    image[0x7FF] = 0x06;
    image[0x7FF] = 0x05;  // changed and changed back: not logged
    EXPECT_EQ(watch.compare(image), 1u);

    const auto& e = watch.entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].line(), "$E.0x0:FF->00");
    EXPECT_EQ(e[1].line(), "$E.0x340:1F->20");
    EXPECT_EQ(e[1].decimalText(), "$E.0x340:31->32");
    EXPECT_EQ(e[1].binaryText(), "$E.0x340:00011111\n->00100000");
    EXPECT_EQ(e[1].detail(), "$E.0x340:31->32\n$E.0x340:00011111\n->00100000");
    EXPECT_EQ(e[2].line(), "$E.0x7FF:FF->05");
    EXPECT_EQ(e[2].binaryText(), "$E.0x7FF:11111111\n->00000101");
    EXPECT_EQ(e[3].line(), "$E.0x340:20->21");
    EXPECT_EQ(e[1].row, 0x340 / 16 + 1);
    EXPECT_EQ(e[1].column, 1);
    EXPECT_EQ(e[2].row, 128);
    EXPECT_EQ(e[2].column, 16);

    EXPECT_EQ(watch.entryAt(e[1].row, e[1].column), 1);  // the first entry of the cell
    EXPECT_EQ(watch.entryAt(2, 2), -1);
    watch.clear();
    EXPECT_TRUE(watch.entries().empty());
    EXPECT_EQ(watch.snapshot()[0x340], 0x21);  // the snapshot stays
}

}  // namespace
}  // namespace mq
