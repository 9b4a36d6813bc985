<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>Acerca de Ostrel Compressor</translation>
    </message>
    <message>
        <source>Ostrel Compressor icon</source>
        <translation>Icono de Ostrel Compressor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Professional image compression and optimization utility for Linux. Features the integrated %1 engine alongside %2, delivering maximum file size savings with high visual fidelity.</source>
        <translation>Utilidad profesional de compresión y optimización de imágenes para Linux. Incorpora el motor %1 junto con %2 y consigue la máxima reducción del tamaño de archivo con una gran fidelidad visual.</translation>
    </message>
    <message>
        <source>Supports PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF &amp; BMP</source>
        <translation>Admite PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF y BMP</translation>
    </message>
    <message>
        <source>Interactive Before / After visual comparison (Split Slider, Side by Side, A/B)</source>
        <translation>Comparación visual interactiva antes/después (vista dividida, lado a lado, A/B)</translation>
    </message>
    <message>
        <source>Ultra-fast multi-threaded batch compression with maximum storage savings</source>
        <translation>Compresión por lotes ultrarrápida y multihilo con el máximo ahorro de espacio</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visitar sitio web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Colaborar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>Acerca de Ostrel Compressor</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Ostrel Compressor</source>
        <translation>Salir de Ostrel Compressor</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>Añadir imágenes…</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Preview Selected</source>
        <translation>Vista previa de la selección</translation>
    </message>
    <message>
        <source>Compress All Files</source>
        <translation>Comprimir todos los archivos</translation>
    </message>
    <message>
        <source>Stop Compression</source>
        <translation>Detener compresión</translation>
    </message>
    <message>
        <source>Reset Queue Statuses</source>
        <translation>Restablecer estados de la cola</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>Quitar completados</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ostrel Compressor Website</source>
        <translation>Sitio web de Ostrel Compressor</translation>
    </message>
    <message>
        <source>Support &amp; Donate</source>
        <translation>Colaborar y donar</translation>
    </message>
