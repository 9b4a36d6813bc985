<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Compressor icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional image compression and optimization utility for Linux. Features the integrated %1 engine alongside %2, delivering maximum file size savings with high visual fidelity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF &amp; BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactive Before / After visual comparison (Split Slider, Side by Side, A/B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra-fast multi-threaded batch compression with maximum storage savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Ostrel Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Queue Statuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Compressor Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support &amp; Donate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BottomActionBar</name>
    <message>
        <source>TOTAL SAVED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORIGINAL → NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total saved %1 %2, original to new %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Scale down to P percent, %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompressionPreset</name>
    <message>
        <source>Balanced (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG/HEIC 58% • PNG 128 colors (no quality limit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom parameters for lossy &amp; PNG engines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG/HEIC 78% • PNG 256 colors (65–80)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG/HEIC 90% • PNG 256 colors (80–98)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DestinationFolderMode</name>
    <message>
        <source>Same folder as original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific folder...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropZoneView</name>
    <message>
        <source>Drop Images or Folders Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress PNG, JPG, JPEG, HEIC, AVIF, TIFF &amp; WebP
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning for image files...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncoderSpeed</name>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTableContextMenu</name>
    <message>
        <source>Preview Before &amp; After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTableRow</name>
    <message>
        <source>Live Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Preview Before/After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop compression before removing items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilenameMode</name>
    <message>
        <source>Original filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add prefix</source>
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
    <name>MainToolBar</name>
    <message>
        <source>Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support development at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add images to list (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all supported images from folder (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove finished items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear entire file list (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Compression Settings Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>powered by libvips %1 &amp; %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFolderFields</name>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep folder tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files found in a dropped folder go to the same folders below the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFormat</name>
    <message>
        <source>Keep Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG (.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG (.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEIC (.heic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVIF (.avif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP (.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG XL (.jxl)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputMode</name>
    <message>
        <source>Overwrite Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputNamingFields</name>
    <message>
        <source>Naming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>Compression Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Compression Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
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
    <name>PreviewComparisonArea</name>
    <message>
        <source>Unable to load source image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewErrorPanel</name>
    <message>
        <source>Ignore Quality Limit &amp; Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewFooter</name>
    <message>
        <source>Applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless LZW TIFF Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to Batch Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewHeader</name>
    <message>
        <source>Target format %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Animated image, %n frames: the preview shows the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the preview shows the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the preview shows the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom, now %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Canvas Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewLoadingPanel</name>
    <message>
        <source>Generating live preview...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Live Preview</source>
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
        <source>Resize: give a largest width, a largest height or both.</source>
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
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: %1 output keeps only the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: %1 output keeps only the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the PNG quantizer keeps only the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the PNG quantizer keeps only the first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: the PNG quantizer keeps only the first.</source>
        <translation type="unfinished">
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
    <message>
        <source>Resize: the long edge must be a whole number of pixels from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize: the largest width must be a whole number of pixels from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize: the largest height must be a whole number of pixels from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize: the scale must be a whole percentage from %1 to %2.</source>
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
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation type="unfinished">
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
        </translation>
    </message>
</context>
<context>
    <name>ResizeMode</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>JPEG / HEIC / AVIF QUALITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive JPEG Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize Color for Web &amp; Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG ENGINE (PNGQUANT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Quality Range Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floyd-Steinberg Dithering (PNG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip Metadata (EXIF/GPS/Chunks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep color profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip same-format if larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Maximum Quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOutputSection</name>
    <message>
        <source>OUTPUT DESTINATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move originals to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite destination if exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPresetSection</name>
    <message>
        <source>Compression Preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsResizeSection</name>
    <message>
        <source>RESIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long edge in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest width in pixels, empty for any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest height in pixels, empty for any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never enlarges: smaller images keep their size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Compression Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideBySideComparison</name>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplitComparison</name>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplitHandle</name>
    <message>
        <source>Split Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>made with other settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToggleComparison</name>
    <message>
        <source>Original image, click to show compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed image, click to show original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMPRESSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing: Original (Click or tap image to toggle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing: Compressed (Click or tap image to toggle)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopSubToolbar</name>
    <message>
        <source>Scanning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all item statuses back to Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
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
    <message>
        <source>New Version Available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is ready to install with performance improvements and updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download via Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCheckingPage</name>
    <message>
        <source>Checking for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to update server...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDownloadingPage</name>
    <message>
        <source>Downloading Update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateFailedPage</name>
    <message>
        <source>Update Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>&quot;%1&quot; cannot be listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; version &quot;%2&quot; is not a product id and a version of digits and dots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a name that cannot be listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the download is another product (&quot;%1&quot;), not Ostrel Compressor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the download is version %1, which is not newer than this version (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the download is version %1, not the advertised version %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build has no key to verify updates with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new version is not signed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new version&apos;s signature is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new version&apos;s manifest cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new version cannot be checked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version does not match its signature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be examined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to user %2, not root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be written by users other than root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Compressor.app was not found in the downloaded archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-update failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this installation has no &quot;%1&quot; to install the new version with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the install command is not run with administrator rights, as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hand-off to the new version could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected the request away from the update servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive holds an entry outside its folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive holds a hard link: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive holds a special file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive holds a link outside its folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateInstallingPage</name>
    <message>
        <source>Installing &amp; Relaunching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacing Ostrel Compressor with the newest version and restarting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateModalView</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateUpToDatePage</name>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is currently the newest version available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Ostrel Compressor Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewMode</name>
    <message>
        <source>Split Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle A/B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::DiscoveryPass</name>
    <message>
        <source>The request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update document is larger than %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::FileChooser</name>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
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
<context>
    <name>ostrel::FileTableColumns</name>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableViewModel</name>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Show %n Items in File Manager</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindowViewModel</name>
    <message numerus="yes">
        <source>%n images</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Ready to compress. Drag PNG, JPG, HEIC or folders into the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready. Click &apos;%1&apos; to process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-compress All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop compression (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset and re-compress all files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start compression (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::PackageDownload</name>
    <message>
        <source>The download stalled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download link is not on the update servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download is larger than %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download did not finish within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::PreviewViewModel</name>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::SettingsSidebarViewModel</name>
    <message>
        <source>Original image files will be directly replaced. Make sure you have backups if needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files keeping the same extension will be replaced; converted formats save with the new extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Best)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::SystemDesktopServices</name>
    <message>
        <source>No file manager answered, so the files could not be shown. They are in:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateManager</name>
    <message>
        <source>Could not connect to update server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::WindowModel</name>
    <message>
        <source>Select folders to scan recursively for supported image files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
