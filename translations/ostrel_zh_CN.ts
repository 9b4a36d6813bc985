<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>关于 Ostrel Compressor</translation>
    </message>
    <message>
        <source>Ostrel Compressor icon</source>
        <translation>Ostrel Compressor 图标</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Professional image compression and optimization utility for Linux. Features the integrated %1 engine alongside %2, delivering maximum file size savings with high visual fidelity.</source>
        <translation>专业的 Linux 图像压缩与优化工具。集成 %1 引擎并搭配 %2，在保持高视觉保真度的同时最大限度地减小文件大小。</translation>
    </message>
    <message>
        <source>Supports PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF &amp; BMP</source>
        <translation>支持 PNG、JPG、JPEG、HEIC、AVIF、WebP、TIFF 和 BMP</translation>
    </message>
    <message>
        <source>Interactive Before / After visual comparison (Split Slider, Side by Side, A/B)</source>
        <translation>交互式前后对比（分割滑块、并排、A/B）</translation>
    </message>
    <message>
        <source>Ultra-fast multi-threaded batch compression with maximum storage savings</source>
        <translation>超快速多线程批量压缩，最大限度节省存储空间</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>访问网站</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持开发</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>关于 Ostrel Compressor</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Ostrel Compressor</source>
        <translation>退出 Ostrel Compressor</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>浅色模式</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>添加图像…</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Preview Selected</source>
        <translation>预览所选项</translation>
    </message>
    <message>
        <source>Compress All Files</source>
        <translation>压缩所有文件</translation>
    </message>
    <message>
        <source>Stop Compression</source>
        <translation>停止压缩</translation>
    </message>
    <message>
        <source>Reset Queue Statuses</source>
        <translation>重置队列状态</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Ostrel Compressor Website</source>
        <translation>Ostrel Compressor 网站</translation>
    </message>
    <message>
        <source>Support &amp; Donate</source>
        <translation>支持与捐赠</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Checker</source>
        <translation>棋盘格</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>BottomActionBar</name>
    <message>
        <source>TOTAL SAVED</source>
        <translation>共节省</translation>
    </message>
    <message>
        <source>ORIGINAL → NEW</source>
        <translation>原大小 → 新大小</translation>
    </message>
    <message>
        <source>Total saved %1 %2, original to new %3</source>
        <translation>共节省 %1 %2，原大小到新大小 %3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>could not record %1 in the journal</source>
        <translation>无法在日志中记录 %1</translation>
    </message>
    <message>
        <source>Makes image files smaller. Files and folders (scanned recursively) are compressed with the options below, each result written next to its original unless told otherwise.</source>
        <translation>减小图像文件的大小。文件和文件夹（递归扫描）将按以下选项压缩；除非另行指定，每个结果都写在其原文件旁边。</translation>
    </message>
    <message>
        <source>Parameter preset, applied before any other option: balanced, high-quality, max-compression or custom (default: balanced).</source>
        <translation>参数预设，先于其他所有选项应用：balanced、high-quality、max-compression 或 custom（默认：balanced）。</translation>
    </message>
    <message>
        <source>Quality of JPEG, HEIC and AVIF, %1.</source>
        <translation>JPEG、HEIC 和 AVIF 的质量，范围 %1。</translation>
    </message>
    <message>
        <source>Largest PNG palette, %1.</source>
        <translation>PNG 调色板的最大颜色数，范围 %1。</translation>
    </message>
    <message>
        <source>PNG quantizer speed, %1 (best) to %2 (fastest).</source>
        <translation>PNG 量化器速度，从 %1（最佳）到 %2（最快）。</translation>
    </message>
    <message>
        <source>PNG quality range, e.g. 65-80; a PNG that cannot reach MIN is skipped.</source>
        <translation>PNG 质量范围，例如 65-80；无法达到 MIN 的 PNG 将被跳过。</translation>
    </message>
    <message>
        <source>Output format: keep, jpeg, png, heic, avif, webp or jxl (default: keep).</source>
        <translation>输出格式：keep、jpeg、png、heic、avif、webp 或 jxl（默认：keep）。</translation>
    </message>
    <message>
        <source>AVIF, JPEG XL and WebP encoder speed and the PNG lossless pass&apos;s effort: faster, balanced or smaller (default: balanced).</source>
        <translation>AVIF、JPEG XL 和 WebP 编码器的速度，以及 PNG 无损处理的力度：faster、balanced 或 smaller（默认：balanced）。</translation>
    </message>
    <message>
        <source>Write results into this folder instead of next to the originals.</source>
        <translation>将结果写入此文件夹，而不是原文件旁边。</translation>
    </message>
    <message>
        <source>Output name: original, suffix or prefix (default: suffix).</source>
        <translation>输出文件名：original、suffix 或 prefix（默认：suffix）。</translation>
    </message>
    <message>
        <source>Text appended to the name (default: -min).</source>
        <translation>附加在文件名后的文本（默认：-min）。</translation>
    </message>
    <message>
        <source>Text put before the name (default: opt_).</source>
        <translation>添加在文件名前的文本（默认：opt_）。</translation>
    </message>
    <message>
        <source>Scale down so the longer side is at most N pixels (never enlarges).</source>
        <translation>缩小图像，使较长边不超过 N 像素（从不放大）。</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels wide; with --max-height, fit inside the box.</source>
        <translation>缩小到宽度不超过 N 像素；与 --max-height 一起使用时，缩放到该宽高范围之内。</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels high; with --max-width, fit inside the box.</source>
        <translation>缩小到高度不超过 N 像素；与 --max-width 一起使用时，缩放到该宽高范围之内。</translation>
    </message>
    <message>
        <source>Take the files listed in FILE, one a line, in that order; - reads standard input.</source>
        <translation>处理 FILE 中列出的文件，每行一个，按列出的顺序处理；- 表示从标准输入读取。</translation>
    </message>
    <message>
        <source>Record each finished file in FILE; a later run with the same journal and options skips the files it shows finished and unchanged.</source>
        <translation>将每个已完成的文件记录到 FILE 中；之后使用相同的日志和选项再次运行时，会跳过其中记录为已完成且未更改的文件。</translation>
    </message>
    <message>
        <source>Take only part K of N (0 &lt;= K &lt; N) of the files, chosen by their path below the folder given; N runs with K = 0 ... N-1 take every file once.</source>
        <translation>只处理文件中的第 K 部分（共 N 部分，0 &lt;= K &lt; N），按文件在所给文件夹下的路径划分；以 K = 0 ... N-1 运行 N 次，每个文件恰好处理一次。</translation>
    </message>
    <message>
        <source>No PNG quality range.</source>
        <translation>不限制 PNG 质量范围。</translation>
    </message>
    <message>
        <source>Dither quantized PNGs.</source>
        <translation>对量化后的 PNG 进行抖动。</translation>
    </message>
    <message>
        <source>Do not dither quantized PNGs.</source>
        <translation>不对量化后的 PNG 进行抖动。</translation>
    </message>
    <message>
        <source>Write progressive JPEGs.</source>
        <translation>写入渐进式 JPEG。</translation>
    </message>
    <message>
        <source>Write baseline JPEGs.</source>
        <translation>写入基线 JPEG。</translation>
    </message>
    <message>
        <source>Convert colors to sRGB for sharing.</source>
        <translation>将颜色转换为 sRGB，以便分享。</translation>
    </message>
    <message>
        <source>Keep the color space.</source>
        <translation>保留色彩空间。</translation>
    </message>
    <message>
        <source>Drop metadata (EXIF, GPS, ...).</source>
        <translation>删除元数据（EXIF、GPS 等）。</translation>
    </message>
    <message>
        <source>Keep metadata.</source>
        <translation>保留元数据。</translation>
    </message>
    <message>
        <source>When stripping metadata, keep the color profile (default).</source>
        <translation>删除元数据时保留颜色配置文件（默认）。</translation>
    </message>
    <message>
        <source>When stripping metadata, drop the color profile too.</source>
        <translation>删除元数据时也删除颜色配置文件。</translation>
    </message>
    <message>
        <source>Skip a file whose result, in the same format, is not smaller.</source>
        <translation>如果同格式的结果没有变小，则跳过该文件。</translation>
    </message>
    <message>
        <source>Write results even when they are not smaller.</source>
        <translation>即使结果没有变小也写入。</translation>
    </message>
    <message>
        <source>Replace the original files.</source>
        <translation>替换原文件。</translation>
    </message>
    <message>
        <source>Never replace an existing file at the destination.</source>
        <translation>绝不替换目标位置已有的文件。</translation>
    </message>
    <message>
        <source>Re-pack PNG and JPEG files without loss after the lossy path (default).</source>
        <translation>在有损处理之后，对 PNG 和 JPEG 文件进行无损重新打包（默认）。</translation>
    </message>
    <message>
        <source>No lossless pass.</source>
        <translation>不进行无损处理。</translation>
    </message>
    <message>
        <source>Keep the HDR gain map of HDR photos in JPEG results (default).</source>
        <translation>在 JPEG 结果中保留 HDR 照片的 HDR 增益图（默认）。</translation>
    </message>
    <message>
        <source>Leave the HDR gain map out; the result is a standard JPEG.</source>
        <translation>省略 HDR 增益图；结果为标准 JPEG。</translation>
    </message>
    <message>
        <source>Give each result the modification and access times of its original.</source>
        <translation>使每个结果的修改时间和访问时间与其原文件相同。</translation>
    </message>
    <message>
        <source>With --out: files found in a folder keep their place below it under the output folder.</source>
        <translation>与 --out 一起使用：在文件夹中找到的文件，在输出文件夹下保持其原有的相对位置。</translation>
    </message>
    <message>
        <source>With --overwrite-originals: move each original to the Trash before its result takes its place.</source>
        <translation>与 --overwrite-originals 一起使用：在结果替换原文件之前，先将原文件移到回收站。</translation>
    </message>
    <message>
        <source>With --files-from: the list is separated by NUL bytes (find -print0).</source>
        <translation>与 --files-from 一起使用：列表以 NUL 字节分隔（find -print0）。</translation>
    </message>
    <message>
        <source>Print one JSON object per file as it finishes, then a summary object.</source>
        <translation>每完成一个文件就输出一个 JSON 对象，最后输出一个汇总对象。</translation>
    </message>
    <message>
        <source>Print only the summary.</source>
        <translation>仅输出汇总。</translation>
    </message>
    <message>
        <source>%1 takes one of: %2 (not &quot;%3&quot;)</source>
        <translation>%1 的取值须为以下之一：%2（而不是“%3”）</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3 (not &quot;%4&quot;)</source>
        <translation>%1 的取值须为 %2 到 %3 之间的整数（而不是“%4”）</translation>
    </message>
    <message>
        <source>%1 takes a whole number (not &quot;%2&quot;)</source>
        <translation>%1 的取值须为整数（而不是“%2”）</translation>
    </message>
    <message>
        <source>%1 and %2 contradict each other</source>
        <translation>%1 和 %2 相互矛盾</translation>
    </message>
    <message>
        <source>--png-quality takes MIN-MAX, e.g. 65-80</source>
        <translation>--png-quality 的取值须为 MIN-MAX，例如 65-80</translation>
    </message>
    <message>
        <source>--png-quality: MIN must not be above MAX</source>
        <translation>--png-quality：MIN 不得大于 MAX</translation>
    </message>
    <message>
        <source>--format %1: this machine has no encoder that can write that format</source>
        <translation>--format %1：此计算机上没有可写入该格式的编码器</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 需要配合 %2 使用</translation>
    </message>
    <message>
        <source>--overwrite-originals writes over the originals; it does not take %1</source>
        <translation>--overwrite-originals 会覆盖原文件；不能与 %1 一起使用</translation>
    </message>
    <message>
        <source>--files-from takes the place of PATH arguments</source>
        <translation>--files-from 用于代替 PATH 参数，二者不能同时使用</translation>
    </message>
    <message>
        <source>no files or folders given (see --help)</source>
        <translation>未指定任何文件或文件夹（参见 --help）</translation>
    </message>
    <message>
        <source>--shard takes K/N with 0 &lt;= K &lt; N, e.g. 0/4 (not &quot;%1&quot;)</source>
        <translation>--shard 的取值须为 K/N 且 0 &lt;= K &lt; N，例如 0/4（而不是“%1”）</translation>
    </message>
    <message>
        <source>Image files or folders.</source>
        <translation>图像文件或文件夹。</translation>
    </message>
    <message>
        <source>cannot keep a copy of the list: %1</source>
        <translation>无法保留列表的副本：%1</translation>
    </message>
    <message>
        <source>cannot read the list %1: %2</source>
        <translation>无法读取列表 %1：%2</translation>
    </message>
    <message>
        <source>no such file or folder: %1</source>
        <translation>没有此文件或文件夹：%1</translation>
    </message>
    <message>
        <source>cannot use the journal %1: %2</source>
        <translation>无法使用日志 %1：%2</translation>
    </message>
    <message>
        <source>Scale down to P percent, %1.</source>
        <translation>缩小到原来的 P%，范围 %1。</translation>
    </message>