</context>
<context>
    <name>AppTheme</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Checker</source>
        <translation>Cuadros</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>BottomActionBar</name>
    <message>
        <source>TOTAL SAVED</source>
        <translation>TOTAL AHORRADO</translation>
    </message>
    <message>
        <source>ORIGINAL → NEW</source>
        <translation>ORIGINAL → NUEVO</translation>
    </message>
    <message>
        <source>Total saved %1 %2, original to new %3</source>
        <translation>Total ahorrado %1 %2, de original a nuevo %3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>could not record %1 in the journal</source>
        <translation>no se ha podido anotar %1 en el registro</translation>
    </message>
    <message>
        <source>Makes image files smaller. Files and folders (scanned recursively) are compressed with the options below, each result written next to its original unless told otherwise.</source>
        <translation>Reduce el tamaño de los archivos de imagen. Los archivos y las carpetas (recorridas de forma recursiva) se comprimen con las opciones siguientes, y cada resultado se escribe junto a su original, salvo que se indique otra cosa.</translation>
    </message>
    <message>
        <source>Parameter preset, applied before any other option: balanced, high-quality, max-compression or custom (default: balanced).</source>
        <translation>Perfil de parámetros, aplicado antes que cualquier otra opción: balanced, high-quality, max-compression o custom (predeterminado: balanced).</translation>
    </message>
    <message>
        <source>Quality of JPEG, HEIC and AVIF, %1.</source>
        <translation>Calidad de JPEG, HEIC y AVIF, %1.</translation>
    </message>
    <message>
        <source>Largest PNG palette, %1.</source>
        <translation>Tamaño máximo de la paleta PNG, %1.</translation>
    </message>
    <message>
        <source>PNG quantizer speed, %1 (best) to %2 (fastest).</source>
        <translation>Velocidad del cuantizador PNG, de %1 (mejor calidad) a %2 (más rápida).</translation>
    </message>
    <message>
        <source>PNG quality range, e.g. 65-80; a PNG that cannot reach MIN is skipped.</source>
        <translation>Rango de calidad PNG, p.&#xa0;ej. 65-80; se omite un PNG que no pueda alcanzar MIN.</translation>
    </message>
    <message>
        <source>Output format: keep, jpeg, png, heic, avif, webp or jxl (default: keep).</source>
        <translation>Formato de salida: keep, jpeg, png, heic, avif, webp o jxl (predeterminado: keep).</translation>
    </message>
    <message>
        <source>AVIF, JPEG XL and WebP encoder speed and the PNG lossless pass&apos;s effort: faster, balanced or smaller (default: balanced).</source>
        <translation>Velocidad de los codificadores AVIF, JPEG XL y WebP y esfuerzo de la pasada sin pérdida de PNG: faster, balanced o smaller (predeterminado: balanced).</translation>
    </message>
    <message>
        <source>Write results into this folder instead of next to the originals.</source>
        <translation>Escribir los resultados en esta carpeta en lugar de junto a los originales.</translation>
    </message>
    <message>
        <source>Output name: original, suffix or prefix (default: suffix).</source>
        <translation>Nombre de salida: original, suffix o prefix (predeterminado: suffix).</translation>
    </message>
    <message>
        <source>Text appended to the name (default: -min).</source>
        <translation>Texto que se añade al final del nombre (predeterminado: -min).</translation>
    </message>
    <message>
        <source>Text put before the name (default: opt_).</source>
        <translation>Texto que se antepone al nombre (predeterminado: opt_).</translation>
    </message>
    <message>
        <source>Scale down so the longer side is at most N pixels (never enlarges).</source>
        <translation>Reducir hasta que el lado más largo mida como máximo N píxeles (nunca amplía).</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels wide; with --max-height, fit inside the box.</source>
        <translation>Reducir a un máximo de N píxeles de ancho; con --max-height, encajar dentro del rectángulo.</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels high; with --max-width, fit inside the box.</source>
        <translation>Reducir a un máximo de N píxeles de alto; con --max-width, encajar dentro del rectángulo.</translation>
    </message>
    <message>
        <source>Take the files listed in FILE, one a line, in that order; - reads standard input.</source>
        <translation>Tomar los archivos enumerados en FILE, uno por línea, en ese orden; - lee la entrada estándar.</translation>
    </message>
    <message>
        <source>Record each finished file in FILE; a later run with the same journal and options skips the files it shows finished and unchanged.</source>
        <translation>Anotar cada archivo terminado en FILE; una ejecución posterior con el mismo registro y las mismas opciones omite los archivos que figuren en él como terminados y sin cambios.</translation>
    </message>
    <message>
        <source>Take only part K of N (0 &lt;= K &lt; N) of the files, chosen by their path below the folder given; N runs with K = 0 ... N-1 take every file once.</source>
        <translation>Tomar solo la parte K de N (0 &lt;= K &lt; N) de los archivos, elegidos según su ruta dentro de la carpeta indicada; N ejecuciones con K = 0 ... N-1 toman cada archivo una sola vez.</translation>
    </message>
    <message>
        <source>No PNG quality range.</source>
        <translation>Sin rango de calidad PNG.</translation>
    </message>
    <message>
        <source>Dither quantized PNGs.</source>
        <translation>Aplicar tramado a los PNG cuantizados.</translation>
    </message>
    <message>
        <source>Do not dither quantized PNGs.</source>
        <translation>No aplicar tramado a los PNG cuantizados.</translation>
    </message>
    <message>
        <source>Write progressive JPEGs.</source>
        <translation>Escribir JPEG progresivos.</translation>
    </message>
    <message>
        <source>Write baseline JPEGs.</source>
        <translation>Escribir JPEG de línea base.</translation>
    </message>
    <message>
        <source>Convert colors to sRGB for sharing.</source>
        <translation>Convertir los colores a sRGB para compartir.</translation>
    </message>
    <message>
        <source>Keep the color space.</source>
        <translation>Conservar el espacio de color.</translation>
    </message>
    <message>
        <source>Drop metadata (EXIF, GPS, ...).</source>
        <translation>Eliminar los metadatos (EXIF, GPS, ...).</translation>
    </message>
    <message>
        <source>Keep metadata.</source>
        <translation>Conservar los metadatos.</translation>
    </message>
    <message>
        <source>When stripping metadata, keep the color profile (default).</source>
        <translation>Al eliminar los metadatos, conservar el perfil de color (predeterminado).</translation>
    </message>
    <message>
        <source>When stripping metadata, drop the color profile too.</source>
        <translation>Al eliminar los metadatos, eliminar también el perfil de color.</translation>
    </message>
    <message>
        <source>Skip a file whose result, in the same format, is not smaller.</source>
        <translation>Omitir un archivo cuyo resultado, en el mismo formato, no sea más pequeño.</translation>
    </message>
    <message>
        <source>Write results even when they are not smaller.</source>
        <translation>Escribir los resultados aunque no sean más pequeños.</translation>
    </message>
    <message>
        <source>Replace the original files.</source>
        <translation>Reemplazar los archivos originales.</translation>
    </message>
    <message>
        <source>Never replace an existing file at the destination.</source>
        <translation>No reemplazar nunca un archivo existente en el destino.</translation>
    </message>
    <message>
        <source>Re-pack PNG and JPEG files without loss after the lossy path (default).</source>
        <translation>Reempaquetar sin pérdida los archivos PNG y JPEG después de la compresión con pérdida (predeterminado).</translation>
    </message>
    <message>
        <source>No lossless pass.</source>
        <translation>No realizar la pasada sin pérdida.</translation>
    </message>
    <message>
        <source>Keep the HDR gain map of HDR photos in JPEG results (default).</source>
        <translation>Conservar el mapa de ganancia HDR de las fotos HDR en los resultados JPEG (predeterminado).</translation>
    </message>
    <message>
        <source>Leave the HDR gain map out; the result is a standard JPEG.</source>
        <translation>No incluir el mapa de ganancia HDR; el resultado es un JPEG estándar.</translation>
    </message>
    <message>
        <source>Give each result the modification and access times of its original.</source>
        <translation>Dar a cada resultado las fechas de modificación y de acceso de su original.</translation>
    </message>
    <message>
        <source>With --out: files found in a folder keep their place below it under the output folder.</source>
        <translation>Con --out: los archivos encontrados en una carpeta conservan su posición relativa a ella dentro de la carpeta de salida.</translation>
    </message>
    <message>
        <source>With --overwrite-originals: move each original to the Trash before its result takes its place.</source>
        <translation>Con --overwrite-originals: mover cada original a la Papelera antes de que su resultado ocupe su lugar.</translation>
    </message>
    <message>
        <source>With --files-from: the list is separated by NUL bytes (find -print0).</source>
        <translation>Con --files-from: la lista está separada por bytes NUL (find -print0).</translation>
    </message>
    <message>
        <source>Print one JSON object per file as it finishes, then a summary object.</source>
        <translation>Mostrar un objeto JSON por cada archivo a medida que termina y, al final, un objeto de resumen.</translation>
    </message>
    <message>
        <source>Print only the summary.</source>
        <translation>Mostrar solo el resumen.</translation>
    </message>
    <message>
        <source>%1 takes one of: %2 (not &quot;%3&quot;)</source>
        <translation>%1 admite uno de estos valores: %2 (no «%3»)</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3 (not &quot;%4&quot;)</source>
        <translation>%1 admite un número entero de %2 a %3 (no «%4»)</translation>
    </message>
    <message>
        <source>%1 takes a whole number (not &quot;%2&quot;)</source>
        <translation>%1 admite un número entero (no «%2»)</translation>
    </message>
    <message>
        <source>%1 and %2 contradict each other</source>
        <translation>%1 y %2 se contradicen</translation>
    </message>
    <message>
        <source>--png-quality takes MIN-MAX, e.g. 65-80</source>
        <translation>--png-quality admite MIN-MAX, p.&#xa0;ej. 65-80</translation>
    </message>
    <message>
        <source>--png-quality: MIN must not be above MAX</source>
        <translation>--png-quality: MIN no puede ser mayor que MAX</translation>
    </message>
    <message>
        <source>--format %1: this machine has no encoder that can write that format</source>
        <translation>--format %1: este equipo no tiene ningún codificador capaz de escribir ese formato</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 requiere %2</translation>
    </message>
    <message>
        <source>--overwrite-originals writes over the originals; it does not take %1</source>
        <translation>--overwrite-originals escribe sobre los originales; no admite %1</translation>
    </message>
    <message>
        <source>--files-from takes the place of PATH arguments</source>
        <translation>--files-from sustituye a los argumentos PATH</translation>
    </message>
    <message>
        <source>no files or folders given (see --help)</source>
        <translation>no se han indicado archivos ni carpetas (consulte --help)</translation>
    </message>
    <message>
        <source>--shard takes K/N with 0 &lt;= K &lt; N, e.g. 0/4 (not &quot;%1&quot;)</source>
        <translation>--shard admite K/N con 0 &lt;= K &lt; N, p.&#xa0;ej. 0/4 (no «%1»)</translation>
    </message>
    <message>
        <source>Image files or folders.</source>
        <translation>Archivos de imagen o carpetas.</translation>
    </message>
    <message>
        <source>cannot keep a copy of the list: %1</source>
        <translation>no se puede guardar una copia de la lista: %1</translation>
    </message>
    <message>
        <source>cannot read the list %1: %2</source>
        <translation>no se puede leer la lista %1: %2</translation>
    </message>
    <message>
        <source>no such file or folder: %1</source>
        <translation>no existe el archivo o la carpeta: %1</translation>
    </message>
    <message>
        <source>cannot use the journal %1: %2</source>
        <translation>no se puede usar el registro %1: %2</translation>
    </message>
    <message>
        <source>Scale down to P percent, %1.</source>
        <translation>Reducir al P por ciento, %1.</translation>
    </message>
