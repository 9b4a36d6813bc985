<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>Sobre o Ostrel Compressor</translation>
    </message>
    <message>
        <source>Ostrel Compressor icon</source>
        <translation>Ícone do Ostrel Compressor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Professional image compression and optimization utility for Linux. Features the integrated %1 engine alongside %2, delivering maximum file size savings with high visual fidelity.</source>
        <translation>Utilitário profissional de compressão e otimização de imagens para Linux. Combina o mecanismo integrado %1 com %2 e oferece a máxima redução no tamanho dos arquivos com alta fidelidade visual.</translation>
    </message>
    <message>
        <source>Supports PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF &amp; BMP</source>
        <translation>Suporta PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF e BMP</translation>
    </message>
    <message>
        <source>Interactive Before / After visual comparison (Split Slider, Side by Side, A/B)</source>
        <translation>Comparação visual interativa de antes e depois (divisor deslizante, lado a lado, A/B)</translation>
    </message>
    <message>
        <source>Ultra-fast multi-threaded batch compression with maximum storage savings</source>
        <translation>Compressão em lote ultrarrápida e multithread, com máxima economia de espaço</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visitar site</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Apoiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>About Ostrel Compressor</source>
        <translation>Sobre o Ostrel Compressor</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Quit Ostrel Compressor</source>
        <translation>Sair do Ostrel Compressor</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>Adicionar imagens…</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Preview Selected</source>
        <translation>Visualizar selecionados</translation>
    </message>
    <message>
        <source>Compress All Files</source>
        <translation>Comprimir todos os arquivos</translation>
    </message>
    <message>
        <source>Stop Compression</source>
        <translation>Parar compressão</translation>
    </message>
    <message>
        <source>Reset Queue Statuses</source>
        <translation>Redefinir status da fila</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>Limpar concluídos</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Ostrel Compressor Website</source>
        <translation>Site do Ostrel Compressor</translation>
    </message>
    <message>
        <source>Support &amp; Donate</source>
        <translation>Apoiar e doar</translation>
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
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Checker</source>
        <translation>Xadrez</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>BottomActionBar</name>
    <message>
        <source>TOTAL SAVED</source>
        <translation>TOTAL ECONOMIZADO</translation>
    </message>
    <message>
        <source>ORIGINAL → NEW</source>
        <translation>ORIGINAL → NOVO</translation>
    </message>
    <message>
        <source>Total saved %1 %2, original to new %3</source>
        <translation>Total economizado %1 %2, de original para novo %3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>não foi possível registrar %1 no diário</translation>
    </message>
    <message>
        <source>Makes image files smaller. Files and folders (scanned recursively) are compressed with the options below, each result written next to its original unless told otherwise.</source>
        <translation>Reduz o tamanho de arquivos de imagem. Arquivos e pastas (percorridas recursivamente) são comprimidos com as opções abaixo, e cada resultado é gravado ao lado do original, salvo indicação em contrário.</translation>
    </message>
    <message>
        <source>Parameter preset, applied before any other option: balanced, high-quality, max-compression or custom (default: balanced).</source>
        <translation>Predefinição de parâmetros, aplicada antes de qualquer outra opção: balanced, high-quality, max-compression ou custom (padrão: balanced).</translation>
    </message>
    <message>
        <source>Quality of JPEG, HEIC and AVIF, %1.</source>
        <translation>Qualidade de JPEG, HEIC e AVIF, %1.</translation>
    </message>
    <message>
        <source>Largest PNG palette, %1.</source>
        <translation>Tamanho máximo da paleta PNG, %1.</translation>
    </message>
    <message>
        <source>PNG quantizer speed, %1 (best) to %2 (fastest).</source>
        <translation>Velocidade do quantizador PNG, de %1 (melhor) a %2 (mais rápido).</translation>
    </message>
    <message>
        <source>PNG quality range, e.g. 65-80; a PNG that cannot reach MIN is skipped.</source>
        <translation>Faixa de qualidade PNG, por exemplo, 65-80; um PNG que não alcança MIN é ignorado.</translation>
    </message>
    <message>
        <source>Output format: keep, jpeg, png, heic, avif, webp or jxl (default: keep).</source>
        <translation>Formato de saída: keep, jpeg, png, heic, avif, webp ou jxl (padrão: keep).</translation>
    </message>
    <message>
        <source>AVIF, JPEG XL and WebP encoder speed and the PNG lossless pass&apos;s effort: faster, balanced or smaller (default: balanced).</source>
        <translation>Velocidade dos codificadores AVIF, JPEG XL e WebP e esforço da passagem sem perdas do PNG: faster, balanced ou smaller (padrão: balanced).</translation>
    </message>
    <message>
        <source>Write results into this folder instead of next to the originals.</source>
        <translation>Gravar os resultados nesta pasta em vez de ao lado dos originais.</translation>
    </message>
    <message>
        <source>Output name: original, suffix or prefix (default: suffix).</source>
        <translation>Nome de saída: original, suffix ou prefix (padrão: suffix).</translation>
    </message>
    <message>
        <source>Text appended to the name (default: -min).</source>
        <translation>Texto acrescentado ao nome (padrão: -min).</translation>
    </message>
    <message>
        <source>Text put before the name (default: opt_).</source>
        <translation>Texto colocado antes do nome (padrão: opt_).</translation>
    </message>
    <message>
        <source>Scale down so the longer side is at most N pixels (never enlarges).</source>
        <translation>Reduzir até que o lado maior tenha no máximo N pixels (nunca amplia).</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels wide; with --max-height, fit inside the box.</source>
        <translation>Reduzir para no máximo N pixels de largura; com --max-height, encaixar dentro da caixa.</translation>
    </message>
    <message>
        <source>Scale down to at most N pixels high; with --max-width, fit inside the box.</source>
        <translation>Reduzir para no máximo N pixels de altura; com --max-width, encaixar dentro da caixa.</translation>
    </message>
    <message>
        <source>Take the files listed in FILE, one a line, in that order; - reads standard input.</source>
        <translation>Usar os arquivos listados em FILE, um por linha, nessa ordem; - lê a entrada padrão.</translation>
    </message>
    <message>
        <source>Record each finished file in FILE; a later run with the same journal and options skips the files it shows finished and unchanged.</source>
        <translation>Registrar cada arquivo concluído em FILE; uma execução posterior com o mesmo diário e as mesmas opções ignora os arquivos que ele mostra como concluídos e inalterados.</translation>
    </message>
    <message>
        <source>Take only part K of N (0 &lt;= K &lt; N) of the files, chosen by their path below the folder given; N runs with K = 0 ... N-1 take every file once.</source>
        <translation>Usar apenas a parte K de N (0 &lt;= K &lt; N) dos arquivos, escolhidos pelo caminho abaixo da pasta informada; N execuções com K = 0 ... N-1 usam cada arquivo uma única vez.</translation>
    </message>
    <message>
        <source>No PNG quality range.</source>
        <translation>Sem faixa de qualidade PNG.</translation>
    </message>
    <message>
        <source>Dither quantized PNGs.</source>
        <translation>Aplicar pontilhamento aos PNGs quantizados.</translation>
    </message>
    <message>
        <source>Do not dither quantized PNGs.</source>
        <translation>Não aplicar pontilhamento aos PNGs quantizados.</translation>
    </message>
    <message>
        <source>Write progressive JPEGs.</source>
        <translation>Gravar JPEGs progressivos.</translation>
    </message>
    <message>
        <source>Write baseline JPEGs.</source>
        <translation>Gravar JPEGs sequenciais (baseline).</translation>
    </message>
    <message>
        <source>Convert colors to sRGB for sharing.</source>
        <translation>Converter as cores para sRGB para compartilhamento.</translation>
    </message>
    <message>
        <source>Keep the color space.</source>
        <translation>Manter o espaço de cores.</translation>
    </message>
    <message>
        <source>Drop metadata (EXIF, GPS, ...).</source>
        <translation>Remover metadados (EXIF, GPS, ...).</translation>
    </message>
    <message>
        <source>Keep metadata.</source>
        <translation>Manter metadados.</translation>
    </message>
    <message>
        <source>When stripping metadata, keep the color profile (default).</source>
        <translation>Ao remover metadados, manter o perfil de cor (padrão).</translation>
    </message>
    <message>
        <source>When stripping metadata, drop the color profile too.</source>
        <translation>Ao remover metadados, remover também o perfil de cor.</translation>
    </message>
    <message>
        <source>Skip a file whose result, in the same format, is not smaller.</source>
        <translation>Ignorar um arquivo cujo resultado, no mesmo formato, não seja menor.</translation>
    </message>
    <message>
        <source>Write results even when they are not smaller.</source>
        <translation>Gravar os resultados mesmo quando não forem menores.</translation>
    </message>
    <message>
        <source>Replace the original files.</source>
        <translation>Substituir os arquivos originais.</translation>
    </message>
    <message>
        <source>Never replace an existing file at the destination.</source>
        <translation>Nunca substituir um arquivo existente no destino.</translation>
    </message>
    <message>
        <source>Re-pack PNG and JPEG files without loss after the lossy path (default).</source>
        <translation>Recompactar arquivos PNG e JPEG sem perdas após o processo com perdas (padrão).</translation>
    </message>
    <message>
        <source>No lossless pass.</source>
        <translation>Não fazer a passagem sem perdas.</translation>
    </message>
    <message>
        <source>Keep the HDR gain map of HDR photos in JPEG results (default).</source>
        <translation>Manter o mapa de ganho HDR das fotos HDR nos resultados JPEG (padrão).</translation>
    </message>
    <message>
        <source>Leave the HDR gain map out; the result is a standard JPEG.</source>
        <translation>Omitir o mapa de ganho HDR; o resultado é um JPEG comum.</translation>
    </message>
    <message>
        <source>Give each result the modification and access times of its original.</source>
        <translation>Dar a cada resultado as datas de modificação e de acesso do seu original.</translation>
    </message>
    <message>
        <source>With --out: files found in a folder keep their place below it under the output folder.</source>
        <translation>Com --out: os arquivos encontrados em uma pasta mantêm a mesma posição relativa a ela dentro da pasta de saída.</translation>
    </message>
    <message>
        <source>With --overwrite-originals: move each original to the Trash before its result takes its place.</source>
        <translation>Com --overwrite-originals: mover cada original para a Lixeira antes que o resultado ocupe o lugar dele.</translation>
    </message>
    <message>
        <source>With --files-from: the list is separated by NUL bytes (find -print0).</source>
        <translation>Com --files-from: a lista é separada por bytes NUL (find -print0).</translation>
    </message>
    <message>
        <source>Print one JSON object per file as it finishes, then a summary object.</source>
        <translation>Exibir um objeto JSON por arquivo à medida que cada um termina e, depois, um objeto de resumo.</translation>
    </message>
    <message>
        <source>Print only the summary.</source>
        <translation>Exibir apenas o resumo.</translation>
    </message>
    <message>
        <source>%1 takes one of: %2 (not &quot;%3&quot;)</source>
        <translation>%1 aceita um destes valores: %2 (não “%3”)</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3 (not &quot;%4&quot;)</source>
        <translation>%1 aceita um número inteiro de %2 a %3 (não “%4”)</translation>
    </message>
    <message>
        <source>%1 takes a whole number (not &quot;%2&quot;)</source>
        <translation>%1 aceita um número inteiro (não “%2”)</translation>
    </message>
    <message>
        <source>%1 and %2 contradict each other</source>
        <translation>%1 e %2 se contradizem</translation>
    </message>
    <message>
        <source>--png-quality takes MIN-MAX, e.g. 65-80</source>
        <translation>--png-quality aceita MIN-MAX, por exemplo, 65-80</translation>
    </message>
    <message>
        <source>--png-quality: MIN must not be above MAX</source>
        <translation>--png-quality: MIN não pode ser maior que MAX</translation>
    </message>
    <message>
        <source>--format %1: this machine has no encoder that can write that format</source>
        <translation>--format %1: esta máquina não tem nenhum codificador capaz de gravar esse formato</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 requer %2</translation>
    </message>
    <message>
        <source>--overwrite-originals writes over the originals; it does not take %1</source>
        <translation>--overwrite-originals grava sobre os originais; não aceita %1</translation>
    </message>
    <message>
        <source>--files-from takes the place of PATH arguments</source>
        <translation>--files-from substitui os argumentos PATH</translation>
    </message>
    <message>
        <source>no files or folders given (see --help)</source>
        <translation>nenhum arquivo ou pasta informado (consulte --help)</translation>
    </message>
    <message>
        <source>--shard takes K/N with 0 &lt;= K &lt; N, e.g. 0/4 (not &quot;%1&quot;)</source>
        <translation>--shard aceita K/N com 0 &lt;= K &lt; N, por exemplo, 0/4 (não “%1”)</translation>
    </message>
    <message>
        <source>Image files or folders.</source>
        <translation>Arquivos de imagem ou pastas.</translation>
    </message>
    <message>
        <source>cannot keep a copy of the list: %1</source>
        <translation>não é possível guardar uma cópia da lista: %1</translation>
    </message>
    <message>
        <source>cannot read the list %1: %2</source>
        <translation>não é possível ler a lista %1: %2</translation>
    </message>
    <message>
        <source>no such file or folder: %1</source>
        <translation>arquivo ou pasta inexistente: %1</translation>
    </message>
    <message>
        <source>cannot use the journal %1: %2</source>
        <translation>não é possível usar o diário %1: %2</translation>
    </message>
    <message>
        <source>Scale down to P percent, %1.</source>
        <translation>Reduzir para P por cento, %1.</translation>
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
        <translation>Alta qualidade</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Compressão máxima</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>Configurações personalizadas</translation>
    </message>
    <message>
        <source>JPEG/HEIC 58% • PNG 128 colors (no quality limit)</source>
        <translation>JPEG/HEIC 58% • PNG 128 cores (sem limite de qualidade)</translation>
    </message>
    <message>
        <source>Custom parameters for lossy &amp; PNG engines</source>
        <translation>Parâmetros personalizados para compressão com perdas e PNG</translation>
    </message>
    <message>
        <source>JPEG/HEIC 78% • PNG 256 colors (65–80)</source>
        <translation>JPEG/HEIC 78% • PNG 256 cores (65–80)</translation>
    </message>
    <message>
        <source>JPEG/HEIC 90% • PNG 256 colors (80–98)</source>
        <translation>JPEG/HEIC 90% • PNG 256 cores (80–98)</translation>
    </message>
