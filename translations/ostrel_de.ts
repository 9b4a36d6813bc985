<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>Über Ostrel Compressor</translation>
    </message>
    <message>
        <source>Ostrel Compressor icon</source>
        <translation>Symbol von Ostrel Compressor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Professional image compression and optimization utility for Linux. Features the integrated %1 engine alongside %2, delivering maximum file size savings with high visual fidelity.</source>
        <translation>Professionelles Werkzeug zum Komprimieren und Optimieren von Bildern unter Linux. Mit der integrierten %1-Engine und %2 erzielt es größtmögliche Einsparungen bei der Dateigröße und hoher Bildtreue.</translation>
    </message>
    <message>
        <source>Supports PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF &amp; BMP</source>
        <translation>Unterstützt PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF und BMP</translation>
    </message>
    <message>
        <source>Interactive Before / After visual comparison (Split Slider, Side by Side, A/B)</source>
        <translation>Interaktiver Vorher-/Nachher-Vergleich (Trennregler, Nebeneinander, A/B)</translation>
    </message>
    <message>
        <source>Ultra-fast multi-threaded batch compression with maximum storage savings</source>
        <translation>Sehr schnelle Stapelkomprimierung mit mehreren Threads für größtmögliche Speicherersparnis</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Unterstützen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>Über Ostrel Compressor</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Quit Ostrel Compressor</source>
        <translation>Ostrel Compressor beenden</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Heller Modus</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>Bilder hinzufügen …</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Preview Selected</source>
        <translation>Auswahl in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>Compress All Files</source>
        <translation>Alle Dateien komprimieren</translation>
    </message>
    <message>
        <source>Stop Compression</source>
        <translation>Komprimierung anhalten</translation>
    </message>
    <message>
        <source>Reset Queue Statuses</source>
        <translation>Status der Warteschlange zurücksetzen</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>Erledigte entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ostrel Compressor Website</source>
        <translation>Website von Ostrel Compressor</translation>
    </message>
    <message>
        <source>Support &amp; Donate</source>
        <translation>Unterstützen und spenden</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Checker</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>BottomActionBar</name>
    <message>
        <source>TOTAL SAVED</source>
        <translation>INSGESAMT GESPART</translation>
    </message>
    <message>
        <source>ORIGINAL → NEW</source>
        <translation>ORIGINAL → NEU</translation>
    </message>
    <message>
        <source>Total saved %1 %2, original to new %3</source>
        <translation>Insgesamt gespart %1 %2, Original zu neu %3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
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
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>could not record %1 in the journal</source>
        <translation>%1 konnte nicht im Journal vermerkt werden</translation>
    </message>
    <message>
        <source>Makes image files smaller. Files and folders (scanned recursively) are compressed with the options below, each result written next to its original unless told otherwise.</source>
        <translation>Verkleinert Bilddateien. Dateien und Ordner (rekursiv durchsucht) werden mit den folgenden Optionen komprimiert; jedes Ergebnis wird neben sein Original geschrieben, sofern nicht anders angegeben.</translation>
    </message>
    <message>
        <source>Parameter preset, applied before any other option: balanced, high-quality, max-compression or custom (default: balanced).</source>
        <translation>Parametervorgabe, angewendet vor allen anderen Optionen: balanced, high-quality, max-compression oder custom (Vorgabe: balanced).</translation>
    </message>
    <message>
        <source>Quality of JPEG, HEIC and AVIF, %1.</source>
        <translation>Qualität von JPEG, HEIC und AVIF, %1.</translation>
    </message>
    <message>
        <source>Largest PNG palette, %1.</source>
        <translation>Größte PNG-Palette, %1.</translation>
    </message>
    <message>
        <source>PNG quantizer speed, %1 (best) to %2 (fastest).</source>
        <translation>Geschwindigkeit des PNG-Quantisierers, %1 (beste Qualität) bis %2 (am schnellsten).</translation>
    </message>
    <message>
        <source>PNG quality range, e.g. 65-80; a PNG that cannot reach MIN is skipped.</source>
        <translation>PNG-Qualitätsbereich, z.&#xa0;B. 65-80; ein PNG, das MIN nicht erreicht, wird übersprungen.</translation>
    </message>
    <message>
        <source>Output format: keep, jpeg, png, heic, avif, webp or jxl (default: keep).</source>
        <translation>Ausgabeformat: keep, jpeg, png, heic, avif, webp oder jxl (Vorgabe: keep).</translation>
    </message>
    <message>
        <source>AVIF, JPEG XL and WebP encoder speed and the PNG lossless pass&apos;s effort: faster, balanced or smaller (default: balanced).</source>
        <translation>Geschwindigkeit der AVIF-, JPEG-XL- und WebP-Kodierer und Aufwand des verlustfreien PNG-Durchgangs: faster, balanced oder smaller (Vorgabe: balanced).</translation>
    </message>
    <message>
        <source>Write results into this folder instead of next to the originals.</source>
        <translation>Ergebnisse in diesen Ordner schreiben statt neben die Originale.</translation>
    </message>
    <message>
        <source>Output name: original, suffix or prefix (default: suffix).</source>
        <translation>Ausgabename: original, suffix oder prefix (Vorgabe: suffix).</translation>
    </message>
    <message>
        <source>Text appended to the name (default: -min).</source>
        <translation>Text, der an den Namen angehängt wird (Vorgabe: -min).</translation>
    </message>
    <message>
        <source>Text put before the name (default: opt_).</source>
        <translation>Text, der dem Namen vorangestellt wird (Vorgabe: opt_).</translation>
    </message>
    <message>
        <source>Scale down so the longer side is at most N pixels (never enlarges).</source>
        <translation>Verkleinern, bis die längere Seite höchstens N Pixel misst (vergrößert nie).</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels wide; with --max-height, fit inside the box.</source>
        <translation>Auf höchstens N Pixel Breite verkleinern; mit --max-height in den Rahmen einpassen.</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels high; with --max-width, fit inside the box.</source>
        <translation>Auf höchstens N Pixel Höhe verkleinern; mit --max-width in den Rahmen einpassen.</translation>
    </message>
    <message>
        <source>Take the files listed in FILE, one a line, in that order; - reads standard input.</source>
        <translation>Die in FILE aufgeführten Dateien nehmen, eine pro Zeile, in dieser Reihenfolge; - liest die Standardeingabe.</translation>
    </message>
    <message>
        <source>Record each finished file in FILE; a later run with the same journal and options skips the files it shows finished and unchanged.</source>
        <translation>Jede fertige Datei in FILE vermerken; ein späterer Lauf mit demselben Journal und denselben Optionen überspringt die Dateien, die dort als fertig und unverändert stehen.</translation>
    </message>
    <message>
        <source>Take only part K of N (0 &lt;= K &lt; N) of the files, chosen by their path below the folder given; N runs with K = 0 ... N-1 take every file once.</source>
        <translation>Nur Teil K von N (0 &lt;= K &lt; N) der Dateien nehmen, gewählt nach ihrem Pfad unterhalb des angegebenen Ordners; N Läufe mit K = 0 ... N-1 nehmen jede Datei genau einmal.</translation>
    </message>
    <message>
        <source>No PNG quality range.</source>
        <translation>Kein PNG-Qualitätsbereich.</translation>
    </message>
    <message>
        <source>Dither quantized PNGs.</source>
        <translation>Quantisierte PNGs dithern.</translation>
    </message>
    <message>
        <source>Do not dither quantized PNGs.</source>
        <translation>Quantisierte PNGs nicht dithern.</translation>
    </message>
    <message>
        <source>Write progressive JPEGs.</source>
        <translation>Progressive JPEGs schreiben.</translation>
    </message>
    <message>
        <source>Write baseline JPEGs.</source>
        <translation>Baseline-JPEGs schreiben.</translation>
    </message>
    <message>
        <source>Convert colors to sRGB for sharing.</source>
        <translation>Farben zum Teilen in sRGB umwandeln.</translation>
    </message>
    <message>
        <source>Keep the color space.</source>
        <translation>Den Farbraum beibehalten.</translation>
    </message>
    <message>
        <source>Drop metadata (EXIF, GPS, ...).</source>
        <translation>Metadaten entfernen (EXIF, GPS, ...).</translation>
    </message>
    <message>
        <source>Keep metadata.</source>
        <translation>Metadaten beibehalten.</translation>
    </message>
    <message>
        <source>When stripping metadata, keep the color profile (default).</source>
        <translation>Beim Entfernen der Metadaten das Farbprofil beibehalten (Vorgabe).</translation>
    </message>
    <message>
        <source>When stripping metadata, drop the color profile too.</source>
        <translation>Beim Entfernen der Metadaten auch das Farbprofil entfernen.</translation>
    </message>
    <message>
        <source>Skip a file whose result, in the same format, is not smaller.</source>
        <translation>Eine Datei überspringen, deren Ergebnis im selben Format nicht kleiner ist.</translation>
    </message>
    <message>
        <source>Write results even when they are not smaller.</source>
        <translation>Ergebnisse auch dann schreiben, wenn sie nicht kleiner sind.</translation>
    </message>
    <message>
        <source>Replace the original files.</source>
        <translation>Die Originaldateien ersetzen.</translation>
    </message>
    <message>
        <source>Never replace an existing file at the destination.</source>
        <translation>Eine vorhandene Datei am Ziel nie ersetzen.</translation>
    </message>
    <message>
        <source>Re-pack PNG and JPEG files without loss after the lossy path (default).</source>
        <translation>PNG- und JPEG-Dateien nach dem verlustbehafteten Weg verlustfrei neu packen (Vorgabe).</translation>
    </message>
    <message>
        <source>No lossless pass.</source>
        <translation>Kein verlustfreier Durchgang.</translation>
    </message>
    <message>
        <source>Keep the HDR gain map of HDR photos in JPEG results (default).</source>
        <translation>Die HDR-Gain-Map von HDR-Fotos in JPEG-Ergebnissen beibehalten (Vorgabe).</translation>
    </message>
    <message>
        <source>Leave the HDR gain map out; the result is a standard JPEG.</source>
        <translation>Die HDR-Gain-Map weglassen; das Ergebnis ist ein gewöhnliches JPEG.</translation>
    </message>
    <message>
        <source>Give each result the modification and access times of its original.</source>
        <translation>Jedem Ergebnis die Änderungs- und Zugriffszeit seines Originals geben.</translation>
    </message>
    <message>
        <source>With --out: files found in a folder keep their place below it under the output folder.</source>
        <translation>Mit --out: In einem Ordner gefundene Dateien behalten ihren Platz darunter im Ausgabeordner.</translation>
    </message>
    <message>
        <source>With --overwrite-originals: move each original to the Trash before its result takes its place.</source>
        <translation>Mit --overwrite-originals: Jedes Original in den Papierkorb verschieben, bevor sein Ergebnis an seine Stelle tritt.</translation>
    </message>
    <message>
        <source>With --files-from: the list is separated by NUL bytes (find -print0).</source>
        <translation>Mit --files-from: Die Liste ist durch NUL-Bytes getrennt (find -print0).</translation>
    </message>
    <message>
        <source>Print one JSON object per file as it finishes, then a summary object.</source>
        <translation>Für jede fertige Datei ein JSON-Objekt ausgeben, danach ein Zusammenfassungsobjekt.</translation>
    </message>
    <message>
        <source>Print only the summary.</source>
        <translation>Nur die Zusammenfassung ausgeben.</translation>
    </message>
    <message>
        <source>%1 takes one of: %2 (not &quot;%3&quot;)</source>
        <translation>%1 erwartet eines von: %2 (nicht „%3“)</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3 (not &quot;%4&quot;)</source>
        <translation>%1 erwartet eine ganze Zahl von %2 bis %3 (nicht „%4“)</translation>
    </message>
    <message>
        <source>%1 takes a whole number (not &quot;%2&quot;)</source>
        <translation>%1 erwartet eine ganze Zahl (nicht „%2“)</translation>
    </message>
    <message>
        <source>%1 and %2 contradict each other</source>
        <translation>%1 und %2 widersprechen sich</translation>
    </message>
    <message>
        <source>--png-quality takes MIN-MAX, e.g. 65-80</source>
        <translation>--png-quality erwartet MIN-MAX, z.&#xa0;B. 65-80</translation>
    </message>
    <message>
        <source>--png-quality: MIN must not be above MAX</source>
        <translation>--png-quality: MIN darf nicht größer als MAX sein</translation>
    </message>
    <message>
        <source>--format %1: this machine has no encoder that can write that format</source>
        <translation>--format %1: Auf diesem Rechner gibt es keinen Kodierer, der dieses Format schreiben kann</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 benötigt %2</translation>
    </message>
    <message>
        <source>--overwrite-originals writes over the originals; it does not take %1</source>
        <translation>--overwrite-originals überschreibt die Originale und kann nicht mit %1 verwendet werden</translation>
    </message>
    <message>
        <source>--files-from takes the place of PATH arguments</source>
        <translation>--files-from ersetzt die PATH-Argumente</translation>
    </message>
    <message>
        <source>no files or folders given (see --help)</source>
        <translation>keine Dateien oder Ordner angegeben (siehe --help)</translation>
    </message>
    <message>
        <source>--shard takes K/N with 0 &lt;= K &lt; N, e.g. 0/4 (not &quot;%1&quot;)</source>
        <translation>--shard erwartet K/N mit 0 &lt;= K &lt; N, z.&#xa0;B. 0/4 (nicht „%1“)</translation>
    </message>
    <message>
        <source>Image files or folders.</source>
        <translation>Bilddateien oder Ordner.</translation>
    </message>
    <message>
        <source>cannot keep a copy of the list: %1</source>
        <translation>Kopie der Liste kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot read the list %1: %2</source>
        <translation>Liste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no such file or folder: %1</source>
        <translation>Datei oder Ordner nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>cannot use the journal %1: %2</source>
        <translation>Journal %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>Scale down to P percent, %1.</source>
        <translation>Auf P Prozent verkleinern, %1.</translation>
    </message>
