#include "model/ItemStatus.h"

#include <gtest/gtest.h>

using namespace ostrel;

TEST(ItemStatus, Labels)
{
    EXPECT_EQ(ItemStatus::ready().label(), "Ready");
    EXPECT_EQ(ItemStatus::processing(0.427).label(), "Compressing 42%");
    EXPECT_EQ(ItemStatus::processing(0).label(), "Compressing 0%");
    EXPECT_EQ(ItemStatus::processing(1).label(), "Compressing 100%");
    EXPECT_EQ(ItemStatus::completed().label(), "Completed");
    EXPECT_EQ(ItemStatus::skipped(SkipKind::destinationExists).label(), "Destination file already exists.");
    EXPECT_EQ(ItemStatus::failed("Disk full").label(), "Failed: Disk full");
}

TEST(ItemStatus, EqualityComparesCaseAndPayload)
{
    EXPECT_EQ(ItemStatus::skipped(SkipKind::alreadyOptimal), ItemStatus::skipped(SkipKind::alreadyOptimal));
    EXPECT_NE(ItemStatus::skipped(SkipKind::alreadyOptimal), ItemStatus::skipped(SkipKind::destinationExists));
    EXPECT_NE(ItemStatus::skipped(SkipKind::alreadyOptimal),
              ItemStatus::failed(std::string(skipMessage(SkipKind::alreadyOptimal))));
    EXPECT_NE(ItemStatus::failed("a"), ItemStatus::failed("b"));
    EXPECT_NE(ItemStatus::processing(0.1), ItemStatus::processing(0.2));
    EXPECT_EQ(ItemStatus::ready(), ItemStatus::ready());
}

TEST(ItemStatus, SkipKind_OnlySkippedHasOne)
{
    EXPECT_EQ(ItemStatus::skipped(SkipKind::destinationClaimed).skipKind(), SkipKind::destinationClaimed);
    for (const ItemStatus& status : {ItemStatus::ready(), ItemStatus::processing(0.5), ItemStatus::completed(),
                                     ItemStatus::failed(std::string(skipMessage(SkipKind::alreadyOptimal)))})
        EXPECT_EQ(status.skipKind(), std::nullopt) << status.label();
}