</context>
<context>
    <name>DestinationFolderMode</name>
    <message>
        <source>Same folder as original</source>
        <translation>Mesma pasta do original</translation>
    </message>
    <message>
        <source>Specific folder...</source>
        <translation>Pasta específica…</translation>
    </message>
</context>
<context>
    <name>DropZoneView</name>
    <message>
        <source>Drop Images or Folders Here</source>
        <translation>Solte imagens ou pastas aqui</translation>
    </message>
    <message>
        <source>Compress PNG, JPG, JPEG, HEIC, AVIF, TIFF &amp; WebP
%1</source>
        <translation>Comprime PNG, JPG, JPEG, HEIC, AVIF, TIFF e WebP
%1</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>Adicionar imagens…</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Scanning for image files...</source>
        <translation>Procurando arquivos de imagem…</translation>
    </message>
</context>
<context>
    <name>EncoderSpeed</name>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
</context>
<context>
    <name>FileTableContextMenu</name>
    <message>
        <source>Preview Before &amp; After</source>
        <translation>Visualizar antes e depois</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copiar caminho do arquivo</translation>
    </message>
</context>
<context>
    <name>FileTableRow</name>
    <message>
        <source>Live Preview</source>
        <translation>Visualização ao vivo</translation>
    </message>
    <message>
        <source>Live Preview Before/After</source>
        <translation>Visualização ao vivo de antes e depois</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Stop compression before removing items</source>
        <translation>Pare a compressão antes de remover itens</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
