<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>Ostrel Compressor について</translation>
    </message>
    <message>
        <source>Ostrel Compressor icon</source>
        <translation>Ostrel Compressor のアイコン</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Professional image compression and optimization utility for Linux. Features the integrated %1 engine alongside %2, delivering maximum file size savings with high visual fidelity.</source>
        <translation>Linux 向けのプロフェッショナルな画像圧縮・最適化ユーティリティです。%1 エンジンと %2 を統合し、見た目の品質を高く保ちながらファイルサイズを最大限に削減します。</translation>
    </message>
    <message>
        <source>Supports PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF &amp; BMP</source>
        <translation>PNG、JPG、JPEG、HEIC、AVIF、WebP、TIFF、BMP に対応</translation>
    </message>
    <message>
        <source>Interactive Before / After visual comparison (Split Slider, Side by Side, A/B)</source>
        <translation>圧縮前と圧縮後をインタラクティブに見比べる比較表示 (分割スライダー、並べて表示、A/B)</translation>
    </message>
    <message>
        <source>Ultra-fast multi-threaded batch compression with maximum storage savings</source>
        <translation>マルチスレッドによる超高速な一括圧縮で、ストレージを最大限に節約</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Web サイトを開く</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援する</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>Ostrel Compressor について</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Ostrel Compressor</source>
        <translation>Ostrel Compressor を終了</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>ライトモード</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>ダークモード</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>画像を追加…</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダーを追加…</translation>
    </message>
    <message>
        <source>Preview Selected</source>
        <translation>選択項目をプレビュー</translation>
    </message>
    <message>
        <source>Compress All Files</source>
        <translation>すべてのファイルを圧縮</translation>
    </message>
    <message>
        <source>Stop Compression</source>
        <translation>圧縮を停止</translation>
    </message>
    <message>
        <source>Reset Queue Statuses</source>
        <translation>キューのステータスをリセット</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>完了を消去</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Ostrel Compressor Website</source>
        <translation>Ostrel Compressor の Web サイト</translation>
    </message>
    <message>
        <source>Support &amp; Donate</source>
        <translation>支援・寄付</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Checker</source>
        <translation>市松模様</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>BottomActionBar</name>
    <message>
        <source>TOTAL SAVED</source>
        <translation>合計削減量</translation>
    </message>
    <message>
        <source>ORIGINAL → NEW</source>
        <translation>オリジナル → 圧縮後</translation>
    </message>
    <message>
        <source>Total saved %1 %2, original to new %3</source>
        <translation>合計削減量 %1 %2、オリジナル → 圧縮後 %3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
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
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>could not record %1 in the journal</source>
        <translation>%1 をジャーナルに記録できませんでした</translation>
    </message>
    <message>
        <source>Makes image files smaller. Files and folders (scanned recursively) are compressed with the options below, each result written next to its original unless told otherwise.</source>
        <translation>画像ファイルを小さくします。ファイルとフォルダー (サブフォルダーまで検索) を以下のオプションで圧縮し、特に指定がなければ各結果を元のファイルと同じ場所に書き出します。</translation>
    </message>
    <message>
        <source>Parameter preset, applied before any other option: balanced, high-quality, max-compression or custom (default: balanced).</source>
        <translation>パラメーターのプリセット。ほかのどのオプションよりも先に適用されます：balanced、high-quality、max-compression、custom (既定：balanced)。</translation>
    </message>
    <message>
        <source>Quality of JPEG, HEIC and AVIF, %1.</source>
        <translation>JPEG、HEIC、AVIF の品質 (%1)。</translation>
    </message>
    <message>
        <source>Largest PNG palette, %1.</source>
        <translation>PNG パレットの最大色数 (%1)。</translation>
    </message>
    <message>
        <source>PNG quantizer speed, %1 (best) to %2 (fastest).</source>
        <translation>PNG 量子化の速度。%1 (最高品質) から %2 (最速) まで。</translation>
    </message>
    <message>
        <source>PNG quality range, e.g. 65-80; a PNG that cannot reach MIN is skipped.</source>
        <translation>PNG の品質範囲 (例：65-80)。MIN に届かない PNG はスキップされます。</translation>
    </message>
    <message>
        <source>Output format: keep, jpeg, png, heic, avif, webp or jxl (default: keep).</source>
        <translation>出力形式：keep、jpeg、png、heic、avif、webp、jxl (既定：keep)。</translation>
    </message>
    <message>
        <source>AVIF, JPEG XL and WebP encoder speed and the PNG lossless pass&apos;s effort: faster, balanced or smaller (default: balanced).</source>
        <translation>AVIF、JPEG XL、WebP のエンコード速度と、PNG ロスレス処理の処理量：faster、balanced、smaller (既定：balanced)。</translation>
    </message>
    <message>
        <source>Write results into this folder instead of next to the originals.</source>
        <translation>結果を元のファイルと同じ場所ではなく、このフォルダーに書き出します。</translation>
    </message>
    <message>
        <source>Output name: original, suffix or prefix (default: suffix).</source>
        <translation>出力ファイル名：original、suffix、prefix (既定：suffix)。</translation>
    </message>
    <message>
        <source>Text appended to the name (default: -min).</source>
        <translation>名前の後ろに付ける文字列 (既定：-min)。</translation>
    </message>
    <message>
        <source>Text put before the name (default: opt_).</source>
        <translation>名前の前に付ける文字列 (既定：opt_)。</translation>
    </message>
    <message>
        <source>Scale down so the longer side is at most N pixels (never enlarges).</source>
        <translation>長辺が N ピクセル以下になるように縮小します (拡大はしません)。</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels wide; with --max-height, fit inside the box.</source>
        <translation>幅が N ピクセル以下になるように縮小します。--max-height と併用すると、その枠内に収めます。</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels high; with --max-width, fit inside the box.</source>
        <translation>高さが N ピクセル以下になるように縮小します。--max-width と併用すると、その枠内に収めます。</translation>
    </message>
    <message>
        <source>Take the files listed in FILE, one a line, in that order; - reads standard input.</source>
        <translation>FILE に 1 行に 1 つずつ記載されたファイルを、その順序で処理します。- を指定すると標準入力から読み込みます。</translation>
    </message>
    <message>
        <source>Record each finished file in FILE; a later run with the same journal and options skips the files it shows finished and unchanged.</source>
        <translation>完了したファイルを 1 つずつ FILE に記録します。同じジャーナルとオプションで後から実行すると、完了済みで変更のないファイルはスキップされます。</translation>
    </message>
    <message>
        <source>Take only part K of N (0 &lt;= K &lt; N) of the files, chosen by their path below the folder given; N runs with K = 0 ... N-1 take every file once.</source>
        <translation>ファイルを N 個に分けたうちの K 番目 (0 &lt;= K &lt; N) だけを処理します。分け方は指定したフォルダー以下のパスで決まります。K = 0 ... N-1 で N 回実行すると、すべてのファイルがちょうど 1 回ずつ処理されます。</translation>
    </message>
    <message>
        <source>No PNG quality range.</source>
        <translation>PNG の品質範囲を指定しません。</translation>
    </message>
    <message>
        <source>Dither quantized PNGs.</source>
        <translation>量子化した PNG にディザリングをかけます。</translation>
    </message>
    <message>
        <source>Do not dither quantized PNGs.</source>
        <translation>量子化した PNG にディザリングをかけません。</translation>
    </message>
    <message>
        <source>Write progressive JPEGs.</source>
        <translation>プログレッシブ JPEG を書き出します。</translation>
    </message>
    <message>
        <source>Write baseline JPEGs.</source>
        <translation>ベースライン JPEG を書き出します。</translation>
    </message>
    <message>
        <source>Convert colors to sRGB for sharing.</source>
        <translation>共有向けに色を sRGB に変換します。</translation>
    </message>
    <message>
        <source>Keep the color space.</source>
        <translation>色空間を保持します。</translation>
    </message>
    <message>
        <source>Drop metadata (EXIF, GPS, ...).</source>
        <translation>メタデータ (EXIF、GPS など) を削除します。</translation>
    </message>
    <message>
        <source>Keep metadata.</source>
        <translation>メタデータを保持します。</translation>
    </message>
    <message>
        <source>When stripping metadata, keep the color profile (default).</source>
        <translation>メタデータを削除するとき、カラープロファイルは保持します (既定)。</translation>
    </message>
    <message>
        <source>When stripping metadata, drop the color profile too.</source>
        <translation>メタデータを削除するとき、カラープロファイルも削除します。</translation>
    </message>
    <message>
        <source>Skip a file whose result, in the same format, is not smaller.</source>
        <translation>同じ形式での結果が小さくならないファイルはスキップします。</translation>
    </message>
    <message>
        <source>Write results even when they are not smaller.</source>
        <translation>結果が小さくならなくても書き出します。</translation>
    </message>
    <message>
        <source>Replace the original files.</source>
        <translation>元のファイルを置き換えます。</translation>
    </message>
    <message>
        <source>Never replace an existing file at the destination.</source>
        <translation>出力先にある既存のファイルは置き換えません。</translation>
    </message>
    <message>
        <source>Re-pack PNG and JPEG files without loss after the lossy path (default).</source>
        <translation>非可逆処理の後、PNG と JPEG ファイルをロスレスで再圧縮します (既定)。</translation>
    </message>
    <message>
        <source>No lossless pass.</source>
        <translation>ロスレス処理を行いません。</translation>
    </message>
    <message>
        <source>Keep the HDR gain map of HDR photos in JPEG results (default).</source>
        <translation>HDR 写真の HDR ゲインマップを JPEG の結果に残します (既定)。</translation>
    </message>
    <message>
        <source>Leave the HDR gain map out; the result is a standard JPEG.</source>
        <translation>HDR ゲインマップを省きます。結果は標準の JPEG になります。</translation>
    </message>
    <message>
        <source>Give each result the modification and access times of its original.</source>
        <translation>各結果に元のファイルの更新日時とアクセス日時を設定します。</translation>
    </message>
    <message>
        <source>With --out: files found in a folder keep their place below it under the output folder.</source>
        <translation>--out と併用：フォルダー内で見つかったファイルを、出力フォルダーの下の同じ階層に配置します。</translation>
    </message>
    <message>
        <source>With --overwrite-originals: move each original to the Trash before its result takes its place.</source>
        <translation>--overwrite-originals と併用：結果で置き換える前に、元のファイルをゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>With --files-from: the list is separated by NUL bytes (find -print0).</source>
        <translation>--files-from と併用：リストが NUL バイトで区切られています (find -print0)。</translation>
    </message>
    <message>
        <source>Print one JSON object per file as it finishes, then a summary object.</source>
        <translation>ファイルが完了するたびに JSON オブジェクトを 1 つ出力し、最後に集計オブジェクトを出力します。</translation>
    </message>
    <message>
        <source>Print only the summary.</source>
        <translation>集計のみを出力します。</translation>
    </message>
    <message>
        <source>%1 takes one of: %2 (not &quot;%3&quot;)</source>
        <translation>%1 には次のいずれかを指定してください：%2 (「%3」は指定できません)</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3 (not &quot;%4&quot;)</source>
        <translation>%1 には %2 から %3 までの整数を指定してください (「%4」は指定できません)</translation>
    </message>
    <message>
        <source>%1 takes a whole number (not &quot;%2&quot;)</source>
        <translation>%1 には整数を指定してください (「%2」は指定できません)</translation>
    </message>
    <message>
        <source>%1 and %2 contradict each other</source>
        <translation>%1 と %2 は矛盾するため同時に指定できません</translation>
    </message>
    <message>
        <source>--png-quality takes MIN-MAX, e.g. 65-80</source>
        <translation>--png-quality には MIN-MAX を指定してください (例：65-80)</translation>
    </message>
    <message>
        <source>--png-quality: MIN must not be above MAX</source>
        <translation>--png-quality: MIN は MAX 以下にしてください</translation>
    </message>
    <message>
        <source>--format %1: this machine has no encoder that can write that format</source>
        <translation>--format %1: このマシンにはその形式で書き出せるエンコーダーがありません</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 には %2 が必要です</translation>
    </message>
    <message>
        <source>--overwrite-originals writes over the originals; it does not take %1</source>
        <translation>--overwrite-originals は元のファイルを上書きするため、%1 とは併用できません</translation>
    </message>
    <message>
        <source>--files-from takes the place of PATH arguments</source>
        <translation>--files-from は PATH 引数の代わりに使うため、PATH 引数とは併用できません</translation>
    </message>
    <message>
        <source>no files or folders given (see --help)</source>
        <translation>ファイルまたはフォルダーが指定されていません (--help を参照)</translation>
    </message>
    <message>
        <source>--shard takes K/N with 0 &lt;= K &lt; N, e.g. 0/4 (not &quot;%1&quot;)</source>
        <translation>--shard には 0 &lt;= K &lt; N となる K/N を指定してください (例：0/4、「%1」は指定できません)</translation>
    </message>
    <message>
        <source>Image files or folders.</source>
        <translation>画像ファイルまたはフォルダー。</translation>
    </message>
    <message>
        <source>cannot keep a copy of the list: %1</source>
        <translation>リストのコピーを保存できません：%1</translation>
    </message>
    <message>
        <source>cannot read the list %1: %2</source>
        <translation>リスト %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>no such file or folder: %1</source>
        <translation>そのようなファイルまたはフォルダーはありません：%1</translation>
    </message>
    <message>
        <source>cannot use the journal %1: %2</source>
        <translation>ジャーナル %1 を使用できません：%2</translation>
    </message>
    <message>
        <source>Scale down to P percent, %1.</source>
        <translation>P パーセントに縮小します (%1)。</translation>
    </message>
