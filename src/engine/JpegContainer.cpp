/*
 * Takes apart and rebuilds JPEG files that carry further images behind the first, as HDR photos do
 * with their gain map. Reading splits the segments before the first scan, follows the MPF index to
 * the stored images and marks those whose XMP names the gain-map namespace. Writing goes the other
 * way: it drops the old index, adapts the XMP, computes a new index from the final sizes and
 * appends the images in index order. A separate function moves descriptive segments from one JPEG
 * to another. Scan data is copied unread, and a file whose header cannot be parsed gives an empty
 * result or comes back unchanged.
 */
#include "engine/JpegContainer.h"

#include <algorithm>
#include <array>
#include <regex>

namespace ostrel::jpeg {

namespace {

constexpr std::uint8_t app0 = 0xE0, app1 = 0xE1, app2 = 0xE2, app14 = 0xEE, startOfScan = 0xDA, endOfImage = 0xD9;
// The length is given because the signature ends in a NUL byte, at which a plain string
// constructor would stop: 28 characters and the NUL make 29.
constexpr std::string_view xmpSignature{"http://ns.adobe.com/xap/1.0/\0", 29};
constexpr std::string_view exifSignature{"Exif\0\0", 6};
constexpr std::string_view mpfSignature{"MPF\0", 4};
constexpr std::string_view gainMapNamespace = "http://ns.adobe.com/hdr-gain-map/1.0/";
// The two-byte length field counts itself, which leaves 65,533 bytes for signature and content
// together.
constexpr std::size_t largestPayload = 0xFFFF - 2;

// Both spans point into the buffer that was parsed, so that buffer has to outlive the segment.
struct Segment {
    std::uint8_t marker;
    std::span<const std::uint8_t> payload; // after the length field
    std::span<const std::uint8_t> whole;   // marker to end
};

// The segments before the first scan; `end` is where the scan (or the end of the image) starts.
struct Header {
    std::vector<Segment> segments;
    std::size_t end = 0;
};

bool isStandalone(std::uint8_t marker)
{
    // These markers, TEM and the restart markers, have no length field; reading one would take
    // unrelated bytes for a size.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Walks from marker to marker up to the first scan. A missing start marker, a stray byte between
// segments, a bad length or data that ends before a scan gives nothing, so callers never work with
// half a header.
std::optional<Header> headerOf(std::span<const std::uint8_t> jpeg)
{
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8)
        return std::nullopt;
    Header header;
    std::size_t position = 2;
    while (position + 4 <= jpeg.size()) {
        if (jpeg[position] != 0xFF)
            return std::nullopt;
        // Any number of 0xFF bytes may precede a marker. Moving on by one byte keeps the last of
        // them as the start of that marker.
        if (jpeg[position + 1] == 0xFF) { // fill byte
            ++position;
            continue;
        }
        const std::uint8_t marker = jpeg[position + 1];
        if (marker == startOfScan || marker == endOfImage) {
            header.end = position;
            return header;
        }
        // Stepped over without being recorded, so such markers are not copied when the file is put
        // together again.
        if (isStandalone(marker)) {
            position += 2;
            continue;
        }
        // Length bytes 00 10 mean 16: the payload has 14 bytes, the whole segment 18, and the next
        // marker is expected 18 bytes further on.
        const std::size_t length = std::size_t{jpeg[position + 2]} << 8 | jpeg[position + 3];
        // A length below 2 would wrap around in the subtraction for the payload, and one that is
        // too large would reach past the buffer.
        if (length < 2 || position + 2 + length > jpeg.size())
            return std::nullopt;
        header.segments.push_back({marker, jpeg.subspan(position + 4, length - 2), jpeg.subspan(position, length + 2)});
        position += 2 + length;
    }
    return std::nullopt;
}

bool startsWith(std::span<const std::uint8_t> payload, std::string_view signature)
{
    return payload.size() >= signature.size() && std::equal(signature.begin(), signature.end(), payload.begin());
}

bool isXmp(const Segment& segment)
{
    return segment.marker == app1 && startsWith(segment.payload, xmpSignature);
}

bool isExif(const Segment& segment)
{
    return segment.marker == app1 && startsWith(segment.payload, exifSignature);
}

bool isIndex(const Segment& segment)
{
    return segment.marker == app2 && startsWith(segment.payload, mpfSignature);
}

bool isApplicationSegment(std::uint8_t marker)
{
    return marker >= app0 && marker <= app0 + 15;
}

// Returns the text of the first XMP segment without its signature; later XMP segments are not
// looked at.
std::optional<std::string> xmpIn(const Header& header)
{
    for (const Segment& segment : header.segments)
        if (isXmp(segment))
            return std::string(segment.payload.begin() + xmpSignature.size(), segment.payload.end());
    return std::nullopt;
}

bool describesGainMap(const std::optional<std::string>& xmp)
{
    // A plain text search for the namespace, without parsing the XML; an image that has no XMP
    // counts as not describing a gain map.
    return xmp && xmp->find(gainMapNamespace) != std::string::npos;
}

// TIFF-structured data in either byte order; reads outside it give nothing.
class TiffReader {
public:
    explicit TiffReader(std::span<const std::uint8_t> data) : data_(data)
    {
        // Data that starts with anything but MM is read as little-endian; hasHeader then decides
        // whether it is TIFF at all.
        bigEndian_ = data.size() >= 2 && data[0] == 'M' && data[1] == 'M';
    }
    bool hasHeader() const
    {
        const bool littleEndian = data_.size() >= 2 && data_[0] == 'I' && data_[1] == 'I';
        return (bigEndian_ || littleEndian) && u16(2) == 42;
    }
    std::optional<std::uint32_t> u16(std::size_t at) const { return number(at, 2); }
    std::optional<std::uint32_t> u32(std::size_t at) const { return number(at, 4); }

private:
    std::optional<std::uint32_t> number(std::size_t at, std::size_t width) const
    {
        // The second comparison catches an offset so large that adding the width wraps around to a
        // small number.
        if (at + width > data_.size() || at + width < at)
            return std::nullopt;
        std::uint32_t value = 0;
        // The bytes 00 2A in big-endian order are shifted by 8 and 0 and give 42; in little-endian
        // order 2A 00 gives the same with shifts of 0 and 8.
        for (std::size_t i = 0; i < width; ++i)
            value |= std::uint32_t{data_[at + i]} << 8 * (bigEndian_ ? width - 1 - i : i);
        return value;
    }

