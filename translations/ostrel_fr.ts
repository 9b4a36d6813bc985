<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>À propos d’Ostrel Compressor</translation>
    </message>
    <message>
        <source>Ostrel Compressor icon</source>
        <translation>Icône d’Ostrel Compressor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Professional image compression and optimization utility for Linux. Features the integrated %1 engine alongside %2, delivering maximum file size savings with high visual fidelity.</source>
        <translation>Utilitaire professionnel de compression et d’optimisation d’images pour Linux. Grâce au moteur %1 intégré et à %2, il réduit au maximum la taille des fichiers tout en préservant une grande fidélité visuelle.</translation>
    </message>
    <message>
        <source>Supports PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF &amp; BMP</source>
        <translation>Prend en charge PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF et BMP</translation>
    </message>
    <message>
        <source>Interactive Before / After visual comparison (Split Slider, Side by Side, A/B)</source>
        <translation>Comparaison visuelle interactive avant / après (vue partagée, côte à côte, A/B)</translation>
    </message>
    <message>
        <source>Ultra-fast multi-threaded batch compression with maximum storage savings</source>
        <translation>Compression par lots ultrarapide et multithread pour un gain de place maximal</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soutenir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>À propos d’Ostrel Compressor</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Ostrel Compressor</source>
        <translation>Quitter Ostrel Compressor</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Selon le système</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Mode clair</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>Ajouter des images…</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Preview Selected</source>
        <translation>Aperçu de la sélection</translation>
    </message>
    <message>
        <source>Compress All Files</source>
        <translation>Compresser tous les fichiers</translation>
    </message>
    <message>
        <source>Stop Compression</source>
        <translation>Arrêter la compression</translation>
    </message>
    <message>
        <source>Reset Queue Statuses</source>
        <translation>Réinitialiser les états de la file d’attente</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>Retirer les terminés</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Ostrel Compressor Website</source>
        <translation>Site web d’Ostrel Compressor</translation>
    </message>
    <message>
        <source>Support &amp; Donate</source>
        <translation>Soutenir et faire un don</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Checker</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>BottomActionBar</name>
    <message>
        <source>TOTAL SAVED</source>
        <translation>GAIN TOTAL</translation>
    </message>
    <message>
        <source>ORIGINAL → NEW</source>
        <translation>ORIGINAL → NOUVEAU</translation>
    </message>
    <message>
        <source>Total saved %1 %2, original to new %3</source>
        <translation>Gain total %1 %2, taille d’origine et nouvelle taille %3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 Po</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 Eo</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>could not record %1 in the journal</source>
        <translation>impossible d’inscrire %1 dans le journal</translation>
    </message>
    <message>
        <source>Makes image files smaller. Files and folders (scanned recursively) are compressed with the options below, each result written next to its original unless told otherwise.</source>
        <translation>Réduit la taille des fichiers image. Les fichiers et les dossiers (parcourus récursivement) sont compressés avec les options ci-dessous&#xa0;; chaque résultat est écrit à côté de son original, sauf indication contraire.</translation>
    </message>
    <message>
        <source>Parameter preset, applied before any other option: balanced, high-quality, max-compression or custom (default: balanced).</source>
        <translation>Préréglage de paramètres, appliqué avant toute autre option&#xa0;: balanced, high-quality, max-compression ou custom (par défaut&#xa0;: balanced).</translation>
    </message>
    <message>
        <source>Quality of JPEG, HEIC and AVIF, %1.</source>
        <translation>Qualité des images JPEG, HEIC et AVIF, %1.</translation>
    </message>
    <message>
        <source>Largest PNG palette, %1.</source>
        <translation>Nombre maximal de couleurs de la palette PNG, %1.</translation>
    </message>
    <message>
        <source>PNG quantizer speed, %1 (best) to %2 (fastest).</source>
        <translation>Vitesse du quantificateur PNG, de %1 (meilleure qualité) à %2 (plus rapide).</translation>
    </message>
    <message>
        <source>PNG quality range, e.g. 65-80; a PNG that cannot reach MIN is skipped.</source>
        <translation>Plage de qualité PNG, par exemple 65-80&#xa0;; un PNG qui ne peut pas atteindre MIN est ignoré.</translation>
    </message>
    <message>
        <source>Output format: keep, jpeg, png, heic, avif, webp or jxl (default: keep).</source>
        <translation>Format de sortie&#xa0;: keep, jpeg, png, heic, avif, webp ou jxl (par défaut&#xa0;: keep).</translation>
    </message>
    <message>
        <source>AVIF, JPEG XL and WebP encoder speed and the PNG lossless pass&apos;s effort: faster, balanced or smaller (default: balanced).</source>
        <translation>Vitesse des encodeurs AVIF, JPEG XL et WebP et effort de la passe PNG sans perte&#xa0;: faster, balanced ou smaller (par défaut&#xa0;: balanced).</translation>
    </message>
    <message>
        <source>Write results into this folder instead of next to the originals.</source>
        <translation>Écrire les résultats dans ce dossier au lieu de les placer à côté des originaux.</translation>
    </message>
    <message>
        <source>Output name: original, suffix or prefix (default: suffix).</source>
        <translation>Nom de sortie&#xa0;: original, suffix ou prefix (par défaut&#xa0;: suffix).</translation>
    </message>
    <message>
        <source>Text appended to the name (default: -min).</source>
        <translation>Texte ajouté à la fin du nom (par défaut&#xa0;: -min).</translation>
    </message>
    <message>
        <source>Text put before the name (default: opt_).</source>
        <translation>Texte placé avant le nom (par défaut&#xa0;: opt_).</translation>
    </message>
    <message>
        <source>Scale down so the longer side is at most N pixels (never enlarges).</source>
        <translation>Réduire pour que le grand côté mesure au plus N pixels (n’agrandit jamais).</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels wide; with --max-height, fit inside the box.</source>
        <translation>Réduire à N pixels de large au plus&#xa0;; avec --max-height, faire tenir dans le cadre.</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels high; with --max-width, fit inside the box.</source>
        <translation>Réduire à N pixels de haut au plus&#xa0;; avec --max-width, faire tenir dans le cadre.</translation>
    </message>
    <message>
        <source>Take the files listed in FILE, one a line, in that order; - reads standard input.</source>
        <translation>Prendre les fichiers listés dans FILE, un par ligne, dans cet ordre&#xa0;; - lit l’entrée standard.</translation>
    </message>
    <message>
        <source>Record each finished file in FILE; a later run with the same journal and options skips the files it shows finished and unchanged.</source>
        <translation>Inscrire chaque fichier terminé dans FILE&#xa0;; une exécution ultérieure avec le même journal et les mêmes options ignore les fichiers qui y figurent comme terminés et inchangés.</translation>
    </message>
    <message>
        <source>Take only part K of N (0 &lt;= K &lt; N) of the files, chosen by their path below the folder given; N runs with K = 0 ... N-1 take every file once.</source>
        <translation>Ne prendre que la partie K sur N (0 &lt;= K &lt; N) des fichiers, choisie d’après leur chemin sous le dossier indiqué&#xa0;; N exécutions avec K = 0 ... N-1 prennent chaque fichier une fois.</translation>
    </message>
    <message>
        <source>No PNG quality range.</source>
        <translation>Aucune plage de qualité PNG.</translation>
    </message>
    <message>
        <source>Dither quantized PNGs.</source>
        <translation>Tramer les PNG quantifiés.</translation>
    </message>
    <message>
        <source>Do not dither quantized PNGs.</source>
        <translation>Ne pas tramer les PNG quantifiés.</translation>
    </message>
    <message>
        <source>Write progressive JPEGs.</source>
        <translation>Écrire des JPEG progressifs.</translation>
    </message>
    <message>
        <source>Write baseline JPEGs.</source>
        <translation>Écrire des JPEG séquentiels (baseline).</translation>
    </message>
    <message>
        <source>Convert colors to sRGB for sharing.</source>
        <translation>Convertir les couleurs en sRGB pour le partage.</translation>
    </message>
    <message>
        <source>Keep the color space.</source>
        <translation>Conserver l’espace colorimétrique.</translation>
    </message>
    <message>
        <source>Drop metadata (EXIF, GPS, ...).</source>
        <translation>Supprimer les métadonnées (EXIF, GPS, ...).</translation>
    </message>
    <message>
        <source>Keep metadata.</source>
        <translation>Conserver les métadonnées.</translation>
    </message>
    <message>
        <source>When stripping metadata, keep the color profile (default).</source>
        <translation>Lors de la suppression des métadonnées, conserver le profil colorimétrique (par défaut).</translation>
    </message>
    <message>
        <source>When stripping metadata, drop the color profile too.</source>
        <translation>Lors de la suppression des métadonnées, supprimer aussi le profil colorimétrique.</translation>
    </message>
    <message>
        <source>Skip a file whose result, in the same format, is not smaller.</source>
        <translation>Ignorer un fichier dont le résultat, dans le même format, n’est pas plus petit.</translation>
    </message>
    <message>
        <source>Write results even when they are not smaller.</source>
        <translation>Écrire les résultats même s’ils ne sont pas plus petits.</translation>
    </message>
    <message>
        <source>Replace the original files.</source>
        <translation>Remplacer les fichiers originaux.</translation>
    </message>
    <message>
        <source>Never replace an existing file at the destination.</source>
        <translation>Ne jamais remplacer un fichier existant à la destination.</translation>
    </message>
    <message>
        <source>Re-pack PNG and JPEG files without loss after the lossy path (default).</source>
        <translation>Recompresser sans perte les fichiers PNG et JPEG après le traitement avec perte (par défaut).</translation>
    </message>
    <message>
        <source>No lossless pass.</source>
        <translation>Aucune passe sans perte.</translation>
    </message>
    <message>
        <source>Keep the HDR gain map of HDR photos in JPEG results (default).</source>
        <translation>Conserver la carte de gain HDR des photos HDR dans les résultats JPEG (par défaut).</translation>
    </message>
    <message>
        <source>Leave the HDR gain map out; the result is a standard JPEG.</source>
        <translation>Omettre la carte de gain HDR&#xa0;; le résultat est un JPEG standard.</translation>
    </message>
    <message>
        <source>Give each result the modification and access times of its original.</source>
        <translation>Donner à chaque résultat les dates de modification et d’accès de son original.</translation>
    </message>
    <message>
        <source>With --out: files found in a folder keep their place below it under the output folder.</source>
        <translation>Avec --out&#xa0;: les fichiers trouvés dans un dossier gardent, sous le dossier de sortie, leur place relative à ce dossier.</translation>
    </message>
    <message>
        <source>With --overwrite-originals: move each original to the Trash before its result takes its place.</source>
        <translation>Avec --overwrite-originals&#xa0;: mettre chaque original à la corbeille avant que son résultat ne prenne sa place.</translation>
    </message>
    <message>
        <source>With --files-from: the list is separated by NUL bytes (find -print0).</source>
        <translation>Avec --files-from&#xa0;: la liste est séparée par des octets NUL (find -print0).</translation>
    </message>
    <message>
        <source>Print one JSON object per file as it finishes, then a summary object.</source>
        <translation>Afficher un objet JSON par fichier dès qu’il est terminé, puis un objet de synthèse.</translation>
    </message>
    <message>
        <source>Print only the summary.</source>
        <translation>Afficher uniquement la synthèse.</translation>
    </message>
    <message>
        <source>%1 takes one of: %2 (not &quot;%3&quot;)</source>
        <translation>%1 accepte l’une des valeurs suivantes&#xa0;: %2 (et non «&#xa0;%3&#xa0;»)</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3 (not &quot;%4&quot;)</source>
        <translation>%1 accepte un nombre entier de %2 à %3 (et non «&#xa0;%4&#xa0;»)</translation>
    </message>
    <message>
        <source>%1 takes a whole number (not &quot;%2&quot;)</source>
        <translation>%1 accepte un nombre entier (et non «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>%1 and %2 contradict each other</source>
        <translation>%1 et %2 sont contradictoires</translation>
    </message>
    <message>
        <source>--png-quality takes MIN-MAX, e.g. 65-80</source>
        <translation>--png-quality accepte MIN-MAX, par exemple 65-80</translation>
    </message>
    <message>
        <source>--png-quality: MIN must not be above MAX</source>
        <translation>--png-quality&#xa0;: MIN ne doit pas dépasser MAX</translation>
    </message>
    <message>
        <source>--format %1: this machine has no encoder that can write that format</source>
        <translation>--format %1&#xa0;: aucun encodeur de cette machine ne peut écrire ce format</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 nécessite %2</translation>
    </message>
    <message>
        <source>--overwrite-originals writes over the originals; it does not take %1</source>
        <translation>--overwrite-originals écrit par-dessus les originaux&#xa0;; il ne s’utilise pas avec %1</translation>
    </message>
    <message>
        <source>--files-from takes the place of PATH arguments</source>
        <translation>--files-from remplace les arguments PATH</translation>
    </message>
    <message>
        <source>no files or folders given (see --help)</source>
        <translation>aucun fichier ni dossier indiqué (voir --help)</translation>
    </message>
    <message>
        <source>--shard takes K/N with 0 &lt;= K &lt; N, e.g. 0/4 (not &quot;%1&quot;)</source>
        <translation>--shard accepte K/N avec 0 &lt;= K &lt; N, par exemple 0/4 (et non «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>Image files or folders.</source>
        <translation>Fichiers image ou dossiers.</translation>
    </message>
    <message>
        <source>cannot keep a copy of the list: %1</source>
        <translation>impossible de conserver une copie de la liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read the list %1: %2</source>
        <translation>impossible de lire la liste %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no such file or folder: %1</source>
        <translation>fichier ou dossier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot use the journal %1: %2</source>
        <translation>impossible d’utiliser le journal %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Scale down to P percent, %1.</source>
        <translation>Réduire à P pour cent, %1.</translation>
    </message>
</context>
<context>
    <name>CompressionPreset</name>
    <message>
        <source>Balanced (Recommended)</source>
        <translation>Équilibré (recommandé)</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Compression maximale</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>Paramètres personnalisés</translation>
    </message>
    <message>
        <source>JPEG/HEIC 58% • PNG 128 colors (no quality limit)</source>
        <translation>JPEG/HEIC 58&#xa0;% • PNG 128 couleurs (sans limite de qualité)</translation>
    </message>
    <message>
        <source>Custom parameters for lossy &amp; PNG engines</source>
        <translation>Paramètres personnalisés pour la compression avec perte et PNG</translation>
    </message>
    <message>
        <source>JPEG/HEIC 78% • PNG 256 colors (65–80)</source>
        <translation>JPEG/HEIC 78&#xa0;% • PNG 256 couleurs (65–80)</translation>
    </message>
    <message>
        <source>JPEG/HEIC 90% • PNG 256 colors (80–98)</source>
        <translation>JPEG/HEIC 90&#xa0;% • PNG 256 couleurs (80–98)</translation>
    </message>
</context>
<context>
    <name>DestinationFolderMode</name>
    <message>
        <source>Same folder as original</source>
        <translation>Même dossier que l’original</translation>
    </message>
    <message>
        <source>Specific folder...</source>
        <translation>Dossier spécifique…</translation>
    </message>
</context>
<context>
    <name>DropZoneView</name>
    <message>
        <source>Drop Images or Folders Here</source>
        <translation>Déposez des images ou des dossiers ici</translation>
    </message>
    <message>
        <source>Compress PNG, JPG, JPEG, HEIC, AVIF, TIFF &amp; WebP
%1</source>
        <translation>Compresse les fichiers PNG, JPG, JPEG, HEIC, AVIF, TIFF et WebP
%1</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>Ajouter des images…</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Scanning for image files...</source>
        <translation>Recherche de fichiers image…</translation>
    </message>
</context>
<context>
    <name>EncoderSpeed</name>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
</context>
<context>
    <name>FileTableContextMenu</name>
    <message>
        <source>Preview Before &amp; After</source>
        <translation>Aperçu avant / après</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copier le chemin du fichier</translation>
    </message>
</context>
<context>
    <name>FileTableRow</name>
    <message>
        <source>Live Preview</source>
        <translation>Aperçu en direct</translation>
    </message>
    <message>
        <source>Live Preview Before/After</source>
        <translation>Aperçu en direct avant / après</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Stop compression before removing items</source>
        <translation>Arrêtez la compression avant de retirer des éléments</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>FilenameMode</name>
    <message>
        <source>Original filename</source>
        <translation>Nom de fichier d’origine</translation>
    </message>
    <message>
        <source>Add suffix</source>
        <translation>Ajouter un suffixe</translation>
    </message>
    <message>
        <source>Add prefix</source>
        <translation>Ajouter un préfixe</translation>
    </message>
</context>
<context>
    <name>FolderScanner</name>
    <message>
        <source>No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found.</source>
        <translation>Aucun fichier image pris en charge (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) n’a été trouvé.</translation>
    </message>
</context>
<context>
    <name>LosslessPass</name>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>Lossless pass failed</source>
        <translation>Échec de la passe sans perte</translation>
    </message>
    <message>
        <source>The lossless pass made the result smaller still.</source>
        <translation>La passe sans perte a encore réduit le résultat.</translation>
    </message>
    <message>
        <source>Saved by the lossless pass alone: the pixels are unchanged.</source>
        <translation>Gain obtenu par la seule passe sans perte&#xa0;: les pixels sont inchangés.</translation>
    </message>
    <message>
        <source>The lossless pass failed; the file it started from was kept.</source>
        <translation>La passe sans perte a échoué&#xa0;; le fichier de départ a été conservé.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>Support development at %1</source>
        <translation>Soutenir le développement sur %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Apparence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add images to list (%1)</source>
        <translation>Ajouter des images à la liste (%1)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add all supported images from folder (%1)</source>
        <translation>Ajouter toutes les images prises en charge d’un dossier (%1)</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>Retirer les terminés</translation>
    </message>
    <message>
        <source>Remove finished items</source>
        <translation>Retirer les éléments terminés</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Clear entire file list (%1)</source>
        <translation>Vider toute la liste des fichiers (%1)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Toggle Compression Settings Sidebar</source>
        <translation>Afficher ou masquer le panneau des paramètres de compression</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>powered by libvips %1 &amp; %2</source>
        <translation>basé sur libvips %1 et %2</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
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
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Keep folder tree</source>
        <translation>Conserver l’arborescence</translation>
    </message>
    <message>
        <source>Files found in a dropped folder go to the same folders below the output folder.</source>
        <translation>Les fichiers trouvés dans un dossier déposé sont placés dans les mêmes sous-dossiers du dossier de sortie.</translation>
    </message>
</context>
<context>
    <name>OutputFormat</name>
    <message>
        <source>Keep Original</source>
        <translation>Conserver l’original</translation>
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
        <translation>Écraser l’original</translation>
    </message>
    <message>
        <source>Custom Output</source>
        <translation>Sortie personnalisée</translation>
    </message>
</context>
<context>
    <name>OutputNamingFields</name>
    <message>
        <source>Naming</source>
        <translation>Nommage</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffixe&#xa0;:</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Préfixe&#xa0;:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>Compression Quality</source>
        <translation>Qualité de compression</translation>
    </message>
    <message>
        <source>Palette Colors</source>
        <translation>Couleurs de la palette</translation>
    </message>
    <message>
        <source>PNG Compression Speed</source>
        <translation>Vitesse de compression PNG</translation>
    </message>
    <message>
        <source>Min Quality</source>
        <translation>Qualité min.</translation>
    </message>
    <message>
        <source>Max Quality</source>
        <translation>Qualité max.</translation>
    </message>
    <message>
        <source>Maximum Quality</source>
        <translation>Qualité maximale</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Grand côté</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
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
        <translation>Impossible de charger l’image source</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Actualisation…</translation>
    </message>
</context>
<context>
    <name>PreviewErrorPanel</name>
    <message>
        <source>Ignore Quality Limit &amp; Retry</source>
        <translation>Ignorer la limite de qualité et réessayer</translation>
    </message>
</context>
<context>
    <name>PreviewFooter</name>
    <message>
        <source>Applied</source>
        <translation>Appliqué</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Quality Limit</source>
        <translation>Limite de qualité</translation>
    </message>
    <message>
        <source>%1 Quality:</source>
        <translation>Qualité %1&#xa0;:</translation>
    </message>
    <message>
        <source>Lossless LZW TIFF Compression</source>
        <translation>Compression TIFF LZW sans perte</translation>
    </message>
    <message>
        <source>Apply to Batch Options</source>
        <translation>Appliquer aux options du lot</translation>
    </message>
</context>
<context>
    <name>PreviewHeader</name>
    <message>
        <source>Target format %1</source>
        <translation>Format cible %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Original&#xa0;: %1</translation>
    </message>
    <message>
        <source>Compressed: %1</source>
        <translation>Compressé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Gain&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Animated image, %n frames: the preview shows the first.</source>
        <translation>
            <numerusform>Animation de %n image&#xa0;: l’aperçu montre la première.</numerusform>
            <numerusform>Animation de %n images&#xa0;: l’aperçu montre la première.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the preview shows the first.</source>
        <translation>
            <numerusform>%n page&#xa0;: l’aperçu montre la première.</numerusform>
            <numerusform>%n pages&#xa0;: l’aperçu montre la première.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the preview shows the first.</source>
        <translation>
            <numerusform>%n image dans un seul fichier&#xa0;: l’aperçu montre la première.</numerusform>
            <numerusform>%n images dans un seul fichier&#xa0;: l’aperçu montre la première.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom</source>
        <translation>Alterner ajusté / zoom 200&#xa0;%</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom, now %1</source>
        <translation>Alterner ajusté / zoom 200&#xa0;%, actuellement %1</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Preview Canvas Background</source>
        <translation>Arrière-plan de l’aperçu</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>PreviewLoadingPanel</name>
    <message>
        <source>Generating live preview...</source>
        <translation>Génération de l’aperçu en direct…</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Live Preview</source>
        <translation>Aperçu en direct</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Finished in an earlier run (journal).</source>
        <translation>Terminé lors d’une exécution précédente (journal).</translation>
    </message>
    <message>
        <source>The file is truncated.</source>
        <translation>Le fichier est tronqué.</translation>
    </message>
    <message>
        <source>The file is damaged: a checksum does not match.</source>
        <translation>Le fichier est endommagé&#xa0;: une somme de contrôle ne correspond pas.</translation>
    </message>
    <message>
        <source>The image header is invalid.</source>
        <translation>L’en-tête de l’image n’est pas valide.</translation>
    </message>
    <message>
        <source>The file&apos;s PNG signature is damaged.</source>
        <translation>La signature PNG du fichier est endommagée.</translation>
    </message>
    <message>
        <source>JPEG images with more than 8 bits per sample are not supported.</source>
        <translation>Les images JPEG de plus de 8 bits par échantillon ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>TIFF images with subsampled color (YCbCr) are not supported.</source>
        <translation>Les images TIFF à couleurs sous-échantillonnées (YCbCr) ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>The file holds no image data.</source>
        <translation>Le fichier ne contient aucune donnée d’image.</translation>
    </message>
    <message>
        <source>Could not read image data.</source>
        <translation>Impossible de lire les données de l’image.</translation>
    </message>
    <message>
        <source>Not enough memory to process this image.</source>
        <translation>Mémoire insuffisante pour traiter cette image.</translation>
    </message>
    <message>
        <source>The image is over the decoder&apos;s limit of 16384 × 16384 pixels.</source>
        <translation>L’image dépasse la limite de 16384 × 16384 pixels du décodeur.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not keep the dates of &quot;%1&quot;: %2</source>
        <translation>Impossible de conserver les dates de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a folder.</source>
        <translation>Ce n’est pas un fichier image&#xa0;: «&#xa0;%1&#xa0;» est un dossier.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a named pipe.</source>
        <translation>Ce n’est pas un fichier image&#xa0;: «&#xa0;%1&#xa0;» est un tube nommé.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a socket.</source>
        <translation>Ce n’est pas un fichier image&#xa0;: «&#xa0;%1&#xa0;» est un socket.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a device.</source>
        <translation>Ce n’est pas un fichier image&#xa0;: «&#xa0;%1&#xa0;» est un périphérique.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is not a regular file.</source>
        <translation>Ce n’est pas un fichier image&#xa0;: «&#xa0;%1&#xa0;» n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Could not create folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not move the original to the Trash: %1</source>
        <translation>Impossible de mettre l’original à la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>The original is in the Trash, but the result could not take its place: %1</source>
        <translation>L’original est dans la corbeille, mais le résultat n’a pas pu prendre sa place&#xa0;: %1</translation>
    </message>
    <message>
        <source>Compression produced empty output.</source>
        <translation>La compression a produit une sortie vide.</translation>
    </message>
    <message>
        <source>Failed to render compressed preview.</source>
        <translation>Échec du rendu de l’aperçu compressé.</translation>
    </message>
    <message>
        <source>Failed to decode compressed preview image.</source>
        <translation>Échec du décodage de l’image d’aperçu compressée.</translation>
    </message>
    <message>
        <source>Could not carry the HDR gain map.</source>
        <translation>Impossible de conserver la carte de gain HDR.</translation>
    </message>
    <message>
        <source>HDR layer left out</source>
        <translation>Couche HDR omise</translation>
    </message>
    <message>
        <source>Failed to decode image frame.</source>
        <translation>Échec du décodage de l’image.</translation>
    </message>
    <message>
        <source>Unsupported target image format.</source>
        <translation>Format d’image cible non pris en charge.</translation>
    </message>
    <message>
        <source>System encoder unavailable for %1.</source>
        <translation>Encodeur système indisponible pour %1.</translation>
    </message>
    <message>
        <source>Failed to finalize %1 encoding.</source>
        <translation>Échec de la finalisation de l’encodage %1.</translation>
    </message>
    <message>
        <source>The lossless pass failed; the original was kept.</source>
        <translation>La passe sans perte a échoué&#xa0;; l’original a été conservé.</translation>
    </message>
    <message>
        <source>pngquant binary not found. Please verify app installation.</source>
        <translation>Programme pngquant introuvable. Veuillez vérifier l’installation de l’application.</translation>
    </message>
    <message>
        <source>Compression completed but output file was not created.</source>
        <translation>La compression s’est terminée, mais le fichier de sortie n’a pas été créé.</translation>
    </message>
    <message>
        <source>Unable to satisfy minimum quality %1% with %2 colors.</source>
        <translation>Impossible d’atteindre la qualité minimale de %1&#xa0;% avec %2 couleurs.</translation>
    </message>
    <message>
        <source>Error code %1</source>
        <translation>Code d’erreur %1</translation>
    </message>
    <message>
        <source>Could not create a pipe for &quot;%1&quot;: %2</source>
        <translation>Impossible de créer un tube pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not launch &quot;%1&quot;: %2</source>
        <translation>Impossible de lancer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire dans le dossier temporaire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Resize: give a largest width, a largest height or both.</source>
        <translation>Redimensionnement&#xa0;: indiquez une largeur maximale, une hauteur maximale ou les deux.</translation>
    </message>
    <message>
        <source>Please choose a custom output folder or switch the destination to &apos;Same as Original&apos;.</source>
        <translation>Veuillez choisir un dossier de sortie personnalisé ou régler la destination sur «&#xa0;Même dossier que l’original&#xa0;».</translation>
    </message>
    <message>
        <source>The selected custom output folder does not exist or is not a folder.</source>
        <translation>Le dossier de sortie choisi n’existe pas ou n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Saving to the original folder with the original filename requires &apos;Overwrite existing files&apos; or a suffix/prefix.</source>
        <translation>Pour enregistrer dans le dossier d’origine sous le nom de fichier d’origine, il faut activer «&#xa0;Écraser la destination si elle existe&#xa0;» ou ajouter un suffixe ou un préfixe.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n page&#xa0;: la sortie %1 ne conserve que la première.</numerusform>
            <numerusform>%n pages&#xa0;: la sortie %1 ne conserve que la première.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n image dans un seul fichier&#xa0;: la sortie %1 ne conserve que la première.</numerusform>
            <numerusform>%n images dans un seul fichier&#xa0;: la sortie %1 ne conserve que la première.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: %1 output keeps only the first.</source>
        <translation>
            <numerusform>Animation de %n image&#xa0;: la sortie %1 ne conserve que la première.</numerusform>
            <numerusform>Animation de %n images&#xa0;: la sortie %1 ne conserve que la première.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n page&#xa0;: le quantificateur PNG ne conserve que la première.</numerusform>
            <numerusform>%n pages&#xa0;: le quantificateur PNG ne conserve que la première.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n image dans un seul fichier&#xa0;: le quantificateur PNG ne conserve que la première.</numerusform>
            <numerusform>%n images dans un seul fichier&#xa0;: le quantificateur PNG ne conserve que la première.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>Animation de %n image&#xa0;: le quantificateur PNG ne conserve que la première.</numerusform>
            <numerusform>Animation de %n images&#xa0;: le quantificateur PNG ne conserve que la première.</numerusform>
        </translation>
    </message>
    <message>
        <source>Already optimal (compressed was larger)</source>
        <translation>Déjà optimal (le résultat compressé était plus grand)</translation>
    </message>
    <message>
        <source>Quality below minimum threshold</source>
        <translation>Qualité inférieure au seuil minimal</translation>
    </message>
    <message>
        <source>Destination file already exists.</source>
        <translation>Le fichier de destination existe déjà.</translation>
    </message>
    <message>
        <source>Overwrite is disabled for matching destination.</source>
        <translation>L’écrasement est désactivé pour cette destination.</translation>
    </message>
    <message>
        <source>Destination is another original in the batch.</source>
        <translation>La destination est un autre original du lot.</translation>
    </message>
    <message>
        <source>Another file of the batch writes to the same destination.</source>
        <translation>Un autre fichier du lot écrit vers la même destination.</translation>
    </message>
    <message>
        <source>The output would keep only the first of its frames or pages.</source>
        <translation>La sortie ne conserverait que la première de ses images ou de ses pages.</translation>
    </message>
    <message>
        <source>Resize: the long edge must be a whole number of pixels from %1 to %2.</source>
        <translation>Redimensionnement&#xa0;: le grand côté doit être un nombre entier de pixels compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Resize: the largest width must be a whole number of pixels from %1 to %2.</source>
        <translation>Redimensionnement&#xa0;: la largeur maximale doit être un nombre entier de pixels compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Resize: the largest height must be a whole number of pixels from %1 to %2.</source>
        <translation>Redimensionnement&#xa0;: la hauteur maximale doit être un nombre entier de pixels compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Resize: the scale must be a whole percentage from %1 to %2.</source>
        <translation>Redimensionnement&#xa0;: l’échelle doit être un pourcentage entier compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>compressed</source>
        <translation>compressé</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>non traité</translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>%n compressé</numerusform>
            <numerusform>%n compressés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignoré</numerusform>
            <numerusform>%n ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>ORIGINAL → NEW  %1 → %2</source>
        <translation>ORIGINAL → NOUVEAU  %1 → %2</translation>
    </message>
    <message>
        <source>TOTAL SAVED  %1 (%2)</source>
        <translation>GAIN TOTAL  %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n files  %2%  saved %3</source>
        <translation>
            <numerusform>%1/%n fichier  %2&#xa0;%  gain %3</numerusform>
            <numerusform>%1/%n fichiers  %2&#xa0;%  gain %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResizeMode</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Grand côté</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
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
        <translation>Conserver la carte de gain HDR</translation>
    </message>
    <message>
        <source>JPEG / HEIC / AVIF QUALITY</source>
        <translation>QUALITÉ JPEG / HEIC / AVIF</translation>
    </message>
    <message>
        <source>Progressive JPEG Encoding</source>
        <translation>Encodage JPEG progressif</translation>
    </message>
    <message>
        <source>Optimize Color for Web &amp; Sharing</source>
        <translation>Optimiser les couleurs pour le web et le partage</translation>
    </message>
    <message>
        <source>PNG ENGINE (PNGQUANT)</source>
        <translation>MOTEUR PNG (PNGQUANT)</translation>
    </message>
    <message>
        <source>PNG Quality Range Limit</source>
        <translation>Limiter la plage de qualité PNG</translation>
    </message>
    <message>
        <source>Floyd-Steinberg Dithering (PNG)</source>
        <translation>Tramage Floyd-Steinberg (PNG)</translation>
    </message>
    <message>
        <source>Strip Metadata (EXIF/GPS/Chunks)</source>
        <translation>Supprimer les métadonnées (EXIF/GPS/blocs)</translation>
    </message>
    <message>
        <source>Keep color profile</source>
        <translation>Conserver le profil colorimétrique</translation>
    </message>
    <message>
        <source>Lossless optimization</source>
        <translation>Optimisation sans perte</translation>
    </message>
    <message>
        <source>Skip same-format if larger</source>
        <translation>Ignorer si plus grand (même format)</translation>
    </message>
    <message>
        <source>%1 (Maximum Quality)</source>
        <translation>%1 (qualité maximale)</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1 (plus rapide)</translation>
    </message>
</context>
<context>
    <name>SettingsOutputSection</name>
    <message>
        <source>OUTPUT DESTINATION</source>
        <translation>DESTINATION DE SORTIE</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Encoder speed</source>
        <translation>Vitesse d’encodage</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Move originals to Trash</source>
        <translation>Mettre les originaux à la corbeille</translation>
    </message>
    <message>
        <source>Overwrite destination if exists</source>
        <translation>Écraser la destination si elle existe</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>Conserver les dates des fichiers</translation>
    </message>
</context>
<context>
    <name>SettingsPresetSection</name>
    <message>
        <source>Compression Preset</source>
        <translation>Préréglage de compression</translation>
    </message>
</context>
<context>
    <name>SettingsResizeSection</name>
    <message>
        <source>RESIZE</source>
        <translation>REDIMENSIONNEMENT</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Long edge in pixels</source>
        <translation>Grand côté en pixels</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Largest width in pixels, empty for any</source>
        <translation>Largeur maximale en pixels, vide pour aucune limite</translation>
    </message>
    <message>
        <source>Largest height in pixels, empty for any</source>
        <translation>Hauteur maximale en pixels, vide pour aucune limite</translation>
    </message>
    <message>
        <source>Scale in percent</source>
        <translation>Échelle en pourcentage</translation>
    </message>
    <message>
        <source>Never enlarges: smaller images keep their size.</source>
        <translation>N’agrandit jamais&#xa0;: les images plus petites gardent leur taille.</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Compression Settings</source>
        <translation>Paramètres de compression</translation>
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
        <translation>Compressé</translation>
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
        <translation>Compressé</translation>
    </message>
</context>
<context>
    <name>SplitHandle</name>
    <message>
        <source>Split Position</source>
        <translation>Position de séparation</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>made with other settings</source>
        <translation>obtenu avec d’autres paramètres</translation>
    </message>
</context>
<context>
    <name>ToggleComparison</name>
    <message>
        <source>Original image, click to show compressed</source>
        <translation>Image originale, cliquez pour afficher la version compressée</translation>
    </message>
    <message>
        <source>Compressed image, click to show original</source>
        <translation>Image compressée, cliquez pour afficher l’originale</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
    <message>
        <source>COMPRESSED</source>
        <translation>COMPRESSÉ</translation>
    </message>
    <message>
        <source>Showing: Original (Click or tap image to toggle)</source>
        <translation>Affichage&#xa0;: original (cliquez ou touchez l’image pour basculer)</translation>
    </message>
    <message>
        <source>Showing: Compressed (Click or tap image to toggle)</source>
        <translation>Affichage&#xa0;: compressé (cliquez ou touchez l’image pour basculer)</translation>
    </message>
</context>
<context>
    <name>TopSubToolbar</name>
    <message>
        <source>Scanning...</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>Reset Status</source>
        <translation>Réinitialiser l’état</translation>
    </message>
    <message>
        <source>Reset all item statuses back to Ready</source>
        <translation>Remettre l’état de tous les éléments à «&#xa0;Prêt&#xa0;»</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Préréglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage&#xa0;:</translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>This installation belongs to the system&apos;s package manager: update it there.</source>
        <translation>Cette installation relève du gestionnaire de paquets du système&#xa0;: effectuez la mise à jour depuis celui-ci.</translation>
    </message>
    <message>
        <source>This copy cannot replace itself: install the new version the way you installed this one.</source>
        <translation>Cette copie ne peut pas se remplacer elle-même&#xa0;: installez la nouvelle version de la même manière que celle-ci.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>New Version Available!</source>
        <translation>Nouvelle version disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is ready to install with performance improvements and updates.</source>
        <translation>Ostrel Compressor %1 est prêt à être installé, avec des améliorations de performances et des mises à jour.</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>Mettre à jour automatiquement</translation>
    </message>
    <message>
        <source>Download via Browser</source>
        <translation>Télécharger via le navigateur</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UpdateCheckingPage</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Connecting to update server...</source>
        <translation>Connexion au serveur de mises à jour…</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadingPage</name>
    <message>
        <source>Downloading Update...</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Annuler le téléchargement</translation>
    </message>
</context>
<context>
    <name>UpdateFailedPage</name>
    <message>
        <source>Update Failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>&quot;%1&quot; cannot be listed.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être listé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; version &quot;%2&quot; is not a product id and a version of digits and dots.</source>
        <translation>«&#xa0;%1&#xa0;» en version «&#xa0;%2&#xa0;» n’est pas un identifiant de produit suivi d’une version composée de chiffres et de points.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a name that cannot be listed.</source>
        <translation>«&#xa0;%1&#xa0;» a un nom qui ne peut pas être listé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version is not a plain file.</source>
        <translation>«&#xa0;%1&#xa0;» dans la nouvelle version n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>the download is another product (&quot;%1&quot;), not Ostrel Compressor.</source>
        <translation>le téléchargement est un autre produit («&#xa0;%1&#xa0;»), et non Ostrel Compressor.</translation>
    </message>
    <message>
        <source>the download is version %1, which is not newer than this version (%2).</source>
        <translation>le téléchargement est la version %1, qui n’est pas plus récente que cette version (%2).</translation>
    </message>
    <message>
        <source>the download is version %1, not the advertised version %2.</source>
        <translation>le téléchargement est la version %1, et non la version annoncée %2.</translation>
    </message>
    <message>
        <source>this build has no key to verify updates with.</source>
        <translation>cette compilation n’a pas de clé pour vérifier les mises à jour.</translation>
    </message>
    <message>
        <source>the new version is not signed.</source>
        <translation>la nouvelle version n’est pas signée.</translation>
    </message>
    <message>
        <source>the new version&apos;s signature is not valid.</source>
        <translation>la signature de la nouvelle version n’est pas valide.</translation>
    </message>
    <message>
        <source>the new version&apos;s manifest cannot be read.</source>
        <translation>le manifeste de la nouvelle version est illisible.</translation>
    </message>
    <message>
        <source>the new version cannot be checked: %1</source>
        <translation>la nouvelle version ne peut pas être vérifiée&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version does not match its signature.</source>
        <translation>«&#xa0;%1&#xa0;» dans la nouvelle version ne correspond pas à sa signature.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be examined</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être examiné</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to user %2, not root</source>
        <translation>«&#xa0;%1&#xa0;» appartient à l’utilisateur %2, et non à root</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be written by users other than root</source>
        <translation>«&#xa0;%1&#xa0;» est modifiable par d’autres utilisateurs que root</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Ostrel Compressor.app was not found in the downloaded archive.</source>
        <translation>Ostrel Compressor.app est introuvable dans l’archive téléchargée.</translation>
    </message>
    <message>
        <source>Auto-update failed: %1</source>
        <translation>Échec de la mise à jour automatique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>this installation has no &quot;%1&quot; to install the new version with.</source>
        <translation>cette installation ne dispose pas de «&#xa0;%1&#xa0;» pour installer la nouvelle version.</translation>
    </message>
    <message>
        <source>the install command is not run with administrator rights, as %1.</source>
        <translation>la commande d’installation n’est pas exécutée avec les droits d’administrateur, car %1.</translation>
    </message>
    <message>
        <source>The hand-off to the new version could not be started.</source>
        <translation>Le passage à la nouvelle version n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The server redirected the request away from the update servers.</source>
        <translation>Le serveur a redirigé la requête hors des serveurs de mises à jour.</translation>
    </message>
    <message>
        <source>The archive could not be read.</source>
        <translation>L’archive n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The archive holds an entry outside its folder: %1</source>
        <translation>L’archive contient une entrée située hors de son dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive holds a hard link: %1</source>
        <translation>L’archive contient un lien physique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive holds a special file: %1</source>
        <translation>L’archive contient un fichier spécial&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive holds a link outside its folder: %1</source>
        <translation>L’archive contient un lien pointant hors de son dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1.</source>
        <translation>Une fois décompressée, l’archive dépasserait %1.</translation>
    </message>
</context>
<context>
    <name>UpdateInstallingPage</name>
    <message>
        <source>Installing &amp; Relaunching...</source>
        <translation>Installation et redémarrage…</translation>
    </message>
    <message>
        <source>Replacing Ostrel Compressor with the newest version and restarting.</source>
        <translation>Remplacement d’Ostrel Compressor par la dernière version, puis redémarrage.</translation>
    </message>
</context>
<context>
    <name>UpdateModalView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UpdateUpToDatePage</name>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Latest Release</source>
        <translation>Dernière version</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is currently the newest version available.</source>
        <translation>Ostrel Compressor %1 est actuellement la dernière version disponible.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Ostrel Compressor Update</source>
        <translation>Mise à jour d’Ostrel Compressor</translation>
    </message>
</context>
<context>
    <name>ViewMode</name>
    <message>
        <source>Split Slider</source>
        <translation>Vue partagée</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Toggle A/B</source>
        <translation>Alterner A/B</translation>
    </message>
</context>
<context>
    <name>ostrel::DiscoveryPass</name>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>The update document is larger than %1.</source>
        <translation>Le document de mise à jour dépasse %1.</translation>
    </message>
</context>
<context>
    <name>ostrel::FileChooser</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
</context>
<context>
    <name>ostrel::FileRowText</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Compression…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Skipped • Optimal</source>
        <translation>Ignoré • Optimal</translation>
    </message>
    <message>
        <source>Skipped • Quality limit</source>
        <translation>Ignoré • Limite de qualité</translation>
    </message>
    <message>
        <source>Skipped • Exists</source>
        <translation>Ignoré • Existe déjà</translation>
    </message>
    <message>
        <source>Skipped • Frames</source>
        <translation>Ignoré • Multi-images</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableColumns</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableViewModel</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message numerus="yes">
        <source>Show %n Items in File Manager</source>
        <translation>
            <numerusform>Afficher %n élément dans le gestionnaire de fichiers</numerusform>
            <numerusform>Afficher %n éléments dans le gestionnaire de fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Items</source>
        <translation>
            <numerusform>Retirer %n élément</numerusform>
            <numerusform>Retirer %n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindowViewModel</name>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>%n compressée</numerusform>
            <numerusform>%n compressées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorée</numerusform>
            <numerusform>%n ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready to compress. Drag PNG, JPG, HEIC or folders into the window.</source>
        <translation>Prêt à compresser. Faites glisser des fichiers PNG, JPG, HEIC ou des dossiers dans la fenêtre.</translation>
    </message>
    <message>
        <source>Ready. Click &apos;%1&apos; to process.</source>
        <translation>Prêt. Cliquez sur «&#xa0;%1&#xa0;» pour lancer le traitement.</translation>
    </message>
    <message>
        <source>Compress Start</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Re-compress All</source>
        <translation>Tout recompresser</translation>
    </message>
    <message>
        <source>Stop compression (%1)</source>
        <translation>Arrêter la compression (%1)</translation>
    </message>
    <message>
        <source>Reset and re-compress all files (%1)</source>
        <translation>Réinitialiser et recompresser tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>Start compression (%1)</source>
        <translation>Lancer la compression (%1)</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageDownload</name>
    <message>
        <source>The download stalled.</source>
        <translation>Le téléchargement n’avance plus.</translation>
    </message>
    <message>
        <source>The download link is not on the update servers.</source>
        <translation>Le lien de téléchargement n’est pas sur les serveurs de mises à jour.</translation>
    </message>
    <message>
        <source>The download is larger than %1.</source>
        <translation>Le téléchargement dépasse %1.</translation>
    </message>
    <message>
        <source>The download did not finish within %1 seconds.</source>
        <translation>Le téléchargement ne s’est pas terminé en %1 secondes.</translation>
    </message>
</context>
<context>
    <name>ostrel::PreviewViewModel</name>
    <message>
        <source>Fit</source>
        <translation>Ajusté</translation>
    </message>
</context>
<context>
    <name>ostrel::SettingsSidebarViewModel</name>
    <message>
        <source>Original image files will be directly replaced. Make sure you have backups if needed.</source>
        <translation>Les fichiers image originaux seront directement remplacés. Assurez-vous d’avoir des sauvegardes si nécessaire.</translation>
    </message>
    <message>
        <source>Files keeping the same extension will be replaced; converted formats save with the new extension.</source>
        <translation>Les fichiers qui gardent la même extension seront remplacés&#xa0;; les formats convertis sont enregistrés avec la nouvelle extension.</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Aucun dossier choisi</translation>
    </message>
    <message>
        <source>Choose a destination folder</source>
        <translation>Choisissez un dossier de destination</translation>
    </message>
    <message>
        <source>%1 (Best)</source>
        <translation>%1 (meilleure qualité)</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1 (plus rapide)</translation>
    </message>
</context>
<context>
    <name>ostrel::SystemDesktopServices</name>
    <message>
        <source>No file manager answered, so the files could not be shown. They are in:
%1</source>
        <translation>Aucun gestionnaire de fichiers n’a répondu, les fichiers n’ont donc pas pu être affichés. Ils se trouvent dans&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateManager</name>
    <message>
        <source>Could not connect to update server.</source>
        <translation>Impossible de se connecter au serveur de mises à jour.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Erreur de téléchargement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ostrel::WindowModel</name>
    <message>
        <source>Select folders to scan recursively for supported image files</source>
        <translation>Sélectionnez des dossiers à parcourir récursivement à la recherche de fichiers image pris en charge</translation>
    </message>
    <message>
        <source>Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue</source>
        <translation>Sélectionnez des images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) à ajouter à la file d’attente</translation>
    </message>
</context>
</TS>
