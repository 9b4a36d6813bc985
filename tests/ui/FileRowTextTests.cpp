/*
 * Checks the short texts of a file row against tables of inputs and expected labels: why a file
 * was skipped, what state it is in and which format it was converted to. The functions are called
 * directly, with no queue or window. The labels pass through fromUtf8 because the bullet in them
 * is not ASCII.
 */
#include "ui/FileRowText.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrel {
namespace {

TEST(FileRowText, SkipLabel_FirstMatchingKeywordDecides)
{
    // Matching ignores case, as "LARGER" and "larger" give the same label. A reason without a
    // keyword, or an empty one, falls back to the bare "Skipped".
    const std::vector<std::pair<const char*, const char*>> cases{
        {"Already optimal (compressed was larger)", "Skipped • Optimal"},
        {"Output would be LARGER", "Skipped • Optimal"},
        {"Quality below minimum threshold", "Skipped • Quality limit"},
        {"Destination file already exists.", "Skipped • Exists"},
        {"Will not overwrite the source", "Skipped • Exists"},
        // "optimal" is tested before "quality" and "exists".
        {"Optimal quality, file exists", "Skipped • Optimal"},
        {"Quality: destination exists", "Skipped • Quality limit"},
        {"Unsupported colour space", "Skipped"},
        {"", "Skipped"},
    };
    for (const auto& [reason, label] : cases)
        EXPECT_EQ(FileRowText::skipLabel(QString::fromUtf8(reason)), QString::fromUtf8(label)) << reason;
}

TEST(FileRowText, StatusBadgeText_ForEachStatus)
{
    using Status = CompressionItemListModel::Status;
    // A skipped row turns its text into the label, while a failed one shows "Failed" whatever its
    // text, here "Disk full".
    const std::vector<std::tuple<Status, const char*, const char*>> cases{
        {Status::Ready, "", "Ready"},
        {Status::Processing, "", "Compressing..."},
        {Status::Completed, "", "Done"},
        {Status::Skipped, "Destination file already exists.", "Skipped • Exists"},
        {Status::Failed, "Disk full", "Failed"},
    };
    for (const auto& [status, text, label] : cases)
        EXPECT_EQ(FileRowText::statusBadgeText(status, QString::fromUtf8(text)), QString::fromUtf8(label)) << label;
}

TEST(FileRowText, ConvertedMarker_OnlyWhenTheExtensionChanges)
{
    // Only the last suffix counts, compared without case: .JPG to .jpg gives no marker, but .jpeg
    // to .jpg does. An empty destination gives none either.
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