</context>
<context>
    <name>CompressionPreset</name>
    <message>
        <source>Balanced (Recommended)</source>
        <translation>均衡（推荐）</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>最大压缩</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>JPEG/HEIC 58% • PNG 128 colors (no quality limit)</source>
        <translation>JPEG/HEIC 58% • PNG 128 色（无质量限制）</translation>
    </message>
    <message>
        <source>Custom parameters for lossy &amp; PNG engines</source>
        <translation>有损和 PNG 引擎的自定义参数</translation>
    </message>
    <message>
        <source>JPEG/HEIC 78% • PNG 256 colors (65–80)</source>
        <translation>JPEG/HEIC 78% • PNG 256 色（65–80）</translation>
    </message>
    <message>
        <source>JPEG/HEIC 90% • PNG 256 colors (80–98)</source>
        <translation>JPEG/HEIC 90% • PNG 256 色（80–98）</translation>
    </message>
</context>
<context>
    <name>DestinationFolderMode</name>
    <message>
        <source>Same folder as original</source>
        <translation>与原文件相同的文件夹</translation>
    </message>
    <message>
        <source>Specific folder...</source>
        <translation>指定文件夹…</translation>
    </message>
</context>
<context>
    <name>DropZoneView</name>
    <message>
        <source>Drop Images or Folders Here</source>
        <translation>将图像或文件夹拖放到此处</translation>
    </message>
    <message>
        <source>Compress PNG, JPG, JPEG, HEIC, AVIF, TIFF &amp; WebP
