/*
 * Runs the queue over real image files and compares what its rows say with what was written to
 * disk. The fixture puts three pictures and one unreadable file into root; a test then sets
 * options, adds files, lets runAll() work until the queue is idle, and reads the rows directly or
 * through the list model. Options have to be set before runAll(), because a run uses those it
 * started with. Rows are found by file name, so the names within a test must be unique.
 */
#include "QueueTestSupport.h"
#include "support/HdrPhotos.h"

#include <vips/vips8>

#include <map>

#include <fcntl.h>
#include <sys/stat.h>

namespace ostrel::test {
namespace {

using vips::VImage;

// A smooth colour picture: every encoder has real work, and the quantizer meets its quality range.
VImage picture(int width, int height)
{
    // Band 0 of this image holds each pixel's x and band 1 its y. Scaling by the size keeps each
    // channel within a byte: at width 160 the last column gives 159 * 255 / 160, about 253, so the
    // cast below clips nothing.
    VImage xy = VImage::xyz(width, height);
    VImage red = xy[0] * (255.0 / width);
    VImage green = xy[1] * (255.0 / height);
    VImage blue = (xy[0] + xy[1]) * (127.0 / (width + height));
    // The arithmetic leaves floating-point bands; the cast makes an ordinary 8-bit picture of them
    // for the savers.
    return red.bandjoin(green).bandjoin(blue).cast(VIPS_FORMAT_UCHAR);
}

// Colour grain no encoder can shrink much and no palette can hold.
VImage gaussianNoise(int width, int height)
{
    // Each band has its own seed, since equal bands would give grey noise with far fewer distinct
    // colours. The seeds are fixed, so the picture is the same in each run.
    const auto band = [&](int seed) {
        return VImage::gaussnoise(width, height,
                                  VImage::option()->set("mean", 128.0)->set("sigma", 60.0)->set("seed", seed));
    };
    // With a deviation of 60 around 128 some values fall outside 0 to 255; the cast clips them to
    // the ends.
    return band(1).bandjoin(band(2)).bandjoin(band(3)).cast(VIPS_FORMAT_UCHAR);
}

std::vector<std::uint8_t> bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The second, empty iterator marks the end of the stream. A file that cannot be opened gives
    // an empty vector, not an exception.
    return {std::istreambuf_iterator<char>(in), {}};
}

class BatchRunEngineTest : public QueueTest {
protected:
    void SetUp() override
    {
        // The base comes first because root and the queue, used from here on, belong to it.
        QueueTest::SetUp();
        // libvips has to be started before the first image is made. If it fails, the ASSERT also
        // keeps the test body from running.
        ASSERT_EQ(VIPS_INIT("queue_tests"), 0);
        const VImage image = picture(160, 120);
        // Saved at very high quality, so that compressing it again has something to gain; a test
        // below relies on the result being smaller.
        image.jpegsave((root / "photo.jpg").c_str(), VImage::option()->set("Q", 97));
        image.pngsave((root / "art.png").c_str());
        image.webpsave((root / "shot.webp").c_str(), VImage::option()->set("Q", 100));
        // Carries an image's name without an image's content, for the one row that has to fail.
        writeFile(root / "broken.jpg", 300);
    }

    // Starts a run and waits for its end. With force set, rows that are already completed are
    // compressed again.
    void runAll(int cores, bool force)
    {
        // The core count is given by the test, so the number of files in flight does not depend on
        // the machine. It is captured by value because the queue keeps the function after this
        // helper has returned.
        queue->setProcessorCount([cores] { return cores; });
        queue->startCompression(force);
        // Without this check a refused start would look like a run that had already ended, since
        // the wait below would be satisfied at once.
        ASSERT_TRUE(queue->isProcessing());
        ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    }

    // Returns a reference into the queue's own list, so look the row up again after the list has
    // changed. A missing name throws, which fails the test and names the file.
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