</context>
<context>
    <name>CompressionPreset</name>
    <message>
        <source>Balanced (Recommended)</source>
        <translation>Equilibrado (recomendado)</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Alta calidad</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Compresión máxima</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>Configuración personalizada</translation>
    </message>
    <message>
        <source>JPEG/HEIC 58% • PNG 128 colors (no quality limit)</source>
        <translation>JPEG/HEIC 58&#xa0;% • PNG 128 colores (sin límite de calidad)</translation>
    </message>
    <message>
        <source>Custom parameters for lossy &amp; PNG engines</source>
        <translation>Parámetros personalizados para la compresión con pérdida y PNG</translation>
    </message>
    <message>
        <source>JPEG/HEIC 78% • PNG 256 colors (65–80)</source>
        <translation>JPEG/HEIC 78&#xa0;% • PNG 256 colores (65–80)</translation>
    </message>
    <message>
        <source>JPEG/HEIC 90% • PNG 256 colors (80–98)</source>
        <translation>JPEG/HEIC 90&#xa0;% • PNG 256 colores (80–98)</translation>
    </message>
</context>
<context>
    <name>DestinationFolderMode</name>
    <message>
        <source>Same folder as original</source>
        <translation>Misma carpeta que el original</translation>
    </message>
    <message>
        <source>Specific folder...</source>
        <translation>Carpeta específica…</translation>
    </message>
</context>
<context>
    <name>DropZoneView</name>
    <message>
        <source>Drop Images or Folders Here</source>
        <translation>Suelte aquí imágenes o carpetas</translation>
    </message>
    <message>
        <source>Compress PNG, JPG, JPEG, HEIC, AVIF, TIFF &amp; WebP
%1</source>
        <translation>Comprime PNG, JPG, JPEG, HEIC, AVIF, TIFF y WebP
%1</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>Añadir imágenes…</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Scanning for image files...</source>
        <translation>Buscando archivos de imagen…</translation>
    </message>
</context>
<context>
    <name>EncoderSpeed</name>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
</context>
<context>
    <name>FileTableContextMenu</name>
    <message>
        <source>Preview Before &amp; After</source>
        <translation>Vista previa antes y después</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copiar ruta del archivo</translation>
    </message>
</context>
<context>
    <name>FileTableRow</name>
    <message>
        <source>Live Preview</source>
        <translation>Vista previa en vivo</translation>
    </message>
    <message>
        <source>Live Preview Before/After</source>
        <translation>Vista previa en vivo antes/después</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Stop compression before removing items</source>
        <translation>Detenga la compresión antes de quitar elementos</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
</context>
<context>
    <name>FilenameMode</name>
    <message>
        <source>Original filename</source>
        <translation>Nombre de archivo original</translation>
    </message>
    <message>
        <source>Add suffix</source>
        <translation>Añadir sufijo</translation>
    </message>
    <message>
        <source>Add prefix</source>
        <translation>Añadir prefijo</translation>
    </message>
</context>
<context>
    <name>FolderScanner</name>
    <message>
        <source>No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found.</source>
        <translation>No se han encontrado archivos de imagen compatibles (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP).</translation>
    </message>
