/*
 * Checks the text that stands for each item status, and that statuses are equal when both their
 * case and their payload match.
 */
#include "model/ItemStatus.h"

#include <gtest/gtest.h>

using namespace ostrel;

TEST(ItemStatus, Labels)
{
    EXPECT_EQ(ItemStatus::ready().label(), "Ready");
    // The share is cut to a whole percent: 0.427 gives 42.7 and shows as 42%, not 43%.
    EXPECT_EQ(ItemStatus::processing(0.427).label(), "Compressing 42%");
    EXPECT_EQ(ItemStatus::processing(0).label(), "Compressing 0%");
    EXPECT_EQ(ItemStatus::processing(1).label(), "Compressing 100%");
    EXPECT_EQ(ItemStatus::completed().label(), "Completed");
    // An empty reason falls back to the bare word, while a given reason replaces it altogether.
    EXPECT_EQ(ItemStatus::skipped("").label(), "Skipped");
    EXPECT_EQ(ItemStatus::skipped("Destination file already exists.").label(), "Destination file already exists.");
    EXPECT_EQ(ItemStatus::failed("Disk full").label(), "Failed: Disk full");
}

TEST(ItemStatus, EqualityComparesCaseAndPayload)
{
    EXPECT_EQ(ItemStatus::skipped("a"), ItemStatus::skipped("a"));
    EXPECT_NE(ItemStatus::skipped("a"), ItemStatus::skipped("b"));
    // Both carry the same text, so just the case can tell them apart.
    EXPECT_NE(ItemStatus::skipped("a"), ItemStatus::failed("a"));
    EXPECT_NE(ItemStatus::processing(0.1), ItemStatus::processing(0.2));
    EXPECT_EQ(ItemStatus::ready(), ItemStatus::ready());
}
