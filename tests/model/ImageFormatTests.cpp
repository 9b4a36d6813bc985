/*
 * Checks how paths and ids turn into an ImageFormat, and which OutputFormatMode choices a set of
 * writable MIME types yields. The expected values are written out by hand as tables and lists, so
 * adding an output mode or a supported input extension means extending them here too. The paths
 * are plain text: no image is created or read for them.
 */
#include "model/ImageFormat.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

using namespace ostrel;

TEST(ImageFormat, From_MapsLowerCasedExtensionAndIgnoresContents)
{
    // Only the last extension counts, so "archive.tar.png" gives png. Aliases fold into one
    // format: jpg and jpeg, tif and tiff, heif and heic. An unknown or missing extension gives
    // unsupported.
    const std::pair<const char*, ImageFormat> cases[] = {
        {"/a/photo.JPEG", ImageFormat::jpeg}, {"/a/photo.jpeg", ImageFormat::jpeg}, {"/a/photo.jpg", ImageFormat::jpeg},
        {"/a/scan.TIF", ImageFormat::tiff},   {"/a/scan.tiff", ImageFormat::tiff},  {"/a/image.heif", ImageFormat::heic},
        {"/a/i.HEIC", ImageFormat::heic},     {"/a/i.avif", ImageFormat::avif},     {"/a/x.PNG", ImageFormat::png},
        {"/a/x.webp", ImageFormat::webp},     {"/a/x.bmp", ImageFormat::bmp},       {"/a/notes.txt", ImageFormat::unsupported},
        {"/a/noextension", ImageFormat::unsupported}, {"/a/x.gif", ImageFormat::unsupported},
        {"/a/archive.tar.png", ImageFormat::png},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(ImageFormat::from(path), expected) << path;
}

TEST(ImageFormat, Ids_RoundTripAndAreUnique)
{
    std::set<std::string_view> seen;
    for (ImageFormat format : ImageFormat::allCases()) {
        EXPECT_EQ(ImageFormat::fromId(format.id()), format) << format.id();
        // insert() reports false in second when the id is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(seen.insert(format.id()).second) << "id twice: " << format.id();
    }
    // Unlike the extension of a path, an id is not lower-cased before the lookup.
    EXPECT_FALSE(ImageFormat::fromId("PNG").has_value()) << "ids are exact";
}

TEST(ImageFormat, SupportedInputExtensions_AreTheTenLowerCaseOnes)
{
    const auto& extensions = ImageFormat::supportedInputExtensions();
    EXPECT_EQ(extensions.size(), 10u);
    // Together with the size of 10, finding these ten different names leaves no room for an
    // eleventh.
    for (const char* ext : {"png", "jpg", "jpeg", "heic", "heif", "avif", "tif", "tiff", "webp", "bmp"})
        EXPECT_TRUE(extensions.contains(ext)) << ext;
    EXPECT_FALSE(extensions.contains("gif"));
    // The set holds lower-case names only, so a caller must lower-case an extension before looking
    // it up.
    EXPECT_FALSE(extensions.contains("PNG"));
}

TEST(OutputFormatMode, AvailableCases_OfferHeicAvifWebpAndJxlOnlyWhenWritable)
{
    using M = OutputFormatMode;
    const std::vector<M> base{M::keepOriginal, M::jpeg, M::png};
    // The first three modes are offered even when nothing is reported as writable.
    EXPECT_EQ(M::availableCasesFor({}), base);
    // Naming JPEG and PNG as writable must not list them a second time.
    EXPECT_EQ(M::availableCasesFor({"image/jpeg", "image/png", "image/heic"}),
              (std::vector<M>{M::keepOriginal, M::jpeg, M::png, M::heic}));
    EXPECT_EQ(M::availableCasesFor({"image/heic", "image/avif"}),
              (std::vector<M>{M::keepOriginal, M::jpeg, M::png, M::heic, M::avif}));
    EXPECT_EQ(M::availableCasesFor({"image/avif"}), (std::vector<M>{M::keepOriginal, M::jpeg, M::png, M::avif}));
    // The comparison includes order: webp comes before jxl although the argument names jxl first.
    EXPECT_EQ(M::availableCasesFor({"image/jxl", "image/webp"}),
              (std::vector<M>{M::keepOriginal, M::jpeg, M::png, M::webp, M::jxl}));
}

TEST(OutputFormatMode, IdsLabelsAndTargets)
{
    using M = OutputFormatMode;
    const std::tuple<M, const char*, const char*, std::optional<ImageFormat>> rows[] = {
        {M::keepOriginal, "keep", "Keep Original", std::nullopt}, {M::jpeg, "jpeg", "JPEG (.jpg)", ImageFormat::jpeg},
        {M::png, "png", "PNG (.png)", ImageFormat::png},         {M::heic, "heic", "HEIC (.heic)", ImageFormat::heic},
        {M::avif, "avif", "AVIF (.avif)", ImageFormat::avif},     {M::webp, "webp", "WebP (.webp)", ImageFormat::webp},
        {M::jxl, "jxl", "JPEG XL (.jxl)", ImageFormat::jxl},
    };
    // Must be an ASSERT: the loop below indexes allCases() by row, and a shorter list would be
    // read past its end.
    ASSERT_EQ(M::allCases().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& [mode, id, label, target] = rows[i];
        EXPECT_EQ(M::allCases()[i], mode);
        EXPECT_EQ(mode.id(), id);
        EXPECT_EQ(std::string(mode.label()), label);
        EXPECT_EQ(mode.targetImageFormat(), target) << id;
    }
    // The id of keepOriginal is "keep"; the enumerator's name is not accepted.
    EXPECT_FALSE(M::fromId("keepOriginal").has_value());
}