</context>
<context>
    <name>CompressionPreset</name>
    <message>
        <source>Balanced (Recommended)</source>
        <translation>バランス (推奨)</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>最大圧縮</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>JPEG/HEIC 58% • PNG 128 colors (no quality limit)</source>
        <translation>JPEG/HEIC 58% • PNG 128 色 (品質制限なし)</translation>
    </message>
    <message>
        <source>Custom parameters for lossy &amp; PNG engines</source>
        <translation>非可逆エンジンと PNG エンジンのパラメーターを個別に設定</translation>
    </message>
    <message>
        <source>JPEG/HEIC 78% • PNG 256 colors (65–80)</source>
        <translation>JPEG/HEIC 78% • PNG 256 色 (65–80)</translation>
    </message>
    <message>
        <source>JPEG/HEIC 90% • PNG 256 colors (80–98)</source>
        <translation>JPEG/HEIC 90% • PNG 256 色 (80–98)</translation>
    </message>
</context>
<context>
    <name>DestinationFolderMode</name>
    <message>
        <source>Same folder as original</source>
        <translation>元のファイルと同じフォルダー</translation>
    </message>
    <message>
        <source>Specific folder...</source>
        <translation>フォルダーを指定…</translation>
    </message>
</context>
<context>
    <name>DropZoneView</name>
    <message>
        <source>Drop Images or Folders Here</source>
        <translation>ここに画像またはフォルダーをドロップ</translation>
    </message>
    <message>
        <source>Compress PNG, JPG, JPEG, HEIC, AVIF, TIFF &amp; WebP
