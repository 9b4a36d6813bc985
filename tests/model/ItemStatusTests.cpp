/*
 * Checks that an ItemStatus keeps its kind and payload apart and that a Reason turns into the
 * right English text. A status carries a Reason when skipped or failed and a fraction when
 * processing; text() shows the reason's final wording. The last test builds Reason values directly
 * to cover placeholders, the count and a follow-up sentence.
 */
#include "model/ImageFrames.h"
#include "model/ItemStatus.h"

#include <gtest/gtest.h>

using namespace ostrel;

TEST(ItemStatus, SkippedWithoutMoreToSay_GivesItsKindsReason)
{
    EXPECT_EQ(ItemStatus::skipped(SkipKind::destinationExists).reason(),
              Reason(skipReason(SkipKind::destinationExists)));
    EXPECT_EQ(ItemStatus::skipped(SkipKind::destinationExists).text(), "Destination file already exists.");
    // An explicit reason replaces the kind's standard one; here 3 pages and "JPG" fill the
    // sentence.
    const Reason frames = framesNotKeptReason({ImageFrames::Kind::pages, 3}, {FramesDroppedBy::Kind::output, "JPG"});
    EXPECT_EQ(ItemStatus::skipped(SkipKind::framesNotKept, frames).text(), "3 pages: JPG output keeps only the first.");
}

TEST(ItemStatus, EqualityComparesCaseAndPayload)
{
    EXPECT_EQ(ItemStatus::skipped(SkipKind::alreadyOptimal), ItemStatus::skipped(SkipKind::alreadyOptimal));
    EXPECT_NE(ItemStatus::skipped(SkipKind::alreadyOptimal), ItemStatus::skipped(SkipKind::destinationExists));
    // Both sides carry the same reason, so only the case, skipped or failed, tells them apart.
    EXPECT_NE(ItemStatus::skipped(SkipKind::alreadyOptimal), ItemStatus::failed(skipReason(SkipKind::alreadyOptimal)));
    EXPECT_NE(ItemStatus::failed(Reason::verbatim("test", "a")), ItemStatus::failed(Reason::verbatim("test", "b")));
    EXPECT_NE(ItemStatus::processing(0.1), ItemStatus::processing(0.2));
    EXPECT_EQ(ItemStatus::ready(), ItemStatus::ready());
}

TEST(ItemStatus, SkipKind_OnlySkippedHasOne)
{
    EXPECT_EQ(ItemStatus::skipped(SkipKind::destinationClaimed).skipKind(), SkipKind::destinationClaimed);
    // The failed status holds a skip's reason on purpose: the kind must come from the status case,
    // not from its text.
    for (const ItemStatus& status : {ItemStatus::ready(), ItemStatus::processing(0.5), ItemStatus::completed(),
                                     ItemStatus::failed(skipReason(SkipKind::alreadyOptimal))})
        EXPECT_EQ(status.skipKind(), std::nullopt) << static_cast<int>(status.kind());
}

// One pass over the pattern: an argument's own "%1" or "%n" (a file name may hold one) stays as it is.
TEST(Reason, English_PutsInArgumentsAndCountOnce)
{
    const Reason write{{"couldNotWrite", "Could not write \"%1\": %2"}, {"/tmp/100%1 %n.png", "Disk full"}};
    EXPECT_EQ(write.english(), "Could not write \"/tmp/100%1 %n.png\": Disk full");
    Reason skipped{skipReason(SkipKind::alreadyOptimal)};
    // The follow-up is joined with one space and no added punctuation, so the first sentence ends
    // here without a full stop.
    skipped.then = {"losslessPassFailed", "The lossless pass failed; the original was kept."};
    EXPECT_EQ(skipped.english(),
              "Already optimal (compressed was larger) The lossless pass failed; the original was kept.");
    // The count fills %n and takes no argument slot, so "JPG" is still %1 although %n comes first
    // in the pattern.
    EXPECT_EQ(Reason({"framesNotKept", "Animated, %n frames: %1 output keeps only the first."}, {"JPG"}, 20).english(),
              "Animated, 20 frames: JPG output keeps only the first.");
}
