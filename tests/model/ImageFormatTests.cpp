#include "model/ImageFormat.h"
#include "model/ItemStatus.h"

#include <gtest/gtest.h>

using namespace ostrel;

TEST(ImageFormat, From_MapsLowerCasedExtensionAndIgnoresContents)
{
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

TEST(ImageFormat, Properties_FollowTheFormatTable)
{
    struct Row {
        ImageFormat format;
        const char* raw;
        const char* badge;
        const char* color;
        const char* extension;
        bool lossy;
        bool native;
    };
    const Row rows[] = {
        {ImageFormat::png, "png", "PNG", "teal", "png", false, true},
        {ImageFormat::jpeg, "jpeg", "JPG", "orange", "jpg", true, true},
        {ImageFormat::heic, "heic", "HEIC", "purple", "heic", true, true},
        {ImageFormat::avif, "avif", "AVIF", "indigo", "avif", true, true},
        {ImageFormat::tiff, "tiff", "TIFF", "gray", "tiff", false, true},
        {ImageFormat::webp, "webp", "WEBP", "mint", "webp", true, false},
        {ImageFormat::bmp, "bmp", "BMP", "brown", "bmp", false, false},
        {ImageFormat::jxl, "jxl", "JXL", "pink", "jxl", true, false},
        {ImageFormat::unsupported, "unsupported", "IMG", "secondary", "jpg", false, false},
    };
    ASSERT_EQ(std::size(rows), ImageFormat::allCases().size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(ImageFormat::allCases()[i], row.format) << "declaration order";
        EXPECT_EQ(row.format.rawValue(), row.raw);
        EXPECT_EQ(ImageFormat::fromRawValue(row.raw), row.format);
        EXPECT_EQ(row.format.displayBadge(), row.badge);
        EXPECT_EQ(row.format.badgeColor(), row.color);
        EXPECT_EQ(row.format.preferredExtension(), row.extension);
        EXPECT_EQ(row.format.supportsLossyQuality(), row.lossy) << row.raw;
        EXPECT_EQ(row.format.canEncodeNativelyInSameFormat(), row.native) << row.raw;
        EXPECT_EQ(row.format.utTypeIdentifier().has_value(), row.format != ImageFormat::unsupported) << row.raw;
    }
    EXPECT_EQ(ImageFormat(ImageFormat::avif).utTypeIdentifier(), "image/avif");
}

TEST(ImageFormat, SupportedInputExtensions_AreTheTenLowerCaseOnes)
{
    const auto& extensions = ImageFormat::supportedInputExtensions();
    EXPECT_EQ(extensions.size(), 10u);
    for (const char* ext : {"png", "jpg", "jpeg", "heic", "heif", "avif", "tif", "tiff", "webp", "bmp"})
        EXPECT_TRUE(extensions.contains(ext)) << ext;
    EXPECT_FALSE(extensions.contains("gif"));
    EXPECT_FALSE(extensions.contains("PNG"));
}

TEST(OutputFormatMode, AvailableCases_OfferHeicAvifWebpAndJxlOnlyWhenWritable)
{
    using M = OutputFormatMode;
    const std::vector<M> base{M::keepOriginal, M::jpeg, M::png};
    EXPECT_EQ(M::availableCasesFor({}), base);
    EXPECT_EQ(M::availableCasesFor({"image/jpeg", "image/png", "image/heic"}),
              (std::vector<M>{M::keepOriginal, M::jpeg, M::png, M::heic}));
    EXPECT_EQ(M::availableCasesFor({"image/heic", "image/avif"}),
              (std::vector<M>{M::keepOriginal, M::jpeg, M::png, M::heic, M::avif}));
    EXPECT_EQ(M::availableCasesFor({"image/avif"}), (std::vector<M>{M::keepOriginal, M::jpeg, M::png, M::avif}));
    EXPECT_EQ(M::availableCasesFor({"image/jxl", "image/webp"}),
              (std::vector<M>{M::keepOriginal, M::jpeg, M::png, M::webp, M::jxl}));
}

TEST(OutputFormatMode, RawValuesAndTargets)
{
    using M = OutputFormatMode;
    const std::tuple<M, const char*, std::optional<ImageFormat>> rows[] = {
        {M::keepOriginal, "Keep Original", std::nullopt}, {M::jpeg, "JPEG (.jpg)", ImageFormat::jpeg},
        {M::png, "PNG (.png)", ImageFormat::png},         {M::heic, "HEIC (.heic)", ImageFormat::heic},
        {M::avif, "AVIF (.avif)", ImageFormat::avif},     {M::webp, "WebP (.webp)", ImageFormat::webp},
        {M::jxl, "JPEG XL (.jxl)", ImageFormat::jxl},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& [mode, raw, target] = rows[i];
        EXPECT_EQ(M::allCases()[i], mode);
        EXPECT_EQ(mode.rawValue(), raw);
        EXPECT_EQ(M::fromRawValue(raw), mode);
        EXPECT_EQ(mode.targetImageFormat(), target) << raw;
    }
    EXPECT_FALSE(M::fromRawValue("keepOriginal").has_value());
}

TEST(ItemStatus, Labels)
{
    EXPECT_EQ(ItemStatus::ready().label(), "Ready");
    EXPECT_EQ(ItemStatus::processing(0.427).label(), "Compressing 42%");
    EXPECT_EQ(ItemStatus::processing(0).label(), "Compressing 0%");
    EXPECT_EQ(ItemStatus::processing(1).label(), "Compressing 100%");
    EXPECT_EQ(ItemStatus::completed().label(), "Completed");
    EXPECT_EQ(ItemStatus::skipped("").label(), "Skipped");
    EXPECT_EQ(ItemStatus::skipped("Destination file already exists.").label(), "Destination file already exists.");
    EXPECT_EQ(ItemStatus::failed("Disk full").label(), "Failed: Disk full");
}

TEST(ItemStatus, EqualityComparesCaseAndPayload)
{
    EXPECT_EQ(ItemStatus::skipped("a"), ItemStatus::skipped("a"));
    EXPECT_NE(ItemStatus::skipped("a"), ItemStatus::skipped("b"));
    EXPECT_NE(ItemStatus::skipped("a"), ItemStatus::failed("a"));
    EXPECT_NE(ItemStatus::processing(0.1), ItemStatus::processing(0.2));
    EXPECT_EQ(ItemStatus::ready(), ItemStatus::ready());
}
