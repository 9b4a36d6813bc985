#include "QueueTestSupport.h"

#include <vips/vips8>

#include <map>

namespace ostrel::test {
namespace {

using vips::VImage;

// A smooth colour picture: every encoder has real work, and the quantizer meets its quality range.
VImage picture(int width, int height)
{
    VImage xy = VImage::xyz(width, height);
    VImage red = xy[0] * (255.0 / width);
    VImage green = xy[1] * (255.0 / height);
    VImage blue = (xy[0] + xy[1]) * (127.0 / (width + height));
    return red.bandjoin(green).bandjoin(blue).cast(VIPS_FORMAT_UCHAR);
}

std::vector<std::uint8_t> bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class BatchRunEngineTest : public QueueTest {
protected:
    void SetUp() override
    {
        QueueTest::SetUp();
        ASSERT_EQ(VIPS_INIT("queue_tests"), 0);
        const VImage image = picture(160, 120);
        image.jpegsave((root / "photo.jpg").c_str(), VImage::option()->set("Q", 97));
        image.pngsave((root / "art.png").c_str());
        image.webpsave((root / "shot.webp").c_str(), VImage::option()->set("lossless", true));
        writeFile(root / "broken.jpg", 300);
    }

    void runAll(int cores, bool force)
    {
        queue->setProcessorCount([cores] { return cores; });
        queue->startCompression(force);
        ASSERT_TRUE(queue->isProcessing());
        ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    }

    const CompressionItem& row(const std::string& fileName) const
    {
        for (const CompressionItem& item : queue->items()) {
            if (item.fileName == fileName)
                return item;
        }
        throw std::runtime_error("no row " + fileName);
    }
};

TEST_F(BatchRunEngineTest, Run_RealFiles_RowsShowWhatWasWritten)
{
    addAndWait({root});
    ASSERT_EQ(queue->itemCount(), 4);

    runAll(4, false);

    EXPECT_DOUBLE_EQ(queue->progress(), 1.0);
    for (const char* name : {"photo.jpg", "art.png", "shot.webp"}) {
        SCOPED_TRACE(name);
        const CompressionItem& item = row(name);
        ASSERT_EQ(item.status, ItemStatus::completed()) << item.status.label();
        ASSERT_TRUE(item.destinationURL && item.compressedSize);
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(*item.destinationURL)), *item.compressedSize);
    }
    EXPECT_LT(*row("photo.jpg").compressedSize, row("photo.jpg").originalSize);
    EXPECT_LT(*row("art.png").compressedSize, row("art.png").originalSize);
    EXPECT_EQ(row("shot.webp").destinationURL, root / "shot-min.jpg") << "opaque WebP becomes JPEG";
    EXPECT_TRUE(row("broken.jpg").status.is(ItemStatus::Kind::failed));
    EXPECT_FALSE(row("broken.jpg").errorMessage.value_or("").empty());
    EXPECT_EQ(queue->completedCount(), 3);
    EXPECT_EQ(queue->failedCount(), 1);
}

TEST_F(BatchRunEngineTest, Run_OneOrFourFilesInFlight_WriteIdenticalBytes)
{
    addAndWait({root});
    runAll(1, false);
    std::map<std::string, std::vector<std::uint8_t>> written;
    for (const CompressionItem& item : queue->items()) {
        if (item.destinationURL)
            written[item.fileName] = bytesOf(*item.destinationURL);
    }
    ASSERT_EQ(written.size(), 3u);

    runAll(4, true);

    for (const auto& [fileName, bytes] : written) {
        SCOPED_TRACE(fileName);
        ASSERT_TRUE(row(fileName).destinationURL);
        EXPECT_EQ(bytesOf(*row(fileName).destinationURL), bytes);
    }
}

} // namespace
} // namespace ostrel::test