    // The broken file counts as well: progress reaches 1.0 with three files completed and one
    // failed.
    EXPECT_DOUBLE_EQ(queue->progress(), 1.0);
    for (const char* name : {"photo.jpg", "art.png", "shot.webp"}) {
        SCOPED_TRACE(name);
        const CompressionItem& item = row(name);
        ASSERT_EQ(item.status, ItemStatus::completed()) << item.status.text();
        // Stops here when either value is missing, because the next line dereferences both.
        ASSERT_TRUE(item.destinationURL && item.compressedSize);
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(*item.destinationURL)), *item.compressedSize);
    }
    EXPECT_LT(*row("photo.jpg").compressedSize, row("photo.jpg").originalSize);
    EXPECT_LT(*row("art.png").compressedSize, row("art.png").originalSize);
    EXPECT_EQ(row("shot.webp").destinationURL, root / "shot-min.webp") << "this machine writes WebP: it stays WebP";
    EXPECT_TRUE(row("broken.jpg").status.is(ItemStatus::Kind::failed));
    EXPECT_FALSE(row("broken.jpg").errorMessage.value_or(Reason()).empty());
    EXPECT_EQ(queue->completedCount(), 3);
    EXPECT_EQ(queue->failedCount(), 1);
}

TEST_F(BatchRunEngineTest, Run_OneOrFourFilesInFlight_WriteIdenticalBytes)
{
    addAndWait({root});
    runAll(1, false);
    // The bytes are kept in memory because the second run writes its results again. Only rows with
    // a destination are taken, which leaves out broken.jpg and gives the 3 checked below.
    std::map<std::string, std::vector<std::uint8_t>> written;
    for (const CompressionItem& item : queue->items()) {
        if (item.destinationURL)
            written[item.fileName] = bytesOf(*item.destinationURL);
    }
    ASSERT_EQ(written.size(), 3u);

    // Forced, because a normal start would take only the failed row and leave the three results
    // untouched, and the comparison would prove nothing.
    runAll(4, true);

    for (const auto& [fileName, bytes] : written) {
        SCOPED_TRACE(fileName);
        ASSERT_TRUE(row(fileName).destinationURL);
        EXPECT_EQ(bytesOf(*row(fileName).destinationURL), bytes);
    }
}