%1</source>
        <translation>PNG、JPG、JPEG、HEIC、AVIF、TIFF、WebP を圧縮
%1</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>画像を追加…</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダーを追加…</translation>
    </message>
    <message>
        <source>Scanning for image files...</source>
        <translation>画像ファイルを検索しています…</translation>
    </message>
</context>
<context>
    <name>EncoderSpeed</name>
    <message>
        <source>Faster</source>
        <translation>速度優先</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>サイズ優先</translation>
    </message>
</context>
<context>
    <name>FileTableContextMenu</name>
    <message>
        <source>Preview Before &amp; After</source>
        <translation>圧縮前と圧縮後をプレビュー</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>ファイルパスをコピー</translation>
    </message>
</context>
<context>
    <name>FileTableRow</name>
    <message>
        <source>Live Preview</source>
        <translation>ライブプレビュー</translation>
    </message>
    <message>
        <source>Live Preview Before/After</source>
        <translation>ライブプレビュー (圧縮前/圧縮後)</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Stop compression before removing items</source>
        <translation>項目を削除する前に圧縮を停止してください</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>リストから削除</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>FilenameMode</name>
    <message>
        <source>Original filename</source>
        <translation>元のファイル名</translation>
    </message>
    <message>
        <source>Add suffix</source>
        <translation>接尾辞を追加</translation>
    </message>
    <message>
        <source>Add prefix</source>
        <translation>接頭辞を追加</translation>
    </message>