</context>
<context>
    <name>LosslessPass</name>
    <message>
        <source>Lossless</source>
        <translation>Sin pérdida</translation>
    </message>
    <message>
        <source>Lossless pass failed</source>
        <translation>Error en la pasada sin pérdida</translation>
    </message>
    <message>
        <source>The lossless pass made the result smaller still.</source>
        <translation>La pasada sin pérdida ha reducido aún más el resultado.</translation>
    </message>
    <message>
        <source>Saved by the lossless pass alone: the pixels are unchanged.</source>
        <translation>Ahorro obtenido solo con la pasada sin pérdida: los píxeles no han cambiado.</translation>
    </message>
    <message>
        <source>The lossless pass failed; the file it started from was kept.</source>
        <translation>Error en la pasada sin pérdida; se ha conservado el archivo de partida.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Support development at %1</source>
        <translation>Apoyar el desarrollo en %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Apariencia: %1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add images to list (%1)</source>
        <translation>Añadir imágenes a la lista (%1)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Add all supported images from folder (%1)</source>
        <translation>Añadir todas las imágenes compatibles de una carpeta (%1)</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>Quitar completados</translation>
    </message>
    <message>
        <source>Remove finished items</source>
        <translation>Quitar los elementos terminados</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Clear entire file list (%1)</source>
        <translation>Vaciar toda la lista de archivos (%1)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Toggle Compression Settings Sidebar</source>
        <translation>Mostrar u ocultar la barra lateral de configuración de compresión</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>powered by libvips %1 &amp; %2</source>
        <translation>basado en libvips %1 y %2</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>OutputFolderFields</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Keep folder tree</source>
        <translation>Conservar estructura de carpetas</translation>
    </message>
    <message>
        <source>Files found in a dropped folder go to the same folders below the output folder.</source>
        <translation>Los archivos de una carpeta soltada van a las mismas subcarpetas dentro de la carpeta de salida.</translation>
    </message>
</context>
<context>
    <name>OutputFormat</name>
    <message>
        <source>Keep Original</source>
        <translation>Conservar original</translation>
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
        <translation>Sobrescribir original</translation>
    </message>
    <message>
        <source>Custom Output</source>
        <translation>Salida personalizada</translation>
    </message>
</context>
<context>
    <name>OutputNamingFields</name>
    <message>
        <source>Naming</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Sufijo:</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>Compression Quality</source>
        <translation>Calidad de compresión</translation>
    </message>
    <message>
        <source>Palette Colors</source>
        <translation>Colores de la paleta</translation>
    </message>
    <message>
        <source>PNG Compression Speed</source>
        <translation>Velocidad de compresión PNG</translation>
    </message>
    <message>
        <source>Min Quality</source>
        <translation>Calidad mín.</translation>
    </message>
    <message>
        <source>Max Quality</source>
        <translation>Calidad máx.</translation>
    </message>
    <message>
        <source>Maximum Quality</source>
        <translation>Calidad máxima</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lado largo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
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
        <translation>No se puede cargar la imagen de origen</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Actualizando…</translation>
    </message>
</context>
<context>
    <name>PreviewErrorPanel</name>
    <message>
        <source>Ignore Quality Limit &amp; Retry</source>
        <translation>Ignorar límite de calidad y reintentar</translation>
    </message>
</context>
<context>
    <name>PreviewFooter</name>
    <message>
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Quality Limit</source>
        <translation>Límite de calidad</translation>
    </message>
    <message>
        <source>%1 Quality:</source>
        <translation>Calidad %1:</translation>
    </message>
    <message>
        <source>Lossless LZW TIFF Compression</source>
        <translation>Compresión TIFF LZW sin pérdida</translation>
    </message>
    <message>
        <source>Apply to Batch Options</source>
        <translation>Aplicar a las opciones del lote</translation>
    </message>