%1</source>
        <translation>压缩 PNG、JPG、JPEG、HEIC、AVIF、TIFF 和 WebP
%1</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>添加图像…</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Scanning for image files...</source>
        <translation>正在扫描图像文件…</translation>
    </message>
</context>
<context>
    <name>EncoderSpeed</name>
    <message>
        <source>Faster</source>
        <translation>更快</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>更小</translation>
    </message>
</context>
<context>
    <name>FileTableContextMenu</name>
    <message>
        <source>Preview Before &amp; After</source>
        <translation>预览压缩前后对比</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>复制文件路径</translation>
    </message>
</context>
<context>
    <name>FileTableRow</name>
    <message>
        <source>Live Preview</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Live Preview Before/After</source>
        <translation>实时预览前后对比</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Stop compression before removing items</source>
        <translation>移除项目前请先停止压缩</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>从列表中移除</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>FilenameMode</name>
    <message>
        <source>Original filename</source>
        <translation>原文件名</translation>
    </message>
    <message>
        <source>Add suffix</source>
        <translation>添加后缀</translation>
    </message>
    <message>
        <source>Add prefix</source>
        <translation>添加前缀</translation>
    </message>
</context>
<context>
    <name>FolderScanner</name>
    <message>
        <source>No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found.</source>
        <translation>未找到受支持的图像文件（PNG、JPG、JPEG、HEIC、AVIF、TIFF、WebP、BMP）。</translation>
    </message>