</context>
<context>
    <name>FilenameMode</name>
    <message>
        <source>Original filename</source>
        <translation>Nome de arquivo original</translation>
    </message>
    <message>
        <source>Add suffix</source>
        <translation>Adicionar sufixo</translation>
    </message>
    <message>
        <source>Add prefix</source>
        <translation>Adicionar prefixo</translation>
    </message>
</context>
<context>
    <name>FolderScanner</name>
    <message>
        <source>No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found.</source>
        <translation>Nenhum arquivo de imagem compatível (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) foi encontrado.</translation>
    </message>
</context>
<context>
    <name>LosslessPass</name>
    <message>
        <source>Lossless</source>
        <translation>Sem perdas</translation>
    </message>
    <message>
        <source>Lossless pass failed</source>
        <translation>Falha na passagem sem perdas</translation>
    </message>
    <message>
        <source>The lossless pass made the result smaller still.</source>
        <translation>A passagem sem perdas reduziu ainda mais o resultado.</translation>
    </message>
    <message>
        <source>Saved by the lossless pass alone: the pixels are unchanged.</source>
        <translation>Economia obtida apenas com a passagem sem perdas: os pixels estão inalterados.</translation>
    </message>
    <message>
        <source>The lossless pass failed; the file it started from was kept.</source>
        <translation>A passagem sem perdas falhou; o arquivo de partida foi mantido.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>Support development at %1</source>
        <translation>Apoie o desenvolvimento em %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Aparência: %1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add images to list (%1)</source>
        <translation>Adicionar imagens à lista (%1)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Add all supported images from folder (%1)</source>
        <translation>Adicionar todas as imagens compatíveis de uma pasta (%1)</translation>
    </message>
    <message>
        <source>Clear Done</source>
        <translation>Limpar concluídos</translation>
    </message>
    <message>
        <source>Remove finished items</source>
        <translation>Remover itens concluídos</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Clear entire file list (%1)</source>
        <translation>Limpar toda a lista de arquivos (%1)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Toggle Compression Settings Sidebar</source>
        <translation>Mostrar/ocultar a barra lateral de configurações de compressão</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>powered by libvips %1 &amp; %2</source>
        <translation>com tecnologia libvips %1 e %2</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OutputFolderFields</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Keep folder tree</source>
        <translation>Manter estrutura de pastas</translation>
    </message>
    <message>
        <source>Files found in a dropped folder go to the same folders below the output folder.</source>
        <translation>Os arquivos de uma pasta arrastada para a janela vão para as mesmas subpastas dentro da pasta de saída.</translation>
    </message>