</context>
<context>
    <name>CompressionPreset</name>
    <message>
        <source>Balanced (Recommended)</source>
        <translation>Ausgewogen (empfohlen)</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Maximale Komprimierung</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>Eigene Einstellungen</translation>
    </message>
    <message>
        <source>JPEG/HEIC 58% • PNG 128 colors (no quality limit)</source>
        <translation>JPEG/HEIC 58 % • PNG 128 Farben (ohne Qualitätsgrenze)</translation>
    </message>
    <message>
        <source>Custom parameters for lossy &amp; PNG engines</source>
        <translation>Eigene Parameter für verlustbehaftete und PNG-Komprimierung</translation>
    </message>
    <message>
        <source>JPEG/HEIC 78% • PNG 256 colors (65–80)</source>
        <translation>JPEG/HEIC 78 % • PNG 256 Farben (65–80)</translation>
    </message>
    <message>
        <source>JPEG/HEIC 90% • PNG 256 colors (80–98)</source>
        <translation>JPEG/HEIC 90 % • PNG 256 Farben (80–98)</translation>
    </message>
</context>
<context>
    <name>DestinationFolderMode</name>
    <message>
        <source>Same folder as original</source>
        <translation>Gleicher Ordner wie das Original</translation>
    </message>
    <message>
        <source>Specific folder...</source>
        <translation>Bestimmter Ordner …</translation>
    </message>