</context>
<context>
    <name>PreviewHeader</name>
    <message>
        <source>Target format %1</source>
        <translation>Formato de destino %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Original: %1</translation>
    </message>
    <message>
        <source>Compressed: %1</source>
        <translation>Comprimido: %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Ahorro %1</translation>
    </message>
    <message numerus="yes">
        <source>Animated image, %n frames: the preview shows the first.</source>
        <translation>
            <numerusform>Imagen animada, %n fotograma: la vista previa muestra el primero.</numerusform>
            <numerusform>Imagen animada, %n fotogramas: la vista previa muestra el primero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the preview shows the first.</source>
        <translation>
            <numerusform>%n página: la vista previa muestra la primera.</numerusform>
            <numerusform>%n páginas: la vista previa muestra la primera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the preview shows the first.</source>
        <translation>
            <numerusform>%n imagen en un archivo: la vista previa muestra la primera.</numerusform>
            <numerusform>%n imágenes en un archivo: la vista previa muestra la primera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom</source>
        <translation>Alternar entre Ajustar y zoom al 200&#xa0;%</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom, now %1</source>
        <translation>Alternar entre Ajustar y zoom al 200&#xa0;%, ahora %1</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Preview Canvas Background</source>
        <translation>Fondo del lienzo de vista previa</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>PreviewLoadingPanel</name>
    <message>
        <source>Generating live preview...</source>
        <translation>Generando vista previa en vivo…</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Live Preview</source>
        <translation>Vista previa en vivo</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Finished in an earlier run (journal).</source>
        <translation>Terminado en una ejecución anterior (registro).</translation>
    </message>
    <message>
        <source>The file is truncated.</source>
        <translation>El archivo está truncado.</translation>
    </message>
    <message>
        <source>The file is damaged: a checksum does not match.</source>
        <translation>El archivo está dañado: una suma de comprobación no coincide.</translation>
    </message>
    <message>
        <source>The image header is invalid.</source>
        <translation>La cabecera de la imagen no es válida.</translation>
    </message>
    <message>
        <source>The file&apos;s PNG signature is damaged.</source>
        <translation>La firma PNG del archivo está dañada.</translation>
    </message>
    <message>
        <source>JPEG images with more than 8 bits per sample are not supported.</source>
        <translation>No se admiten imágenes JPEG con más de 8 bits por muestra.</translation>
    </message>
    <message>
        <source>TIFF images with subsampled color (YCbCr) are not supported.</source>
        <translation>No se admiten imágenes TIFF con color submuestreado (YCbCr).</translation>
    </message>
    <message>
        <source>The file holds no image data.</source>
        <translation>El archivo no contiene datos de imagen.</translation>
    </message>
    <message>
        <source>Could not read image data.</source>
        <translation>No se han podido leer los datos de imagen.</translation>
    </message>
    <message>
        <source>Not enough memory to process this image.</source>
        <translation>No hay memoria suficiente para procesar esta imagen.</translation>
    </message>
    <message>
        <source>The image is over the decoder&apos;s limit of 16384 × 16384 pixels.</source>
        <translation>La imagen supera el límite del decodificador de 16384 × 16384 píxeles.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>No se ha podido escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Could not keep the dates of &quot;%1&quot;: %2</source>
        <translation>No se han podido conservar las fechas de «%1»: %2</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>No se ha podido leer «%1»: %2</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a folder.</source>
        <translation>No es un archivo de imagen: «%1» es una carpeta.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a named pipe.</source>
        <translation>No es un archivo de imagen: «%1» es una tubería con nombre.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a socket.</source>
        <translation>No es un archivo de imagen: «%1» es un socket.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a device.</source>
        <translation>No es un archivo de imagen: «%1» es un dispositivo.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is not a regular file.</source>
        <translation>No es un archivo de imagen: «%1» no es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not create folder &quot;%1&quot;: %2</source>
        <translation>No se ha podido crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Could not move the original to the Trash: %1</source>
        <translation>No se ha podido mover el original a la Papelera: %1</translation>
    </message>
    <message>
        <source>The original is in the Trash, but the result could not take its place: %1</source>
        <translation>El original está en la Papelera, pero el resultado no ha podido ocupar su lugar: %1</translation>
    </message>
    <message>
        <source>Compression produced empty output.</source>
        <translation>La compresión ha producido una salida vacía.</translation>
    </message>
    <message>
        <source>Failed to render compressed preview.</source>
        <translation>No se ha podido generar la vista previa comprimida.</translation>
    </message>
    <message>
        <source>Failed to decode compressed preview image.</source>
        <translation>No se ha podido decodificar la imagen de vista previa comprimida.</translation>
    </message>
    <message>
        <source>Could not carry the HDR gain map.</source>
        <translation>No se ha podido conservar el mapa de ganancia HDR.</translation>
    </message>
    <message>
        <source>HDR layer left out</source>
        <translation>Capa HDR descartada</translation>
    </message>
    <message>
        <source>Failed to decode image frame.</source>
        <translation>No se ha podido decodificar el fotograma.</translation>
    </message>
    <message>
        <source>Unsupported target image format.</source>
        <translation>Formato de imagen de destino no admitido.</translation>
    </message>
    <message>
        <source>System encoder unavailable for %1.</source>
        <translation>No hay ningún codificador del sistema disponible para %1.</translation>
    </message>
    <message>
        <source>Failed to finalize %1 encoding.</source>
        <translation>No se ha podido finalizar la codificación %1.</translation>
    </message>
    <message>
        <source>The lossless pass failed; the original was kept.</source>
        <translation>Error en la pasada sin pérdida; se ha conservado el original.</translation>
    </message>
    <message>
        <source>pngquant binary not found. Please verify app installation.</source>
        <translation>No se encuentra el ejecutable de pngquant. Compruebe la instalación de la aplicación.</translation>
    </message>
    <message>
        <source>Compression completed but output file was not created.</source>
        <translation>La compresión ha terminado, pero no se ha creado el archivo de salida.</translation>
    </message>
    <message>
        <source>Unable to satisfy minimum quality %1% with %2 colors.</source>
        <translation>No se puede alcanzar la calidad mínima del %1&#xa0;% con %2 colores.</translation>
    </message>
    <message>
        <source>Error code %1</source>
        <translation>Código de error %1</translation>
    </message>
    <message>
        <source>Could not create a pipe for &quot;%1&quot;: %2</source>
        <translation>No se ha podido crear una tubería para «%1»: %2</translation>
    </message>
    <message>
        <source>Could not launch &quot;%1&quot;: %2</source>
        <translation>No se ha podido iniciar «%1»: %2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder &quot;%1&quot;: %2</source>
        <translation>No se ha podido escribir en la carpeta temporal «%1»: %2</translation>
    </message>
    <message>
        <source>Resize: give a largest width, a largest height or both.</source>
        <translation>Redimensionar: indique un ancho máximo, un alto máximo o ambos.</translation>
    </message>
    <message>
        <source>Please choose a custom output folder or switch the destination to &apos;Same as Original&apos;.</source>
        <translation>Elija una carpeta de salida personalizada o cambie el destino a «Misma carpeta que el original».</translation>
    </message>
    <message>
        <source>The selected custom output folder does not exist or is not a folder.</source>
        <translation>La carpeta de salida personalizada seleccionada no existe o no es una carpeta.</translation>
    </message>
    <message>
        <source>Saving to the original folder with the original filename requires &apos;Overwrite existing files&apos; or a suffix/prefix.</source>
        <translation>Para guardar en la carpeta original con el nombre de archivo original se necesita «Sobrescribir el destino si existe» o un sufijo/prefijo.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n página: la salida %1 conserva solo la primera.</numerusform>
            <numerusform>%n páginas: la salida %1 conserva solo la primera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n imagen en un archivo: la salida %1 conserva solo la primera.</numerusform>
            <numerusform>%n imágenes en un archivo: la salida %1 conserva solo la primera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: %1 output keeps only the first.</source>
        <translation>
            <numerusform>Animada, %n fotograma: la salida %1 conserva solo el primero.</numerusform>
            <numerusform>Animada, %n fotogramas: la salida %1 conserva solo el primero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n página: el cuantizador PNG conserva solo la primera.</numerusform>
            <numerusform>%n páginas: el cuantizador PNG conserva solo la primera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n imagen en un archivo: el cuantizador PNG conserva solo la primera.</numerusform>
            <numerusform>%n imágenes en un archivo: el cuantizador PNG conserva solo la primera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>Animada, %n fotograma: el cuantizador PNG conserva solo el primero.</numerusform>
            <numerusform>Animada, %n fotogramas: el cuantizador PNG conserva solo el primero.</numerusform>
        </translation>
    </message>
    <message>
        <source>Already optimal (compressed was larger)</source>
        <translation>Ya es óptimo (la versión comprimida era más grande)</translation>
    </message>
    <message>
        <source>Quality below minimum threshold</source>
        <translation>Calidad por debajo del umbral mínimo</translation>
    </message>
    <message>
        <source>Destination file already exists.</source>
        <translation>El archivo de destino ya existe.</translation>
    </message>
    <message>
        <source>Overwrite is disabled for matching destination.</source>
        <translation>La sobrescritura está desactivada para el destino correspondiente.</translation>
    </message>
    <message>
        <source>Destination is another original in the batch.</source>
        <translation>El destino es otro original del lote.</translation>
    </message>
    <message>
        <source>Another file of the batch writes to the same destination.</source>
        <translation>Otro archivo del lote escribe en el mismo destino.</translation>
    </message>
    <message>
        <source>The output would keep only the first of its frames or pages.</source>
        <translation>La salida conservaría solo el primero de sus fotogramas o páginas.</translation>
    </message>
    <message>
        <source>Resize: the long edge must be a whole number of pixels from %1 to %2.</source>
        <translation>Redimensionar: el lado largo debe ser un número entero de píxeles entre %1 y %2.</translation>
    </message>
    <message>
        <source>Resize: the largest width must be a whole number of pixels from %1 to %2.</source>
        <translation>Redimensionar: el ancho máximo debe ser un número entero de píxeles entre %1 y %2.</translation>
    </message>
    <message>
        <source>Resize: the largest height must be a whole number of pixels from %1 to %2.</source>
        <translation>Redimensionar: el alto máximo debe ser un número entero de píxeles entre %1 y %2.</translation>
    </message>
    <message>
        <source>Resize: the scale must be a whole percentage from %1 to %2.</source>
        <translation>Redimensionar: la escala debe ser un porcentaje entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>compressed</source>
        <translation>comprimido</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitido</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>pendiente</translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>%n comprimido</numerusform>
            <numerusform>%n comprimidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitido</numerusform>
            <numerusform>%n omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
        </translation>
    </message>
    <message>
        <source>ORIGINAL → NEW  %1 → %2</source>
        <translation>ORIGINAL → NUEVO  %1 → %2</translation>
    </message>
    <message>
        <source>TOTAL SAVED  %1 (%2)</source>
        <translation>TOTAL AHORRADO  %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n files  %2%  saved %3</source>
        <translation>
            <numerusform>%1/%n archivo  %2&#xa0;%  %3 ahorrados</numerusform>
            <numerusform>%1/%n archivos  %2&#xa0;%  %3 ahorrados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResizeMode</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lado largo</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>Encajar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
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
        <translation>Conservar mapa de ganancia HDR</translation>
    </message>
    <message>
        <source>JPEG / HEIC / AVIF QUALITY</source>
        <translation>CALIDAD JPEG / HEIC / AVIF</translation>
    </message>
    <message>
        <source>Progressive JPEG Encoding</source>
        <translation>Codificación JPEG progresiva</translation>
    </message>
    <message>
        <source>Optimize Color for Web &amp; Sharing</source>
        <translation>Optimizar color para web y compartir</translation>
    </message>
    <message>
        <source>PNG ENGINE (PNGQUANT)</source>
        <translation>MOTOR PNG (PNGQUANT)</translation>
    </message>
    <message>
        <source>PNG Quality Range Limit</source>
        <translation>Limitar rango de calidad PNG</translation>
    </message>
    <message>
        <source>Floyd-Steinberg Dithering (PNG)</source>
        <translation>Tramado Floyd-Steinberg (PNG)</translation>
    </message>
    <message>
        <source>Strip Metadata (EXIF/GPS/Chunks)</source>
        <translation>Eliminar metadatos (EXIF/GPS/bloques)</translation>
    </message>
    <message>
        <source>Keep color profile</source>
        <translation>Conservar perfil de color</translation>
    </message>
    <message>
        <source>Lossless optimization</source>
        <translation>Optimización sin pérdida</translation>
    </message>
    <message>
        <source>Skip same-format if larger</source>
        <translation>Omitir si es mayor en el mismo formato</translation>
    </message>
    <message>
        <source>%1 (Maximum Quality)</source>
        <translation>%1 (calidad máxima)</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1 (más rápida)</translation>
    </message>
