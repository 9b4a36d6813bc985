/*
 * Supplies the queue tests with image files and with helpers that wait for the queue's work to
 * end. Files are written to a temporary folder, added to the queue as local URLs, and then read
 * back as rows, names or ids in the queue's own order.
 */
#include "QueueFixture.h"

#include "QuickTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace ostrel::test {

void QueueFixture::SetUp()
{
    ASSERT_TRUE(files.isValid());
}

QString QueueFixture::makeImage(const QString& relativePath) const
{
    const QString path = files.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The name wins over the extension: "broken.jpg" gets text although it ends in jpg.
    const bool broken = QFileInfo(path).fileName().startsWith(QLatin1String("broken"));
    if (broken || (suffix != QLatin1String("png") && suffix != QLatin1String("jpg"))) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an image");
        return path;
    }
    // A gradient with some shapes: something an encoder can make smaller.
    QImage image(160, 120, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 160, 120);
    gradient.setColorAt(0, Qt::darkCyan);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(Qt::red);
    painter.drawEllipse(30, 20, 60, 60);
    // The painter has to let go of the image before it is saved.
    painter.end();
    EXPECT_TRUE(image.save(path, suffix == QLatin1String("png") ? "PNG" : "JPEG", 95));
    return path;
}

void QueueFixture::queueImages(std::initializer_list<const char*> relativePaths)
{
    // One at a time, so the rows come in the given order.
    for (const char* relativePath : relativePaths) {
        const int before = queue->itemCount();
        queue->addURLs(QList<QUrl>{QUrl::fromLocalFile(makeImage(QString::fromUtf8(relativePath)))});
        // Waits for the new row and also for the end of the scan, so that the next file can't
        // overtake this one. A failed assertion leaves this helper only, not the calling test.
        ASSERT_TRUE(waitUntil([&] { return queue->itemCount() == before + 1 && !queue->isScanning(); }));
    }
}

void QueueFixture::runToEnd(bool forceRecompressAll)
{
    queue->startCompression(forceRecompressAll);
    // Needs at least one row that the run will take; with nothing to do this fails instead of
    // waiting.
    ASSERT_TRUE(queue->isProcessing());
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
}

std::set<int> QueueFixture::selectedRows() const
{
    std::set<int> rows;
    const auto& items = queue->items();
    for (std::size_t row = 0; row < items.size(); ++row) {
        // Selection is kept by item id, so it is translated to row numbers that tests can compare.
        if (windowModel.selectedItemIDs().contains(items[row].id))
            rows.insert(static_cast<int>(row));
    }
    return rows;
}

std::vector<std::string> QueueFixture::fileNames() const
{
    std::vector<std::string> names;
    for (const CompressionItem& item : queue->items())
        names.push_back(item.fileName);
    return names;
}

QString QueueFixture::idOfRow(int row) const
{
    // A row outside the queue, negative ones included, makes at() throw.
    return QString::fromStdString(queue->items().at(static_cast<std::size_t>(row)).id.toString());
}

} // namespace ostrel::test