    std::span<const std::uint8_t> data_;
    bool bigEndian_ = false;
};

constexpr std::uint16_t numberOfImagesTag = 0xB001, entriesTag = 0xB002;
constexpr std::size_t entrySize = 16;

struct IndexEntry {
    // The offset counts from the index's TIFF header, not from the start of the file. The
    // remaining 4 of an entry's 16 bytes name dependent images and are not read.
    std::uint32_t attribute, size, offset;
};

std::optional<std::vector<IndexEntry>> indexEntries(const TiffReader& tiff)
{
    // Offset 4 of the TIFF header holds the position of the first directory. Reads outside the
    // data give nothing, so the header itself can be checked after them.
    const auto ifd = tiff.u32(4);
    const auto fieldCount = ifd ? tiff.u16(*ifd) : std::nullopt;
    if (!tiff.hasHeader() || !fieldCount)
        return std::nullopt;
    std::optional<std::uint32_t> imageCount, entriesAt, entriesLength;
    for (std::uint32_t field = 0; field < *fieldCount; ++field) {
        // A directory starts with a two-byte field count, followed by fields of 12 bytes: tag,
        // type, count and value. With the directory at 8, the second field starts at 22, its count
        // at 26 and its value at 30.
        const std::size_t at = *ifd + 2 + 12 * std::size_t{field};
        const auto tag = tiff.u16(at);
        if (tag == numberOfImagesTag)
            imageCount = tiff.u32(at + 8);
        if (tag == entriesTag) {
            entriesLength = tiff.u32(at + 4);
            entriesAt = tiff.u32(at + 8);
        }
    }
    // The length of the entry table must fit the number of images exactly, so two images need 32
    // bytes. The product is formed in 64 bits, so a huge count cannot wrap around to a matching
    // length.
    if (!imageCount || !entriesAt || !entriesLength || *imageCount == 0
        || *entriesLength != std::uint64_t{*imageCount} * entrySize)
        return std::nullopt;
    std::vector<IndexEntry> entries;
    for (std::uint32_t image = 0; image < *imageCount; ++image) {
        const std::size_t at = *entriesAt + std::size_t{image} * entrySize;
        const auto attribute = tiff.u32(at), size = tiff.u32(at + 4), offset = tiff.u32(at + 8);
        if (!attribute || !size || !offset)
            return std::nullopt;
        entries.push_back({*attribute, *size, *offset});
    }
    return entries;
}

// The bytes an entry after the first points at, counted from the index's TIFF header.
std::optional<StoredImage> storedImage(std::span<const std::uint8_t> file, std::size_t tiffStart, const IndexEntry& entry)
{
    // With the TIFF header at 100 and an offset of 5000, the image starts at byte 5100 of the
    // file.
    const std::size_t start = tiffStart + entry.offset;
    if (entry.offset == 0 || entry.size < 4 || start + entry.size > file.size())
        return std::nullopt;
    const auto bytes = file.subspan(start, entry.size);
    // The bytes must parse as a JPEG of their own. An entry that points at other data makes the
    // whole index count as broken in readMultiPicture.
    const auto header = headerOf(bytes);
    if (!header)
        return std::nullopt;
    return StoredImage{entry.attribute, {bytes.begin(), bytes.end()}, describesGainMap(xmpIn(*header))};
}

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int width)
{
    // Writes the highest byte first: 42 with a width of 2 becomes 00 2A. Bits above the given
    // width are dropped.
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::vector<std::uint8_t> segmentBytes(std::uint8_t marker, std::string_view signature, std::span<const std::uint8_t> body)
{
    std::vector<std::uint8_t> out{0xFF, marker};
    // The length covers itself, the signature and the body, but not the two marker bytes. Callers
    // must keep signature and body within largestPayload, because a larger sum would not fit into
    // two bytes.
    appendBigEndian(out, static_cast<std::uint32_t>(2 + signature.size() + body.size()), 2);
    out.insert(out.end(), signature.begin(), signature.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Dependent-image flags would need entry numbers, which a fresh index does not give.
constexpr std::uint32_t dependentFlags = 0xC0000000;

// An index of the first image (primarySize bytes, index included) and the images after it, its TIFF
// header at tiffStart in the file.
std::vector<std::uint8_t> indexSegment(std::uint32_t primaryAttribute, std::size_t primarySize, std::size_t tiffStart,
                                       std::span<const StoredImage> images)
{
    const auto count = static_cast<std::uint32_t>(images.size() + 1);
    // The entry table follows the 8-byte header, the field count, three fields and the pointer to
    // the next directory: 8 + 2 + 36 + 4 = 50.
    constexpr std::uint32_t ifdAt = 8, fields = 3, entriesAt = ifdAt + 2 + fields * 12 + 4;
    std::vector<std::uint8_t> tiff{'M', 'M', 0, 42};
    appendBigEndian(tiff, ifdAt, 4);
    appendBigEndian(tiff, fields, 2);
    const std::array<std::uint8_t, 12> version{0xB0, 0x00, 0, 7, 0, 0, 0, 4, '0', '1', '0', '0'};
    tiff.insert(tiff.end(), version.begin(), version.end());
    // The number of images fits into the value slot itself, while the entry table is larger and is
    // reached through its offset.
    for (auto [tag, type, length, value] : {std::array<std::uint32_t, 4>{numberOfImagesTag, 4, 1, count},
                                            std::array<std::uint32_t, 4>{entriesTag, 7, count * 16, entriesAt}}) {
        appendBigEndian(tiff, tag, 2);
        appendBigEndian(tiff, type, 2);
        appendBigEndian(tiff, length, 4);
        appendBigEndian(tiff, value, 4);
    }
    appendBigEndian(tiff, 0, 4); // no further IFD
    // The numbers of dependent images are written as zero, so the flags that would refer to them
    // are cleared from the attribute.
    const auto entry = [&](std::uint32_t attribute, std::size_t size, std::size_t offset) {
        appendBigEndian(tiff, attribute & ~dependentFlags, 4);
        appendBigEndian(tiff, static_cast<std::uint32_t>(size), 4);
        appendBigEndian(tiff, static_cast<std::uint32_t>(offset), 4);
        appendBigEndian(tiff, 0, 4);
    };
    entry(primaryAttribute, primarySize, 0);
    // Images are expected back to back behind the first. With a primarySize of 10,000 and
    // tiffStart at 100, a first gain map of 3,000 bytes gets offset 9,900 and the image after it
    // 12,900.
    std::size_t position = primarySize;
    for (const StoredImage& image : images) {
        entry(image.attribute, image.bytes.size(), position - tiffStart);
        position += image.bytes.size();
    }
    return segmentBytes(app2, mpfSignature, tiff);
}

// Must equal the size of what indexSegment writes, because the first image's size includes the
// index and is needed before the index exists. One further image gives 4 + 4 + 8 + 2 + 36 + 4 + 32
// = 90 bytes. Any change to the fields there has to be made here too.
std::size_t indexSegmentSize(std::size_t imageCount)
{
    return 4 + mpfSignature.size() + 8 + 2 + 3 * 12 + 4 + (imageCount + 1) * entrySize;
}

// The smallest description that announces a gain map, for when there is no XMP with a gain-map
// item to edit. Item:Length has to be the byte size of the stored gain map, by which readers find
// it.
std::string freshGainMapXmp(std::size_t gainMapLength)
{
    return R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
           R"(<rdf:Description rdf:about="" xmlns:hdrgm="http://ns.adobe.com/hdr-gain-map/1.0/")"
           R"( xmlns:Container="http://ns.google.com/photos/1.0/container/")"
           R"( xmlns:Item="http://ns.google.com/photos/1.0/container/item/" hdrgm:Version="1.0">)"
           R"(<Container:Directory><rdf:Seq>)"
           R"(<rdf:li rdf:parseType="Resource"><Container:Item Item:Semantic="Primary" Item:Mime="image/jpeg"/></rdf:li>)"
           R"(<rdf:li rdf:parseType="Resource"><Container:Item Item:Semantic="GainMap" Item:Mime="image/jpeg" Item:Length=")"
           + std::to_string(gainMapLength) + R"("/></rdf:li></rdf:Seq></Container:Directory></rdf:Description></rdf:RDF></x:xmpmeta>)";
}

// The directory's gain-map item given the new length; none when the XMP has no such item.
std::optional<std::string> withGainMapLength(const std::string& xmp, std::size_t gainMapLength)
{
    static const std::regex item(R"(<Container:Item\b[^>]*>)");
    static const std::regex length(R"(Item:Length="\d*")");
    const std::string lengthAttribute = "Item:Length=\"" + std::to_string(gainMapLength) + "\"";
    for (auto match = std::sregex_iterator(xmp.begin(), xmp.end(), item); match != std::sregex_iterator(); ++match) {
        std::string tag = match->str();
        if (tag.find(R"(Item:Semantic="GainMap")") == std::string::npos)
            continue;
        // An existing length is replaced; otherwise the attribute is inserted right after the
        // element name, so <Container:Item Item:Semantic="GainMap"/> becomes <Container:Item
        // Item:Length="3000" Item:Semantic="GainMap"/>.
        tag = std::regex_search(tag, length) ? std::regex_replace(tag, length, lengthAttribute)
                                             : tag.insert(tag.find_first_of(" \t\r\n"), " " + lengthAttribute);
        // Only the first gain-map item is changed. The match positions refer to the untouched xmp,
        // so the result is put together from its parts.
        return xmp.substr(0, match->position()) + tag + xmp.substr(match->position() + match->length());
    }
    return std::nullopt;
}

void eraseElements(std::string& xmp, std::string_view prefix)
{
    // The search resumes at the same position, because erasing moves the following text to where
    // the element was.
    for (std::size_t start = xmp.find(prefix); start != std::string::npos; start = xmp.find(prefix, start)) {
        const std::size_t tagEnd = xmp.find('>', start);
        if (tagEnd == std::string::npos)
            return;
        std::size_t end = tagEnd + 1;
        // An element that does not close itself is removed up to its closing tag, contents
        // included. If that tag is missing, the remaining text is left as it is, since the
        // element's end is unknown.
        if (xmp[tagEnd - 1] != '/') {
            const std::size_t nameEnd = xmp.find_first_of(" \t\r\n/>", start + 1);
            const std::string closing = "</" + xmp.substr(start + 1, nameEnd - start - 1) + ">";
            const std::size_t closedAt = xmp.find(closing, tagEnd);
            if (closedAt == std::string::npos)
                return;
            end = closedAt + closing.size();
        }
        xmp.erase(start, end - start);
    }
}

// Without the gain-map description and the directory that points at the gain map.
std::string withoutGainMap(std::string xmp)
{
    // Removes the namespace declaration as well as attributes such as hdrgm:Version="1.0".
    // Elements with that prefix must go too, or the XML would use an undeclared prefix.
    static const std::regex attributes(R"(\s+(xmlns:)?hdrgm(:\w+)?="[^"]*")");
    xmp = std::regex_replace(xmp, attributes, "");
    eraseElements(xmp, "<hdrgm:");
    eraseElements(xmp, "<Container:Directory");
    return xmp;
}

std::optional<std::string> xmpToWrite(const std::optional<std::string>& xmp, std::span<const StoredImage> images,
                                      bool hadGainMap)
{
    // A stored gain map needs XMP with its current length, edited or fresh. If the gain map is
    // gone, its description is removed. Nothing is returned when the XMP can stay as it is.
    const auto gainMap = std::find_if(images.begin(), images.end(), [](const StoredImage& i) { return i.isGainMap; });
    if (gainMap != images.end()) {
        const auto edited = xmp ? withGainMapLength(*xmp, gainMap->bytes.size()) : std::nullopt;
        return edited ? *edited : freshGainMapXmp(gainMap->bytes.size());
    }
    if (hadGainMap && xmp)
        return withoutGainMap(*xmp);
    return std::nullopt;
}

std::size_t leadingCount(const std::vector<std::vector<std::uint8_t>>& pieces, auto belongs)
{
    // Each piece starts with 0xFF and its marker, so the byte at index 1 tells its kind. Counting
    // stops at the first piece that does not belong, even if later ones would.
    return static_cast<std::size_t>(
        std::find_if(pieces.begin(), pieces.end(), [&](const auto& piece) { return !belongs(piece[1]); }) -
        pieces.begin());
}

std::size_t totalSize(const std::vector<std::vector<std::uint8_t>>& pieces, std::size_t count)
{
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i)
        size += pieces[i].size();
    return size;
}

// The images follow the rest directly and in the given order. indexSegment computes its offsets on
// that basis, so nothing may be put between them.
std::vector<std::uint8_t> joined(const std::vector<std::vector<std::uint8_t>>& pieces,
                                 std::span<const std::uint8_t> rest, std::span<const StoredImage> images)
{
    std::vector<std::uint8_t> out{0xFF, 0xD8};
    for (const auto& piece : pieces)
        out.insert(out.end(), piece.begin(), piece.end());
    out.insert(out.end(), rest.begin(), rest.end());
    for (const StoredImage& image : images)
        out.insert(out.end(), image.bytes.begin(), image.bytes.end());
    return out;
}

} // namespace

const StoredImage* MultiPicture::gainMap() const
{
    // A gain map counts only if the index could be read and the first image's XMP announces one.
    // The returned pointer refers into images and is valid only as long as that list is unchanged.
    if (index != Index::valid || !announcesGainMap)
        return nullptr;
    const auto found = std::find_if(images.begin(), images.end(), [](const StoredImage& i) { return i.isGainMap; });
    return found == images.end() ? nullptr : &*found;
}

MultiPicture readMultiPicture(std::span<const std::uint8_t> file)
{
    const auto header = headerOf(file);
    if (!header)
        return {};
    MultiPicture picture;
    picture.announcesGainMap = describesGainMap(xmpIn(*header));
    const auto index = std::find_if(header->segments.begin(), header->segments.end(), isIndex);
    if (index == header->segments.end())
        return picture;
    // Set in advance, so that leaving early on an unreadable index reports it as broken; only a
    // full pass changes it to valid.
    picture.index = MultiPicture::Index::broken;
    const auto tiff = index->payload.subspan(mpfSignature.size());
    const auto entries = indexEntries(TiffReader(tiff));
    if (!entries)
        return picture;
    // The index payload is a view into file, so the distance between the two pointers is the
    // header's position in the file.
    const auto tiffStart = static_cast<std::size_t>(tiff.data() - file.data());
    // Entry 0 describes the first image, which is the file itself. If one later entry fails, the
    // images already collected are dropped as well, so a broken index never comes with a partial
    // list.
    for (std::size_t i = 1; i < entries->size(); ++i) {
        auto image = storedImage(file, tiffStart, (*entries)[i]);
        if (!image)
            return {MultiPicture::Index::broken, 0, {}, picture.announcesGainMap};
        picture.images.push_back(std::move(*image));
    }
    picture.index = MultiPicture::Index::valid;
    picture.primaryAttribute = entries->front().attribute;
    return picture;
}

std::vector<std::uint8_t> assembled(std::span<const std::uint8_t> primary, std::uint32_t primaryAttribute,
                                    std::span<const StoredImage> images, bool hadGainMap)
{
    const auto header = headerOf(primary);
    if (!header)
        return {primary.begin(), primary.end()};
    auto xmp = xmpToWrite(xmpIn(*header), images, hadGainMap);
    // XMP that does not fit into one segment, which here means more than 65,504 bytes, is not
    // written; the segments of the first image then stay as they were.
    if (xmp && xmp->size() + xmpSignature.size() > largestPayload)
        xmp.reset();
    const auto xmpSegment = [&] {
        return segmentBytes(app1, xmpSignature, {reinterpret_cast<const std::uint8_t*>(xmp->data()), xmp->size()});
    };
    std::vector<std::vector<std::uint8_t>> pieces;
    bool xmpPlaced = false;
    for (const Segment& segment : header->segments) {
        // The old index holds offsets of the old layout. It is left out here, and a new one is
        // written further down if there are images.
        if (isIndex(segment))
            continue;
        xmpPlaced = xmpPlaced || (xmp && isXmp(segment));
        pieces.push_back(xmp && isXmp(segment) ? xmpSegment() : std::vector(segment.whole.begin(), segment.whole.end()));
    }
    // Without an XMP segment to replace, the new one goes behind the leading APP0 and APP1
    // segments, so JFIF and Exif data keep their place at the front.
    if (xmp && !xmpPlaced)
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(
                                           leadingCount(pieces, [](std::uint8_t m) { return m == app0 || m == app1; })),
                      xmpSegment());
    const std::span<const std::uint8_t> rest = primary.subspan(header->end);
    if (!images.empty()) {
        const std::size_t at = leadingCount(pieces, isApplicationSegment);
        // Adds the two bytes of the start marker, the pieces, the index still to come and the scan
        // data. The XMP has to be in place by now, since its size counts too.
        const std::size_t primarySize = 2 + totalSize(pieces, pieces.size()) + indexSegmentSize(images.size()) + rest.size();
        // If the pieces before the index take up 92 bytes, the TIFF header lies at 2 + 92 + 4 + 4
        // = 102, behind the index's marker, length and signature.
        const std::size_t tiffStart = 2 + totalSize(pieces, at) + 4 + mpfSignature.size();
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(at),
                      indexSegment(primaryAttribute, primarySize, tiffStart, images));
    }
    return joined(pieces, rest, images);
}