</context>
<context>
    <name>SettingsOutputSection</name>
    <message>
        <source>OUTPUT DESTINATION</source>
        <translation>DESTINO DE SALIDA</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Encoder speed</source>
        <translation>Velocidad de codificación</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Move originals to Trash</source>
        <translation>Mover originales a la Papelera</translation>
    </message>
    <message>
        <source>Overwrite destination if exists</source>
        <translation>Sobrescribir el destino si existe</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>Conservar fechas de archivo</translation>
    </message>
</context>
<context>
    <name>SettingsPresetSection</name>
    <message>
        <source>Compression Preset</source>
        <translation>Perfil de compresión</translation>
    </message>
</context>
<context>
    <name>SettingsResizeSection</name>
    <message>
        <source>RESIZE</source>
        <translation>REDIMENSIONAR</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Long edge in pixels</source>
        <translation>Lado largo en píxeles</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Largest width in pixels, empty for any</source>
        <translation>Ancho máximo en píxeles, vacío para cualquiera</translation>
    </message>
    <message>
        <source>Largest height in pixels, empty for any</source>
        <translation>Alto máximo en píxeles, vacío para cualquiera</translation>
    </message>
    <message>
        <source>Scale in percent</source>
        <translation>Escala en porcentaje</translation>
    </message>
    <message>
        <source>Never enlarges: smaller images keep their size.</source>
        <translation>Nunca amplía: las imágenes más pequeñas conservan su tamaño.</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Compression Settings</source>
        <translation>Configuración de compresión</translation>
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
        <translation>Comprimida</translation>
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
        <translation>Comprimida</translation>
    </message>
</context>
<context>
    <name>SplitHandle</name>
    <message>
        <source>Split Position</source>
        <translation>Posición de la división</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>made with other settings</source>
        <translation>creado con otra configuración</translation>
    </message>