</context>
<context>
    <name>DropZoneView</name>
    <message>
        <source>Drop Images or Folders Here</source>
        <translation>Bilder oder Ordner hier ablegen</translation>
    </message>
    <message>
        <source>Compress PNG, JPG, JPEG, HEIC, AVIF, TIFF &amp; WebP
%1</source>
        <translation>Komprimiert PNG, JPG, JPEG, HEIC, AVIF, TIFF und WebP
%1</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>Bilder hinzufügen …</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Scanning for image files...</source>
        <translation>Bilddateien werden gesucht …</translation>
    </message>
</context>
<context>
    <name>EncoderSpeed</name>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
</context>
<context>
    <name>FileTableContextMenu</name>
    <message>
        <source>Preview Before &amp; After</source>
        <translation>Vorschau vorher und nachher</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Dateipfad kopieren</translation>
    </message>
</context>
<context>
    <name>FileTableRow</name>
    <message>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>Live Preview Before/After</source>
        <translation>Live-Vorschau vorher/nachher</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Stop compression before removing items</source>
        <translation>Halten Sie die Komprimierung an, bevor Sie Einträge entfernen</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>FilenameMode</name>
    <message>
        <source>Original filename</source>
        <translation>Ursprünglicher Dateiname</translation>
    </message>
    <message>
        <source>Add suffix</source>
        <translation>Suffix anhängen</translation>
    </message>
    <message>
        <source>Add prefix</source>
        <translation>Präfix voranstellen</translation>
    </message>
</context>
<context>
    <name>FolderScanner</name>
    <message>
        <source>No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found.</source>
        <translation>Es wurden keine unterstützten Bilddateien (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) gefunden.</translation>
    </message>
