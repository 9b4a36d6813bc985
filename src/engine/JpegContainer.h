#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// JPEG files that hold more than one image: a multi-picture (MPF) index in the first image's APP2
// segment and whole JPEGs stored after its end, such as the gain map of an HDR photo (an `hdrgm` XMP
// description and a container directory in the first image's XMP). Plain byte work, no decoding.
namespace ostrel::jpeg {

// An image stored after the first, with its index entry's attribute (type and flags).
struct StoredImage {
    std::uint32_t attribute = 0;
    std::vector<std::uint8_t> bytes;
    bool isGainMap = false; // described by its own `hdrgm` XMP
};

struct MultiPicture {
    enum class Index { none, valid, broken };

    Index index = Index::none;
    std::uint32_t primaryAttribute = 0;
    std::vector<StoredImage> images; // valid: the images after the first, in index order
    bool announcesGainMap = false;   // the first image's XMP describes a gain map

    // The gain map, when the index holds one and the first image announces it.
    const StoredImage* gainMap() const;
};

// The file's index and the images it points at. An index whose entries lie outside the file or point
// at something that is not a JPEG is broken.
MultiPicture readMultiPicture(std::span<const std::uint8_t> file);

// The first image followed by `images`, with a fresh index of them all in its header (any old index
// goes). When one of them is a gain map, the first image's XMP announces it with its length (the XMP
// is edited, or written when there is none); when `hadGainMap` and none is carried, the announcement
// is taken out of the XMP. Without images the first image comes back as it is, apart from that.
std::vector<std::uint8_t> assembled(std::span<const std::uint8_t> primary, std::uint32_t primaryAttribute,
                                    std::span<const StoredImage> images, bool hadGainMap);

// `target` with the header segments of `source` (APP1–APP13, APP15; not JFIF, Adobe or EXIF) put in
// place of its own: a re-encoded gain map keeps its HDR description.
std::vector<std::uint8_t> withDescriptionOf(std::span<const std::uint8_t> target, std::span<const std::uint8_t> source);

// The standard XMP packet of the image's header, if any.
std::optional<std::string> xmpOf(std::span<const std::uint8_t> jpeg);

} // namespace ostrel::jpeg