// Access and modification times far apart and in the past, with nanoseconds, so no copy of "now"
// and no rounding passes for them.
constexpr timespec pastAccess{1'600'000'000, 123'456'789};
constexpr timespec pastModification{1'500'000'000, 987'654'321};

void setPastDates(const fs::path& file)
{
    // The system call expects the access time first and the modification time second.
    const timespec times[2] = {pastAccess, pastModification};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

void expectPastDates(const fs::path& file)
{
    // Reading the times with stat does not change them, whereas reading the file's content could
    // move the access time. So the results must not be opened before this check.
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, pastModification.tv_sec);
    EXPECT_EQ(info.st_mtim.tv_nsec, pastModification.tv_nsec);
    EXPECT_EQ(info.st_atim.tv_sec, pastAccess.tv_sec);
    EXPECT_EQ(info.st_atim.tv_nsec, pastAccess.tv_nsec);
}

TEST_F(BatchRunEngineTest, Run_KeepDates_ResultsAndOverwrittenOriginalsTakeTheOriginalsDates)
{
    // The order matters: overwriting replaces the originals, so the mode that writes beside them
    // goes first and still finds them as SetUp made them.
    for (const OutputMode mode : {OutputMode::custom, OutputMode::overwrite}) {
        SCOPED_TRACE(std::string(mode.id()));
        queue->clearAll();
        // Set anew for each mode, as the run before has read the originals, and set before the
        // files are added.
        for (const char* name : {"photo.jpg", "art.png", "shot.webp"})
            setPastDates(root / name);
        CompressionOptions options = queue->options()->value();
        options.outputMode = mode;
        options.keepDates = true;
        // Each file has to be written, even one that grows, because a skipped row would have no
        // result whose dates could be checked.
        options.skipIfLarger = false;
        queue->options()->setValue(options);
        addAndWait({root / "photo.jpg", root / "art.png", root / "shot.webp"});

        runAll(2, false);

        for (const char* name : {"photo.jpg", "art.png", "shot.webp"}) {
            SCOPED_TRACE(name);
            ASSERT_EQ(row(name).status, ItemStatus::completed()) << row(name).status.text();
            expectPastDates(*row(name).destinationURL);
        }
    }
}

TEST_F(BatchRunEngineTest, Run_Resize_RowsShowTheNewDimensions)
{
    CompressionOptions options = queue->options()->value();
    options.resizeMode = ResizeMode::longEdge;
    // The sources are 160 by 120, so a long edge of 80 halves both sides and gives 80 by 60.
    options.resizeLongEdge = 80;
    options.skipIfLarger = false;
    queue->options()->setValue(options);
    addAndWait({root / "photo.jpg", root / "art.png"});

    runAll(2, false);

    EXPECT_EQ(row("photo.jpg").formattedResizedDimensions(), "80 \u00D7 60");
    EXPECT_EQ(row("art.png").formattedResizedDimensions(), "80 \u00D7 60");
}

// Each reason the engine has to leave a file unwritten, met for real: the row carries it as its
// kind, and its message as the row's explanation.
struct SkipCase {
    // Exactly one of the queued files has to end up skipped; the others only set the scene. The
    // configure member is a plain function pointer, so the lambdas in the table cannot capture
    // anything.
    const char* name;
    std::vector<const char*> queued;
    void (*configure)(CompressionOptions&);
    CompressionItemListModel::SkipKind kind;
    const char* message;
};

TEST_F(BatchRunEngineTest, Run_EachSkipReason_ReachesTheRowAsItsKind)
{
    using RowSkip = CompressionItemListModel::SkipKind;
    const VImage noise = gaussianNoise(48, 48);
    // Stored at quality 20, so that encoding it again at 100 can only make it larger.
    noise.jpegsave((root / "noise.jpg").c_str(), VImage::option()->set("Q", 20));
    noise.pngsave((root / "noise.png").c_str());
    // This is the name the result of photo.jpg gets by default. It serves both as an existing
    // output and as a second queued original.
    fs::copy_file(root / "photo.jpg", root / "photo-min.jpg");
    // Shares its stem with art.png: once the output format is JPEG, both files lead to the same
    // result name.
    fs::copy_file(root / "photo.jpg", root / "art.jpg");
    const SkipCase cases[] = {
        {"re-encoded larger", {"noise.jpg"}, [](CompressionOptions& o) { o.lossyQuality = 100; },
         RowSkip::AlreadyOptimal, "Already optimal (compressed was larger)"},
        {"quality range out of reach", {"noise.png"},
         [](CompressionOptions& o) {
             // Minimum and maximum both at 100 ask for a palette without loss, which the noise
             // cannot meet.
             o.minQuality = 100;
             o.maxQuality = 100;
         },
         RowSkip::QualityBelowMinimum, "Quality below minimum threshold"},
        {"output exists", {"photo.jpg"}, [](CompressionOptions& o) { o.overwriteDestination = false; },
         RowSkip::DestinationExists, "Destination file already exists."},
        {"output is the source", {"photo.jpg"},
         [](CompressionOptions& o) {
             // Keeping the name and the format makes the output path equal to the source, which is
             // reported as its own kind and not as an existing destination.
             o.filenameMode = FilenameMode::original;
             o.outputFormat = OutputFormatMode::jpeg;
             o.overwriteDestination = false;
         },
         RowSkip::OverwriteDisabled, "Overwrite is disabled for matching destination."},
        {"output is another queued original", {"photo.jpg", "photo-min.jpg"}, [](CompressionOptions&) {},
         RowSkip::DestinationIsQueuedOriginal, "Destination is another original in the batch."},
        {"two files, one output", {"art.png", "art.jpg"},
         [](CompressionOptions& o) { o.outputFormat = OutputFormatMode::jpeg; },
         RowSkip::DestinationClaimed, "Another file of the batch writes to the same destination."},
    };
    CompressionOptions defaults = queue->options()->value();
    // The lossless pass would write the two files the quality paths leave as they are.
    defaults.losslessOptimisation = false;
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        queue->clearAll();
        // Each case starts from the same defaults, so the changes of one do not reach the next.
        // The files in root, however, are shared by all cases.
        CompressionOptions options = defaults;
        c.configure(options);
        queue->options()->setValue(options);
        std::vector<fs::path> paths;
        for (const char* name : c.queued)
            paths.push_back(root / name);
        addAndWait(paths);

        runAll(2, false);

        const CompressionItemListModel& rows = *queue->itemModel();
        // Read through the list model's roles, not the items, because the kind and the message are
        // checked in the form the model hands out.
        std::vector<std::pair<int, QString>> skipped;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QModelIndex index = rows.index(row);
            if (index.data(CompressionItemListModel::StatusKindRole).toInt() ==
                static_cast<int>(CompressionItemListModel::Status::Skipped))
                skipped.emplace_back(index.data(CompressionItemListModel::SkipKindRole).toInt(),
                                     index.data(CompressionItemListModel::ErrorMessageRole).toString());
        }
        // Also guards the front() calls below. With two files queued it shows that the conflict
        // stops one of them and not both.
        ASSERT_EQ(skipped.size(), 1u);
        EXPECT_EQ(skipped.front().first, static_cast<int>(c.kind));
        EXPECT_EQ(skipped.front().second, QString::fromUtf8(c.message));
    }
}