</context>
<context>
    <name>LosslessPass</name>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>Lossless pass failed</source>
        <translation>Verlustfreier Durchgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>The lossless pass made the result smaller still.</source>
        <translation>Der verlustfreie Durchgang hat das Ergebnis noch weiter verkleinert.</translation>
    </message>
    <message>
        <source>Saved by the lossless pass alone: the pixels are unchanged.</source>
        <translation>Allein durch den verlustfreien Durchgang eingespart: Die Pixel sind unverändert.</translation>
    </message>
    <message>
        <source>The lossless pass failed; the file it started from was kept.</source>
        <translation>Der verlustfreie Durchgang ist fehlgeschlagen; die Ausgangsdatei wurde beibehalten.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Support development at %1</source>
        <translation>Die Entwicklung unterstützen unter %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Erscheinungsbild: %1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add images to list (%1)</source>
        <translation>Bilder zur Liste hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add all supported images from folder (%1)</source>
        <translation>Alle unterstützten Bilder aus einem Ordner hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>Erledigte entfernen</translation>
    </message>
    <message>
        <source>Remove finished items</source>
        <translation>Fertige Einträge entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Clear entire file list (%1)</source>
        <translation>Die ganze Dateiliste leeren (%1)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Toggle Compression Settings Sidebar</source>
        <translation>Seitenleiste mit den Komprimierungseinstellungen ein-/ausblenden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>powered by libvips %1 &amp; %2</source>
        <translation>mit libvips %1 und %2</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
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
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Keep folder tree</source>
        <translation>Ordnerstruktur beibehalten</translation>
    </message>
    <message>
        <source>Files found in a dropped folder go to the same folders below the output folder.</source>
        <translation>Dateien aus einem abgelegten Ordner landen in denselben Unterordnern unterhalb des Ausgabeordners.</translation>
    </message>
</context>
<context>
    <name>OutputFormat</name>
    <message>
        <source>Keep Original</source>
        <translation>Original beibehalten</translation>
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
        <translation>Original überschreiben</translation>
    </message>
    <message>
        <source>Custom Output</source>
        <translation>Eigene Ausgabe</translation>
    </message>
</context>
<context>
    <name>OutputNamingFields</name>
    <message>
        <source>Naming</source>
        <translation>Benennung</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>Compression Quality</source>
        <translation>Komprimierungsqualität</translation>
    </message>
    <message>
        <source>Palette Colors</source>
        <translation>Palettenfarben</translation>
    </message>
    <message>
        <source>PNG Compression Speed</source>
        <translation>PNG-Komprimierungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Min Quality</source>
        <translation>Min. Qualität</translation>
    </message>
    <message>
        <source>Max Quality</source>
        <translation>Max. Qualität</translation>
    </message>
    <message>
        <source>Maximum Quality</source>
        <translation>Höchste Qualität</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lange Kante</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
</context>
<context>
    <name>Percent</name>
    <message>
        <source>-%1%</source>
        <translation>−%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PreviewComparisonArea</name>
    <message>
        <source>Unable to load source image</source>
        <translation>Das Quellbild kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert …</translation>
    </message>
</context>
<context>
    <name>PreviewErrorPanel</name>
    <message>
        <source>Ignore Quality Limit &amp; Retry</source>
        <translation>Qualitätsgrenze ignorieren und erneut versuchen</translation>
    </message>
</context>
<context>
    <name>PreviewFooter</name>
    <message>
        <source>Applied</source>
        <translation>Übernommen</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Quality Limit</source>
        <translation>Qualitätsgrenze</translation>
    </message>
    <message>
        <source>%1 Quality:</source>
        <translation>%1-Qualität:</translation>
    </message>
    <message>
        <source>Lossless LZW TIFF Compression</source>
        <translation>Verlustfreie LZW-Komprimierung für TIFF</translation>
    </message>
    <message>
        <source>Apply to Batch Options</source>
        <translation>Für den Stapel übernehmen</translation>
    </message>