</context>
<context>
    <name>LosslessPass</name>
    <message>
        <source>Lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>Lossless pass failed</source>
        <translation>无损处理失败</translation>
    </message>
    <message>
        <source>The lossless pass made the result smaller still.</source>
        <translation>无损处理使结果进一步变小。</translation>
    </message>
    <message>
        <source>Saved by the lossless pass alone: the pixels are unchanged.</source>
        <translation>仅靠无损处理节省：像素未改变。</translation>
    </message>
    <message>
        <source>The lossless pass failed; the file it started from was kept.</source>
        <translation>无损处理失败；已保留处理前的文件。</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Donate</source>
        <translation>捐赠</translation>
    </message>
    <message>
        <source>Support development at %1</source>
        <translation>在 %1 支持开发</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>外观：%1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add images to list (%1)</source>
        <translation>将图像添加到列表（%1）</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Add all supported images from folder (%1)</source>
        <translation>添加文件夹中所有受支持的图像（%1）</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>Remove finished items</source>
        <translation>移除已完成的项目</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear entire file list (%1)</source>
        <translation>清空整个文件列表（%1）</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Toggle Compression Settings Sidebar</source>
        <translation>显示/隐藏压缩设置侧边栏</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>powered by libvips %1 &amp; %2</source>
        <translation>基于 libvips %1 和 %2</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OutputFolderFields</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Keep folder tree</source>
        <translation>保留文件夹结构</translation>
    </message>
    <message>
        <source>Files found in a dropped folder go to the same folders below the output folder.</source>
        <translation>拖入的文件夹中找到的文件，将放到输出文件夹下对应的子文件夹中。</translation>
    </message>
</context>
<context>
    <name>OutputFormat</name>
    <message>
        <source>Keep Original</source>
        <translation>保持原格式</translation>
    </message>
    <message>
        <source>JPEG (.jpg)</source>
        <translation>JPEG (.jpg)</translation>
    </message>
    <message>
        <source>PNG (.png)</source>
        <translation>PNG (.png)</translation>
    </message>
    <message>
        <source>HEIC (.heic)</source>
        <translation>HEIC (.heic)</translation>
    </message>
    <message>
        <source>AVIF (.avif)</source>
        <translation>AVIF (.avif)</translation>
    </message>
    <message>
        <source>WebP (.webp)</source>
        <translation>WebP (.webp)</translation>
    </message>
    <message>
        <source>JPEG XL (.jxl)</source>
        <translation>JPEG XL (.jxl)</translation>
    </message>
</context>
<context>
    <name>OutputMode</name>
    <message>
        <source>Overwrite Original</source>
        <translation>覆盖原文件</translation>
    </message>
    <message>
        <source>Custom Output</source>
        <translation>自定义输出</translation>
    </message>
</context>
<context>
    <name>OutputNamingFields</name>
    <message>
        <source>Naming</source>
        <translation>命名</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>后缀：</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>前缀：</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>示例：</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>Compression Quality</source>
        <translation>压缩质量</translation>
    </message>
    <message>
        <source>Palette Colors</source>
        <translation>调色板颜色数</translation>
    </message>
    <message>
        <source>PNG Compression Speed</source>
        <translation>PNG 压缩速度</translation>
    </message>
    <message>
        <source>Min Quality</source>
        <translation>最低质量</translation>
    </message>
    <message>
        <source>Max Quality</source>
        <translation>最高质量</translation>
    </message>
    <message>
        <source>Maximum Quality</source>
        <translation>质量上限</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>长边</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放比例</translation>
    </message>
</context>
<context>
    <name>Percent</name>
    <message>
        <source>-%1%</source>
        <translation>−%1%</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>PreviewComparisonArea</name>
    <message>
        <source>Unable to load source image</source>
        <translation>无法加载源图像</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新…</translation>
    </message>
</context>
<context>
    <name>PreviewErrorPanel</name>
    <message>
        <source>Ignore Quality Limit &amp; Retry</source>
        <translation>忽略质量限制并重试</translation>
    </message>
</context>
<context>
    <name>PreviewFooter</name>
    <message>
        <source>Applied</source>
        <translation>已应用</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Quality Limit</source>
        <translation>质量限制</translation>
    </message>
    <message>
        <source>%1 Quality:</source>
        <translation>%1 质量：</translation>
    </message>
    <message>
        <source>Lossless LZW TIFF Compression</source>
        <translation>无损 LZW TIFF 压缩</translation>
    </message>
    <message>
        <source>Apply to Batch Options</source>
        <translation>应用到批量选项</translation>
    </message>
