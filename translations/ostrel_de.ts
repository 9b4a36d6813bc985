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
        <source>Maximum Quality</source>
        <translation>Höchste Qualität</translation>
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
    <name>QualityRangeSliders</name>
    <message>
        <source>Min Quality</source>
        <translation>Min. Qualität</translation>
    </message>
    <message>
        <source>Max Quality</source>
        <translation>Max. Qualität</translation>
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
        <source>Compression Quality</source>
        <translation>Komprimierungsqualität</translation>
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
        <source>Palette Colors</source>
        <translation>Palettenfarben</translation>
    </message>
    <message>
        <source>PNG Compression Speed</source>
        <translation>PNG-Komprimierungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>1 (Maximum Quality)</source>
        <translation>1 (höchste Qualität)</translation>
    </message>
    <message>
        <source>10 (Fastest)</source>
        <translation>10 (am schnellsten)</translation>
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
        <source>Long edge</source>
        <translation>Lange Kante</translation>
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
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Largest width in pixels, empty for any</source>
        <translation>Größte Breite in Pixeln, leer für beliebig</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Largest height in pixels, empty for any</source>
        <translation>Größte Höhe in Pixeln, leer für beliebig</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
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
        <source>1 (Best)</source>
        <translation>1 (beste)</translation>
    </message>
    <message>
        <source>10 (Fastest)</source>
        <translation>10 (am schnellsten)</translation>
    </message>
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