</context>
<context>
    <name>FolderScanner</name>
    <message>
        <source>No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found.</source>
        <translation>対応している画像ファイル (PNG、JPG、JPEG、HEIC、AVIF、TIFF、WebP、BMP) が見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>LosslessPass</name>
    <message>
        <source>Lossless</source>
        <translation>ロスレス</translation>
    </message>
    <message>
        <source>Lossless pass failed</source>
        <translation>ロスレス処理に失敗</translation>
    </message>
    <message>
        <source>The lossless pass made the result smaller still.</source>
        <translation>ロスレス処理で結果がさらに小さくなりました。</translation>
    </message>
    <message>
        <source>Saved by the lossless pass alone: the pixels are unchanged.</source>
        <translation>ロスレス処理だけで削減しました。ピクセルは変更されていません。</translation>
    </message>
    <message>
        <source>The lossless pass failed; the file it started from was kept.</source>
        <translation>ロスレス処理に失敗したため、処理前のファイルを保持しました。</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Donate</source>
        <translation>寄付</translation>
    </message>
    <message>
        <source>Support development at %1</source>
        <translation>%1 で開発を支援</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>外観：%1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイル追加</translation>
    </message>
    <message>
        <source>Add images to list (%1)</source>
        <translation>画像をリストに追加 (%1)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダー追加</translation>
    </message>
    <message>
        <source>Add all supported images from folder (%1)</source>
        <translation>フォルダー内の対応画像をすべて追加 (%1)</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>完了を消去</translation>
    </message>
    <message>
        <source>Remove finished items</source>
        <translation>完了した項目をリストから削除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Clear entire file list (%1)</source>
        <translation>ファイルリストをすべて消去 (%1)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Toggle Compression Settings Sidebar</source>
        <translation>圧縮設定サイドバーの表示を切り替え</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>powered by libvips %1 &amp; %2</source>
        <translation>libvips %1 と %2 を使用</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OutputFolderFields</name>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Keep folder tree</source>
        <translation>フォルダー構成を保持</translation>
    </message>
    <message>
        <source>Files found in a dropped folder go to the same folders below the output folder.</source>
        <translation>ドロップしたフォルダー内のファイルを、出力フォルダーの下の同じ構成のフォルダーに保存します。</translation>
    </message>
</context>
<context>
    <name>OutputFormat</name>
    <message>
        <source>Keep Original</source>
        <translation>元の形式を維持</translation>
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
        <translation>元のファイルを上書き</translation>
    </message>
    <message>
        <source>Custom Output</source>
        <translation>カスタム出力</translation>
    </message>
</context>
<context>
    <name>OutputNamingFields</name>
    <message>
        <source>Naming</source>
        <translation>名前の付け方</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>接尾辞：</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>接尾辞</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>接頭辞：</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>接頭辞</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>例：</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>Compression Quality</source>
        <translation>圧縮品質</translation>
    </message>
    <message>
        <source>Palette Colors</source>
        <translation>パレットの色数</translation>
    </message>
    <message>
        <source>PNG Compression Speed</source>
        <translation>PNG 圧縮速度</translation>
    </message>
    <message>
        <source>Min Quality</source>
        <translation>最低品質</translation>
    </message>
    <message>
        <source>Max Quality</source>
        <translation>最高品質</translation>
    </message>
    <message>
        <source>Maximum Quality</source>
        <translation>最高品質</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>長辺</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>倍率</translation>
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
        <translation>元の画像を読み込めません</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>更新しています…</translation>
    </message>
</context>
<context>
    <name>PreviewErrorPanel</name>
    <message>
        <source>Ignore Quality Limit &amp; Retry</source>
        <translation>品質制限を無視して再試行</translation>
    </message>
</context>
<context>
    <name>PreviewFooter</name>
    <message>
        <source>Applied</source>
        <translation>適用しました</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>色数：</translation>
    </message>
    <message>
        <source>Quality Limit</source>
        <translation>品質制限</translation>
    </message>
    <message>
        <source>%1 Quality:</source>
        <translation>%1 の品質：</translation>
    </message>
    <message>
        <source>Lossless LZW TIFF Compression</source>
        <translation>ロスレス LZW TIFF 圧縮</translation>
    </message>
    <message>
        <source>Apply to Batch Options</source>
        <translation>一括処理の設定に適用</translation>
    </message>