</context>
<context>
    <name>PreviewHeader</name>
    <message>
        <source>Target format %1</source>
        <translation>目标格式 %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>原始：%1</translation>
    </message>
    <message>
        <source>Compressed: %1</source>
        <translation>压缩后：%1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>节省 %1</translation>
    </message>
    <message numerus="yes">
        <source>Animated image, %n frames: the preview shows the first.</source>
        <translation>
            <numerusform>动画图像，共 %n 帧：预览显示第一帧。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the preview shows the first.</source>
        <translation>
            <numerusform>共 %n 页：预览显示第一页。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the preview shows the first.</source>
        <translation>
            <numerusform>一个文件中含 %n 张图像：预览显示第一张。</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom</source>
        <translation>切换适应窗口 / 200% 缩放</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom, now %1</source>
        <translation>切换适应窗口 / 200% 缩放，当前为 %1</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Preview Canvas Background</source>
        <translation>预览画布背景</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>PreviewLoadingPanel</name>
    <message>
        <source>Generating live preview...</source>
        <translation>正在生成实时预览…</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Live Preview</source>
        <translation>实时预览</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Finished in an earlier run (journal).</source>
        <translation>已在之前的运行中完成（日志）。</translation>
    </message>
    <message>
        <source>The file is truncated.</source>
        <translation>文件已被截断。</translation>
    </message>
    <message>
        <source>The file is damaged: a checksum does not match.</source>
        <translation>文件已损坏：校验和不匹配。</translation>
    </message>
    <message>
        <source>The image header is invalid.</source>
        <translation>图像头无效。</translation>
    </message>
    <message>
        <source>The file&apos;s PNG signature is damaged.</source>
        <translation>文件的 PNG 签名已损坏。</translation>
    </message>
    <message>
        <source>JPEG images with more than 8 bits per sample are not supported.</source>
        <translation>不支持每个样本超过 8 位的 JPEG 图像。</translation>
    </message>
    <message>
        <source>TIFF images with subsampled color (YCbCr) are not supported.</source>
        <translation>不支持色度子采样（YCbCr）的 TIFF 图像。</translation>
    </message>
    <message>
        <source>The file holds no image data.</source>
        <translation>文件不包含图像数据。</translation>
    </message>
    <message>
        <source>Could not read image data.</source>
        <translation>无法读取图像数据。</translation>
    </message>
    <message>
        <source>Not enough memory to process this image.</source>
        <translation>内存不足，无法处理此图像。</translation>
    </message>
    <message>
        <source>The image is over the decoder&apos;s limit of 16384 × 16384 pixels.</source>
        <translation>图像超出了解码器 16384 × 16384 像素的上限。</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Could not keep the dates of &quot;%1&quot;: %2</source>
        <translation>无法保留“%1”的日期：%2</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a folder.</source>
        <translation>不是图像文件：“%1”是文件夹。</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a named pipe.</source>
        <translation>不是图像文件：“%1”是命名管道。</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a socket.</source>
        <translation>不是图像文件：“%1”是套接字。</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a device.</source>
        <translation>不是图像文件：“%1”是设备。</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is not a regular file.</source>
        <translation>不是图像文件：“%1”不是常规文件。</translation>
    </message>
    <message>
        <source>Could not create folder &quot;%1&quot;: %2</source>
        <translation>无法创建文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>Could not move the original to the Trash: %1</source>
        <translation>无法将原文件移到回收站：%1</translation>
    </message>
    <message>
        <source>The original is in the Trash, but the result could not take its place: %1</source>
        <translation>原文件已在回收站中，但无法将结果放到其位置：%1</translation>
    </message>
    <message>
        <source>Compression produced empty output.</source>
        <translation>压缩产生了空输出。</translation>
    </message>
    <message>
        <source>Failed to render compressed preview.</source>
        <translation>无法渲染压缩后的预览。</translation>
    </message>
    <message>
        <source>Failed to decode compressed preview image.</source>
        <translation>无法解码压缩后的预览图像。</translation>
    </message>
    <message>
        <source>Could not carry the HDR gain map.</source>
        <translation>无法保留 HDR 增益图。</translation>
    </message>
    <message>
        <source>HDR layer left out</source>
        <translation>已省略 HDR 层</translation>
    </message>
    <message>
        <source>Failed to decode image frame.</source>
        <translation>无法解码图像帧。</translation>
    </message>
    <message>
        <source>Unsupported target image format.</source>
        <translation>不支持的目标图像格式。</translation>
    </message>
    <message>
        <source>System encoder unavailable for %1.</source>
        <translation>没有可用于 %1 的系统编码器。</translation>
    </message>
    <message>
        <source>Failed to finalize %1 encoding.</source>
        <translation>无法完成 %1 编码。</translation>
    </message>
    <message>
        <source>The lossless pass failed; the original was kept.</source>
        <translation>无损处理失败；已保留原文件。</translation>
    </message>
    <message>
        <source>pngquant binary not found. Please verify app installation.</source>
        <translation>找不到 pngquant 程序。请检查应用的安装。</translation>
    </message>
    <message>
        <source>Compression completed but output file was not created.</source>
        <translation>压缩已完成，但未创建输出文件。</translation>
    </message>
    <message>
        <source>Unable to satisfy minimum quality %1% with %2 colors.</source>
        <translation>无法在 %2 色下达到最低质量 %1%。</translation>
    </message>
    <message>
        <source>Error code %1</source>
        <translation>错误代码 %1</translation>
    </message>
    <message>
        <source>Could not create a pipe for &quot;%1&quot;: %2</source>
        <translation>无法为“%1”创建管道：%2</translation>
    </message>
    <message>
        <source>Could not launch &quot;%1&quot;: %2</source>
        <translation>无法启动“%1”：%2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder &quot;%1&quot;: %2</source>
        <translation>无法在临时文件夹“%1”中写入：%2</translation>
    </message>
    <message>
        <source>Resize: give a largest width, a largest height or both.</source>
        <translation>调整大小：请指定最大宽度、最大高度或两者。</translation>
    </message>
    <message>
        <source>Please choose a custom output folder or switch the destination to &apos;Same as Original&apos;.</source>
        <translation>请选择自定义输出文件夹，或将目标切换为“与原文件相同的文件夹”。</translation>
    </message>
    <message>
        <source>The selected custom output folder does not exist or is not a folder.</source>
        <translation>所选的自定义输出文件夹不存在或不是文件夹。</translation>
    </message>
    <message>
        <source>Saving to the original folder with the original filename requires &apos;Overwrite existing files&apos; or a suffix/prefix.</source>
        <translation>要以原文件名保存到原文件夹，需要启用“目标已存在时覆盖”或使用后缀/前缀。</translation>
    </message>
    <message numerus="yes">
        <source>%n pages: %1 output keeps only the first.</source>
        <translation>
            <numerusform>共 %n 页：%1 输出仅保留第一页。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: %1 output keeps only the first.</source>
        <translation>
            <numerusform>一个文件中含 %n 张图像：%1 输出仅保留第一张。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: %1 output keeps only the first.</source>
        <translation>
            <numerusform>动画，共 %n 帧：%1 输出仅保留第一帧。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>共 %n 页：PNG 量化器仅保留第一页。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>一个文件中含 %n 张图像：PNG 量化器仅保留第一张。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>动画，共 %n 帧：PNG 量化器仅保留第一帧。</numerusform>
        </translation>
    </message>
    <message>
        <source>Already optimal (compressed was larger)</source>
        <translation>已是最优（压缩后反而更大）</translation>
    </message>
    <message>
        <source>Quality below minimum threshold</source>
        <translation>质量低于最低阈值</translation>
    </message>
    <message>
        <source>Destination file already exists.</source>
        <translation>目标文件已存在。</translation>
    </message>
    <message>
        <source>Overwrite is disabled for matching destination.</source>
        <translation>已对匹配的目标禁用覆盖。</translation>
    </message>
    <message>
        <source>Destination is another original in the batch.</source>
        <translation>目标是本批次中的另一个原文件。</translation>
    </message>
    <message>
        <source>Another file of the batch writes to the same destination.</source>
        <translation>本批次中的另一个文件写入到相同的目标。</translation>
    </message>
    <message>
        <source>The output would keep only the first of its frames or pages.</source>
        <translation>输出将只保留第一帧或第一页。</translation>
    </message>
    <message>
        <source>Resize: the long edge must be a whole number of pixels from %1 to %2.</source>
        <translation>调整大小：长边必须是 %1 到 %2 之间的整数像素值。</translation>
    </message>
    <message>
        <source>Resize: the largest width must be a whole number of pixels from %1 to %2.</source>
        <translation>调整大小：最大宽度必须是 %1 到 %2 之间的整数像素值。</translation>
    </message>
    <message>
        <source>Resize: the largest height must be a whole number of pixels from %1 to %2.</source>
        <translation>调整大小：最大高度必须是 %1 到 %2 之间的整数像素值。</translation>
    </message>
    <message>
        <source>Resize: the scale must be a whole percentage from %1 to %2.</source>
        <translation>调整大小：缩放比例必须是 %1 到 %2 之间的整数百分比。</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>compressed</source>
        <translation>已压缩</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>未完成</translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>已压缩 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>已跳过 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失败 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>ORIGINAL → NEW  %1 → %2</source>
        <translation>原大小 → 新大小  %1 → %2</translation>
    </message>
    <message>
        <source>TOTAL SAVED  %1 (%2)</source>
        <translation>共节省  %1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n files  %2%  saved %3</source>
        <translation>
            <numerusform>%1/%n 个文件  %2%  已节省 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResizeMode</name>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>长边</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>限定宽高</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
