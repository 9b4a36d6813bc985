/*
 * Checks how paths and URLs become queue rows, through addURLs and through handleDrop, against
 * rows, scanning signals and alerts together. The queue scans asynchronously, so a test waits
 * until isScanning is false before it reads rows. Signal spies are created after the setup whose
 * signals must not count. The last tests follow awkward names and hosts through the conversions
 * between URL, path and shown text.
 */
#include "QueueTestSupport.h"
#include "queue/PathText.h"

#include <QSignalSpy>
#include <QUrl>

#include <algorithm>

namespace ostrel::test {
namespace {

// Alerts are compared by equality, so this must match the queue's text character for character.
const QString noSupportedFilesMessage =
    QStringLiteral("No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found.");

using IntakeTest = QueueTest;

TEST_F(IntakeTest, AddURLs_SameFilesThroughOtherPaths_OneRowPerFile)
{
    const fs::path folder = root / "set";
    writeFile(folder / "a.png", 100);
    writeFile(folder / "sub" / "b.jpg", 200);
    addAndWait({folder});
    ASSERT_EQ(queue->itemCount(), 2);
    QSignalSpy rowsInserted(queue->itemModel(), &QAbstractItemModel::rowsInserted);

    // Names a.png three times (through the folder, "sub/..", and a double slash) and b.jpg twice.
    // Only a comparison of normalized paths finds all of them to be the two rows already there.
    addAndWait({folder, folder / "sub" / ".." / "a.png", folder / "." / "sub" / "b.jpg", root / "set//a.png"});

    EXPECT_EQ(queue->itemCount(), 2);
    EXPECT_EQ(rowsInserted.count(), 0);
    EXPECT_TRUE(alerts.empty()) << "only duplicates is not 'nothing found'";
    // 100 + 200: a duplicate merged into the total would raise it even if no row appeared.
    EXPECT_EQ(queue->totalOriginalBytes(), 300);
}

TEST_F(IntakeTest, AddURLs_OverlappingIntakesOfOneFolder_OneRowPerFileAndScanningUntilTheLastMerges)
{
    for (int i = 0; i < 50; ++i)
        writeFile(root / "many" / ("img" + std::to_string(i) + ".jpg"));
    QSignalSpy scanning(queue.get(), &CompressionQueue::isScanningChanged);
    QSignalSpy rowsInserted(queue->itemModel(), &QAbstractItemModel::rowsInserted);

    queue->addURLs(std::vector<fs::path>{root / "many"});
    // Follows without running the event loop, so the two intakes overlap. img7.jpg is a duplicate
    // twice over: inside this intake and against the first one.
    queue->addURLs(std::vector<fs::path>{root / "many" / "img7.jpg", root / "many"});
    EXPECT_TRUE(queue->isScanning());
    ASSERT_TRUE(waitUntil([&] { return !queue->isScanning(); }));

    EXPECT_EQ(queue->itemCount(), 50);
    EXPECT_EQ(scanning.count(), 2) << "true once, false once: not false between the two merges";
    EXPECT_EQ(rowsInserted.count(), 1) << "the second merge found only duplicates";
    for (const CompressionItem& item : queue->items())
        EXPECT_TRUE(item.status.is(ItemStatus::Kind::ready));
}

TEST_F(IntakeTest, AddURLs_ScanEnds_RowsOrAlertAreThereWhenScanningTurnsFalse)
{
    writeFile(root / "set" / "a.png");
    writeFile(root / "set" / "b.jpg");
    writeFile(root / "empty" / "notes.txt");
    struct Seen {
        int rows;
        std::size_t alerts;
    };
    std::vector<Seen> whenScanEnded;
    // Takes the counts inside the signal itself. Reading them after the wait would also accept
    // rows or an alert that arrive just after scanning turned false.
    QObject::connect(queue.get(), &CompressionQueue::isScanningChanged, [&] {
        if (!queue->isScanning())
            whenScanEnded.push_back({queue->itemCount(), alerts.size()});
    });

    addAndWait({root / "set"});
    addAndWait({root / "empty"});

    ASSERT_EQ(whenScanEnded.size(), 2u);
    EXPECT_EQ(whenScanEnded[0].rows, 2);
    EXPECT_EQ(whenScanEnded[1].alerts, 1u);
}

TEST_F(IntakeTest, AddURLs_NothingSupported_RaisesTheAlert)
{
    writeFile(root / "docs" / "x.gif");
    writeFile(root / "docs" / "notes.txt");

    // missing.png has a supported extension but does not exist. Comparing the whole vector also
    // demands one alert for the intake, not one for each path.
    addAndWait({root / "docs", root / "missing.png"});

    EXPECT_EQ(queue->itemCount(), 0);
    EXPECT_EQ(alerts, std::vector<QString>{noSupportedFilesMessage});
}

TEST_F(IntakeTest, AddURLs_EmptyList_DoesNothing)
{
    QSignalSpy scanning(queue.get(), &CompressionQueue::isScanningChanged);

    queue->addURLs(std::vector<fs::path>{});
    queue->addURLs(QList<QUrl>{});
    // Lets anything the two calls may have posted run, so the zero counts below are not merely
    // early.
    QCoreApplication::processEvents();

    EXPECT_EQ(scanning.count(), 0);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(IntakeTest, HandleDrop_AcceptsOnlyDropsWithLocalFiles)
{
    const fs::path image = writeFile(root / "dropped image.webp", 5);
    const QUrl web(QStringLiteral("https://example.org/a.png"));
    const QUrl local = QUrl::fromLocalFile(QString::fromStdString(image.string()));

    EXPECT_FALSE(queue->handleDrop({web}));
    EXPECT_FALSE(queue->handleDrop({}));
    EXPECT_FALSE(queue->isScanning());

    // One local file is enough to accept a mixed drop; the web URL is then left out, hence a
    // single row.
    EXPECT_TRUE(queue->handleDrop({web, local}));
    ASSERT_TRUE(waitUntil([&] { return !queue->isScanning(); }));
    ASSERT_EQ(queue->itemCount(), 1);
    EXPECT_EQ(queue->items()[0].url, image);
    EXPECT_EQ(queue->items()[0].originalSize, 5);
}

TEST_F(IntakeTest, HandleDrop_NameThatIsNotUtf8_RowNamesTheFileAndItsTextLeadsBackToIt)
{
    // A drop carries file URLs percent-encoded, byte for byte.
    const fs::path image = writeFile(root / "p\xff \xc3\xa9t\xe9.png", 7);
    // Built from raw bytes because a QString could not carry them: \xff becomes %FF and the space
    // %20, while "/" is exempt and keeps the path's structure. The bytes c3 a9 are a valid é; ff
    // and the lone e9 are not UTF-8.
    const QUrl dropped = QUrl::fromEncoded("file://" + QByteArray::fromStdString(image.string()).toPercentEncoding("/"));

    ASSERT_TRUE(queue->handleDrop({dropped}));
    ASSERT_TRUE(waitUntil([&] { return !queue->isScanning(); }));

    ASSERT_EQ(queue->itemCount(), 1);
    EXPECT_EQ(queue->items()[0].url, image);
    EXPECT_EQ(queue->items()[0].originalSize, 7);
    const QString shown = queue->itemModel()->index(0).data(CompressionItemListModel::PathRole).toString();
    EXPECT_EQ(pathFromText(shown), image) << "what the window gets back must name the same file";
    EXPECT_EQ(localPath(fileUrl(image)), image);
    fs::remove(image); // QTemporaryDir cannot name it to remove it
}

// A file URL names this machine's file only without a host or with "localhost"; file://host/path is
// another machine's and never becomes the local /path.
TEST(LocalPathTest, FileUrlsOfOtherHostsNameNoLocalFile)
{
    // An empty path stands for "no local file". The loopback address is refused although it is
    // this machine, and the https row shows that the host localhost alone is not enough.
    const struct {
        const char* url;
        const char* path;
    } cases[] = {
        {"file:///tmp/a%FF.png", "/tmp/a\xff.png"},
        {"file://localhost/tmp/a.png", "/tmp/a.png"},
        {"file://server/tmp/a.png", ""},
        {"file://127.0.0.1/tmp/a.png", ""},
        {"https://localhost/tmp/a.png", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(localPath(QUrl::fromEncoded(c.url)), fs::path(c.path)) << c.url;
}

} // namespace
} // namespace ostrel::test