</context>
<context>
    <name>OutputFormat</name>
    <message>
        <source>Keep Original</source>
        <translation>Manter original</translation>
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
        <translation>Sobrescrever original</translation>
    </message>
    <message>
        <source>Custom Output</source>
        <translation>Saída personalizada</translation>
    </message>
</context>
<context>
    <name>OutputNamingFields</name>
    <message>
        <source>Naming</source>
        <translation>Nomeação</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Sufixo:</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufixo</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefixo:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefixo</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemplo:</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>Compression Quality</source>
        <translation>Qualidade da compressão</translation>
    </message>
    <message>
        <source>Palette Colors</source>
        <translation>Cores da paleta</translation>
    </message>
    <message>
        <source>PNG Compression Speed</source>
        <translation>Velocidade de compressão PNG</translation>
    </message>
    <message>
        <source>Min Quality</source>
        <translation>Qualidade mín.</translation>
    </message>
    <message>
        <source>Max Quality</source>
        <translation>Qualidade máx.</translation>
    </message>
    <message>
        <source>Maximum Quality</source>
        <translation>Qualidade máxima</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lado maior</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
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
        <translation>Não foi possível carregar a imagem de origem</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Atualizando…</translation>
    </message>
</context>
<context>
    <name>PreviewErrorPanel</name>
    <message>
        <source>Ignore Quality Limit &amp; Retry</source>
        <translation>Ignorar limite de qualidade e tentar novamente</translation>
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
        <translation>Cores:</translation>
    </message>
    <message>
        <source>Quality Limit</source>
        <translation>Limite de qualidade</translation>
    </message>
    <message>
        <source>%1 Quality:</source>
        <translation>Qualidade %1:</translation>
    </message>
    <message>
        <source>Lossless LZW TIFF Compression</source>
        <translation>Compressão TIFF LZW sem perdas</translation>
    </message>
    <message>
        <source>Apply to Batch Options</source>
        <translation>Aplicar às opções do lote</translation>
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
        <translation>Comprimida: %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Economia de %1</translation>
    </message>
    <message numerus="yes">
        <source>Animated image, %n frames: the preview shows the first.</source>
        <translation>
            <numerusform>Imagem animada, %n quadro: a visualização mostra o primeiro.</numerusform>
            <numerusform>Imagem animada, %n quadros: a visualização mostra o primeiro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the preview shows the first.</source>
        <translation>
            <numerusform>%n página: a visualização mostra a primeira.</numerusform>
            <numerusform>%n páginas: a visualização mostra a primeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the preview shows the first.</source>
        <translation>
            <numerusform>%n imagem em um arquivo: a visualização mostra a primeira.</numerusform>
            <numerusform>%n imagens em um arquivo: a visualização mostra a primeira.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom</source>
        <translation>Alternar entre ajustar e zoom de 200%</translation>
    </message>
    <message>
        <source>Toggle Fit / 200% Zoom, now %1</source>
        <translation>Alternar entre ajustar e zoom de 200%, agora %1</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Preview Canvas Background</source>
        <translation>Fundo da área de visualização</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>PreviewLoadingPanel</name>
    <message>
        <source>Generating live preview...</source>
        <translation>Gerando visualização ao vivo…</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Live Preview</source>
        <translation>Visualização ao vivo</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Finished in an earlier run (journal).</source>
        <translation>Concluído em uma execução anterior (diário).</translation>
    </message>
    <message>
        <source>The file is truncated.</source>
        <translation>O arquivo está truncado.</translation>
    </message>
    <message>
        <source>The file is damaged: a checksum does not match.</source>
        <translation>O arquivo está danificado: uma soma de verificação não confere.</translation>
    </message>
    <message>
        <source>The image header is invalid.</source>
        <translation>O cabeçalho da imagem é inválido.</translation>
    </message>
    <message>
        <source>The file&apos;s PNG signature is damaged.</source>
        <translation>A assinatura PNG do arquivo está danificada.</translation>
    </message>
    <message>
        <source>JPEG images with more than 8 bits per sample are not supported.</source>
        <translation>Imagens JPEG com mais de 8 bits por amostra não são suportadas.</translation>
    </message>
    <message>
        <source>TIFF images with subsampled color (YCbCr) are not supported.</source>
        <translation>Imagens TIFF com subamostragem de cor (YCbCr) não são suportadas.</translation>
    </message>
    <message>
        <source>The file holds no image data.</source>
        <translation>O arquivo não contém dados de imagem.</translation>
    </message>
    <message>
        <source>Could not read image data.</source>
        <translation>Não foi possível ler os dados da imagem.</translation>
    </message>
    <message>
        <source>Not enough memory to process this image.</source>
        <translation>Memória insuficiente para processar esta imagem.</translation>
    </message>
    <message>
        <source>The image is over the decoder&apos;s limit of 16384 × 16384 pixels.</source>
        <translation>A imagem excede o limite do decodificador de 16384 × 16384 pixels.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>Could not keep the dates of &quot;%1&quot;: %2</source>
        <translation>Não foi possível manter as datas de “%1”: %2</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a folder.</source>
        <translation>Não é um arquivo de imagem: “%1” é uma pasta.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a named pipe.</source>
        <translation>Não é um arquivo de imagem: “%1” é um pipe nomeado.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a socket.</source>
        <translation>Não é um arquivo de imagem: “%1” é um socket.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is a device.</source>
        <translation>Não é um arquivo de imagem: “%1” é um dispositivo.</translation>
    </message>
    <message>
        <source>Not an image file: &quot;%1&quot; is not a regular file.</source>
        <translation>Não é um arquivo de imagem: “%1” não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Could not create folder &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>Could not move the original to the Trash: %1</source>
        <translation>Não foi possível mover o original para a Lixeira: %1</translation>
    </message>
    <message>
        <source>The original is in the Trash, but the result could not take its place: %1</source>
        <translation>O original está na Lixeira, mas o resultado não pôde ocupar o lugar dele: %1</translation>
    </message>
    <message>
        <source>Compression produced empty output.</source>
        <translation>A compressão gerou uma saída vazia.</translation>
    </message>
    <message>
        <source>Failed to render compressed preview.</source>
        <translation>Falha ao renderizar a visualização comprimida.</translation>
    </message>
    <message>
        <source>Failed to decode compressed preview image.</source>
        <translation>Falha ao decodificar a imagem comprimida da visualização.</translation>
    </message>
    <message>
        <source>Could not carry the HDR gain map.</source>
        <translation>Não foi possível preservar o mapa de ganho HDR.</translation>
    </message>
    <message>
        <source>HDR layer left out</source>
        <translation>Camada HDR omitida</translation>
    </message>
    <message>
        <source>Failed to decode image frame.</source>
        <translation>Falha ao decodificar o quadro da imagem.</translation>
    </message>
    <message>
        <source>Unsupported target image format.</source>
        <translation>Formato de imagem de destino não suportado.</translation>
    </message>
    <message>
        <source>System encoder unavailable for %1.</source>
        <translation>Codificador do sistema indisponível para %1.</translation>
    </message>
    <message>
        <source>Failed to finalize %1 encoding.</source>
        <translation>Falha ao finalizar a codificação %1.</translation>
    </message>
    <message>
        <source>The lossless pass failed; the original was kept.</source>
        <translation>A passagem sem perdas falhou; o original foi mantido.</translation>
    </message>
    <message>
        <source>pngquant binary not found. Please verify app installation.</source>
        <translation>Executável do pngquant não encontrado. Verifique a instalação do aplicativo.</translation>
    </message>
    <message>
        <source>Compression completed but output file was not created.</source>
        <translation>A compressão foi concluída, mas o arquivo de saída não foi criado.</translation>
    </message>
    <message>
        <source>Unable to satisfy minimum quality %1% with %2 colors.</source>
        <translation>Não é possível atingir a qualidade mínima de %1% com %2 cores.</translation>
    </message>
    <message>
        <source>Error code %1</source>
        <translation>Código de erro %1</translation>
    </message>
    <message>
        <source>Could not create a pipe for &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar um pipe para “%1”: %2</translation>
    </message>
    <message>
        <source>Could not launch &quot;%1&quot;: %2</source>
        <translation>Não foi possível iniciar “%1”: %2</translation>
    </message>
    <message>
        <source>Could not write in the temporary folder &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar na pasta temporária “%1”: %2</translation>
    </message>
    <message>
        <source>Resize: give a largest width, a largest height or both.</source>
        <translation>Redimensionar: informe uma largura máxima, uma altura máxima ou ambas.</translation>
    </message>
    <message>
        <source>Please choose a custom output folder or switch the destination to &apos;Same as Original&apos;.</source>
        <translation>Escolha uma pasta de saída personalizada ou altere o destino para “Mesma pasta do original”.</translation>
    </message>
    <message>
        <source>The selected custom output folder does not exist or is not a folder.</source>
        <translation>A pasta de saída personalizada selecionada não existe ou não é uma pasta.</translation>
    </message>
    <message>
        <source>Saving to the original folder with the original filename requires &apos;Overwrite existing files&apos; or a suffix/prefix.</source>
        <translation>Salvar na pasta original com o nome de arquivo original requer “Sobrescrever destino existente” ou um sufixo/prefixo.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n página: a saída %1 mantém apenas a primeira.</numerusform>
            <numerusform>%n páginas: a saída %1 mantém apenas a primeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n imagem em um arquivo: a saída %1 mantém apenas a primeira.</numerusform>
            <numerusform>%n imagens em um arquivo: a saída %1 mantém apenas a primeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: %1 output keeps only the first.</source>
        <translation>
            <numerusform>Animada, %n quadro: a saída %1 mantém apenas o primeiro.</numerusform>
            <numerusform>Animada, %n quadros: a saída %1 mantém apenas o primeiro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n página: o quantizador PNG mantém apenas a primeira.</numerusform>
            <numerusform>%n páginas: o quantizador PNG mantém apenas a primeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n imagem em um arquivo: o quantizador PNG mantém apenas a primeira.</numerusform>
            <numerusform>%n imagens em um arquivo: o quantizador PNG mantém apenas a primeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>Animada, %n quadro: o quantizador PNG mantém apenas o primeiro.</numerusform>
            <numerusform>Animada, %n quadros: o quantizador PNG mantém apenas o primeiro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Already optimal (compressed was larger)</source>
        <translation>Já otimizado (o resultado comprimido era maior)</translation>
    </message>
    <message>
        <source>Quality below minimum threshold</source>
        <translation>Qualidade abaixo do limite mínimo</translation>
    </message>
    <message>
        <source>Destination file already exists.</source>
        <translation>O arquivo de destino já existe.</translation>
    </message>
    <message>
        <source>Overwrite is disabled for matching destination.</source>
        <translation>A substituição está desativada para o destino correspondente.</translation>
    </message>
    <message>
        <source>Destination is another original in the batch.</source>
        <translation>O destino é outro original do lote.</translation>
    </message>
    <message>
        <source>Another file of the batch writes to the same destination.</source>
        <translation>Outro arquivo do lote grava no mesmo destino.</translation>
    </message>
    <message>
        <source>The output would keep only the first of its frames or pages.</source>
        <translation>A saída manteria apenas o primeiro quadro ou a primeira página.</translation>
    </message>
    <message>
        <source>Resize: the long edge must be a whole number of pixels from %1 to %2.</source>
        <translation>Redimensionar: o lado maior deve ser um número inteiro de pixels de %1 a %2.</translation>
    </message>
    <message>
        <source>Resize: the largest width must be a whole number of pixels from %1 to %2.</source>
        <translation>Redimensionar: a largura máxima deve ser um número inteiro de pixels de %1 a %2.</translation>
    </message>
    <message>
        <source>Resize: the largest height must be a whole number of pixels from %1 to %2.</source>
        <translation>Redimensionar: a altura máxima deve ser um número inteiro de pixels de %1 a %2.</translation>
    </message>
    <message>
        <source>Resize: the scale must be a whole percentage from %1 to %2.</source>
        <translation>Redimensionar: a escala deve ser uma porcentagem inteira de %1 a %2.</translation>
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
        <translation>ignorado</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>não concluído</translation>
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
            <numerusform>%n ignorado</numerusform>
            <numerusform>%n ignorados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message>
        <source>ORIGINAL → NEW  %1 → %2</source>
        <translation>ORIGINAL → NOVO  %1 → %2</translation>
    </message>
    <message>
        <source>TOTAL SAVED  %1 (%2)</source>
        <translation>TOTAL ECONOMIZADO  %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n files  %2%  saved %3</source>
        <translation>
            <numerusform>%1/%n arquivo  %2%  %3 economizados</numerusform>
            <numerusform>%1/%n arquivos  %2%  %3 economizados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResizeMode</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lado maior</translation>
    </message>
    <message>
        <source>Fit inside</source>
        <translation>Encaixar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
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
        <translation>Manter mapa de ganho HDR</translation>
    </message>
    <message>
        <source>JPEG / HEIC / AVIF QUALITY</source>
        <translation>QUALIDADE JPEG / HEIC / AVIF</translation>
    </message>
    <message>
        <source>Progressive JPEG Encoding</source>
        <translation>Codificação JPEG progressiva</translation>
    </message>
    <message>
        <source>Optimize Color for Web &amp; Sharing</source>
        <translation>Otimizar cores para web e compartilhamento</translation>
    </message>
    <message>
        <source>PNG ENGINE (PNGQUANT)</source>
        <translation>MECANISMO PNG (PNGQUANT)</translation>
    </message>
    <message>
        <source>PNG Quality Range Limit</source>
        <translation>Limitar faixa de qualidade PNG</translation>
    </message>
    <message>
        <source>Floyd-Steinberg Dithering (PNG)</source>
        <translation>Pontilhamento Floyd-Steinberg (PNG)</translation>
    </message>
    <message>
        <source>Strip Metadata (EXIF/GPS/Chunks)</source>
        <translation>Remover metadados (EXIF/GPS/chunks)</translation>
    </message>
    <message>
        <source>Keep color profile</source>
        <translation>Manter perfil de cor</translation>
    </message>
    <message>
        <source>Lossless optimization</source>
        <translation>Otimização sem perdas</translation>
    </message>
    <message>
        <source>Skip same-format if larger</source>
        <translation>Ignorar mesmo formato se maior</translation>
    </message>
    <message>
        <source>%1 (Maximum Quality)</source>
        <translation>%1 (qualidade máxima)</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1 (mais rápido)</translation>
    </message>