</context>
<context>
    <name>RowNote</name>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>SettingsEngineSection</name>
    <message>
        <source>Keep HDR gain map</source>
        <translation>保留 HDR 增益图</translation>
    </message>
    <message>
        <source>JPEG / HEIC / AVIF QUALITY</source>
        <translation>JPEG / HEIC / AVIF 质量</translation>
    </message>
    <message>
        <source>Progressive JPEG Encoding</source>
        <translation>渐进式 JPEG 编码</translation>
    </message>
    <message>
        <source>Optimize Color for Web &amp; Sharing</source>
        <translation>优化颜色以用于网页和分享</translation>
    </message>
    <message>
        <source>PNG ENGINE (PNGQUANT)</source>
        <translation>PNG 引擎（pngquant）</translation>
    </message>
    <message>
        <source>PNG Quality Range Limit</source>
        <translation>限制 PNG 质量范围</translation>
    </message>
    <message>
        <source>Floyd-Steinberg Dithering (PNG)</source>
        <translation>Floyd-Steinberg 抖动（PNG）</translation>
    </message>
    <message>
        <source>Strip Metadata (EXIF/GPS/Chunks)</source>
        <translation>删除元数据（EXIF/GPS/数据块）</translation>
    </message>
    <message>
        <source>Keep color profile</source>
        <translation>保留颜色配置文件</translation>
    </message>
    <message>
        <source>Lossless optimization</source>
        <translation>无损优化</translation>
    </message>
    <message>
        <source>Skip same-format if larger</source>
        <translation>同格式结果更大时跳过</translation>
    </message>
    <message>
        <source>%1 (Maximum Quality)</source>
        <translation>%1（最高质量）</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1（最快）</translation>
    </message>
</context>
<context>
    <name>SettingsOutputSection</name>
    <message>
        <source>OUTPUT DESTINATION</source>
        <translation>输出目标</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Encoder speed</source>
        <translation>编码器速度</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Move originals to Trash</source>
        <translation>将原文件移到回收站</translation>
    </message>
    <message>
        <source>Overwrite destination if exists</source>
        <translation>目标已存在时覆盖</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>保留文件日期</translation>
    </message>
</context>
<context>
    <name>SettingsPresetSection</name>
    <message>
        <source>Compression Preset</source>
        <translation>压缩预设</translation>
    </message>
</context>
<context>
    <name>SettingsResizeSection</name>
    <message>
        <source>RESIZE</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Long edge in pixels</source>
        <translation>长边（像素）</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Largest width in pixels, empty for any</source>
        <translation>最大宽度（像素），留空表示不限</translation>
    </message>
    <message>
        <source>Largest height in pixels, empty for any</source>
        <translation>最大高度（像素），留空表示不限</translation>
    </message>
    <message>
        <source>Scale in percent</source>
        <translation>缩放百分比</translation>
    </message>
    <message>
        <source>Never enlarges: smaller images keep their size.</source>
        <translation>从不放大：较小的图像保持原尺寸。</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Compression Settings</source>
        <translation>压缩设置</translation>
    </message>
</context>
<context>
    <name>SideBySideComparison</name>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>压缩后</translation>
    </message>
</context>
<context>
    <name>SplitComparison</name>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>压缩后</translation>
    </message>
