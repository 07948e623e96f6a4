/*
 * Tests the slot rules of a single letter row, and the way a long answer is split into lines.
 */
#include "game/screens/answer/LetterInventory.h"

#include <gmock/gmock.h>

#include "game/screens/answer/LetterInventoryUI.h"

namespace Zelto {
namespace {

using testing::ElementsAre;

TEST(LetterInventoryTest, RefusesLockedAndTakenSlotsAndIsFullWithoutAFreeOne) {
    LetterInventory row(3);
    std::vector<std::string> fillings;
    row.OnFilled.Connect([&](const std::u16string& /*letters*/, std::string_view why) { fillings.emplace_back(why); });
    row.LockSlot(1);

    EXPECT_FALSE(row.AddItemToSlotForSure(1, {u'A'}, "locked"));
    EXPECT_TRUE(row.TryAddItemToSlot(2, {u'A'}, "first"));
    EXPECT_FALSE(row.TryAddItemToSlot(2, {u'A'}, "stacked"));
    // Slot 2 is taken, so B moves on to slot 0, passing the locked slot 1.
    EXPECT_TRUE(row.TryAddItemToSlot(2, {u'B'}, "moved on"));
    EXPECT_FALSE(row.TryAddItemToSlot(2, {u'C'}, "no room"));
    EXPECT_EQ(row.GetSlotAsCharArray(), std::u16string(u"B\0A", 3));
    // The signal fires once, when no free slot is left. The locked slot 1 is empty but does not
    // count as free.
    EXPECT_THAT(fillings, ElementsAre("moved on"));

    row.LockSlot(0);
    EXPECT_EQ(row.RemoveFromSlot(0, 1), 0);
    // Returns how many letters really came out: 1, although 5 were asked for.
    EXPECT_EQ(row.RemoveFromSlot(2, 5), 1);
    EXPECT_EQ(row.FindEmptySlot(), 2);
}

TEST(LetterInventoryTest, LinesSplitAtTheSpaceNearestToAnEvenShare) {
    const auto split = LetterInventoryUI::FindSplitIndexes;
    EXPECT_THAT(split(u"ICE CREAM", 1), ElementsAre(0, 9));
    EXPECT_THAT(split(u"HIPPOPOTAMUS", 2), ElementsAre(0, 12));
    EXPECT_THAT(split(u"TRINIDAD AND TOBAGO", 2), ElementsAre(0, 8, 19)) << "a tie goes to the earlier space";
    // Of the spaces at 2, 8 and 12, the one at 8 lies nearest to the middle of 18 characters.
    EXPECT_THAT(split(u"ST KITTS AND NEVIS", 2), ElementsAre(0, 8, 18));
    // Two spaces allow three lines at most, even when four are asked for.
    EXPECT_THAT(split(u"TRINIDAD AND TOBAGO", 4), ElementsAre(0, 8, 12, 19));
}

} // namespace
} // namespace Zelto
