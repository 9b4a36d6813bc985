// Preloaded into pngquant (LD_PRELOAD) when the lossless pass deflates its output again: every zlib
// stream starts at the quickest level instead of the best one libpng asks for. That best level costs
// about half of pngquant's time for bytes the pass throws away; the quickest keeps a result that the
// pass fails on within a few percent of pngquant's own size. Pixels are untouched, only the deflate
// parsing changes.
#include <dlfcn.h>
#include <zlib.h>

extern "C" __attribute__((visibility("default"))) int deflateInit2_(z_streamp stream, int /*level*/, int method,
                                                                    int windowBits, int memLevel, int strategy,
                                                                    const char* version, int streamSize)
{
    using Init = int (*)(z_streamp, int, int, int, int, int, const char*, int);
    static const auto zlibsOwn = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "deflateInit2_"));
    if (!zlibsOwn)
        return Z_VERSION_ERROR;
    return zlibsOwn(stream, Z_BEST_SPEED, method, windowBits, memLevel, strategy, version, streamSize);
}