</context>
<context>
    <name>SettingsOutputSection</name>
    <message>
        <source>OUTPUT DESTINATION</source>
        <translation>DESTINO DA SAÍDA</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Encoder speed</source>
        <translation>Velocidade de codificação</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Move originals to Trash</source>
        <translation>Mover originais para a Lixeira</translation>
    </message>
    <message>
        <source>Overwrite destination if exists</source>
        <translation>Sobrescrever destino existente</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>Manter datas dos arquivos</translation>
    </message>
</context>
<context>
    <name>SettingsPresetSection</name>
    <message>
        <source>Compression Preset</source>
        <translation>Predefinição de compressão</translation>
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
        <translation>Lado maior em pixels</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Largest width in pixels, empty for any</source>
        <translation>Largura máxima em pixels, vazio para qualquer</translation>
    </message>
    <message>
        <source>Largest height in pixels, empty for any</source>
        <translation>Altura máxima em pixels, vazio para qualquer</translation>
    </message>
    <message>
        <source>Scale in percent</source>
        <translation>Escala em porcentagem</translation>
    </message>
    <message>
        <source>Never enlarges: smaller images keep their size.</source>
        <translation>Nunca amplia: imagens menores mantêm seu tamanho.</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Compression Settings</source>
        <translation>Configurações de compressão</translation>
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
        <translation>Posição da divisão</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>made with other settings</source>
        <translation>feito com outras configurações</translation>
    </message>