</context>
<context>
    <name>PreviewHeader</name>
    <message>
        <source>Target format %1</source>
        <translation>出力形式 %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>オリジナル：%1</translation>
    </message>
    <message>
        <source>Compressed: %1</source>
        <translation>圧縮後：%1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>削減 %1</translation>
    </message>
    <message numerus="yes">
        <source>Animated image, %n frames: the preview shows the first.</source>
        <translation>
            <numerusform>%n フレームのアニメーション画像です。プレビューには最初のフレームを表示しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the preview shows the first.</source>
        <translation>
            <numerusform>%n ページあります。プレビューには最初のページを表示しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the preview shows the first.</source>
        <translation>
            <numerusform>1 つのファイルに %n 枚の画像があります。プレビューには最初の画像を表示しています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom</source>
        <translation>全体表示 / 200% ズームを切り替え</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom, now %1</source>
        <translation>全体表示 / 200% ズームを切り替え (現在：%1)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Preview Canvas Background</source>
        <translation>プレビューの背景</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>PreviewLoadingPanel</name>
    <message>
        <source>Generating live preview...</source>
        <translation>ライブプレビューを生成しています…</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Live Preview</source>
        <translation>ライブプレビュー</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Finished in an earlier run (journal).</source>
        <translation>以前の実行で完了済みです (ジャーナル)。</translation>
    </message>
    <message>
        <source>The file is truncated.</source>
        <translation>ファイルが途中で切れています。</translation>
    </message>
    <message>
        <source>The file is damaged: a checksum does not match.</source>
        <translation>ファイルが破損しています：チェックサムが一致しません。</translation>
    </message>
    <message>
        <source>The image header is invalid.</source>
        <translation>画像のヘッダーが無効です。</translation>
    </message>
    <message>
        <source>The file&apos;s PNG signature is damaged.</source>
        <translation>ファイルの PNG シグネチャが破損しています。</translation>
    </message>
    <message>
        <source>JPEG images with more than 8 bits per sample are not supported.</source>
        <translation>1 サンプルあたり 8 ビットを超える JPEG 画像には対応していません。</translation>
    </message>
    <message>
        <source>TIFF images with subsampled color (YCbCr) are not supported.</source>
        <translation>色がサブサンプリングされた (YCbCr) TIFF 画像には対応していません。</translation>
    </message>
    <message>
        <source>The file holds no image data.</source>
        <translation>ファイルに画像データがありません。</translation>
    </message>
    <message>
        <source>Could not read image data.</source>
        <translation>画像データを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Not enough memory to process this image.</source>
        <translation>この画像を処理するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>The image is over the decoder&apos;s limit of 16384 × 16384 pixels.</source>
        <translation>画像がデコーダーの上限 (16384 × 16384 ピクセル) を超えています。</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>「%1」を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>Could not keep the dates of &quot;%1&quot;: %2</source>
        <translation>「%1」の日時を保持できませんでした：%2</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めませんでした：%2</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a folder.</source>
        <translation>画像ファイルではありません：「%1」はフォルダーです。</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a named pipe.</source>
        <translation>画像ファイルではありません：「%1」は名前付きパイプです。</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a socket.</source>
        <translation>画像ファイルではありません：「%1」はソケットです。</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a device.</source>
        <translation>画像ファイルではありません：「%1」はデバイスです。</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is not a regular file.</source>
        <translation>画像ファイルではありません：「%1」は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Could not create folder &quot;%1&quot;: %2</source>
        <translation>フォルダー「%1」を作成できませんでした：%2</translation>
    </message>
    <message>
        <source>Could not move the original to the Trash: %1</source>
        <translation>元のファイルをゴミ箱に移動できませんでした：%1</translation>
    </message>
    <message>
        <source>The original is in the Trash, but the result could not take its place: %1</source>
        <translation>元のファイルはゴミ箱に移動しましたが、結果をその場所に置けませんでした：%1</translation>
    </message>
    <message>
        <source>Compression produced empty output.</source>
        <translation>圧縮結果が空でした。</translation>
    </message>
    <message>
        <source>Failed to render compressed preview.</source>
        <translation>圧縮後のプレビューを描画できませんでした。</translation>
    </message>
    <message>
        <source>Failed to decode compressed preview image.</source>
        <translation>圧縮後のプレビュー画像をデコードできませんでした。</translation>
    </message>
    <message>
        <source>Could not carry the HDR gain map.</source>
        <translation>HDR ゲインマップを引き継げませんでした。</translation>
    </message>
    <message>
        <source>HDR layer left out</source>
        <translation>HDR レイヤーを省略</translation>
    </message>
    <message>
        <source>Failed to decode image frame.</source>
        <translation>画像のフレームをデコードできませんでした。</translation>
    </message>
    <message>
        <source>Unsupported target image format.</source>
        <translation>対応していない出力形式です。</translation>
    </message>
    <message>
        <source>System encoder unavailable for %1.</source>
        <translation>%1 のシステムエンコーダーを利用できません。</translation>
    </message>
    <message>
        <source>Failed to finalize %1 encoding.</source>
        <translation>%1 のエンコードを完了できませんでした。</translation>
    </message>
    <message>
        <source>The lossless pass failed; the original was kept.</source>
        <translation>ロスレス処理に失敗したため、元のファイルを保持しました。</translation>
    </message>
    <message>
        <source>pngquant binary not found. Please verify app installation.</source>
        <translation>pngquant の実行ファイルが見つかりません。アプリのインストールを確認してください。</translation>
    </message>
    <message>
        <source>Compression completed but output file was not created.</source>
        <translation>圧縮は完了しましたが、出力ファイルが作成されませんでした。</translation>
    </message>
    <message>
        <source>Unable to satisfy minimum quality %1% with %2 colors.</source>
        <translation>%2 色では最低品質 %1% を満たせません。</translation>
    </message>
    <message>
        <source>Error code %1</source>
        <translation>エラーコード %1</translation>
    </message>
    <message>
        <source>Could not create a pipe for &quot;%1&quot;: %2</source>
        <translation>「%1」用のパイプを作成できませんでした：%2</translation>
    </message>
    <message>
        <source>Could not launch &quot;%1&quot;: %2</source>
        <translation>「%1」を起動できませんでした：%2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder &quot;%1&quot;: %2</source>
        <translation>一時フォルダー「%1」に書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>Resize: give a largest width, a largest height or both.</source>
        <translation>サイズ変更：最大幅、最大高さ、またはその両方を指定してください。</translation>
    </message>
    <message>
        <source>Please choose a custom output folder or switch the destination to &apos;Same as Original&apos;.</source>
        <translation>出力フォルダーを選択するか、出力先を「元のファイルと同じフォルダー」に切り替えてください。</translation>
    </message>
    <message>
        <source>The selected custom output folder does not exist or is not a folder.</source>
        <translation>選択した出力フォルダーが存在しないか、フォルダーではありません。</translation>
    </message>
    <message>
        <source>Saving to the original folder with the original filename requires &apos;Overwrite existing files&apos; or a suffix/prefix.</source>
        <translation>元のフォルダーに元のファイル名で保存するには、「出力先の既存ファイルを上書き」をオンにするか、接尾辞/接頭辞を指定する必要があります。</translation>
    </message>
    <message numerus="yes">
        <source>%n pages: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n ページ：%1 形式の出力には最初のページだけが残ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: %1 output keeps only the first.</source>
        <translation>
            <numerusform>1 つのファイルに %n 枚の画像：%1 形式の出力には最初の画像だけが残ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: %1 output keeps only the first.</source>
        <translation>
            <numerusform>アニメーション (%n フレーム)：%1 形式の出力には最初のフレームだけが残ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n ページ：PNG の量子化では最初のページだけが残ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>1 つのファイルに %n 枚の画像：PNG の量子化では最初の画像だけが残ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>アニメーション (%n フレーム)：PNG の量子化では最初のフレームだけが残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Already optimal (compressed was larger)</source>
        <translation>すでに最適 (圧縮後の方が大きい)</translation>
    </message>
    <message>
        <source>Quality below minimum threshold</source>
        <translation>品質が最低基準を下回っています</translation>
    </message>
    <message>
        <source>Destination file already exists.</source>
        <translation>出力先のファイルがすでに存在します。</translation>
    </message>
    <message>
        <source>Overwrite is disabled for matching destination.</source>
        <translation>同じ名前の出力先への上書きが無効になっています。</translation>
    </message>
    <message>
        <source>Destination is another original in the batch.</source>
        <translation>出力先が、一括処理に含まれる別の元ファイルです。</translation>
    </message>
    <message>
        <source>Another file of the batch writes to the same destination.</source>
        <translation>一括処理に含まれる別のファイルが同じ出力先に書き込みます。</translation>
    </message>
    <message>
        <source>The output would keep only the first of its frames or pages.</source>
        <translation>出力には最初のフレームまたはページしか残りません。</translation>
    </message>
    <message>
        <source>Resize: the long edge must be a whole number of pixels from %1 to %2.</source>
        <translation>サイズ変更：長辺は %1 から %2 までの整数 (ピクセル) で指定してください。</translation>
    </message>
    <message>
        <source>Resize: the largest width must be a whole number of pixels from %1 to %2.</source>
        <translation>サイズ変更：最大幅は %1 から %2 までの整数 (ピクセル) で指定してください。</translation>
    </message>
    <message>
        <source>Resize: the largest height must be a whole number of pixels from %1 to %2.</source>
        <translation>サイズ変更：最大高さは %1 から %2 までの整数 (ピクセル) で指定してください。</translation>
    </message>
    <message>
        <source>Resize: the scale must be a whole percentage from %1 to %2.</source>
        <translation>サイズ変更：倍率は %1 から %2 までの整数 (パーセント) で指定してください。</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>compressed</source>
        <translation>圧縮済み</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>処理失敗</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>未処理</translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>圧縮済み %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>スキップ %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失敗 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>ORIGINAL → NEW  %1 → %2</source>
        <translation>オリジナル → 圧縮後  %1 → %2</translation>
    </message>
    <message>
        <source>TOTAL SAVED  %1 (%2)</source>
        <translation>合計削減量  %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n files  %2%  saved %3</source>
        <translation>
            <numerusform>%1/%n ファイル  %2%  %3 削減</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResizeMode</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>長辺</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>枠内に収める</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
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
        <translation>HDR ゲインマップを保持</translation>
    </message>
    <message>
        <source>JPEG / HEIC / AVIF QUALITY</source>
        <translation>JPEG / HEIC / AVIF の品質</translation>
    </message>
    <message>
        <source>Progressive JPEG Encoding</source>
        <translation>プログレッシブ JPEG エンコード</translation>
    </message>
    <message>
        <source>Optimize Color for Web &amp; Sharing</source>
        <translation>Web・共有向けに色を最適化</translation>
    </message>
    <message>
        <source>PNG ENGINE (PNGQUANT)</source>
        <translation>PNG エンジン (pngquant)</translation>
    </message>
    <message>
        <source>PNG Quality Range Limit</source>
        <translation>PNG の品質範囲を制限</translation>
    </message>
    <message>
        <source>Floyd-Steinberg Dithering (PNG)</source>
        <translation>Floyd-Steinberg ディザリング (PNG)</translation>
    </message>
    <message>
        <source>Strip Metadata (EXIF/GPS/Chunks)</source>
        <translation>メタデータを削除 (EXIF/GPS/チャンク)</translation>
    </message>
    <message>
        <source>Keep color profile</source>
        <translation>カラープロファイルを保持</translation>
    </message>
    <message>
        <source>Lossless optimization</source>
        <translation>ロスレス最適化</translation>
    </message>
    <message>
        <source>Skip same-format if larger</source>
        <translation>同じ形式で大きくなる場合はスキップ</translation>
    </message>
    <message>
        <source>%1 (Maximum Quality)</source>
        <translation>%1 (最高品質)</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1 (最速)</translation>
    </message>
