#include "engine/JpegRecode.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

namespace ostrel::codec {

namespace {

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg reports a fatal error by calling this and never expects it to return.
void jumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// A failed allocation leaves libjpeg by its own error path: an exception must not cross its C frames.
boolean resizedOrErrorExit(j_compress_ptr info, std::vector<std::uint8_t>& bytes, std::size_t size)
{
    bool resized = true;
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        resized = false;
    }
    if (!resized)
        ERREXIT(info, JERR_OUT_OF_MEMORY);
    return TRUE;
}

// Warnings (a truncated or damaged stream) are counted, never printed, and fail the recode.
void countWarning(j_common_ptr info, int level)
{
    if (level < 0)
        ++info->err->num_warnings;
}

// Compressed output straight into a vector the caller owns, so a longjmp leaks nothing.
struct VectorDestination {
    jpeg_destination_mgr manager;
    std::vector<std::uint8_t>* bytes;
};

VectorDestination& destinationOf(j_compress_ptr info)
{
    return *reinterpret_cast<VectorDestination*>(info->dest);
}

void pointAtFreeSpace(VectorDestination& destination, std::size_t used)
{
    destination.manager.next_output_byte = destination.bytes->data() + used;
    destination.manager.free_in_buffer = destination.bytes->size() - used;
}

void startOutput(j_compress_ptr info)
{
    resizedOrErrorExit(info, *destinationOf(info).bytes, 64 * 1024);
    pointAtFreeSpace(destinationOf(info), 0);
}

boolean growOutput(j_compress_ptr info)
{
    VectorDestination& destination = destinationOf(info);
    const std::size_t used = destination.bytes->size(); // the whole buffer is full when this is called
    resizedOrErrorExit(info, *destination.bytes, used * 2);
    pointAtFreeSpace(destination, used);
    return TRUE;
}

void endOutput(j_compress_ptr info)
{
    VectorDestination& destination = destinationOf(info);
    destination.bytes->resize(destination.bytes->size() - destination.manager.free_in_buffer);
}

bool isColourProfile(const jpeg_marker_struct& marker)
{
    static constexpr char signature[] = "ICC_PROFILE"; // with its terminating zero
    return marker.marker == JPEG_APP0 + 2 && marker.data_length >= sizeof signature
           && std::memcmp(marker.data, signature, sizeof signature) == 0;
}

void saveMarkersToCopy(jpeg_decompress_struct& source, lossless::KeptMetadata kept)
{
    using lossless::KeptMetadata;
    if (kept == KeptMetadata::nothing)
        return;
    if (kept == KeptMetadata::colourProfileOnly) {
        jpeg_save_markers(&source, JPEG_APP0 + 2, 0xFFFF);
        return;
    }
    // APP0 (JFIF) and APP14 (Adobe) are written by the encoder itself from the copied parameters.
    for (int marker = JPEG_APP0 + 1; marker <= JPEG_APP0 + 15; ++marker)
        if (marker != JPEG_APP0 + 14)
            jpeg_save_markers(&source, marker, 0xFFFF);
    jpeg_save_markers(&source, JPEG_COM, 0xFFFF);
}

// The images a multi-picture index points at lie after the input's end, outside the recoded stream:
// a copied index would point at nothing (JpegContainer writes a fresh one).
bool isMultiPictureIndex(const jpeg_marker_struct& marker)
{
    static constexpr char signature[] = "MPF"; // with its terminating zero
    return marker.marker == JPEG_APP0 + 2 && marker.data_length >= sizeof signature
           && std::memcmp(marker.data, signature, sizeof signature) == 0;
}

bool copiesMarker(const jpeg_marker_struct& marker, lossless::KeptMetadata kept)
{
    return !isMultiPictureIndex(marker) && (kept == lossless::KeptMetadata::everything || isColourProfile(marker));
}

enum class Recode { done, failed, outOfMemory };

// No C++ object with a destructor lives in this frame: a libjpeg error leaves it by longjmp.
Recode recodeInto(std::span<const std::uint8_t> input, bool progressive, lossless::KeptMetadata kept,
                  std::vector<std::uint8_t>& output)
{
    jpeg_decompress_struct source{};
    jpeg_compress_struct target{};
    ErrorJump error{};
    VectorDestination destination{{nullptr, 0, startOutput, growOutput, endOutput}, &output};
    source.err = jpeg_std_error(&error.manager);
    target.err = &error.manager;
    error.manager.error_exit = jumpOnError;
    error.manager.emit_message = countWarning;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&target);
        jpeg_destroy_decompress(&source);
        return error.manager.msg_code == JERR_OUT_OF_MEMORY ? Recode::outOfMemory : Recode::failed;
    }
    jpeg_create_decompress(&source);
    jpeg_create_compress(&target);
    jpeg_mem_src(&source, input.data(), static_cast<unsigned long>(input.size()));
    saveMarkersToCopy(source, kept);
    jpeg_read_header(&source, TRUE);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&source);
    // The whole input is read by now; starting the writer resets the shared warning count.
    const bool readCleanly = error.manager.num_warnings == 0;

    jpeg_copy_critical_parameters(&source, &target);
    target.optimize_coding = TRUE;
    if (source.saw_JFIF_marker) {
        target.density_unit = source.density_unit;
        target.X_density = source.X_density;
        target.Y_density = source.Y_density;
    }
    if (progressive)
        jpeg_simple_progression(&target);
    target.dest = &destination.manager;
    jpeg_write_coefficients(&target, coefficients);
    for (jpeg_saved_marker_ptr marker = source.marker_list; marker; marker = marker->next)
        if (copiesMarker(*marker, kept))
            jpeg_write_marker(&target, marker->marker, marker->data, marker->data_length);
    jpeg_finish_compress(&target);
    jpeg_finish_decompress(&source);
    jpeg_destroy_compress(&target);
    jpeg_destroy_decompress(&source);
    return readCleanly ? Recode::done : Recode::failed;
}

} // namespace

std::optional<std::vector<std::uint8_t>> recodedJPEG(std::span<const std::uint8_t> jpeg, bool progressive,
                                                     lossless::KeptMetadata kept)
{
    std::vector<std::uint8_t> output;
    const Recode recode = recodeInto(jpeg, progressive, kept, output);
    // Out here the failure can travel as what it is: the file fails for want of memory.
    if (recode == Recode::outOfMemory)
        throw std::bad_alloc();
    if (recode == Recode::failed || output.empty())
        return std::nullopt;
    return output;
}

} // namespace ostrel::codec