</context>
<context>
    <name>ToggleComparison</name>
    <message>
        <source>Original image, click to show compressed</source>
        <translation>Imagem original; clique para mostrar a comprimida</translation>
    </message>
    <message>
        <source>Compressed image, click to show original</source>
        <translation>Imagem comprimida; clique para mostrar a original</translation>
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
        <translation>Exibindo: original (clique ou toque na imagem para alternar)</translation>
    </message>
    <message>
        <source>Showing: Compressed (Click or tap image to toggle)</source>
        <translation>Exibindo: comprimida (clique ou toque na imagem para alternar)</translation>
    </message>
</context>
<context>
    <name>TopSubToolbar</name>
    <message>
        <source>Scanning...</source>
        <translation>Procurando…</translation>
    </message>
    <message>
        <source>Reset Status</source>
        <translation>Redefinir status</translation>
    </message>
    <message>
        <source>Reset all item statuses back to Ready</source>
        <translation>Redefinir o status de todos os itens para “Pronto”</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Predefinição: %1</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinição:</translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>This installation belongs to the system&apos;s package manager: update it there.</source>
        <translation>Esta instalação pertence ao gerenciador de pacotes do sistema: atualize-a por lá.</translation>
    </message>
    <message>
        <source>This copy cannot replace itself: install the new version the way you installed this one.</source>
        <translation>Esta cópia não pode substituir a si mesma: instale a nova versão da mesma forma que instalou esta.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message>
        <source>New Version Available!</source>
        <translation>Nova versão disponível!</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is ready to install with performance improvements and updates.</source>
        <translation>O Ostrel Compressor %1 está pronto para ser instalado, com melhorias de desempenho e atualizações.</translation>
    </message>
    <message>
        <source>Update Automatically</source>
        <translation>Atualizar automaticamente</translation>
    </message>
    <message>
        <source>Download via Browser</source>
        <translation>Baixar pelo navegador</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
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
        <translation>Verificando atualizações</translation>
    </message>
    <message>
        <source>Connecting to update server...</source>
        <translation>Conectando ao servidor de atualizações…</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadingPage</name>
    <message>
        <source>Downloading Update...</source>
        <translation>Baixando atualização…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresso do download</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Cancelar download</translation>
    </message>
