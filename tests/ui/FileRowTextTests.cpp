/*
 * Checks the short texts a file row shows: the skip label, the status badge, the stacked status
 * words and the marker for a changed format. Each text depends on its arguments alone, so the
 * tests are tables of inputs and expected strings, with no queue or window behind them.
 */
#include "ui/FileRowText.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrel {
namespace {

using RowSkip = CompressionItemListModel::SkipKind;

TEST(FileRowText, SkipLabel_FollowsTheKind)
{
    // Two kinds share "Exists", and kinds without a reason of their own, None among them, fall
    // back to the bare word. Nothing checks that the table is complete, so a new kind needs its
    // own row.
    const std::vector<std::pair<RowSkip, const char*>> cases{
        {RowSkip::AlreadyOptimal, "Skipped • Optimal"},
        {RowSkip::QualityBelowMinimum, "Skipped • Quality limit"},
        {RowSkip::DestinationExists, "Skipped • Exists"},
        {RowSkip::OverwriteDisabled, "Skipped • Exists"},
        {RowSkip::DestinationIsQueuedOriginal, "Skipped"},
        {RowSkip::DestinationClaimed, "Skipped"},
        {RowSkip::FramesNotKept, "Skipped • Frames"},
        {RowSkip::None, "Skipped"},
    };
    for (const auto& [kind, label] : cases)
        EXPECT_EQ(FileRowText::skipLabel(kind), QString::fromUtf8(label)) << label;
}

TEST(FileRowText, StatusBadgeText_ForEachStatus)
{
    using Status = CompressionItemListModel::Status;
    // The skip kind matters in the Skipped row, whose badge equals the label skipLabel gives for
    // DestinationExists.
    const std::vector<std::tuple<Status, RowSkip, const char*>> cases{
        {Status::Ready, RowSkip::None, "Ready"},
        {Status::Processing, RowSkip::None, "Compressing..."},
        {Status::Completed, RowSkip::None, "Done"},
        {Status::Skipped, RowSkip::DestinationExists, "Skipped • Exists"},
        {Status::Failed, RowSkip::None, "Failed"},
    };
    for (const auto& [status, skipKind, label] : cases)
        EXPECT_EQ(FileRowText::statusBadgeText(status, skipKind), QString::fromUtf8(label)) << label;
}

// Each label breaks after its bullet, the bullet staying on the first line.
TEST(FileRowText, StatusLines_EveryLabelBrokenAfterItsBullets)
{
    // The comparison is exact, so order and repeats count: "Skipped •" appears once although
    // several labels begin with it.
    EXPECT_EQ(FileRowText::statusLines(true).split(u'\n'), (QStringList{QStringLiteral("Done"), QStringLiteral("Skipped"), QStringLiteral("Skipped •"),
                                     QStringLiteral("Optimal"), QStringLiteral("Quality limit"), QStringLiteral("Exists"),
                                     QStringLiteral("Frames"), QStringLiteral("Failed")}));
    EXPECT_EQ(FileRowText::statusLines(false).split(u'\n'), (QStringList{QStringLiteral("Ready"), QStringLiteral("Compressing...")}));
}

TEST(FileRowText, ConvertedMarker_OnlyWhenTheExtensionChanges)
{
    // Extensions are compared as spelled but without case: JPG to jpg gives no marker, while jpeg
    // to jpg gives "JPG". An empty destination gives none, and only the last suffix of
    // archive.tar.png counts.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases{
        {"/p/shot.png", "/p/shot-min.jpg", "JPG"},
        {"/p/photo.JPG", "/p/photo-min.jpg", ""},
        {"/p/photo.jpeg", "/p/photo-min.jpg", "JPG"},
        {"/p/scan.tiff", "/out/scan.HEIC", "HEIC"},
        {"/p/photo.jpg", "", ""},
        {"/p/archive.tar.png", "/p/archive.tar-min.png", ""},
    };
    for (const auto& [source, destination, marker] : cases)
        EXPECT_EQ(FileRowText::convertedMarker(QString::fromUtf8(source), QString::fromUtf8(destination)),
                  QString::fromUtf8(marker))
            << source << " → " << destination;
}

} // namespace
} // namespace ostrel