</context>
<context>
    <name>ToggleComparison</name>
    <message>
        <source>Original image, click to show compressed</source>
        <translation>Imagen original; haga clic para mostrar la comprimida</translation>
    </message>
    <message>
        <source>Compressed image, click to show original</source>
        <translation>Imagen comprimida; haga clic para mostrar la original</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
    <message>
        <source>COMPRESSED</source>
        <translation>COMPRIMIDA</translation>
    </message>
    <message>
        <source>Showing: Original (Click or tap image to toggle)</source>
        <translation>Mostrando: original (haga clic o toque la imagen para alternar)</translation>
    </message>
    <message>
        <source>Showing: Compressed (Click or tap image to toggle)</source>
        <translation>Mostrando: comprimida (haga clic o toque la imagen para alternar)</translation>
    </message>
</context>
<context>
    <name>TopSubToolbar</name>
    <message>
        <source>Scanning...</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>Reset Status</source>
        <translation>Restablecer estado</translation>
    </message>
    <message>
        <source>Reset all item statuses back to Ready</source>
        <translation>Restablecer el estado de todos los elementos a «Listo»</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Perfil:</translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>This installation belongs to the system&apos;s package manager: update it there.</source>
        <translation>Esta instalación pertenece al gestor de paquetes del sistema: actualícela desde allí.</translation>
    </message>
    <message>
        <source>This copy cannot replace itself: install the new version the way you installed this one.</source>
        <translation>Esta copia no puede reemplazarse a sí misma: instale la nueva versión del mismo modo en que instaló esta.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>New Version Available!</source>
        <translation>¡Nueva versión disponible!</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is ready to install with performance improvements and updates.</source>
        <translation>Ostrel Compressor %1 está listo para instalarse, con mejoras de rendimiento y actualizaciones.</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>Actualizar automáticamente</translation>
    </message>
    <message>
        <source>Download via Browser</source>
        <translation>Descargar con el navegador</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UpdateCheckingPage</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Connecting to update server...</source>
        <translation>Conectando con el servidor de actualizaciones…</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadingPage</name>
    <message>
        <source>Downloading Update...</source>
        <translation>Descargando actualización…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 de %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Cancelar descarga</translation>
    </message>
</context>
<context>
    <name>UpdateFailedPage</name>
    <message>
        <source>Update Failed</source>
        <translation>Error al actualizar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>&quot;%1&quot; cannot be listed.</source>
        <translation>«%1» no se puede enumerar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; version &quot;%2&quot; is not a product id and a version of digits and dots.</source>
        <translation>«%1» con versión «%2» no es un identificador de producto con una versión formada por dígitos y puntos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a name that cannot be listed.</source>
        <translation>«%1» tiene un nombre que no se puede enumerar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version is not a plain file.</source>
        <translation>«%1» de la nueva versión no es un archivo normal.</translation>
    </message>
    <message>
        <source>the download is another product (&quot;%1&quot;), not Ostrel Compressor.</source>
        <translation>la descarga es otro producto («%1»), no Ostrel Compressor.</translation>
    </message>
    <message>
        <source>the download is version %1, which is not newer than this version (%2).</source>
        <translation>la descarga es la versión %1, que no es más reciente que esta versión (%2).</translation>
    </message>
    <message>
        <source>the download is version %1, not the advertised version %2.</source>
        <translation>la descarga es la versión %1, no la versión anunciada %2.</translation>
    </message>
    <message>
        <source>this build has no key to verify updates with.</source>
        <translation>esta compilación no tiene ninguna clave con la que verificar las actualizaciones.</translation>
    </message>
    <message>
        <source>the new version is not signed.</source>
        <translation>la nueva versión no está firmada.</translation>
    </message>
    <message>
        <source>the new version&apos;s signature is not valid.</source>
        <translation>la firma de la nueva versión no es válida.</translation>
    </message>
    <message>
        <source>the new version&apos;s manifest cannot be read.</source>
        <translation>no se puede leer el manifiesto de la nueva versión.</translation>
    </message>
    <message>
        <source>the new version cannot be checked: %1</source>
        <translation>no se puede comprobar la nueva versión: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version does not match its signature.</source>
        <translation>«%1» de la nueva versión no coincide con su firma.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be examined</source>
        <translation>«%1» no se puede examinar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to user %2, not root</source>
        <translation>«%1» pertenece al usuario %2, no a root</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be written by users other than root</source>
        <translation>«%1» puede ser modificado por usuarios distintos de root</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>«%1» no es un archivo normal</translation>
    </message>
    <message>
        <source>Ostrel Compressor.app was not found in the downloaded archive.</source>
        <translation>No se ha encontrado Ostrel Compressor.app en el archivo comprimido descargado.</translation>
    </message>
    <message>
        <source>Auto-update failed: %1</source>
        <translation>Error en la actualización automática: %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>no se ha podido crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>this installation has no &quot;%1&quot; to install the new version with.</source>
        <translation>esta instalación no tiene «%1» con el que instalar la nueva versión.</translation>
    </message>
    <message>
        <source>the install command is not run with administrator rights, as %1.</source>
        <translation>la orden de instalación no se ejecutará con permisos de administrador, ya que %1.</translation>
    </message>
    <message>
        <source>The hand-off to the new version could not be started.</source>
        <translation>no se ha podido iniciar el traspaso a la nueva versión.</translation>
    </message>
    <message>
        <source>The server redirected the request away from the update servers.</source>
        <translation>El servidor ha redirigido la solicitud fuera de los servidores de actualizaciones.</translation>
    </message>
    <message>
        <source>The archive could not be read.</source>
        <translation>No se ha podido leer el archivo comprimido.</translation>
    </message>
    <message>
        <source>The archive holds an entry outside its folder: %1</source>
        <translation>El archivo comprimido contiene una entrada fuera de su carpeta: %1</translation>
    </message>
    <message>
        <source>The archive holds a hard link: %1</source>
        <translation>El archivo comprimido contiene un enlace duro: %1</translation>
    </message>
    <message>
        <source>The archive holds a special file: %1</source>
        <translation>El archivo comprimido contiene un archivo especial: %1</translation>
    </message>
    <message>
        <source>The archive holds a link outside its folder: %1</source>
        <translation>El archivo comprimido contiene un enlace fuera de su carpeta: %1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1.</source>
        <translation>El archivo comprimido ocuparía más de %1 al descomprimirse.</translation>
    </message>