</context>
<context>
    <name>UpdateFailedPage</name>
    <message>
        <source>Update Failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>&quot;%1&quot; cannot be listed.</source>
        <translation>“%1” não pode ser listado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; version &quot;%2&quot; is not a product id and a version of digits and dots.</source>
        <translation>“%1” versão “%2” não é um identificador de produto com uma versão formada por dígitos e pontos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a name that cannot be listed.</source>
        <translation>“%1” tem um nome que não pode ser listado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version is not a plain file.</source>
        <translation>“%1” na nova versão não é um arquivo comum.</translation>
    </message>
    <message>
        <source>the download is another product (&quot;%1&quot;), not Ostrel Compressor.</source>
        <translation>o download é outro produto (“%1”), não o Ostrel Compressor.</translation>
    </message>
    <message>
        <source>the download is version %1, which is not newer than this version (%2).</source>
        <translation>o download é a versão %1, que não é mais recente que esta versão (%2).</translation>
    </message>
    <message>
        <source>the download is version %1, not the advertised version %2.</source>
        <translation>o download é a versão %1, não a versão anunciada %2.</translation>
    </message>
    <message>
        <source>this build has no key to verify updates with.</source>
        <translation>esta compilação não tem uma chave para verificar atualizações.</translation>
    </message>
    <message>
        <source>the new version is not signed.</source>
        <translation>a nova versão não está assinada.</translation>
    </message>
    <message>
        <source>the new version&apos;s signature is not valid.</source>
        <translation>a assinatura da nova versão não é válida.</translation>
    </message>
    <message>
        <source>the new version&apos;s manifest cannot be read.</source>
        <translation>o manifesto da nova versão não pode ser lido.</translation>
    </message>
    <message>
        <source>the new version cannot be checked: %1</source>
        <translation>a nova versão não pode ser verificada: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the new version does not match its signature.</source>
        <translation>“%1” na nova versão não corresponde à sua assinatura.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be examined</source>
        <translation>“%1” não pode ser examinado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to user %2, not root</source>
        <translation>“%1” pertence ao usuário %2, não ao root</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be written by users other than root</source>
        <translation>“%1” pode ser gravado por outros usuários além do root</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file</source>
        <translation>“%1” não é um arquivo comum</translation>
    </message>
    <message>
        <source>Ostrel Compressor.app was not found in the downloaded archive.</source>
        <translation>Ostrel Compressor.app não foi encontrado no arquivo compactado baixado.</translation>
    </message>
    <message>
        <source>Auto-update failed: %1</source>
        <translation>Falha na atualização automática: %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>A pasta “%1” não pôde ser criada.</translation>
    </message>
    <message>
        <source>this installation has no &quot;%1&quot; to install the new version with.</source>
        <translation>esta instalação não tem “%1” para instalar a nova versão.</translation>
    </message>
    <message>
        <source>the install command is not run with administrator rights, as %1.</source>
        <translation>o comando de instalação não é executado com direitos de administrador, pois %1.</translation>
    </message>
    <message>
        <source>The hand-off to the new version could not be started.</source>
        <translation>Não foi possível iniciar a transição para a nova versão.</translation>
    </message>
    <message>
        <source>The server redirected the request away from the update servers.</source>
        <translation>O servidor redirecionou a solicitação para fora dos servidores de atualização.</translation>
    </message>
    <message>
        <source>The archive could not be read.</source>
        <translation>Não foi possível ler o arquivo compactado.</translation>
    </message>
    <message>
        <source>The archive holds an entry outside its folder: %1</source>
        <translation>O arquivo compactado contém uma entrada fora de sua pasta: %1</translation>
    </message>
    <message>
        <source>The archive holds a hard link: %1</source>
        <translation>O arquivo compactado contém um link físico: %1</translation>
    </message>
    <message>
        <source>The archive holds a special file: %1</source>
        <translation>O arquivo compactado contém um arquivo especial: %1</translation>
    </message>
    <message>
        <source>The archive holds a link outside its folder: %1</source>
        <translation>O arquivo compactado contém um link fora de sua pasta: %1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1.</source>
        <translation>O conteúdo do arquivo compactado ultrapassa %1 ao ser extraído.</translation>
    </message>