</context>
<context>
    <name>SplitHandle</name>
    <message>
        <source>Split Position</source>
        <translation>分割位置</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>made with other settings</source>
        <translation>由其他设置生成</translation>
    </message>
</context>
<context>
    <name>ToggleComparison</name>
    <message>
        <source>Original image, click to show compressed</source>
        <translation>原始图像，点击显示压缩后的图像</translation>
    </message>
    <message>
        <source>Compressed image, click to show original</source>
        <translation>压缩后的图像，点击显示原始图像</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>COMPRESSED</source>
        <translation>压缩后</translation>
    </message>
    <message>
        <source>Showing: Original (Click or tap image to toggle)</source>
        <translation>当前显示：原始（点击或轻触图像切换）</translation>
    </message>
    <message>
        <source>Showing: Compressed (Click or tap image to toggle)</source>
        <translation>当前显示：压缩后（点击或轻触图像切换）</translation>
    </message>
</context>
<context>
    <name>TopSubToolbar</name>
    <message>
        <source>Scanning...</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <source>Reset Status</source>
        <translation>重置状态</translation>
    </message>
    <message>
        <source>Reset all item statuses back to Ready</source>
        <translation>将所有项目的状态重置为“就绪”</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>预设：%1</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预设：</translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>This installation belongs to the system&apos;s package manager: update it there.</source>
        <translation>此安装由系统的软件包管理器管理：请在那里更新。</translation>
    </message>
    <message>
        <source>This copy cannot replace itself: install the new version the way you installed this one.</source>
        <translation>此副本无法自行替换：请按安装此版本的方式安装新版本。</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>打开下载页面</translation>
    </message>
    <message>
        <source>New Version Available!</source>
        <translation>有新版本可用！</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is ready to install with performance improvements and updates.</source>
        <translation>Ostrel Compressor %1 已可安装，带来性能改进和更新。</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Download via Browser</source>
        <translation>通过浏览器下载</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UpdateCheckingPage</name>
    <message>
        <source>Checking for Updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>Connecting to update server...</source>
        <translation>正在连接更新服务器…</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadingPage</name>
    <message>
        <source>Downloading Update...</source>
        <translation>正在下载更新…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 / %2（%3%）</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>取消下载</translation>
    </message>
</context>
<context>
    <name>UpdateFailedPage</name>
    <message>
        <source>Update Failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>&quot;%1&quot; cannot be listed.</source>
        <translation>无法将“%1”列入清单。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; version &quot;%2&quot; is not a product id and a version of digits and dots.</source>
        <translation>“%1”版本“%2”无效：应为产品标识和仅由数字与点组成的版本号。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a name that cannot be listed.</source>
        <translation>“%1”的名称无法列入清单。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version is not a plain file.</source>
        <translation>新版本中的“%1”不是普通文件。</translation>
    </message>
    <message>
        <source>the download is another product (&quot;%1&quot;), not Ostrel Compressor.</source>
        <translation>下载的是另一个产品（“%1”），而不是 Ostrel Compressor。</translation>
    </message>
    <message>
        <source>the download is version %1, which is not newer than this version (%2).</source>
        <translation>下载的是版本 %1，并不比当前版本（%2）新。</translation>
    </message>
    <message>
        <source>the download is version %1, not the advertised version %2.</source>
        <translation>下载的是版本 %1，而不是公布的版本 %2。</translation>
    </message>
    <message>
        <source>this build has no key to verify updates with.</source>
        <translation>此构建没有用于验证更新的密钥。</translation>
    </message>
    <message>
        <source>the new version is not signed.</source>
        <translation>新版本未签名。</translation>
    </message>
    <message>
        <source>the new version&apos;s signature is not valid.</source>
        <translation>新版本的签名无效。</translation>
    </message>
    <message>
        <source>the new version&apos;s manifest cannot be read.</source>
        <translation>无法读取新版本的清单。</translation>
    </message>
    <message>
        <source>the new version cannot be checked: %1</source>
        <translation>无法验证新版本：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version does not match its signature.</source>
        <translation>新版本中的“%1”与其签名不符。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be examined</source>
        <translation>无法获取“%1”的信息</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to user %2, not root</source>
        <translation>“%1”属于用户 %2，而不是 root</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be written by users other than root</source>
        <translation>“%1”可被 root 以外的用户写入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>“%1”不是普通文件</translation>
    </message>
    <message>
        <source>Ostrel Compressor.app was not found in the downloaded archive.</source>
        <translation>在下载的归档中找不到 Ostrel Compressor.app。</translation>
    </message>
    <message>
        <source>Auto-update failed: %1</source>
        <translation>自动更新失败：%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>this installation has no &quot;%1&quot; to install the new version with.</source>
        <translation>此安装中没有可用于安装新版本的“%1”。</translation>
    </message>
    <message>
        <source>the install command is not run with administrator rights, as %1.</source>
        <translation>安装命令不会以管理员权限运行，因为%1。</translation>
    </message>
    <message>
        <source>The hand-off to the new version could not be started.</source>
        <translation>无法启动到新版本的交接。</translation>
    </message>
    <message>
        <source>The server redirected the request away from the update servers.</source>
        <translation>服务器将请求重定向到了更新服务器之外。</translation>
    </message>
    <message>
        <source>The archive could not be read.</source>
        <translation>无法读取归档。</translation>
    </message>
    <message>
        <source>The archive holds an entry outside its folder: %1</source>
        <translation>归档中包含位于其文件夹之外的条目：%1</translation>
    </message>
    <message>
        <source>The archive holds a hard link: %1</source>
        <translation>归档中包含硬链接：%1</translation>
    </message>
    <message>
        <source>The archive holds a special file: %1</source>
        <translation>归档中包含特殊文件：%1</translation>
    </message>
    <message>
        <source>The archive holds a link outside its folder: %1</source>
        <translation>归档中包含指向其文件夹之外的链接：%1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1.</source>
        <translation>归档解压后将大于 %1。</translation>
    </message>