</context>
<context>
    <name>SettingsOutputSection</name>
    <message>
        <source>OUTPUT DESTINATION</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Encoder speed</source>
        <translation>エンコード速度</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Move originals to Trash</source>
        <translation>元のファイルをゴミ箱に移動</translation>
    </message>
    <message>
        <source>Overwrite destination if exists</source>
        <translation>出力先の既存ファイルを上書き</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>ファイルの日時を保持</translation>
    </message>
</context>
<context>
    <name>SettingsPresetSection</name>
    <message>
        <source>Compression Preset</source>
        <translation>圧縮プリセット</translation>
    </message>
</context>
<context>
    <name>SettingsResizeSection</name>
    <message>
        <source>RESIZE</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Long edge in pixels</source>
        <translation>長辺 (ピクセル)</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Largest width in pixels, empty for any</source>
        <translation>最大幅 (ピクセル)、空欄で制限なし</translation>
    </message>
    <message>
        <source>Largest height in pixels, empty for any</source>
        <translation>最大高さ (ピクセル)、空欄で制限なし</translation>
    </message>
    <message>
        <source>Scale in percent</source>
        <translation>倍率 (パーセント)</translation>
    </message>
    <message>
        <source>Never enlarges: smaller images keep their size.</source>
        <translation>拡大はしません：小さい画像はそのままのサイズです。</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Compression Settings</source>
        <translation>圧縮設定</translation>
    </message>
</context>
<context>
    <name>SideBySideComparison</name>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>圧縮後</translation>
    </message>
</context>
<context>
    <name>SplitComparison</name>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>圧縮後</translation>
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
        <translation>別の設定で作成</translation>
    </message>