</context>
<context>
    <name>UpdateInstallingPage</name>
    <message>
        <source>Installing &amp; Relaunching...</source>
        <translation>Instalando e reiniciando…</translation>
    </message>
    <message>
        <source>Replacing Ostrel Compressor with the newest version and restarting.</source>
        <translation>Substituindo o Ostrel Compressor pela versão mais recente e reiniciando.</translation>
    </message>
</context>
<context>
    <name>UpdateModalView</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>UpdateUpToDatePage</name>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Você está atualizado</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Latest Release</source>
        <translation>Versão mais recente</translation>
    </message>
    <message>
        <source>Ostrel Compressor %1 is currently the newest version available.</source>
        <translation>O Ostrel Compressor %1 é atualmente a versão mais recente disponível.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Ostrel Compressor Update</source>
        <translation>Atualização do Ostrel Compressor</translation>
    </message>
</context>
<context>
    <name>ViewMode</name>
    <message>
        <source>Split Slider</source>
        <translation>Divisor deslizante</translation>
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
        <translation>A solicitação excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The update document is larger than %1.</source>
        <translation>O documento de atualização é maior que %1.</translation>
    </message>
</context>
<context>
    <name>ostrel::FileChooser</name>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
</context>
<context>
    <name>ostrel::FileRowText</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Comprimindo…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Skipped • Optimal</source>
        <translation>Ignorado • Ideal</translation>
    </message>
    <message>
        <source>Skipped • Quality limit</source>
        <translation>Ignorado • Limite de qualidade</translation>
    </message>
    <message>
        <source>Skipped • Exists</source>
        <translation>Ignorado • Já existe</translation>
    </message>
    <message>
        <source>Skipped • Frames</source>
        <translation>Ignorado • Quadros</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableColumns</name>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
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
        <translation>Economia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableViewModel</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message numerus="yes">
        <source>Show %n Items in File Manager</source>
        <translation>
            <numerusform>Mostrar %n item no gerenciador de arquivos</numerusform>
            <numerusform>Mostrar %n itens no gerenciador de arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Items</source>
        <translation>
            <numerusform>Remover %n item</numerusform>
            <numerusform>Remover %n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindowViewModel</name>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n imagem</numerusform>
            <numerusform>%n imagens</numerusform>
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
            <numerusform>%n ignorada</numerusform>
            <numerusform>%n ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready to compress. Drag PNG, JPG, HEIC or folders into the window.</source>
        <translation>Pronto para comprimir. Arraste arquivos PNG, JPG, HEIC ou pastas para a janela.</translation>
    </message>
    <message>
        <source>Ready. Click &apos;%1&apos; to process.</source>
        <translation>Pronto. Clique em “%1” para processar.</translation>
    </message>
    <message>
        <source>Compress Start</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Re-compress All</source>
        <translation>Recomprimir tudo</translation>
    </message>
    <message>
        <source>Stop compression (%1)</source>
        <translation>Parar compressão (%1)</translation>
    </message>
    <message>
        <source>Reset and re-compress all files (%1)</source>
        <translation>Redefinir e recomprimir todos os arquivos (%1)</translation>
    </message>
    <message>
        <source>Start compression (%1)</source>
        <translation>Iniciar compressão (%1)</translation>
    </message>
</context>
<context>
    <name>ostrel::PackageDownload</name>
    <message>
        <source>The download stalled.</source>
        <translation>O download travou.</translation>
    </message>
    <message>
        <source>The download link is not on the update servers.</source>
        <translation>O link de download não está nos servidores de atualização.</translation>
    </message>
    <message>
        <source>The download is larger than %1.</source>
        <translation>O download é maior que %1.</translation>
    </message>
    <message>
        <source>The download did not finish within %1 seconds.</source>
        <translation>O download não terminou em %1 segundos.</translation>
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
        <translation>Os arquivos de imagem originais serão substituídos diretamente. Faça backups, se necessário.</translation>
    </message>
    <message>
        <source>Files keeping the same extension will be replaced; converted formats save with the new extension.</source>
        <translation>Arquivos que mantêm a mesma extensão serão substituídos; formatos convertidos são salvos com a nova extensão.</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Nenhuma pasta escolhida</translation>
    </message>
    <message>
        <source>Choose a destination folder</source>
        <translation>Escolha uma pasta de destino</translation>
    </message>
    <message>
        <source>%1 (Best)</source>
        <translation>%1 (melhor)</translation>
    </message>
    <message>
        <source>%1 (Fastest)</source>
        <translation>%1 (mais rápido)</translation>
    </message>
</context>
<context>
    <name>ostrel::SystemDesktopServices</name>
    <message>
        <source>No file manager answered, so the files could not be shown. They are in:
%1</source>
        <translation>Nenhum gerenciador de arquivos respondeu, então não foi possível mostrar os arquivos. Eles estão em:
%1</translation>
    </message>
</context>
<context>
    <name>ostrel::UpdateManager</name>
    <message>
        <source>Could not connect to update server.</source>
        <translation>Não foi possível conectar ao servidor de atualizações.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Erro de download: %1</translation>
    </message>
</context>
<context>
    <name>ostrel::WindowModel</name>
    <message>
        <source>Select folders to scan recursively for supported image files</source>
        <translation>Selecione pastas para procurar recursivamente arquivos de imagem compatíveis</translation>
    </message>
    <message>
        <source>Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue</source>
        <translation>Selecione imagens (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) para adicionar à fila</translation>
    </message>
</context>
</TS>