</context>
<context>
    <name>PreviewHeader</name>
    <message>
        <source>Target format %1</source>
        <translation>Zielformat %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Original: %1</translation>
    </message>
    <message>
        <source>Compressed: %1</source>
        <translation>Komprimiert: %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Ersparnis %1</translation>
    </message>
    <message numerus="yes">
        <source>Animated image, %n frames: the preview shows the first.</source>
        <translation>
            <numerusform>Animiertes Bild mit %n Einzelbild: Die Vorschau zeigt das erste.</numerusform>
            <numerusform>Animiertes Bild mit %n Einzelbildern: Die Vorschau zeigt das erste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the preview shows the first.</source>
        <translation>
            <numerusform>%n Seite: Die Vorschau zeigt die erste.</numerusform>
            <numerusform>%n Seiten: Die Vorschau zeigt die erste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the preview shows the first.</source>
        <translation>
            <numerusform>%n Bild in einer Datei: Die Vorschau zeigt das erste.</numerusform>
            <numerusform>%n Bilder in einer Datei: Die Vorschau zeigt das erste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom</source>
        <translation>Zwischen Einpassen und 200 % umschalten</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom, now %1</source>
        <translation>Zwischen Einpassen und 200 % umschalten, jetzt %1</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Preview Canvas Background</source>
        <translation>Hintergrund der Vorschau</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PreviewLoadingPanel</name>
    <message>
        <source>Generating live preview...</source>
        <translation>Live-Vorschau wird erstellt …</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Finished in an earlier run (journal).</source>
        <translation>In einem früheren Lauf fertiggestellt (Journal).</translation>
    </message>
    <message>
        <source>The file is truncated.</source>
        <translation>Die Datei ist unvollständig.</translation>
    </message>
    <message>
        <source>The file is damaged: a checksum does not match.</source>
        <translation>Die Datei ist beschädigt: Eine Prüfsumme stimmt nicht.</translation>
    </message>
    <message>
        <source>The image header is invalid.</source>
        <translation>Der Bildkopf ist ungültig.</translation>
    </message>
    <message>
        <source>The file&apos;s PNG signature is damaged.</source>
        <translation>Die PNG-Signatur der Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>JPEG images with more than 8 bits per sample are not supported.</source>
        <translation>JPEG-Bilder mit mehr als 8 Bit pro Farbwert werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>TIFF images with subsampled color (YCbCr) are not supported.</source>
        <translation>TIFF-Bilder mit unterabgetasteter Farbe (YCbCr) werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>The file holds no image data.</source>
        <translation>Die Datei enthält keine Bilddaten.</translation>
    </message>
    <message>
        <source>Could not read image data.</source>
        <translation>Die Bilddaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Not enough memory to process this image.</source>
        <translation>Nicht genügend Arbeitsspeicher, um dieses Bild zu verarbeiten.</translation>
    </message>
    <message>
        <source>The image is over the decoder&apos;s limit of 16384 × 16384 pixels.</source>
        <translation>Das Bild überschreitet die Grenze des Dekodierers von 16384 × 16384 Pixeln.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not keep the dates of &quot;%1&quot;: %2</source>
        <translation>Die Zeitstempel von „%1“ konnten nicht beibehalten werden: %2</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a folder.</source>
        <translation>Keine Bilddatei: „%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a named pipe.</source>
        <translation>Keine Bilddatei: „%1“ ist eine benannte Pipe.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a socket.</source>
        <translation>Keine Bilddatei: „%1“ ist ein Socket.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a device.</source>
        <translation>Keine Bilddatei: „%1“ ist ein Gerät.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is not a regular file.</source>
        <translation>Keine Bilddatei: „%1“ ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Could not create folder &quot;%1&quot;: %2</source>
        <translation>Ordner „%1“ konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Could not move the original to the Trash: %1</source>
        <translation>Das Original konnte nicht in den Papierkorb verschoben werden: %1</translation>
    </message>
    <message>
        <source>The original is in the Trash, but the result could not take its place: %1</source>
        <translation>Das Original liegt im Papierkorb, aber das Ergebnis konnte nicht an seine Stelle treten: %1</translation>
    </message>
    <message>
        <source>Compression produced empty output.</source>
        <translation>Die Komprimierung hat eine leere Ausgabe erzeugt.</translation>
    </message>
    <message>
        <source>Failed to render compressed preview.</source>
        <translation>Die komprimierte Vorschau konnte nicht dargestellt werden.</translation>
    </message>
    <message>
        <source>Failed to decode compressed preview image.</source>
        <translation>Das komprimierte Vorschaubild konnte nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Could not carry the HDR gain map.</source>
        <translation>Die HDR-Gain-Map konnte nicht übernommen werden.</translation>
    </message>
    <message>
        <source>HDR layer left out</source>
        <translation>HDR-Ebene weggelassen</translation>
    </message>
    <message>
        <source>Failed to decode image frame.</source>
        <translation>Das Einzelbild konnte nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Unsupported target image format.</source>
        <translation>Nicht unterstütztes Zielbildformat.</translation>
    </message>
    <message>
        <source>System encoder unavailable for %1.</source>
        <translation>Kein Systemkodierer für %1 verfügbar.</translation>
    </message>
    <message>
        <source>Failed to finalize %1 encoding.</source>
        <translation>Die %1-Kodierung konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The lossless pass failed; the original was kept.</source>
        <translation>Der verlustfreie Durchgang ist fehlgeschlagen; das Original wurde beibehalten.</translation>
    </message>
    <message>
        <source>pngquant binary not found. Please verify app installation.</source>
        <translation>Das Programm pngquant wurde nicht gefunden. Bitte prüfen Sie die Installation der Anwendung.</translation>
    </message>
    <message>
        <source>Compression completed but output file was not created.</source>
        <translation>Die Komprimierung wurde abgeschlossen, aber die Ausgabedatei wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>Unable to satisfy minimum quality %1% with %2 colors.</source>
        <translation>Die Mindestqualität von %1&#xa0;% ist mit %2 Farben nicht erreichbar.</translation>
    </message>
    <message>
        <source>Error code %1</source>
        <translation>Fehlercode %1</translation>
    </message>
    <message>
        <source>Could not create a pipe for &quot;%1&quot;: %2</source>
        <translation>Für „%1“ konnte keine Pipe erstellt werden: %2</translation>
    </message>
    <message>
        <source>Could not launch &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder &quot;%1&quot;: %2</source>
        <translation>Im temporären Ordner „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Resize: give a largest width, a largest height or both.</source>
        <translation>Größe ändern: Geben Sie eine größte Breite, eine größte Höhe oder beides an.</translation>
    </message>
    <message>
        <source>Please choose a custom output folder or switch the destination to &apos;Same as Original&apos;.</source>
        <translation>Bitte wählen Sie einen eigenen Ausgabeordner oder stellen Sie das Ziel auf „Wie Original“ um.</translation>
    </message>
    <message>
        <source>The selected custom output folder does not exist or is not a folder.</source>
        <translation>Der gewählte Ausgabeordner existiert nicht oder ist kein Ordner.</translation>
    </message>
    <message>
        <source>Saving to the original folder with the original filename requires &apos;Overwrite existing files&apos; or a suffix/prefix.</source>
        <translation>Zum Speichern im Originalordner unter dem Originaldateinamen ist „Vorhandene Dateien überschreiben“ oder ein Suffix/Präfix nötig.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n Seite: Die %1-Ausgabe behält nur die erste.</numerusform>
            <numerusform>%n Seiten: Die %1-Ausgabe behält nur die erste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n Bild in einer Datei: Die %1-Ausgabe behält nur das erste.</numerusform>
            <numerusform>%n Bilder in einer Datei: Die %1-Ausgabe behält nur das erste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: %1 output keeps only the first.</source>
        <translation>
            <numerusform>Animiert, %n Einzelbild: Die %1-Ausgabe behält nur das erste.</numerusform>
            <numerusform>Animiert, %n Einzelbilder: Die %1-Ausgabe behält nur das erste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n Seite: Der PNG-Quantisierer behält nur die erste.</numerusform>
            <numerusform>%n Seiten: Der PNG-Quantisierer behält nur die erste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n Bild in einer Datei: Der PNG-Quantisierer behält nur das erste.</numerusform>
            <numerusform>%n Bilder in einer Datei: Der PNG-Quantisierer behält nur das erste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>Animiert, %n Einzelbild: Der PNG-Quantisierer behält nur das erste.</numerusform>
            <numerusform>Animiert, %n Einzelbilder: Der PNG-Quantisierer behält nur das erste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Already optimal (compressed was larger)</source>
        <translation>Bereits optimal (komprimiert war größer)</translation>
    </message>
    <message>
        <source>Quality below minimum threshold</source>
        <translation>Qualität unter der Mindestschwelle</translation>
    </message>
    <message>
        <source>Destination file already exists.</source>
        <translation>Die Zieldatei existiert bereits.</translation>
    </message>
    <message>
        <source>Overwrite is disabled for matching destination.</source>
        <translation>Überschreiben ist für das passende Ziel ausgeschaltet.</translation>
    </message>
    <message>
        <source>Destination is another original in the batch.</source>
        <translation>Das Ziel ist ein anderes Original im Stapel.</translation>
    </message>
    <message>
        <source>Another file of the batch writes to the same destination.</source>
        <translation>Eine andere Datei des Stapels schreibt an dasselbe Ziel.</translation>
    </message>
    <message>
        <source>The output would keep only the first of its frames or pages.</source>
        <translation>Die Ausgabe würde nur das erste ihrer Einzelbilder bzw. Seiten behalten.</translation>
    </message>
    <message>
        <source>Resize: the long edge must be a whole number of pixels from %1 to %2.</source>
        <translation>Größe ändern: Die lange Kante muss eine ganze Zahl von Pixeln zwischen %1 und %2 sein.</translation>
    </message>
    <message>
        <source>Resize: the largest width must be a whole number of pixels from %1 to %2.</source>
        <translation>Größe ändern: Die größte Breite muss eine ganze Zahl von Pixeln zwischen %1 und %2 sein.</translation>
    </message>
    <message>
        <source>Resize: the largest height must be a whole number of pixels from %1 to %2.</source>
        <translation>Größe ändern: Die größte Höhe muss eine ganze Zahl von Pixeln zwischen %1 und %2 sein.</translation>
    </message>
    <message>
        <source>Resize: the scale must be a whole percentage from %1 to %2.</source>
        <translation>Größe ändern: Der Maßstab muss ein ganzzahliger Prozentwert zwischen %1 und %2 sein.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>compressed</source>
        <translation>komprimiert</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>nicht erledigt</translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>%n komprimiert</numerusform>
            <numerusform>%n komprimiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>ORIGINAL → NEW  %1 → %2</source>
        <translation>ORIGINAL → NEU  %1 → %2</translation>
    </message>
    <message>
        <source>TOTAL SAVED  %1 (%2)</source>
        <translation>INSGESAMT GESPART  %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n files  %2%  saved %3</source>
        <translation>
            <numerusform>%1/%n Datei  %2&#xa0;%  %3 gespart</numerusform>
            <numerusform>%1/%n Dateien  %2&#xa0;%  %3 gespart</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResizeMode</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lange Kante</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