std::vector<std::uint8_t> withDescriptionOf(std::span<const std::uint8_t> target, std::span<const std::uint8_t> source)
{
    const auto targetHeader = headerOf(target);
    const auto sourceHeader = headerOf(source);
    if (!targetHeader || !sourceHeader)
        return {target.begin(), target.end()};
    // Application segments such as XMP and colour profiles count as description. APP0 and Adobe's
    // APP14 belong to the way the target's own pixels are coded, and Exif data and the index also
    // stay those of the target.
    const auto isDescription = [](const Segment& s) {
        return isApplicationSegment(s.marker) && s.marker != app0 && s.marker != app14 && !isExif(s) && !isIndex(s);
    };
    std::vector<std::vector<std::uint8_t>> pieces;
    for (const Segment& segment : targetHeader->segments)
        if (!isDescription(segment))
            pieces.emplace_back(segment.whole.begin(), segment.whole.end());
    auto at = pieces.begin() + static_cast<std::ptrdiff_t>(leadingCount(pieces, [](std::uint8_t m) { return m == app0; }));
    // Inserting may move the pieces in memory, so the position is renewed from each insertion;
    // going one further keeps the segments in the order of the source.
    for (const Segment& segment : sourceHeader->segments)
        if (isDescription(segment))
            at = pieces.emplace(at, segment.whole.begin(), segment.whole.end()) + 1;
    return joined(pieces, target.subspan(targetHeader->end), {});
}

std::optional<std::string> xmpOf(std::span<const std::uint8_t> jpeg)
{
    const auto header = headerOf(jpeg);
    return header ? xmpIn(*header) : std::nullopt;
}

} // namespace ostrel::jpeg