</context>
<context>
    <name>ToggleComparison</name>
    <message>
        <source>Original image, click to show compressed</source>
        <translation>オリジナル画像。クリックすると圧縮後の画像を表示します</translation>
    </message>
    <message>
        <source>Compressed image, click to show original</source>
        <translation>圧縮後の画像。クリックするとオリジナル画像を表示します</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>COMPRESSED</source>
        <translation>圧縮後</translation>
    </message>
    <message>
        <source>Showing: Original (Click or tap image to toggle)</source>
        <translation>表示中：オリジナル (画像をクリックまたはタップして切り替え)</translation>
    </message>
    <message>
        <source>Showing: Compressed (Click or tap image to toggle)</source>
        <translation>表示中：圧縮後 (画像をクリックまたはタップして切り替え)</translation>
    </message>
</context>
<context>
    <name>TopSubToolbar</name>
    <message>
        <source>Scanning...</source>
        <translation>検索しています…</translation>
    </message>
    <message>
        <source>Reset Status</source>
        <translation>ステータスをリセット</translation>
    </message>
    <message>
        <source>Reset all item statuses back to Ready</source>
        <translation>すべての項目のステータスを「待機中」に戻す</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>プリセット：%1</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット：</translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>This installation belongs to the system&apos;s package manager: update it there.</source>
        <translation>このインストールはシステムのパッケージマネージャーで管理されています。パッケージマネージャーでアップデートしてください。</translation>
    </message>
    <message>
        <source>This copy cannot replace itself: install the new version the way you installed this one.</source>
        <translation>このコピーは自身を置き換えられません。現在のバージョンをインストールしたときと同じ方法で、新しいバージョンをインストールしてください。</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>New Version Available!</source>
        <translation>新しいバージョンがあります！</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is ready to install with performance improvements and updates.</source>
        <translation>パフォーマンスの改善や更新を含む Ostrel Compressor %1 をインストールできます。</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>自動でアップデート</translation>
    </message>
    <message>
        <source>Download via Browser</source>
        <translation>ブラウザーでダウンロード</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UpdateCheckingPage</name>
    <message>
        <source>Checking for Updates</source>
        <translation>アップデートを確認しています</translation>
    </message>
    <message>
        <source>Connecting to update server...</source>
        <translation>アップデートサーバーに接続しています…</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadingPage</name>
    <message>
        <source>Downloading Update...</source>
        <translation>アップデートをダウンロードしています…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>ダウンロードの進行状況</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>ダウンロードをキャンセル</translation>
    </message>
</context>
<context>
    <name>UpdateFailedPage</name>
    <message>
        <source>Update Failed</source>
        <translation>アップデートに失敗しました</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>&quot;%1&quot; cannot be listed.</source>
        <translation>「%1」を一覧に含められません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; version &quot;%2&quot; is not a product id and a version of digits and dots.</source>
        <translation>「%1」バージョン「%2」は、製品 ID と、数字とドットからなるバージョンの組み合わせではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a name that cannot be listed.</source>
        <translation>「%1」は一覧に含められない名前です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version is not a plain file.</source>
        <translation>新しいバージョンの「%1」は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>the download is another product (&quot;%1&quot;), not Ostrel Compressor.</source>
        <translation>ダウンロードしたものは Ostrel Compressor ではなく、別の製品 (「%1」) です。</translation>
    </message>
    <message>
        <source>the download is version %1, which is not newer than this version (%2).</source>
        <translation>ダウンロードしたバージョン %1 は、現在のバージョン (%2) より新しくありません。</translation>
    </message>
    <message>
        <source>the download is version %1, not the advertised version %2.</source>
        <translation>ダウンロードしたのはバージョン %1 で、案内されていたバージョン %2 ではありません。</translation>
    </message>
    <message>
        <source>this build has no key to verify updates with.</source>
        <translation>このビルドにはアップデートを検証するための鍵がありません。</translation>
    </message>
    <message>
        <source>the new version is not signed.</source>
        <translation>新しいバージョンに署名がありません。</translation>
    </message>
    <message>
        <source>the new version&apos;s signature is not valid.</source>
        <translation>新しいバージョンの署名が無効です。</translation>
    </message>
    <message>
        <source>the new version&apos;s manifest cannot be read.</source>
        <translation>新しいバージョンのマニフェストを読み込めません。</translation>
    </message>
    <message>
        <source>the new version cannot be checked: %1</source>
        <translation>新しいバージョンを検証できません：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version does not match its signature.</source>
        <translation>新しいバージョンの「%1」が署名と一致しません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be examined</source>
        <translation>「%1」を調べられません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to user %2, not root</source>
        <translation>「%1」の所有者が root ではなくユーザー %2 です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be written by users other than root</source>
        <translation>「%1」は root 以外のユーザーが書き込めます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>Ostrel Compressor.app was not found in the downloaded archive.</source>
        <translation>ダウンロードしたアーカイブに Ostrel Compressor.app が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Auto-update failed: %1</source>
        <translation>自動アップデートに失敗しました：%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>フォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>this installation has no &quot;%1&quot; to install the new version with.</source>
        <translation>このインストールには、新しいバージョンをインストールするための「%1」がありません。</translation>
    </message>
    <message>
        <source>the install command is not run with administrator rights, as %1.</source>
        <translation>インストールコマンドを管理者権限で実行しません。理由：%1。</translation>
    </message>
    <message>
        <source>The hand-off to the new version could not be started.</source>
        <translation>新しいバージョンへの引き継ぎを開始できませんでした。</translation>
    </message>
    <message>
        <source>The server redirected the request away from the update servers.</source>
        <translation>サーバーがリクエストをアップデートサーバー以外へリダイレクトしました。</translation>
    </message>
    <message>
        <source>The archive could not be read.</source>
        <translation>アーカイブを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The archive holds an entry outside its folder: %1</source>
        <translation>アーカイブにフォルダーの外を指す項目が含まれています：%1</translation>
    </message>
    <message>
        <source>The archive holds a hard link: %1</source>
        <translation>アーカイブにハードリンクが含まれています：%1</translation>
    </message>
    <message>
        <source>The archive holds a special file: %1</source>
        <translation>アーカイブに特殊ファイルが含まれています：%1</translation>
    </message>
    <message>
        <source>The archive holds a link outside its folder: %1</source>
        <translation>アーカイブにフォルダーの外を指すリンクが含まれています：%1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1.</source>
        <translation>アーカイブを展開すると %1 を超えます。</translation>
    </message>
