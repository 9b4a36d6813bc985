<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>could not record %1 in the journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes image files smaller. Files and folders (scanned recursively) are compressed with the options below, each result written next to its original unless told otherwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter preset, applied before any other option: balanced, high-quality, max-compression or custom (default: balanced).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality of JPEG, HEIC and AVIF, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest PNG palette, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG quantizer speed, %1 (best) to %2 (fastest).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG quality range, e.g. 65-80; a PNG that cannot reach MIN is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format: keep, jpeg, png, heic, avif, webp or jxl (default: keep).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVIF, JPEG XL and WebP encoder speed and the PNG lossless pass&apos;s effort: faster, balanced or smaller (default: balanced).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write results into this folder instead of next to the originals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output name: original, suffix or prefix (default: suffix).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text appended to the name (default: -min).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text put before the name (default: opt_).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale down so the longer side is at most N pixels (never enlarges).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale down to at most N pixels wide; with --max-height, fit inside the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale down to at most N pixels high; with --max-width, fit inside the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale down to P percent, 1-100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the files listed in FILE, one a line, in that order; - reads standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record each finished file in FILE; a later run with the same journal and options skips the files it shows finished and unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take only part K of N (0 &lt;= K &lt; N) of the files, chosen by their path below the folder given; N runs with K = 0 ... N-1 take every file once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PNG quality range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither quantized PNGs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not dither quantized PNGs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write progressive JPEGs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write baseline JPEGs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert colours to sRGB for sharing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the colour space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop metadata (EXIF, GPS, ...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When stripping metadata, keep the colour profile (default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When stripping metadata, drop the colour profile too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip a file whose result, in the same format, is not smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write results even when they are not smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the original files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never replace an existing file at the destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-pack PNG and JPEG files without loss after the lossy path (default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lossless pass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the HDR gain map of HDR photos in JPEG results (default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the HDR gain map out; the result is a standard JPEG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give each result the modification and access times of its original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --out: files found in a folder keep their place below it under the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --overwrite-originals: move each original to the Trash before its result takes its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --files-from: the list is separated by NUL bytes (find -print0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print one JSON object per file as it finishes, then a summary object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print only the summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes one of: %2 (not &quot;%3&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3 (not &quot;%4&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number (not &quot;%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 contradict each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--png-quality takes MIN-MAX, e.g. 65-80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--png-quality: MIN must not be above MAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format %1: this machine has no encoder that can write that format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--overwrite-originals writes over the originals; it does not take %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--files-from takes the place of PATH arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no files or folders given (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard takes K/N with 0 &lt;= K &lt; N, e.g. 0/4 (not &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files or folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot keep a copy of the list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the list %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file or folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot use the journal %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderScanner</name>
    <message>
        <source>No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LosslessPass</name>
    <message>
        <source>Lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless pass failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lossless pass made the result smaller still.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved by the lossless pass alone: the pixels are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lossless pass failed; the file it started from was kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Percent</name>
    <message>
        <source>-%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewHeader</name>
    <message>
        <source>Animated image, %1 frames: the preview shows the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages: the preview shows the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 images in one file: the preview shows the first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Finished in an earlier run (journal).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is truncated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: a checksum does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image header is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s PNG signature is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG images with more than 8 bits per sample are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF images with subsampled colour (YCbCr) are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no image data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read image data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to process this image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is over the decoder&apos;s limit of 16384 × 16384 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not keep the dates of &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a named pipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move the original to the Trash: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original is in the Trash, but the result could not take its place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression produced empty output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to render compressed preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to decode compressed preview image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not carry the HDR gain map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR layer left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to decode image frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported target image format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System encoder unavailable for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to finalize %1 encoding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lossless pass failed; the original was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pngquant binary not found. Please verify app installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression completed but output file was not created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to satisfy minimum quality %1% with %2 colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a pipe for &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not launch &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write in the temporary folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize: the long edge must be a whole number of pixels from 1 to 65,535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize: the largest width must be a whole number of pixels from 1 to 65,535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize: the largest height must be a whole number of pixels from 1 to 65,535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize: give a largest width, a largest height or both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize: the scale must be a whole percentage from 1 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a custom output folder or switch the destination to &apos;Same as Original&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected custom output folder does not exist or is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving to the original folder with the original filename requires &apos;Overwrite existing files&apos; or a suffix/prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pages: %1 output keeps only the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: %1 output keeps only the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: %1 output keeps only the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the PNG quantizer keeps only the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the PNG quantizer keeps only the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: the PNG quantizer keeps only the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Already optimal (compressed was larger)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality below minimum threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination file already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite is disabled for matching destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination is another original in the batch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file of the batch writes to the same destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output would keep only the first of its frames or pages.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not done</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>ORIGINAL → NEW  %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL SAVED  %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1/%n files  %2%  saved %3</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowNote</name>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsEngineSection</name>
    <message>
        <source>Keep HDR gain map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>This installation belongs to the system&apos;s package manager: update it there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy cannot replace itself: install the new version the way you installed this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::FileRowText</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped • Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped • Quality limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped • Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped • Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
