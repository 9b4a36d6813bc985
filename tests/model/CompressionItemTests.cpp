/*
 * Checks the figures and texts a compression item derives from its file, together with the path
 * and id helpers it relies on. An item reads size and format when it is constructed; the savings
 * are then worked out from the original size and an optional compressed size. Most size tests
 * therefore set both numbers by hand on an item whose file does not exist. The id tests cover text
 * form, uniqueness and independence after a fork.
 */
#include "model/CompressionItem.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_set>

using namespace ostrel;
namespace fs = std::filesystem;

namespace {

// The path does not exist, so construction finds no size and both figures come from the arguments.
CompressionItem itemWithSizes(std::int64_t original, std::optional<std::int64_t> compressed)
{
    CompressionItem item("/nonexistent/photo.jpg");
    item.originalSize = original;
    item.compressedSize = compressed;
    return item;
}

} // namespace

TEST(CompressionItem, NewItem_ReadsFileSizeAndDetectsFormat)
{
    const fs::path folder = fs::temp_directory_path() / ("ostrel_model_" + Uuid::random().toString());
    fs::create_directories(folder);
    // The upper-case extension shows that format detection ignores case while the file name keeps
    // its letters.
    const fs::path file = folder / "Shot.PNG";
    // The temporary stream closes at the end of the statement, so all 1234 bytes are on disk
    // before the item reads the size.
    std::ofstream(file) << std::string(1234, 'x');

    const CompressionItem item(file);
    EXPECT_EQ(item.url, file);
    EXPECT_EQ(item.fileName, "Shot.PNG");
    EXPECT_EQ(item.sourceFormat, ImageFormat::png);
    EXPECT_EQ(item.originalSize, 1234);
    EXPECT_EQ(item.status, ItemStatus::ready());
    EXPECT_FALSE(item.compressedSize || item.destinationURL || item.errorMessage);
    EXPECT_NE(CompressionItem(file).id, item.id);
    fs::remove_all(folder);
}

TEST(CompressionItem, UnreadableFile_HasSizeZeroAndNeverDividesByZero)
{
    CompressionItem item("/nonexistent/folder/gone.jpg");
    EXPECT_EQ(item.originalSize, 0);
    // With an original size of 0 the percentage would divide by zero; savings must come out as 0
    // instead.
    item.compressedSize = 10;
    EXPECT_EQ(item.formattedSavings(), "0%");
    EXPECT_EQ(item.savingsPercentage(), 0);
    EXPECT_EQ(item.savingsBytes(), 0);
}

TEST(CompressionItem, SavingsFigures)
{
    struct Row {
        std::int64_t original;
        std::optional<std::int64_t> compressed;
        std::int64_t bytes;
        double percentage;
        const char* text;
    };
    // Savings are original minus compressed, not below 0: 10000 to 5754 saves 4246, or 42.46 %,
    // shown as -42.5%. A dash stands for a result that is not there yet, and 1000 to 1200 counts
    // as no saving.
    const Row rows[] = {
        {1000, std::nullopt, 0, 0, "\u2014"},
        {1000, 999, 1, 0.1, "0%"},      // 0.1 % is not more than 0.1
        {1000, 998, 2, 0.2, "-0.2%"},
        {1000, 1200, 0, 0, "0%"},       // grew
        {1000, 1000, 0, 0, "0%"},
        {10000, 5754, 4246, 42.46, "-42.5%"},
        {1000, 0, 1000, 100, "-100.0%"},
    };
    for (const Row& row : rows) {
        const auto item = itemWithSizes(row.original, row.compressed);
        EXPECT_EQ(item.savingsBytes(), row.bytes) << row.text;
        EXPECT_NEAR(item.savingsPercentage(), row.percentage, 1e-9) << row.text;
        EXPECT_EQ(item.formattedSavings(), row.text);
    }
}

TEST(CompressionItem, FormattedSizes_UseTheOneFormatter)
{
    EXPECT_EQ(itemWithSizes(3'400'000, std::nullopt).formattedCompressedSize(), "\u2014");
    const auto item = itemWithSizes(3'400'000, 12'000);
    EXPECT_EQ(item.formattedOriginalSize(), "3.4 MB");
    EXPECT_EQ(item.formattedCompressedSize(), "12 KB");
}

TEST(CompressionItem, FormatBytes_DecimalUnitsWithTheUnit)
{
    // Kilobytes have no decimals, megabytes up to one and gigabytes up to two, with trailing zeros
    // dropped. 999,999 would round to 1000 KB and so moves up to 1 MB, while 999,499 stays at 999
    // KB.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 bytes"},          {1, "1 byte"},          {999, "999 bytes"},      {1000, "1 KB"},
        {12'345, "12 KB"},       {999'499, "999 KB"},    {999'999, "1 MB"},       {3'400'000, "3.4 MB"},
        {3'000'000, "3 MB"},     {1'234'567'890, "1.23 GB"}, {2'000'000'000'000, "2 TB"}, {-12'000, "-12 KB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(CompressionItem::formatBytes(bytes), text) << bytes;
}

TEST(StandardizedPath, ResolvesDotSegmentsAndRepeatedSeparators)
{
    EXPECT_EQ(standardizedPath("/a/./b/../c//d.png"), fs::path("/a/c/d.png"));
    EXPECT_EQ(standardizedPath("/a/b/"), fs::path("/a/b"));
    EXPECT_EQ(standardizedPath("/../x.png"), fs::path("/x.png"));
    // A relative path is anchored at the current folder.
    EXPECT_EQ(standardizedPath("rel/x.png"), fs::current_path() / "rel/x.png");
}

TEST(Uuid, RandomIsVersion4AndRoundTripsThroughText)
{
    std::unordered_set<Uuid> seen;
    for (int i = 0; i < 100; ++i) {
        const Uuid uuid = Uuid::random();
        const std::string text = uuid.toString();
        // Asserted because the checks below index into the text. Position 14 opens the third group
        // (8 + 1 + 4 + 1) and position 19 the fourth.
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos) << "RFC 4122 variant";
        EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos) << "canonical text is upper case";
        EXPECT_EQ(Uuid::fromString(text), uuid);
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_FALSE(Uuid::fromString("not-a-uuid").has_value());
    EXPECT_TRUE(Uuid().isNull());
}

// A forked copy of a process must not draw the ids its parent draws next, as it would from a copied
// generator state: scratch names of both would collide.
TEST(Uuid, Random_ForkedChildDrawsOtherIdsThanItsParent)
{
    (void)Uuid::random(); // whatever state the parent keeps is set up before the fork
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child sends its first id through the pipe and exits at once, so it runs none of the
    // remaining tests.
    if (child == 0) {
        const std::string text = Uuid::random().toString();
        (void)!::write(channel[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::array<char, 36> received{};
    // The parent has closed its own write end, so a child that ends without writing gives a count
    // of 0 here instead of a read that blocks for good.
    ASSERT_EQ(::read(channel[0], received.data(), received.size()), 36);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_NE(std::string(received.data(), received.size()), Uuid::random().toString());
}