</context>
<context>
    <name>UpdateInstallingPage</name>
    <message>
        <source>Installing &amp; Relaunching...</source>
        <translation>インストールして再起動しています…</translation>
    </message>
    <message>
        <source>Replacing Ostrel Compressor with the newest version and restarting.</source>
        <translation>Ostrel Compressor を最新バージョンに置き換えて再起動しています。</translation>
    </message>
</context>
<context>
    <name>UpdateModalView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UpdateUpToDatePage</name>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Latest Release</source>
        <translation>最新リリース</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is currently the newest version available.</source>
        <translation>Ostrel Compressor %1 は現在利用できる最新バージョンです。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Ostrel Compressor Update</source>
        <translation>Ostrel Compressor のアップデート</translation>
    </message>
</context>
<context>
    <name>ViewMode</name>
    <message>
        <source>Split Slider</source>
        <translation>分割スライダー</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>並べて表示</translation>
    </message>
    <message>
        <source>Toggle A/B</source>
        <translation>A/B 切り替え</translation>
    </message>
</context>
<context>
    <name>ostrel::DiscoveryPass</name>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>The update document is larger than %1.</source>
        <translation>アップデート情報のドキュメントが %1 を超えています。</translation>
    </message>
</context>
<context>
    <name>ostrel::FileChooser</name>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>ostrel::FileRowText</name>
    <message>
        <source>Ready</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>圧縮中…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Skipped • Optimal</source>
        <translation>スキップ • 最適</translation>
    </message>
    <message>
        <source>Skipped • Quality limit</source>
        <translation>スキップ • 品質制限</translation>
    </message>
    <message>
        <source>Skipped • Exists</source>
        <translation>スキップ • 既存</translation>
    </message>
    <message>
        <source>Skipped • Frames</source>
        <translation>スキップ • フレーム</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableColumns</name>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>圧縮後</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>削減率</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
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
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message numerus="yes">
        <source>Show %n Items in File Manager</source>
        <translation>
            <numerusform>%n 個の項目をファイルマネージャーで表示</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Items</source>
        <translation>
            <numerusform>%n 個の項目を削除</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindowViewModel</name>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>画像 %n 枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>圧縮済み %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>スキップ %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失敗 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready to compress. Drag PNG, JPG, HEIC or folders into the window.</source>
        <translation>圧縮の準備ができました。PNG、JPG、HEIC ファイルやフォルダーをウィンドウにドラッグしてください。</translation>
    </message>
    <message>
        <source>Ready. Click &apos;%1&apos; to process.</source>
        <translation>準備完了です。「%1」をクリックすると処理を開始します。</translation>
    </message>
    <message>
        <source>Compress Start</source>
        <translation>圧縮開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Re-compress All</source>
        <translation>すべて再圧縮</translation>
    </message>
    <message>
        <source>Stop compression (%1)</source>
        <translation>圧縮を停止 (%1)</translation>
    </message>
    <message>
        <source>Reset and re-compress all files (%1)</source>
        <translation>リセットしてすべてのファイルを再圧縮 (%1)</translation>
    </message>
    <message>
        <source>Start compression (%1)</source>
        <translation>圧縮を開始 (%1)</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageDownload</name>
    <message>
        <source>The download stalled.</source>
        <translation>ダウンロードが進まなくなりました。</translation>
    </message>
    <message>
        <source>The download link is not on the update servers.</source>
        <translation>ダウンロードリンクがアップデートサーバー上にありません。</translation>
    </message>
    <message>
        <source>The download is larger than %1.</source>
        <translation>ダウンロードが %1 を超えています。</translation>
    </message>
    <message>
        <source>The download did not finish within %1 seconds.</source>
        <translation>ダウンロードが %1 秒以内に完了しませんでした。</translation>
    </message>
</context>
<context>
    <name>ostrel::PreviewViewModel</name>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
</context>
<context>
    <name>ostrel::SettingsSidebarViewModel</name>
    <message>
        <source>Original image files will be directly replaced. Make sure you have backups if needed.</source>
        <translation>元の画像ファイルが直接置き換えられます。必要に応じてバックアップを取っておいてください。</translation>
    </message>
    <message>
        <source>Files keeping the same extension will be replaced; converted formats save with the new extension.</source>
        <translation>拡張子が変わらないファイルは置き換えられます。別の形式に変換したファイルは新しい拡張子で保存されます。</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>フォルダーが選択されていません</translation>
    </message>
    <message>
        <source>Choose a destination folder</source>
        <translation>出力先フォルダーを選択</translation>
    </message>
    <message>
        <source>%1 (Best)</source>
        <translation>%1 (最高品質)</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1 (最速)</translation>
    </message>
</context>
<context>
    <name>ostrel::SystemDesktopServices</name>
    <message>
        <source>No file manager answered, so the files could not be shown. They are in:
%1</source>
        <translation>ファイルマネージャーが応答しなかったため、ファイルを表示できませんでした。ファイルの場所：
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateManager</name>
    <message>
        <source>Could not connect to update server.</source>
        <translation>アップデートサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>ダウンロードエラー：%1</translation>
    </message>
</context>
<context>
    <name>ostrel::WindowModel</name>
    <message>
        <source>Select folders to scan recursively for supported image files</source>
        <translation>サブフォルダーも含めて対応する画像ファイルを検索するフォルダーを選択</translation>
    </message>
    <message>
        <source>Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue</source>
        <translation>キューに追加する画像 (PNG、JPG、JPEG、HEIC、AVIF、TIFF、WebP) を選択</translation>
    </message>
</context>
</TS>