</context>
<context>
    <name>UpdateInstallingPage</name>
    <message>
        <source>Installing &amp; Relaunching...</source>
        <translation>正在安装并重新启动…</translation>
    </message>
    <message>
        <source>Replacing Ostrel Compressor with the newest version and restarting.</source>
        <translation>正在将 Ostrel Compressor 替换为最新版本并重新启动。</translation>
    </message>
</context>
<context>
    <name>UpdateModalView</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>UpdateUpToDatePage</name>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Latest Release</source>
        <translation>最新发布</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is currently the newest version available.</source>
        <translation>Ostrel Compressor %1 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Ostrel Compressor Update</source>
        <translation>Ostrel Compressor 更新</translation>
    </message>
</context>
<context>
    <name>ViewMode</name>
    <message>
        <source>Split Slider</source>
        <translation>分割滑块</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>并排</translation>
    </message>
    <message>
        <source>Toggle A/B</source>
        <translation>切换 A/B</translation>
    </message>
</context>
<context>
    <name>ostrel::DiscoveryPass</name>
    <message>
        <source>The request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>The update document is larger than %1.</source>
        <translation>更新文档大于 %1。</translation>
    </message>
</context>
<context>
    <name>ostrel::FileChooser</name>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
</context>
<context>
    <name>ostrel::FileRowText</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>正在压缩…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Skipped • Optimal</source>
        <translation>已跳过 • 最优</translation>
    </message>
    <message>
        <source>Skipped • Quality limit</source>
        <translation>已跳过 • 质量下限</translation>
    </message>
    <message>
        <source>Skipped • Exists</source>
        <translation>已跳过 • 已存在</translation>
    </message>
    <message>
        <source>Skipped • Frames</source>
        <translation>已跳过 • 多帧</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableColumns</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>压缩后</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>节省</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableViewModel</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message numerus="yes">
        <source>Show %n Items in File Manager</source>
        <translation>
            <numerusform>在文件管理器中显示 %n 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Items</source>
        <translation>
            <numerusform>移除 %n 个项目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindowViewModel</name>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n 张图像</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>已压缩 %n 张</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>已跳过 %n 张</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失败 %n 张</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready to compress. Drag PNG, JPG, HEIC or folders into the window.</source>
        <translation>准备压缩。可将 PNG、JPG、HEIC 文件或文件夹拖入窗口。</translation>
    </message>
    <message>
        <source>Ready. Click &apos;%1&apos; to process.</source>
        <translation>就绪。点击“%1”开始处理。</translation>
    </message>
    <message>
        <source>Compress Start</source>
        <translation>开始压缩</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Re-compress All</source>
        <translation>全部重新压缩</translation>
    </message>
    <message>
        <source>Stop compression (%1)</source>
        <translation>停止压缩（%1）</translation>
    </message>
    <message>
        <source>Reset and re-compress all files (%1)</source>
        <translation>重置并重新压缩所有文件（%1）</translation>
    </message>
    <message>
        <source>Start compression (%1)</source>
        <translation>开始压缩（%1）</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageDownload</name>
    <message>
        <source>The download stalled.</source>
        <translation>下载停滞。</translation>
    </message>
    <message>
        <source>The download link is not on the update servers.</source>
        <translation>下载链接不在更新服务器上。</translation>
    </message>
    <message>
        <source>The download is larger than %1.</source>
        <translation>下载大小超过 %1。</translation>
    </message>
    <message>
        <source>The download did not finish within %1 seconds.</source>
        <translation>下载未在 %1 秒内完成。</translation>
    </message>
</context>
<context>
    <name>ostrel::PreviewViewModel</name>
    <message>
        <source>Fit</source>
        <translation>适应</translation>
    </message>
</context>
<context>
    <name>ostrel::SettingsSidebarViewModel</name>
    <message>
        <source>Original image files will be directly replaced. Make sure you have backups if needed.</source>
        <translation>原图像文件将被直接替换。如有需要，请确保已备份。</translation>
    </message>
    <message>
        <source>Files keeping the same extension will be replaced; converted formats save with the new extension.</source>
        <translation>扩展名不变的文件将被替换；转换了格式的文件将以新扩展名保存。</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>未选择文件夹</translation>
    </message>
    <message>
        <source>Choose a destination folder</source>
        <translation>选择目标文件夹</translation>
    </message>
    <message>
        <source>%1 (Best)</source>
        <translation>%1（最佳）</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1（最快）</translation>
    </message>
</context>
<context>
    <name>ostrel::SystemDesktopServices</name>
    <message>
        <source>No file manager answered, so the files could not be shown. They are in:
%1</source>
        <translation>没有文件管理器响应，因此无法显示这些文件。它们位于：
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateManager</name>
    <message>
        <source>Could not connect to update server.</source>
        <translation>无法连接到更新服务器。</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>下载错误：%1</translation>
    </message>
</context>
<context>
    <name>ostrel::WindowModel</name>
    <message>
        <source>Select folders to scan recursively for supported image files</source>
        <translation>选择要递归扫描受支持图像文件的文件夹</translation>
    </message>
    <message>
        <source>Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue</source>
        <translation>选择要添加到队列的图像（PNG、JPG、JPEG、HEIC、AVIF、TIFF、WebP）</translation>
    </message>
</context>
</TS>