TEST_F(BatchRunEngineTest, Run_FileOnlyTheLosslessPassMakesSmaller_RowSaysSo)
{
    // Standard Huffman tables: at quality 95 the quality path only makes this JPEG larger.
    picture(160, 120).jpegsave((root / "camera.jpg").c_str(), VImage::option()->set("Q", 60)->set("optimize_coding", false));
    CompressionOptions options = queue->options()->value();
    // With skipIfLarger left as it was, the larger file from the quality path is not kept, so a
    // completed row has to come from the lossless pass.
    options.lossyQuality = 95;
    queue->options()->setValue(options);
    addAndWait({root / "camera.jpg"});

    runAll(1, false);

    ASSERT_EQ(row("camera.jpg").status, ItemStatus::completed()) << row("camera.jpg").status.text();
    const QModelIndex shown = queue->itemModel()->index(0);
    EXPECT_EQ(shown.data(CompressionItemListModel::ResultNoteRole).toString(), QStringLiteral("Lossless"));
    EXPECT_EQ(shown.data(CompressionItemListModel::ResultNoteDescriptionRole).toString(),
              QStringLiteral("Saved by the lossless pass alone: the pixels are unchanged."));
}

TEST_F(BatchRunEngineTest, Run_HdrPhotoToAFormatWithoutGainMaps_RowSaysTheLayerWasLeftOut)
{
    writeBytes(root / "hdr.jpg", hdrPhoto(160, 120));
    CompressionOptions options = queue->options()->value();
    // PNG has no place for the gain map that the photo carries, so the picture is written without
    // it and the row has to say so.
    options.outputFormat = OutputFormatMode::png;
    queue->options()->setValue(options);
    addAndWait({root / "hdr.jpg"});

    runAll(1, false);

    ASSERT_EQ(row("hdr.jpg").status, ItemStatus::completed()) << row("hdr.jpg").status.text();
    const QModelIndex shown = queue->itemModel()->index(0);
    EXPECT_EQ(shown.data(CompressionItemListModel::ResultNoteRole).toString(), QStringLiteral("HDR layer left out"));
    // After what the PNG pass did, if anything.
    const QString description = shown.data(CompressionItemListModel::ResultNoteDescriptionRole).toString();
    EXPECT_TRUE(description.endsWith(QStringLiteral("HDR layer left out."))) << description.toStdString();
}

} // namespace
} // namespace ostrel::test