</context>
<context>
    <name>RowNote</name>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>SettingsEngineSection</name>
    <message>
        <source>Keep HDR gain map</source>
        <translation>HDR-Gain-Map beibehalten</translation>
    </message>
    <message>
        <source>JPEG / HEIC / AVIF QUALITY</source>
        <translation>QUALITÄT FÜR JPEG / HEIC / AVIF</translation>
    </message>
    <message>
        <source>Progressive JPEG Encoding</source>
        <translation>Progressive JPEG-Kodierung</translation>
    </message>
    <message>
        <source>Optimize Color for Web &amp; Sharing</source>
        <translation>Farben für Web und Teilen optimieren</translation>
    </message>
    <message>
        <source>PNG ENGINE (PNGQUANT)</source>
        <translation>PNG-ENGINE (PNGQUANT)</translation>
    </message>
    <message>
        <source>PNG Quality Range Limit</source>
        <translation>Qualitätsbereich für PNG begrenzen</translation>
    </message>
    <message>
        <source>Floyd-Steinberg Dithering (PNG)</source>
        <translation>Floyd-Steinberg-Dithering (PNG)</translation>
    </message>
    <message>
        <source>Strip Metadata (EXIF/GPS/Chunks)</source>
        <translation>Metadaten entfernen (EXIF/GPS/Chunks)</translation>
    </message>
    <message>
        <source>Keep color profile</source>
        <translation>Farbprofil beibehalten</translation>
    </message>
    <message>
        <source>Lossless optimization</source>
        <translation>Verlustfreie Optimierung</translation>
    </message>
    <message>
        <source>Skip same-format if larger</source>
        <translation>Gleiches Format überspringen, wenn größer</translation>
    </message>
    <message>
        <source>%1 (Maximum Quality)</source>
        <translation>%1 (höchste Qualität)</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1 (am schnellsten)</translation>
    </message>
</context>
<context>
    <name>SettingsOutputSection</name>
    <message>
        <source>OUTPUT DESTINATION</source>
        <translation>AUSGABEZIEL</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Encoder speed</source>
        <translation>Kodiergeschwindigkeit</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Move originals to Trash</source>
        <translation>Originale in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Overwrite destination if exists</source>
        <translation>Vorhandenes Ziel überschreiben</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>Dateidaten beibehalten</translation>
    </message>
</context>
<context>
    <name>SettingsPresetSection</name>
    <message>
        <source>Compression Preset</source>
        <translation>Komprimierungsvorlage</translation>
    </message>
</context>
<context>
    <name>SettingsResizeSection</name>
    <message>
        <source>RESIZE</source>
        <translation>GRÖSSE ÄNDERN</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Long edge in pixels</source>
        <translation>Lange Kante in Pixeln</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Largest width in pixels, empty for any</source>
        <translation>Größte Breite in Pixeln, leer für beliebig</translation>
    </message>
    <message>
        <source>Largest height in pixels, empty for any</source>
        <translation>Größte Höhe in Pixeln, leer für beliebig</translation>
    </message>
    <message>
        <source>Scale in percent</source>
        <translation>Skalierung in Prozent</translation>
    </message>
    <message>
        <source>Never enlarges: smaller images keep their size.</source>
        <translation>Vergrößert nie: Kleinere Bilder behalten ihre Größe.</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Compression Settings</source>
        <translation>Komprimierungseinstellungen</translation>
    </message>
</context>
<context>
    <name>SideBySideComparison</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
</context>
<context>
    <name>SplitComparison</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
</context>
<context>
    <name>SplitHandle</name>
    <message>
        <source>Split Position</source>
        <translation>Trennposition</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>made with other settings</source>
        <translation>mit anderen Einstellungen erstellt</translation>
    </message>
