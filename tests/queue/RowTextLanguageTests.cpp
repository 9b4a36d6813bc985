#include "engine/FileOps.h"
#include "queue/CompressionItemListModel.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// The shipped German catalog, installed for one test only: the other tests read English.
class GermanRowTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalog_.load(QStringLiteral(":/i18n/ostrel_de.qm")));
        QCoreApplication::installTranslator(&catalog_);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&catalog_);
        QLocale::setDefault(QLocale::c());
    }

    QTranslator catalog_;
};

// A reason with a path and a system error in it reads as one German sentence, and sizes and the
// saving take German decimal commas, while the item keeps the English text for reports.
TEST_F(GermanRowTextTest, FailedAndCompletedRows_ReadWholeInGerman)
{
    CompressionItem failed("/photos/shot.png");
    const FileError notAFile = specialFileCheck("/");
    ASSERT_TRUE(notAFile.has_value());
    failed.status = ItemStatus::failed(*notAFile);
    failed.errorMessage = *notAFile;
    CompressionItem completed("/photos/big.tif");
    completed.originalSize = 3'400'000;
    completed.compressedSize = 1'234'000;
    completed.status = ItemStatus::completed();

    CompressionItemListModel rows;
    rows.append({failed, completed});

    const auto text = [&](int row, int role) { return rows.data(rows.index(row), role).toString(); };
    EXPECT_EQ(text(0, CompressionItemListModel::ErrorMessageRole),
              QStringLiteral("Keine Bilddatei: „/“ ist ein Ordner."));
    EXPECT_EQ(failed.status.text(), "Not an image file: \"/\" is a folder.");
    EXPECT_EQ(text(1, CompressionItemListModel::OriginalSizeTextRole), QStringLiteral("3,4 MB"));
    EXPECT_EQ(text(1, CompressionItemListModel::CompressedSizeTextRole), QStringLiteral("1,2 MB"));
    EXPECT_EQ(text(1, CompressionItemListModel::SavingsTextRole), QStringLiteral("\u221263,7\u00a0%"));
}

} // namespace
} // namespace ostrel
