/*
 * Turns one queued file's sizes and result into the figures and texts a user reads. The
 * constructor takes name, format and size from the path once. The savings methods then work from
 * originalSize and compressedSize, where an absent compressedSize means there is no result to
 * compare. Byte texts pass from formatBytes through shownBytes, which handles the sign, to
 * shownMagnitude, which picks the unit and rounds. The path helpers at the end answer a filesystem
 * error with a fallback value.
 */
#include "CompressionItem.h"

#include "Text.h"

#include <array>
#include <cmath>
#include <system_error>

namespace ostrel {

namespace {

// One decimal more for every larger unit past KB, as file managers show sizes.
struct ByteUnit {
    const char* name;
    double scale;
    int fractionDigits;
};

// Must stay in ascending order of scale: shownMagnitude takes the first unit whose rounded value
// is below 1000.
constexpr std::array<ByteUnit, 6> byteUnits{{
    {"KB", 1e3, 0},
    {"MB", 1e6, 1},
    {"GB", 1e9, 2},
    {"TB", 1e12, 2},
    {"PB", 1e15, 2},
    {"EB", 1e18, 2},
}};

std::string withoutTrailingZeros(std::string text)
{
    // Without this guard a whole number would lose its own zeros, "100" becoming "1". With a
    // point, "1.50" becomes "1.5" and "2.00" becomes "2".
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

ShownBytes shownMagnitude(std::uint64_t bytes)
{
    if (bytes < 1000)
        return {false, bytes, static_cast<double>(bytes), 0, {}};
    for (std::size_t i = 0; i < byteUnits.size(); ++i) {
        const ByteUnit& unit = byteUnits[i];
        const double factor = std::pow(10.0, unit.fractionDigits);
        // Rounding comes before the unit is settled, so the limit is tested on the number that
        // will be shown: 999,950,000 bytes is 999.95 MB, rounds to 1000.0 and moves on to 1 GB.
        // The last unit accepts whatever value reaches it.
        const double rounded = std::round(static_cast<double>(bytes) / unit.scale * factor) / factor;
        // 999,999 bytes rounds to 1000 KB: say 1 MB instead.
        if (rounded >= 1000 && i + 1 < byteUnits.size())
            continue;
        return {false, bytes, rounded, unit.fractionDigits, unit.name};
    }
    return {};
}

} // namespace

std::string_view losslessPassNote(LosslessPass pass)
{
    switch (pass) {
    case LosslessPass::madeTheSaving: return OSTREL_TRANSLATE_NOOP("LosslessPass", "Lossless");
    case LosslessPass::failed: return OSTREL_TRANSLATE_NOOP("LosslessPass", "Lossless pass failed");
    // These two give no note; reduced still has a sentence in losslessPassDescription.
    case LosslessPass::notRun:
    case LosslessPass::reduced: break;
    }
    return {};
}

std::string_view losslessPassDescription(LosslessPass pass)
{
    switch (pass) {
    case LosslessPass::reduced:
        return OSTREL_TRANSLATE_NOOP("LosslessPass", "The lossless pass made the result smaller still.");
    case LosslessPass::madeTheSaving:
        return OSTREL_TRANSLATE_NOOP("LosslessPass", "Saved by the lossless pass alone: the pixels are unchanged.");
    case LosslessPass::failed:
        return OSTREL_TRANSLATE_NOOP("LosslessPass", "The lossless pass failed; the file it started from was kept.");
    case LosslessPass::notRun: break;
    }
    return {};
}

std::string_view losslessPassName(LosslessPass pass)
{
    switch (pass) {
    case LosslessPass::reduced: return "reduced";
    case LosslessPass::madeTheSaving: return "only";
    case LosslessPass::failed: return "failed";
    case LosslessPass::notRun: break;
    }
    return {};
}

// The later members read url, not sourceURL, which has been moved from by then. This relies on url
// being declared before them in the struct, since members are initialised in declaration order.
CompressionItem::CompressionItem(std::filesystem::path sourceURL)
    : id(Uuid::random()),
      url(std::move(sourceURL)),
      fileName(url.filename().string()),
      sourceFormat(ImageFormat::from(url)),
      originalSize(fileSizeOrZero(url))
{
}

std::int64_t CompressionItem::savingsBytes() const
{
    if (!compressedSize)
        return 0;
    // A result larger than its original counts as no saving: 1000 bytes grown to 1200 gives 0, not
    // -200.
    return std::max<std::int64_t>(originalSize - *compressedSize, 0);
}

double CompressionItem::savingsPercentage() const
{
    // An original of size 0, which also stands for an unreadable file, would otherwise be divided
    // by.
    if (!compressedSize || originalSize <= 0)
        return 0;
    const double percentage = static_cast<double>(originalSize - *compressedSize) / static_cast<double>(originalSize) * 100;
    return std::max(percentage, 0.0);
}

std::string CompressionItem::formattedOriginalSize() const { return formatBytes(originalSize); }

std::string CompressionItem::formattedCompressedSize() const
{
    return compressedSize ? formatBytes(*compressedSize) : "\u2014";
}

std::optional<double> CompressionItem::shownSavingsPercentage() const
{
    if (!compressedSize)
        return std::nullopt;
    const double percentage = savingsPercentage();
    // Savings of 0.1% or less become exactly 0, which formattedSavings shows as "0%".
    return percentage > 0.1 ? percentage : 0;
}

std::string CompressionItem::formattedSavings() const
{
    const auto percentage = shownSavingsPercentage();
    if (!percentage)
        return "\u2014";
    // The minus sign marks a reduction: 1000 bytes cut to 625 reads "-37.5%".
    return *percentage > 0 ? "-" + fixedDecimalText(*percentage, 1) + "%" : "0%";
}

std::string CompressionItem::formattedResizedDimensions() const
{
    if (!resizedDimensions)
        return {};
    return std::to_string(resizedDimensions->width) + " \u00D7 " + std::to_string(resizedDimensions->height);
}

std::string CompressionItem::formatBytes(std::int64_t bytes)
{
    const ShownBytes shown = shownBytes(bytes);
    const std::string sign = shown.negative ? "-" : "";
    if (shown.unit.empty())
        return sign + std::to_string(shown.count) + (shown.count == 1 ? " byte" : " bytes");
    return sign + withoutTrailingZeros(fixedDecimalText(shown.value, shown.fractionDigits)) + " " + std::string(shown.unit);
}

ShownBytes shownBytes(std::int64_t bytes)
{
    if (bytes >= 0)
        return shownMagnitude(static_cast<std::uint64_t>(bytes));
    // Negating the lowest 64-bit value directly would overflow, so one is added before the
    // negation and again after the cast to unsigned. For -5 this is 4 + 1 = 5.
    ShownBytes shown = shownMagnitude(static_cast<std::uint64_t>(-(bytes + 1)) + 1);
    shown.negative = true;
    return shown;
}

std::int64_t fileSizeOrZero(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // An empty file gives 0 as well, so callers cannot tell it from an unreadable one.
    return error ? 0 : static_cast<std::int64_t>(size);
}

std::filesystem::path standardizedPath(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        absolute = path;
    std::filesystem::path normal = absolute.lexically_normal();
    // lexically_normal keeps a trailing separator ("a/b/"); a standardized path has none.
    if (normal.has_parent_path() && !normal.has_filename())
        normal = normal.parent_path();
    return normal;
}

} // namespace ostrel