</context>
<context>
    <name>ToggleComparison</name>
    <message>
        <source>Original image, click to show compressed</source>
        <translation>Originalbild, klicken, um das komprimierte zu zeigen</translation>
    </message>
    <message>
        <source>Compressed image, click to show original</source>
        <translation>Komprimiertes Bild, klicken, um das Original zu zeigen</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
    <message>
        <source>COMPRESSED</source>
        <translation>KOMPRIMIERT</translation>
    </message>
    <message>
        <source>Showing: Original (Click or tap image to toggle)</source>
        <translation>Angezeigt: Original (zum Umschalten auf das Bild klicken oder tippen)</translation>
    </message>
    <message>
        <source>Showing: Compressed (Click or tap image to toggle)</source>
        <translation>Angezeigt: Komprimiert (zum Umschalten auf das Bild klicken oder tippen)</translation>
    </message>
</context>
<context>
    <name>TopSubToolbar</name>
    <message>
        <source>Scanning...</source>
        <translation>Wird durchsucht …</translation>
    </message>
    <message>
        <source>Reset Status</source>
        <translation>Status zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all item statuses back to Ready</source>
        <translation>Den Status aller Einträge auf „Bereit“ zurücksetzen</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Vorlage: %1</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Vorlage:</translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>This installation belongs to the system&apos;s package manager: update it there.</source>
        <translation>Diese Installation gehört zur Paketverwaltung des Systems: Aktualisieren Sie sie dort.</translation>
    </message>
    <message>
        <source>This copy cannot replace itself: install the new version the way you installed this one.</source>
        <translation>Diese Kopie kann sich nicht selbst ersetzen: Installieren Sie die neue Version auf demselben Weg wie diese.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>New Version Available!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is ready to install with performance improvements and updates.</source>
        <translation>Ostrel Compressor %1 ist mit Leistungsverbesserungen und Aktualisierungen zur Installation bereit.</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Download via Browser</source>
        <translation>Im Browser herunterladen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpdateCheckingPage</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Suche nach Aktualisierungen</translation>
    </message>
    <message>
        <source>Connecting to update server...</source>
        <translation>Verbindung zum Aktualisierungsserver wird hergestellt …</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadingPage</name>
    <message>
        <source>Downloading Update...</source>
        <translation>Aktualisierung wird heruntergeladen …</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Download abbrechen</translation>
    </message>
</context>
<context>
    <name>UpdateFailedPage</name>
    <message>
        <source>Update Failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>&quot;%1&quot; cannot be listed.</source>
        <translation>„%1“ kann nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; version &quot;%2&quot; is not a product id and a version of digits and dots.</source>
        <translation>„%1“ Version „%2“ ist keine Produktkennung mit einer Version aus Ziffern und Punkten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a name that cannot be listed.</source>
        <translation>„%1“ hat einen Namen, der nicht aufgelistet werden kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version is not a plain file.</source>
        <translation>„%1“ in der neuen Version ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>the download is another product (&quot;%1&quot;), not Ostrel Compressor.</source>
        <translation>Der Download ist ein anderes Produkt („%1“), nicht Ostrel Compressor.</translation>
    </message>
    <message>
        <source>the download is version %1, which is not newer than this version (%2).</source>
        <translation>Der Download ist Version %1 und nicht neuer als diese Version (%2).</translation>
    </message>
    <message>
        <source>the download is version %1, not the advertised version %2.</source>
        <translation>Der Download ist Version %1, nicht die angekündigte Version %2.</translation>
    </message>
    <message>
        <source>this build has no key to verify updates with.</source>
        <translation>Dieser Build hat keinen Schlüssel, um Aktualisierungen zu prüfen.</translation>
    </message>
    <message>
        <source>the new version is not signed.</source>
        <translation>Die neue Version ist nicht signiert.</translation>
    </message>
    <message>
        <source>the new version&apos;s signature is not valid.</source>
        <translation>Die Signatur der neuen Version ist ungültig.</translation>
    </message>
    <message>
        <source>the new version&apos;s manifest cannot be read.</source>
        <translation>Das Manifest der neuen Version kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the new version cannot be checked: %1</source>
        <translation>Die neue Version kann nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version does not match its signature.</source>
        <translation>„%1“ in der neuen Version passt nicht zur Signatur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be examined</source>
        <translation>„%1“ kann nicht untersucht werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to user %2, not root</source>
        <translation>„%1“ gehört dem Benutzer %2, nicht root</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be written by users other than root</source>
        <translation>„%1“ kann von anderen Benutzern als root geschrieben werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>„%1“ ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Ostrel Compressor.app was not found in the downloaded archive.</source>
        <translation>Ostrel Compressor.app wurde im heruntergeladenen Archiv nicht gefunden.</translation>
    </message>
    <message>
        <source>Auto-update failed: %1</source>
        <translation>Automatische Aktualisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>this installation has no &quot;%1&quot; to install the new version with.</source>
        <translation>Diese Installation hat kein „%1“, um die neue Version zu installieren.</translation>
    </message>
    <message>
        <source>the install command is not run with administrator rights, as %1.</source>
        <translation>Der Installationsbefehl wird nicht mit Administratorrechten ausgeführt: %1.</translation>
    </message>
    <message>
        <source>The hand-off to the new version could not be started.</source>
        <translation>Die Übergabe an die neue Version konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The server redirected the request away from the update servers.</source>
        <translation>Der Server hat die Anfrage von den Aktualisierungsservern weg umgeleitet.</translation>
    </message>
    <message>
        <source>The archive could not be read.</source>
        <translation>Das Archiv konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The archive holds an entry outside its folder: %1</source>
        <translation>Das Archiv enthält einen Eintrag außerhalb seines Ordners: %1</translation>
    </message>
    <message>
        <source>The archive holds a hard link: %1</source>
        <translation>Das Archiv enthält eine harte Verknüpfung: %1</translation>
    </message>
    <message>
        <source>The archive holds a special file: %1</source>
        <translation>Das Archiv enthält eine Spezialdatei: %1</translation>
    </message>
    <message>
        <source>The archive holds a link outside its folder: %1</source>
        <translation>Das Archiv enthält eine Verknüpfung außerhalb seines Ordners: %1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1.</source>
        <translation>Entpackt wäre das Archiv größer als %1.</translation>
    </message>