</context>
<context>
    <name>UpdateInstallingPage</name>
    <message>
        <source>Installing &amp; Relaunching...</source>
        <translation>Instalando y reiniciando…</translation>
    </message>
    <message>
        <source>Replacing Ostrel Compressor with the newest version and restarting.</source>
        <translation>Reemplazando Ostrel Compressor por la versión más reciente y reiniciando.</translation>
    </message>
</context>
<context>
    <name>UpdateModalView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UpdateUpToDatePage</name>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Ya está actualizado</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Latest Release</source>
        <translation>Última versión</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is currently the newest version available.</source>
        <translation>Ostrel Compressor %1 es actualmente la versión más reciente disponible.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Ostrel Compressor Update</source>
        <translation>Actualización de Ostrel Compressor</translation>
    </message>
</context>
<context>
    <name>ViewMode</name>
    <message>
        <source>Split Slider</source>
        <translation>Vista dividida</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Toggle A/B</source>
        <translation>Alternar A/B</translation>
    </message>
</context>
<context>
    <name>ostrel::DiscoveryPass</name>
    <message>
        <source>The request timed out.</source>
        <translation>Se ha agotado el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The update document is larger than %1.</source>
        <translation>El documento de actualización ocupa más de %1.</translation>
    </message>
</context>
<context>
    <name>ostrel::FileChooser</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>ostrel::FileRowText</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Comprimiendo…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Skipped • Optimal</source>
        <translation>Omitido • Óptimo</translation>
    </message>
    <message>
        <source>Skipped • Quality limit</source>
        <translation>Omitido • Límite de calidad</translation>
    </message>
    <message>
        <source>Skipped • Exists</source>
        <translation>Omitido • Existe</translation>
    </message>
    <message>
        <source>Skipped • Frames</source>
        <translation>Omitido • Fotogramas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableColumns</name>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Comprimido</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Ahorro</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableViewModel</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message numerus="yes">
        <source>Show %n Items in File Manager</source>
        <translation>
            <numerusform>Mostrar %n elemento en el gestor de archivos</numerusform>
            <numerusform>Mostrar %n elementos en el gestor de archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Items</source>
        <translation>
            <numerusform>Quitar %n elemento</numerusform>
            <numerusform>Quitar %n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindowViewModel</name>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>%n comprimida</numerusform>
            <numerusform>%n comprimidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallida</numerusform>
            <numerusform>%n fallidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready to compress. Drag PNG, JPG, HEIC or folders into the window.</source>
        <translation>Listo para comprimir. Arrastre a la ventana archivos PNG, JPG o HEIC, o carpetas.</translation>
    </message>
    <message>
        <source>Ready. Click &apos;%1&apos; to process.</source>
        <translation>Listo. Haga clic en «%1» para procesar.</translation>
    </message>
    <message>
        <source>Compress Start</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Re-compress All</source>
        <translation>Recomprimir todo</translation>
    </message>
    <message>
        <source>Stop compression (%1)</source>
        <translation>Detener la compresión (%1)</translation>
    </message>
    <message>
        <source>Reset and re-compress all files (%1)</source>
        <translation>Restablecer y volver a comprimir todos los archivos (%1)</translation>
    </message>
    <message>
        <source>Start compression (%1)</source>
        <translation>Iniciar la compresión (%1)</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageDownload</name>
    <message>
        <source>The download stalled.</source>
        <translation>La descarga se ha estancado.</translation>
    </message>
    <message>
        <source>The download link is not on the update servers.</source>
        <translation>El enlace de descarga no está en los servidores de actualizaciones.</translation>
    </message>
    <message>
        <source>The download is larger than %1.</source>
        <translation>La descarga ocupa más de %1.</translation>
    </message>
    <message>
        <source>The download did not finish within %1 seconds.</source>
        <translation>La descarga no ha terminado en %1 segundos.</translation>
    </message>
</context>
<context>
    <name>ostrel::PreviewViewModel</name>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
</context>
<context>
    <name>ostrel::SettingsSidebarViewModel</name>
    <message>
        <source>Original image files will be directly replaced. Make sure you have backups if needed.</source>
        <translation>Los archivos de imagen originales se reemplazarán directamente. Asegúrese de tener copias de seguridad si es necesario.</translation>
    </message>
    <message>
        <source>Files keeping the same extension will be replaced; converted formats save with the new extension.</source>
        <translation>Se reemplazarán los archivos que conserven la misma extensión; los formatos convertidos se guardan con la nueva extensión.</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>No se ha elegido ninguna carpeta</translation>
    </message>
    <message>
        <source>Choose a destination folder</source>
        <translation>Elija una carpeta de destino</translation>
    </message>
    <message>
        <source>%1 (Best)</source>
        <translation>%1 (mejor)</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1 (más rápida)</translation>
    </message>
</context>
<context>
    <name>ostrel::SystemDesktopServices</name>
    <message>
        <source>No file manager answered, so the files could not be shown. They are in:
%1</source>
        <translation>Ningún gestor de archivos ha respondido, así que no se han podido mostrar los archivos. Están en:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateManager</name>
    <message>
        <source>Could not connect to update server.</source>
        <translation>No se ha podido conectar con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Error de descarga: %1</translation>
    </message>
</context>
<context>
    <name>ostrel::WindowModel</name>
    <message>
        <source>Select folders to scan recursively for supported image files</source>
        <translation>Seleccione carpetas en las que buscar, de forma recursiva, archivos de imagen compatibles</translation>
    </message>
    <message>
        <source>Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue</source>
        <translation>Seleccione imágenes (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) para añadirlas a la cola</translation>
    </message>
</context>
</TS>