</context>
<context>
    <name>UpdateInstallingPage</name>
    <message>
        <source>Installing &amp; Relaunching...</source>
        <translation>Wird installiert und neu gestartet …</translation>
    </message>
    <message>
        <source>Replacing Ostrel Compressor with the newest version and restarting.</source>
        <translation>Ostrel Compressor wird durch die neueste Version ersetzt und neu gestartet.</translation>
    </message>
</context>
<context>
    <name>UpdateModalView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UpdateUpToDatePage</name>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Alles auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Latest Release</source>
        <translation>Neueste Version</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is currently the newest version available.</source>
        <translation>Ostrel Compressor %1 ist derzeit die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Ostrel Compressor Update</source>
        <translation>Aktualisierung von Ostrel Compressor</translation>
    </message>
</context>
<context>
    <name>ViewMode</name>
    <message>
        <source>Split Slider</source>
        <translation>Geteilte Ansicht</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Toggle A/B</source>
        <translation>A/B umschalten</translation>
    </message>
</context>
<context>
    <name>ostrel::DiscoveryPass</name>
    <message>
        <source>The request timed out.</source>
        <translation>Die Zeit für die Anfrage ist abgelaufen.</translation>
    </message>
    <message>
        <source>The update document is larger than %1.</source>
        <translation>Das Aktualisierungsdokument ist größer als %1.</translation>
    </message>
</context>
<context>
    <name>ostrel::FileChooser</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>ostrel::FileRowText</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Wird komprimiert …</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Skipped • Optimal</source>
        <translation>Übersprungen • Optimal</translation>
    </message>
    <message>
        <source>Skipped • Quality limit</source>
        <translation>Übersprungen • Qualitätsgrenze</translation>
    </message>
    <message>
        <source>Skipped • Exists</source>
        <translation>Übersprungen • Vorhanden</translation>
    </message>
    <message>
        <source>Skipped • Frames</source>
        <translation>Übersprungen • Einzelbilder</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableColumns</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Ersparnis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableViewModel</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>Show %n Items in File Manager</source>
        <translation>
            <numerusform>%n Eintrag im Dateimanager anzeigen</numerusform>
            <numerusform>%n Einträge im Dateimanager anzeigen</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Items</source>
        <translation>
            <numerusform>%n Eintrag entfernen</numerusform>
            <numerusform>%n Einträge entfernen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindowViewModel</name>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>%n komprimiert</numerusform>
            <numerusform>%n komprimiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready to compress. Drag PNG, JPG, HEIC or folders into the window.</source>
        <translation>Bereit zum Komprimieren. Ziehen Sie PNG-, JPG- oder HEIC-Dateien oder Ordner in das Fenster.</translation>
    </message>
    <message>
        <source>Ready. Click &apos;%1&apos; to process.</source>
        <translation>Bereit. Klicken Sie auf „%1“, um zu beginnen.</translation>
    </message>
    <message>
        <source>Compress Start</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Re-compress All</source>
        <translation>Alle neu komprimieren</translation>
    </message>
    <message>
        <source>Stop compression (%1)</source>
        <translation>Komprimierung anhalten (%1)</translation>
    </message>
    <message>
        <source>Reset and re-compress all files (%1)</source>
        <translation>Zurücksetzen und alle Dateien neu komprimieren (%1)</translation>
    </message>
    <message>
        <source>Start compression (%1)</source>
        <translation>Komprimierung starten (%1)</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageDownload</name>
    <message>
        <source>The download stalled.</source>
        <translation>Der Download ist ins Stocken geraten.</translation>
    </message>
    <message>
        <source>The download link is not on the update servers.</source>
        <translation>Der Download-Link liegt nicht auf den Aktualisierungsservern.</translation>
    </message>
    <message>
        <source>The download is larger than %1.</source>
        <translation>Der Download ist größer als %1.</translation>
    </message>
    <message>
        <source>The download did not finish within %1 seconds.</source>
        <translation>Der Download wurde nicht innerhalb von %1 Sekunden abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ostrel::PreviewViewModel</name>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
</context>
<context>
    <name>ostrel::SettingsSidebarViewModel</name>
    <message>
        <source>Original image files will be directly replaced. Make sure you have backups if needed.</source>
        <translation>Die Originalbilder werden direkt ersetzt. Legen Sie bei Bedarf vorher eine Sicherung an.</translation>
    </message>
    <message>
        <source>Files keeping the same extension will be replaced; converted formats save with the new extension.</source>
        <translation>Dateien mit gleicher Endung werden ersetzt; umgewandelte Formate werden mit der neuen Endung gespeichert.</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Kein Ordner gewählt</translation>
    </message>
    <message>
        <source>Choose a destination folder</source>
        <translation>Einen Zielordner wählen</translation>
    </message>
    <message>
        <source>%1 (Best)</source>
        <translation>%1 (beste)</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1 (am schnellsten)</translation>
    </message>
</context>
<context>
    <name>ostrel::SystemDesktopServices</name>
    <message>
        <source>No file manager answered, so the files could not be shown. They are in:
%1</source>
        <translation>Kein Dateimanager hat geantwortet, daher konnten die Dateien nicht angezeigt werden. Sie liegen in:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateManager</name>
    <message>
        <source>Could not connect to update server.</source>
        <translation>Keine Verbindung zum Aktualisierungsserver möglich.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Download-Fehler: %1</translation>
    </message>
</context>
<context>
    <name>ostrel::WindowModel</name>
    <message>
        <source>Select folders to scan recursively for supported image files</source>
        <translation>Ordner wählen, die samt Unterordnern nach unterstützten Bilddateien durchsucht werden</translation>
    </message>
    <message>
        <source>Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue</source>
        <translation>Bilder (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) für die Warteschlange wählen</translation>
    </message>
</context>
</TS>
