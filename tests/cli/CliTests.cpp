/*
 * Runs the real ostrel-compress program as a child process and judges it from outside: by its exit
 * code, its two output streams and the files it leaves. Each test gets its own temporary root with
 * in/ for sources and tmp/ as the child's TMPDIR; startCli builds the environment and starts the
 * process, and runCli waits for it and collects the output. Tests that must signal the process or
 * pipe its output use startCli directly. With --json the output is one object per file and a
 * summary at the end, which jsonObjects parses. main sets up Qt and libvips before the first test.
 */
#include "cli/Shard.h"
#include "support/Files.h"
#include "support/HdrPhotos.h"
#include "support/Images.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <vips/vips8>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/socket.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;
using vips::VImage;

namespace {

// `exitStatus` holds QProcess's exit code, not its NormalExit or CrashExit; tests that must tell a
// signal from a normal end keep the QProcess and ask it.
struct CliRun {
    int exitStatus = -1;
    QString out;
    QString err;
};

// A line that is not JSON becomes an empty object instead of being dropped, so stray text on
// standard output upsets the tests that compare the number of objects.
std::vector<QJsonObject> jsonObjects(const QString& output)
{
    std::vector<QJsonObject> objects;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts))
        objects.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
    return objects;
}

// GoogleTest makes a new fixture for each test, so a changed language_ or extraEnvironment_ does
// not reach the next one, and work_ removes the folder when the test ends.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT ends SetUp here when there is no temporary folder, as the paths below would
        // otherwise be built from an empty root.
        ASSERT_TRUE(work_.isValid());
        fs::create_directories(tmp());
        fs::create_directories(input());
    }

    fs::path root() const { return work_.path().toStdString(); }
    fs::path input() const { return root() / "in"; }
    fs::path tmp() const { return root() / "tmp"; }

    // The extension chooses the format. BMP goes through ImageMagick because libvips has no BMP
    // writer of its own. Tests pass different widths to tell afterwards which source a result came
    // from.
    void writeImage(const fs::path& path, int width = 64, int height = 48) const
    {
        const VImage image = ostrel::test::photoLike(width, height);
        if (path.extension() == ".bmp")
            image.magicksave(path.c_str(), VImage::option()->set("format", "bmp"));
        else
            ostrel::test::save(image, path);
    }

    // outputReader: a process, not started yet, that reads the command's standard output instead of
    // the test; it is started here first.
    QProcess* startCli(const QStringList& arguments, const QString& program = OSTREL_COMPRESS_PATH,
                       QProcess* outputReader = nullptr)
    {
        // The caller owns the returned process; the tests put it into a unique_ptr at once.
        auto* process = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Temporary files of the child land in a folder that nothing else uses, which is what lets
        // temporaryFolderIsEmpty() find one that was left behind.
        environment.insert("TMPDIR", QString::fromStdString(tmp().string()));
        // The language is the test's choice, not that of whoever runs it.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
            environment.remove(variable);
        // LANGUAGE and the LC_ variables removed above take precedence over LANG, so language_
        // decides only once they are gone.
        environment.insert("LANG", language_);
        // Applied last, so a test can also replace one of the values set above.
        for (const auto& [name, value] : extraEnvironment_)
            environment.insert(name, value);
        process->setProcessEnvironment(environment);
        // Relative paths such as "in/a.png" in scripts and file lists start from the root.
        process->setWorkingDirectory(QString::fromStdString(root().string()));
        if (outputReader) {
            // The pipe between the two processes has to be in place before either of them starts.
            process->setStandardOutputProcess(outputReader);
            outputReader->start();
        }
        process->start(program, arguments);
        process->waitForStarted();
        return process;
    }

    CliRun runCli(const QStringList& arguments, const QStringList& shellArguments = {}, const QString& shell = {})
    {
        // With a shell given, `arguments` is ignored and shellArguments go to the shell instead.
        // Waiting has no limit of its own; a hanging command is left to the timeout of whoever
        // runs the tests.
        std::unique_ptr<QProcess> process(shell.isEmpty() ? startCli(arguments) : startCli(shellArguments, shell));
        process->waitForFinished(-1);
        return {process->exitCode(), QString::fromUtf8(process->readAllStandardOutput()),
                QString::fromUtf8(process->readAllStandardError())};
    }

    // Through a shell, so the script can make arguments that are not UTF-8 (QProcess would re-encode
    // them); "$0" is the command.
    CliRun runCliInShell(const QString& script)
    {
        return runCli({}, {"-c", script, OSTREL_COMPRESS_PATH}, "/bin/sh");
    }

    // Meaningful only after the process has ended, since a running one may hold temporary files
    // there.
    bool temporaryFolderIsEmpty() const { return fs::is_empty(tmp()); }

    static QString arg(const fs::path& path) { return QString::fromStdString(path.string()); }

    QTemporaryDir work_;
    std::vector<std::pair<QString, QString>> extraEnvironment_;
    QString language_ = QStringLiteral("C");
};

} // namespace

TEST_F(CliTest, UsageAndValidationErrors_ExitWith2BeforeAnythingRuns)
{
    // A real image, so the rows that name it can be refused only for their options and not for the
    // file.
    writeImage(input() / "a.jpg");
    const QString file = QString::fromStdString((input() / "a.jpg").string());
    struct Row {
        QStringList arguments;
        const char* expectedText;
    };
    const Row rows[] = {
        {{"--quality", "101", file}, "--quality takes a whole number from 10 to 100"},
        {{"--colors", "1", file}, "--colors takes a whole number from 2 to 256"},
        {{"--png-quality", "80", file}, "--png-quality takes MIN-MAX"},
        {{"--format", "gif", file}, "--format takes one of: keep, jpeg, png, heic, avif"},
        {{"--preset", "fast", file}, "--preset takes one of"},
        {{"--dither", "--no-dither", file}, "contradict"},
        {{"--overwrite-originals", "--suffix", "x", file}, "does not take --suffix"},
        {{"--bogus", file}, "Unknown option 'bogus'"},
        {{}, "no files or folders given"},
        {{"--out", QString::fromStdString((root() / "missing").string()), file},
         "The selected custom output folder does not exist or is not a folder."},
        {{"--long-edge", "0", file}, "Resize: the long edge must be a whole number of pixels from 1 to 65,535."},
        {{"--long-edge=-5", file}, "Resize: the long edge must be a whole number of pixels from 1 to 65,535."},
        {{"--max-width", "800", "--max-height", "65536", file},
         "Resize: the largest height must be a whole number of pixels from 1 to 65,535."},
        {{"--scale", "101", file}, "Resize: the scale must be a whole percentage from 1 to 100."},
        {{"--scale", "0", file}, "Resize: the scale must be a whole percentage from 1 to 100."},
        {{"--scale", "half", file}, "--scale takes a whole number"},
        {{"--long-edge", "100", "--scale", "50", file}, "contradict"},
        {{"--keep-folders", file}, "--keep-folders needs --out"},
        {{"--trash-originals", file}, "--trash-originals needs --overwrite-originals"},
        {{"--name", "original", "--no-overwrite", file},
         "Saving to the original folder with the original filename requires 'Overwrite existing files' or a "
         "suffix/prefix."},
        {{"--shard", "4/4", file}, "--shard takes K/N with 0 <= K < N"},
        {{"--shard", "-1/2", file}, "--shard takes K/N"},
        {{"--shard", "1/0", file}, "--shard takes K/N"},
        {{"--shard", "1", file}, "--shard takes K/N"},
        {{"--shard", "a/b", file}, "--shard takes K/N"},
        {{"--shard", "1/2x", file}, "--shard takes K/N"},
        {{"--null", file}, "--null needs --files-from"},
        {{"--files-from", "-", file}, "--files-from takes the place of PATH arguments"},
        {{"--files-from", arg(root() / "no-list")}, "cannot read the list"},
        {{"--journal", arg(root() / "missing" / "journal"), file}, "cannot use the journal"},
        {{"--journal", arg(input()), file}, "Is a directory"},
    };
    // Usage errors share exit code 2, which sets them apart from 1, the code of a run in which a
    // file failed. The message is looked up as a part of standard error, so a row need only give
    // the words that matter.
    for (const Row& row : rows) {
        const CliRun run = runCli(row.arguments);
        EXPECT_EQ(run.exitStatus, 2) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(row.expectedText)) << run.err.toStdString();
    }
    // One look after the whole table is enough: a row that ran after all, with the default name
    // and place, would have left this file.
    EXPECT_FALSE(fs::exists(input() / "a-min.jpg"));
}

TEST_F(CliTest, FormatThisMachineCannotWrite_ExitsWith2AndWritesNothing)
{
    // libvips finds its HEIF and JPEG XL encoders as loadable modules below VIPSHOME; an empty one
    // leaves this process without them, as on a machine that lacks those codecs.
    const fs::path emptyVipsHome = root() / "vips-without-modules";
    fs::create_directories(emptyVipsHome);
    extraEnvironment_.emplace_back("VIPSHOME", arg(emptyVipsHome));
    writeImage(input() / "a.jpg");
    for (const char* format : {"heic", "avif", "jxl"}) {
        // The output folder is the root itself, so a result or a partial file would show up in the
        // count of its entries below.
        const CliRun run = runCli({"--format", format, "--out", arg(root()), arg(input() / "a.jpg")});
        EXPECT_EQ(run.exitStatus, 2) << format;
        EXPECT_TRUE(run.err.contains(QString("--format %1: this machine has no encoder that can write that format").arg(format)))
            << run.err.toStdString();
    }
    // Counted before the WebP run, which writes its result into this same folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(root()), fs::directory_iterator()), 3) << "only in/, tmp/ and the empty home";
    // The control case: with the same empty module folder a format that needs no module still
    // works, so the refusals above come from the missing encoders and not from a libvips that is
    // broken as a whole.
    const CliRun webp = runCli({"--quiet", "--format", "webp", "--out", arg(root()), arg(input() / "a.jpg")});
    EXPECT_EQ(webp.exitStatus, 0) << "WebP is built into libvips itself: " << webp.err.toStdString();
}

TEST_F(CliTest, HelpAndVersion_ExitWith0)
{
    const CliRun help = runCli({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    // Help and version are answers that were asked for, so they belong on standard output, whereas
    // the usage errors are looked for on standard error.
    EXPECT_TRUE(help.out.contains("--png-quality")) << help.out.toStdString();
    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_TRUE(version.out.startsWith("ostrel-compress ")) << version.out.toStdString();
}

// The members that may differ from run to run: sizes of the results (and what is summed from them).
QString withoutResultSizes(QString json)
{
    // Takes the sign, decimals and exponent of a JSON number. The key is kept and only its value
    // replaced: "savedBytes":-120 becomes "savedBytes":0, so a member missing from one of two
    // outputs still shows as a difference.
    static const QRegularExpression sizes(R"re("(compressedSize|savedBytes|savedPercentage)":[-+.0-9e]+)re");
    return json.replace(sizes, QStringLiteral("\"\\1\":0"));
}

// Workers finish in any order; the summary stays last.
QStringList sortedFileLines(const QString& output)
{
    QStringList lines = output.split('\n', Qt::SkipEmptyParts);
    // Stopping one short of the end keeps the summary in place; the output must therefore hold at
    // least one line.
    std::sort(lines.begin(), lines.end() - 1);
    return lines;
}

TEST_F(CliTest, GermanLocale_HelpErrorsAndSummaryAreGermanWhileJsonStaysTheSame)
{
    writeImage(input() / "photo.jpg", 320, 240);
    ostrel::test::save(ostrel::test::noise(800, 600), input() / "noise.tif"); // uncompressed: over 1 MB
    std::ofstream(input() / "broken.jpg") << "this is not an image";
    // A pipe without a writer would block a program that opens it for reading, so the run ends
    // only if the file's type is looked at first.
    ASSERT_EQ(::mkfifo((input() / "pipe.png").c_str(), 0644), 0);
    const fs::path out = root() / "out";
    const QStringList arguments = {"--out", arg(out), arg(input() / "photo.jpg"), arg(input() / "noise.tif"),
                                   arg(input() / "broken.jpg"), arg(input() / "pipe.png")};
    // The output folder is emptied for each run, so the second language does not find the results
    // of the first and both start from the same state.
    const auto runIn = [&](const char* language, QStringList options) {
        language_ = QString::fromLatin1(language);
        fs::remove_all(out);
        fs::create_directories(out);
        return runCli(options + arguments);
    };

    const CliRun english = runIn("C", {"--json"});
    const CliRun german = runIn("de_DE.UTF-8", {"--json"});
    // Two of the four inputs cannot be compressed, the broken JPEG and the pipe, hence 1 and not
    // 0. This is an ASSERT because the comparison below needs a complete output.
    ASSERT_EQ(english.exitStatus, 1) << english.err.toStdString();
    EXPECT_EQ(german.exitStatus, 1);
    // Compared as text, so a translated message, a decimal comma or another order of members
    // inside a line would be noticed. Only the result sizes and the order of the file lines are
    // evened out.
    EXPECT_EQ(sortedFileLines(withoutResultSizes(german.out)), sortedFileLines(withoutResultSizes(english.out)));
    std::map<std::string, QJsonObject> byName;
    // The summary has no "file" and ends up under the empty name, where it disturbs none of the
    // lookups below.
    for (const QJsonObject& object : jsonObjects(german.out))
        byName[fs::path(object["file"].toString().toStdString()).filename().string()] = object;
    EXPECT_EQ(byName["broken.jpg"]["reasonId"].toString(), "couldNotRead");
    // The error text in JSON stays English in the German run; the summary run below expects the
    // same message in German.
    EXPECT_EQ(byName["pipe.png"]["error"].toString().toStdString(),
              "Not an image file: \"" + (input() / "pipe.png").string() + "\" is a named pipe.");
    EXPECT_EQ(byName["pipe.png"]["reasonId"].toString(), "notAnImagePipe");
    EXPECT_FALSE(byName["photo.jpg"].contains("reasonId"));

    const CliRun summary = runIn("de_DE.UTF-8", {});
    // The comma is the German decimal mark. The uncompressed TIFF lifts the total over 1 MB, so
    // that a fraction is printed at all.
    EXPECT_TRUE(summary.out.contains(QRegularExpression(R"(ORIGINAL → NEU  1,\d MB → )"))) << summary.out.toStdString();
    // The counts add up to the four inputs; the failed ones are the broken JPEG and the pipe.
    EXPECT_TRUE(summary.out.contains(QStringLiteral("1 komprimiert • 1 übersprungen • 2 fehlgeschlagen")))
        << summary.out.toStdString();
    EXPECT_TRUE(summary.out.contains(QString::fromStdString("Keine Bilddatei: „" + (input() / "pipe.png").string()
                                                            + "“ ist eine benannte Pipe.")))
        << summary.out.toStdString();

    const struct {
        const char* language;
        QStringList helpLines;
        QString usageError;
    } cases[] = {
        {"C",
         {"Makes image files smaller.", "Print only the summary."},
         R"(ostrel-compress: --quality takes a whole number from 10 to 100 (not "500"))"},
        {"de_DE.UTF-8",
         {"Verkleinert Bilddateien.", "Nur die Zusammenfassung ausgeben."},
         "ostrel-compress: --quality erwartet eine ganze Zahl von 10 bis 100 (nicht „500“)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        language_ = QString::fromLatin1(c.language);
        const CliRun help = runCli({"--help"});
        for (const QString& line : c.helpLines)
            EXPECT_TRUE(help.out.contains(line)) << help.out.toStdString();
        const CliRun refused = runCli({"--quality", "500", arg(input())});
        EXPECT_EQ(refused.exitStatus, 2);
        // The whole of standard error is compared, so an additional line in another language would
        // fail the test as well.
        EXPECT_EQ(refused.err.trimmed(), c.usageError);
    }
}

TEST_F(CliTest, FolderRun_WritesResultsAndReportsEachFileInJson)
{
    writeImage(input() / "photo.jpg", 320, 240);
    writeImage(input() / "shot.png", 200, 120);
    // Has an image's name but not its content, so it is taken into the run and fails there;
    // notes.txt is left out by its name and gets no line at all.
    std::ofstream(input() / "broken.jpg") << "this is not an image";
    std::ofstream(input() / "notes.txt") << "ignored";
    const fs::path out = root() / "out";
    fs::create_directories(out);

    // Without --no-skip-if-larger a small test image whose result comes out no smaller could be
    // skipped, and the checks for "completed" would depend on the encoder.
    const CliRun run = runCli({"--json", "--out", QString::fromStdString(out.string()), "--no-skip-if-larger",
                               QString::fromStdString(input().string())});

    EXPECT_EQ(run.exitStatus, 1) << "a file failed: " << run.err.toStdString();
    const auto objects = jsonObjects(run.out);
    // Three images and the summary; a fourth file line would mean that notes.txt was taken.
    ASSERT_EQ(objects.size(), 4u) << run.out.toStdString();
    std::map<QString, QJsonObject> byName;
    // Stops before the summary. Writing the bound as i + 1 < size also holds for an empty list,
    // where size - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < objects.size(); ++i)
        byName[QString::fromStdString(fs::path(objects[i]["file"].toString().toStdString()).filename().string())] =
            objects[i];

    ASSERT_EQ(byName.size(), 3u);
    EXPECT_EQ(byName["photo.jpg"]["status"].toString(), "completed");
    EXPECT_EQ(byName["photo.jpg"]["destination"].toString().toStdString(), (out / "photo-min.jpg").string());
    // The reported sizes are checked against the files on disk, not against fixed numbers that
    // would change with the encoder.
    EXPECT_EQ(byName["photo.jpg"]["compressedSize"].toInteger(), static_cast<qint64>(fs::file_size(out / "photo-min.jpg")));
    EXPECT_EQ(byName["photo.jpg"]["originalSize"].toInteger(), static_cast<qint64>(fs::file_size(input() / "photo.jpg")));
    EXPECT_EQ(byName["shot.png"]["status"].toString(), "completed");
    EXPECT_TRUE(fs::exists(out / "shot-min.png"));
    EXPECT_EQ(byName["broken.jpg"]["status"].toString(), "failed");
    EXPECT_EQ(byName["broken.jpg"]["error"].toString(), "Could not read image data.");

    const QJsonObject summary = objects.back()["summary"].toObject();
    EXPECT_EQ(summary["compressed"].toInt(), 2);
    EXPECT_EQ(summary["failed"].toInt(), 1);
    EXPECT_EQ(summary["skipped"].toInt(), 0);
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

TEST_F(CliTest, JpegTheQualityPathWouldSkip_LosslessPassWritesItAndTheJsonSaysSo)
{
    // A camera-style JPEG with standard tables: re-encoding at quality 95 only makes it larger.
    ostrel::test::save(ostrel::test::photoLike(320, 240), input() / "camera.jpg", "[Q=60,optimize_coding=false]");
    const QString file = QString::fromStdString((input() / "camera.jpg").string());

    // With the lossless pass turned off only re-encoding is left, and the larger result is
    // dropped. Nothing is written, so the second run starts from the same folder.
    const CliRun lossy = runCli({"--json", "--quality", "95", "--no-lossless", file});
    const auto skipped = jsonObjects(lossy.out);
    // One line for the file and one for the summary; the same holds wherever a single file is
    // given.
    ASSERT_EQ(skipped.size(), 2u) << lossy.out.toStdString();
    EXPECT_EQ(skipped[0]["status"].toString(), "skipped");
    EXPECT_FALSE(skipped[0].contains("lossless"));

    const CliRun lossless = runCli({"--json", "--quality", "95", file});
    const auto written = jsonObjects(lossless.out);
    ASSERT_EQ(written.size(), 2u) << lossless.out.toStdString();
    EXPECT_EQ(written[0]["status"].toString(), "completed");
    // "only" stands for a result that came from the lossless pass alone, as the run above showed
    // that re-encoding does not help here.
    EXPECT_EQ(written[0]["lossless"].toString(), "only");
    EXPECT_LT(written[0]["compressedSize"].toInteger(), written[0]["originalSize"].toInteger());
}

TEST_F(CliTest, MultiPageTiff_KeepsEveryPageOrIsSkippedWithTheReasonInJson)
{
    // Two 64x48 pictures are joined into one strip of 64x96. With the page height set to 48,
    // libvips saves the strip as a TIFF of two pages. copy() gives an image of its own, whose
    // metadata may be changed.
    VImage pages = ostrel::test::photoLike(64, 48).join(ostrel::test::noise(64, 48), VIPS_DIRECTION_VERTICAL).copy();
    pages.set(VIPS_META_PAGE_HEIGHT, 48);
    ostrel::test::save(pages, input() / "scan.tif");
    const QString file = QString::fromStdString((input() / "scan.tif").string());

    const CliRun toJpeg = runCli({"--json", "--format", "jpeg", file});
    const auto skipped = jsonObjects(toJpeg.out);
    ASSERT_EQ(skipped.size(), 2u) << toJpeg.out.toStdString();
    EXPECT_EQ(skipped[0]["status"].toString(), "skipped");
    EXPECT_EQ(skipped[0]["reason"].toString(), "2 pages: JPG output keeps only the first.");
    // The reason in JSON is not enough by itself: a first page written all the same would lose the
    // second without notice.
    EXPECT_FALSE(fs::exists(input() / "scan-min.jpg"));

    const CliRun kept = runCli({"--json", "--no-skip-if-larger", file});
    const auto written = jsonObjects(kept.out);
    ASSERT_EQ(written.size(), 2u) << kept.out.toStdString();
    ASSERT_EQ(written[0]["status"].toString(), "completed");
    // libvips loads only the first page by default; n = -1 loads all of them as one strip, so the
    // height is 2 x 48 = 96.
    const VImage result = VImage::new_from_file(written[0]["destination"].toString().toStdString().c_str(),
                                                VImage::option()->set("n", -1));
    EXPECT_EQ(result.get_int(VIPS_META_N_PAGES), 2);
    EXPECT_EQ(result.height(), 96);
}

TEST_F(CliTest, HdrPhotoToHeic_TheLineNotesTheLeftOutLayerUnlessTheGainMapIsTurnedOff)
{
    ostrel::test::writeBytes(input() / "hdr.jpg", ostrel::test::hdrPhoto(160, 120));
    struct Case {
        QStringList options;
        const char* note;
    };
    // The same photo is converted with and without the option. A missing "note" reads as an empty
    // string, so the second case expects no note at all.
    for (const Case& c : {Case{{}, "HDR layer left out"}, Case{{"--no-gain-map"}, ""}}) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliRun run = runCli(QStringList{"--json", "--format", "heic"} + c.options + QStringList{arg(input() / "hdr.jpg")});
        const auto objects = jsonObjects(run.out);
        ASSERT_EQ(objects.size(), 2u) << run.out.toStdString() << run.err.toStdString();
        EXPECT_EQ(objects[0]["status"].toString(), "completed");
        EXPECT_EQ(objects[0]["note"].toString(), c.note);
    }
}

TEST_F(CliTest, FileOnlyImageMagickReads_FailsWhileABmpCompresses)
{
    const VImage image = ostrel::test::photoLike(32, 24);
    // Written under its own extension first and renamed afterwards, which leaves PCX data behind a
    // supported name: the scan takes the file by its name and the reader meets content it must
    // refuse.
    image.magicksave((input() / "scan.pcx").c_str(), VImage::option()->set("format", "pcx"));
    fs::rename(input() / "scan.pcx", input() / "scan.jpg");
    // Also written by ImageMagick, but in a supported format: its success shows that the refusal
    // is about PCX and not about ImageMagick as such.
    image.magicksave((input() / "icon.bmp").c_str(), VImage::option()->set("format", "bmp"));

    const CliRun run = runCli({"--json", QString::fromStdString(input().string())});

    EXPECT_EQ(run.exitStatus, 1) << run.err.toStdString();
    std::map<std::string, QJsonObject> byName;
    for (const QJsonObject& object : jsonObjects(run.out))
        if (object.contains("file"))
            byName[fs::path(object["file"].toString().toStdString()).filename().string()] = object;
    EXPECT_EQ(byName["scan.jpg"]["status"].toString(), "failed");
    EXPECT_EQ(byName["scan.jpg"]["error"].toString(), "Could not read image data.");
    EXPECT_EQ(byName["icon.bmp"]["status"].toString(), "completed") << run.out.toStdString();
    // A refused file must leave nothing beside it, not even an empty result.
    EXPECT_FALSE(fs::exists(input() / "scan-min.jpg"));
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

TEST_F(CliTest, SecondRunWithoutOverwrite_SkipsAndExitsWith0)
{
    writeImage(input() / "photo.jpg", 320, 240);
    const QString folder = QString::fromStdString(input().string());
    // The first run creates photo-min.jpg; the test is pointless without it, hence the ASSERT.
    ASSERT_EQ(runCli({"--quiet", "--quality", "60", folder}).exitStatus, 0);
    const auto writtenSize = fs::file_size(input() / "photo-min.jpg");

    // Names the photo itself and not the folder, which by now also holds the first result.
    const CliRun again = runCli({"--no-overwrite", "--quality", "60", QString::fromStdString((input() / "photo.jpg").string())});
    // A skipped file is no failure, so running the same command twice still counts as success.
    EXPECT_EQ(again.exitStatus, 0);
    EXPECT_TRUE(again.out.contains("skipped")) << again.out.toStdString();
    EXPECT_TRUE(again.out.contains("Destination file already exists.")) << again.out.toStdString();
    EXPECT_TRUE(again.out.contains("0 compressed \u2022 1 skipped \u2022 0 failed")) << again.out.toStdString();
    EXPECT_EQ(fs::file_size(input() / "photo-min.jpg"), writtenSize);
}

TEST_F(CliTest, NoSupportedFiles_PrintsTheNoticeAndExitsWith1)
{
    std::ofstream(input() / "notes.txt") << "x";
    const CliRun run = runCli({QString::fromStdString(input().string())});
    // The arguments are valid, so this is not a usage error with code 2; but a run that found
    // nothing to do does not report success either.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(run.err.contains("No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found."))
        << run.err.toStdString();
}

TEST_F(CliTest, Interrupt_StopsTheRunWithoutPartialOrTemporaryFiles)
{
    // Large noisy PNGs at the slowest quantizer speed keep the run busy long enough to interrupt it.
    for (int i = 0; i < 6; ++i)
        writeImage(input() / ("big" + std::to_string(i) + ".png"), 1600, 1200);
    // Files found but not started yet when the interrupt comes are not reported as cut short.
    for (int i = 0; i < 12; ++i)
        writeImage(input() / ("small" + std::to_string(i) + ".png"), 400, 300);
    const fs::path out = root() / "out";
    fs::create_directories(out);

    // One long run over large and small files: a unique_ptr holds the process because the test
    // signals it while it is still working.
    std::unique_ptr<QProcess> process(startCli({"--json", "--speed", "1", "--out", QString::fromStdString(out.string()),
                                                QString::fromStdString(input().string())}));
    // Interrupt as soon as the first file is reported: the rest are in flight or still waiting. No
    // deadline of our own: a loaded machine may take long for the first file, and ctest's timeout
    // bounds the wait.
    QByteArray output;
    // waitForReadyRead(-1) returns false when the process ends, so a run that reports nothing
    // leaves the loop and fails at the ASSERT instead of waiting for ever.
    while (!output.contains('\n') && process->waitForReadyRead(-1))
        output += process->readAllStandardOutput();
    ASSERT_TRUE(output.contains('\n')) << "no file finished";
    ::kill(static_cast<pid_t>(process->processId()), SIGINT);
    ASSERT_TRUE(process->waitForFinished(-1));
    // What was printed between the last read and the end is still in QProcess's buffer and holds
    // the summary.
    output += process->readAllStandardOutput();

    // 130 is 128 + 2, the number of SIGINT: the code by which a shell reports a command ended by
    // that signal.
    EXPECT_EQ(process->exitCode(), 130);
    const auto objects = jsonObjects(QString::fromUtf8(output));
    ASSERT_FALSE(objects.empty());
    // Even an interrupted run closes its output with the summary, so a reader of the JSON can rely
    // on the last line.
    EXPECT_TRUE(objects.back().contains("summary"));
    int notDone = 0;
    // Adds 1 for each line whose status is "ready", the status of a file that was started and not
    // finished. Files that never started get no line, which is why the sum can be held to four.
    for (const auto& object : objects)
        notDone += object["status"].toString() == "ready";
    EXPECT_GT(notDone, 0) << "the interrupt came after every file had finished";
    EXPECT_LE(notDone, 4) << "only the files in flight (at most four) are cut short";
    // Every file in the output folder is a complete image; nothing temporary is left.
    for (const auto& entry : fs::directory_iterator(out)) {
        // Opening a file reads little more than its header; avg() has to decode every pixel, so an
        // image that was cut off throws here.
        EXPECT_NO_THROW(VImage::new_from_file(entry.path().c_str()).avg()) << entry.path();
        EXPECT_TRUE(entry.path().filename().string().ends_with("-min.png")) << entry.path();
    }
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

// Width of the image in a file; 0 when there is none.
int widthOf(const fs::path& file)
{
    // An image that exists but cannot be opened gives 0 as well. The callers compare with the real
    // widths of their sources, so either case fails a check instead of ending the test with an
    // exception.
    try {
        return VImage::new_from_file(file.c_str()).width();
    } catch (const vips::VError&) {
        return 0;
    }
}

TEST_F(CliTest, Collisions_NoFileOfARunIsWrittenOverByAnotherOfTheSameRun)
{
    struct Case {
        const char* name;
        // The widths within a case differ, and the options do not resize, so the width of a result
        // tells which source it was made from.
        std::vector<std::pair<const char*, int>> files; // path in the case's folder, image width
        QStringList options;
    };
    const fs::path out = root() / "out";
    const Case cases[] = {
        {"stem clash, originals overwritten", {{"photo.jpg", 64}, {"photo.bmp", 96}}, {"--overwrite-originals"}},
        {"stem clash, one target format", {{"pic.jpg", 64}, {"pic.png", 96}}, {"--format", "jpeg"}},
        {"stem clash, one format, overwritten", {{"pic.jpg", 64}, {"pic.png", 96}},
         {"--format", "jpeg", "--overwrite-originals"}},
        {"two folders into one --out", {{"a/IMG_0001.jpg", 64}, {"b/IMG_0001.jpg", 96}}, {"--out", arg(out)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = root() / "case";
        // Both folders are made anew for each case; a result left by the one before could pass for
        // one of this case.
        fs::remove_all(folder);
        fs::remove_all(out);
        fs::create_directories(out);
        // Keyed by the path as the test builds it; the path from the report is normalised before
        // the lookup so that the two spellings agree.
        std::map<std::string, int> widthByFile;
        for (const auto& [name, width] : c.files) {
            fs::create_directories((folder / name).parent_path());
            writeImage(folder / name, width, 48);
            widthByFile[(folder / name).string()] = width;
        }

        const CliRun run = runCli(QStringList{"--json", "--no-skip-if-larger"} + c.options + QStringList{arg(folder)});

        // Leaving out a file whose destination is taken counts as skipped, not failed, so the run
        // still succeeds.
        EXPECT_EQ(run.exitStatus, 0) << run.err.toStdString();
        int completed = 0;
        int skipped = 0;
        for (const QJsonObject& object : jsonObjects(run.out)) {
            if (object.contains("summary"))
                continue;
            const std::string file = fs::path(object["file"].toString().toStdString()).lexically_normal().string();
            if (object["status"] == "skipped")
                ++skipped;
            if (object["status"] != "completed")
                continue;
            ++completed;
            // If the second file had been written over the first, the first one's destination
            // would show 96 where 64 was expected. A path that is not in the map gives 0 and fails
            // too.
            EXPECT_EQ(widthOf(object["destination"].toString().toStdString()), widthByFile[file])
                << file << ": its destination holds another file's result";
        }
        // Which of the two wins is left open, as workers may finish in any order; fixed is that
        // one is written and the other one reported.
        EXPECT_EQ(completed, 1) << run.out.toStdString();
        EXPECT_EQ(skipped, 1) << run.out.toStdString();
    }
}

TEST_F(CliTest, KeepFolders_TwoLevelTreeWithOneNameOnBothLevels_KeepsBothBelowTheOutputFolder)
{
    const fs::path tree = root() / "tree";
    const fs::path out = root() / "out";
    fs::create_directories(tree / "2024" / "trip");
    fs::create_directories(out);
    // Four files of the same name, with widths of 64, 80, 96 and 112 to tell their results apart.
    writeImage(tree / "IMG_1.jpg", 64);
    writeImage(tree / "2024" / "IMG_1.jpg", 80);
    writeImage(tree / "2024" / "trip" / "IMG_1.jpg", 96);
    writeImage(input() / "IMG_1.jpg", 112); // given by itself: straight into the output folder

    const CliRun run = runCli({"--json", "--no-skip-if-larger", "--keep-folders", "--out", arg(out), arg(tree),
                               arg(input() / "IMG_1.jpg")});

    EXPECT_EQ(run.exitStatus, 0) << run.err.toStdString();
    // The path below the output folder starts inside the given folder: out/2024 and not
    // out/tree/2024.
    EXPECT_EQ(widthOf(out / "2024" / "IMG_1-min.jpg"), 80);
    EXPECT_EQ(widthOf(out / "2024" / "trip" / "IMG_1-min.jpg"), 96);
    // The top-level file of the tree and the single file claim the same name: one of them is written,
    // whole, and the other skipped by the run's collision rule.
    const int topWidth = widthOf(out / "IMG_1-min.jpg");
    // Either width is right, but 0 would mean that neither file was written or that the result
    // cannot be opened.
    EXPECT_TRUE(topWidth == 64 || topWidth == 112) << topWidth;
    EXPECT_TRUE(run.out.contains("Another file of the batch writes to the same destination.")) << run.out.toStdString();
}

TEST_F(CliTest, KeepFolders_FolderThatCannotBeCreated_FailsThatFileOnly)
{
    const fs::path tree = root() / "tree";
    const fs::path out = root() / "out";
    fs::create_directories(tree / "sub");
    fs::create_directories(out);
    writeImage(tree / "a.jpg");
    writeImage(tree / "sub" / "b.jpg");
    // A regular file already holds the name of the folder that the result of sub/b.jpg needs, so
    // creating the folder fails, for the superuser as well.
    std::ofstream(out / "sub") << "a file where the folder would go";

    const CliRun run = runCli({"--json", "--no-skip-if-larger", "--keep-folders", "--out", arg(out), arg(tree)});

    EXPECT_EQ(run.exitStatus, 1);
    // The file at the top needs no folder of its own and must come through although the other one
    // fails.
    EXPECT_TRUE(fs::exists(out / "a-min.jpg"));
    int failed = 0;
    for (const QJsonObject& object : jsonObjects(run.out)) {
        if (object["status"] != "failed")
            continue;
        ++failed;
        EXPECT_TRUE(object["file"].toString().endsWith("sub/b.jpg"));
        EXPECT_TRUE(object["error"].toString().startsWith("Could not create folder")) << object["error"].toString().toStdString();
    }
    // Counted as well, because the checks inside the loop would pass unnoticed if no line had
    // failed.
    EXPECT_EQ(failed, 1);
}

TEST_F(CliTest, ResizeAndKeepDates_ReportTheNewSizeAndKeepTheDates)
{
    writeImage(input() / "wide.jpg", 400, 300);
    // utimensat takes the access time first and the modification time second. The two differ, so a
    // copy that swapped them or set both to one value is noticed.
    const timespec past[2] = {{1'600'000'000, 0}, {1'500'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (input() / "wide.jpg").c_str(), past, 0), 0);

    // The long edge goes from 400 to 100, a factor of 0.25, so the height goes from 300 to 75.
    const CliRun run = runCli({"--json", "--no-skip-if-larger", "--long-edge", "100", "--keep-dates", arg(input())});

    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    const fs::path result = input() / "wide-min.jpg";
    struct stat info {};
    // The times are taken before widthOf opens the result, as reading a file may move its access
    // time.
    ASSERT_EQ(::stat(result.c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, 1'500'000'000);
    EXPECT_EQ(info.st_atim.tv_sec, 1'600'000'000);
    EXPECT_EQ(widthOf(result), 100);
    const QJsonObject line = jsonObjects(run.out).front();
    EXPECT_EQ(line["width"].toInt(), 100);
    EXPECT_EQ(line["height"].toInt(), 75);
}

// A socket file at the path, left in place when the descriptor closes.
void bindSocket(const fs::path& path)
{
    // bind() alone creates the socket file. Nobody has to listen on it, since only the type of the
    // file matters to the test.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    ::close(fd);
}

TEST_F(CliTest, SpecialFiles_FailAtOnceWhenChosenAndArePassedOverByAScan)
{
    writeImage(input() / "photo.jpg");
    ASSERT_EQ(::mkfifo((input() / "pipe.jpg").c_str(), 0644), 0);
    // Reading /dev/zero never reaches an end. The link has an image's name, so the command has to
    // look at what the link leads to and not at its name or at the link itself.
    fs::create_symlink("/dev/zero", input() / "zero.jpg");
    fs::create_symlink("/dev/zero", input() / "zero.png");
    bindSocket(input() / "socket.png");
    // A folder with an image's name: neither the scan nor the direct choice may take it for a
    // file.
    fs::create_directories(input() / "folder.jpg");
    struct Case {
        const char* name;
        const char* error; // when chosen directly
    };
    std::vector<Case> cases = {{"pipe.jpg", "is a named pipe."},
                               {"zero.jpg", "is a device."},
                               {"zero.png", "is a device."},
                               {"socket.png", "is a socket."}};
    // Permissions do not hold back the superuser, who can read this file.
    if (::geteuid() != 0) {
        writeImage(input() / "unreadable.jpg");
        // Still a regular file, so the scan takes it in and it fails only when it is read; the
        // special files are passed over by the scan instead.
        fs::permissions(input() / "unreadable.jpg", fs::perms::none);
        cases.push_back({"unreadable.jpg", "Could not read image data."});
    }

    // The scan comes first, with the sources as they were made, and its exit code is left aside
    // because it depends on whether the unreadable file exists.
    const CliRun scan = runCli({"--json", arg(input())});
    std::set<std::string> scanned;
    for (const QJsonObject& object : jsonObjects(scan.out))
        if (!object.contains("summary"))
            scanned.insert(fs::path(object["file"].toString().toStdString()).filename().string());
    const std::set<std::string> expectedScan =
        ::geteuid() != 0 ? std::set<std::string>{"photo.jpg", "unreadable.jpg"} : std::set<std::string>{"photo.jpg"};
    // Compares complete sets: a pipe, device or socket in the report is an error, and so is a
    // regular file missing from it.
    EXPECT_EQ(scanned, expectedScan) << scan.out.toStdString();

    QStringList chosen{"--json"};
    for (const Case& c : cases)
        chosen << arg(input() / c.name);
    chosen << arg(input() / "folder.jpg");
    const CliRun direct = runCli(chosen);
    // Files named one by one are answered one by one: what a scan quietly passes over is reported
    // here as a failure.
    EXPECT_EQ(direct.exitStatus, 1) << direct.err.toStdString();
    std::map<std::string, QJsonObject> byName;
    for (const QJsonObject& object : jsonObjects(direct.out))
        byName[fs::path(object["file"].toString().toStdString()).filename().string()] = object;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(byName[c.name]["status"], "failed");
        // Only the end is compared where a message starts with the path, which is different in
        // each run.
        EXPECT_TRUE(byName[c.name]["error"].toString().endsWith(c.error)) << byName[c.name]["error"].toString().toStdString();
    }
    EXPECT_FALSE(byName.contains("folder.jpg")) << "a folder is scanned, not compressed";
}

TEST_F(CliTest, NamesThatAreNotUtf8_KeepTheirBytesFromArgumentOrScanToDiskAndReport)
{
    // The bytes 0xFF and 0xFE occur nowhere in UTF-8, so a name that takes a detour through a
    // decoded string without special care comes back changed.
    writeImage(input() / "p\xff.webp", 96, 48);
    writeImage(input() / "q\xfe.jpg", 96, 48);
    const auto originalSize = fs::file_size(input() / "q\xfe.jpg");

    // Given on the command line; JSON carries the byte as the escaped lone surrogate U+DCFF.
    const CliRun named = runCliInShell(R"sh("$0" --json --no-skip-if-larger "in/$(printf 'p\377.webp')")sh");
    EXPECT_EQ(named.exitStatus, 0) << named.err.toStdString();
    // Looks at the raw text of the output, since it is the escape itself that is being checked and
    // not what a JSON parser makes of it.
    EXPECT_TRUE(named.out.contains(R"(in/p\udcff.webp","status":"completed")")) << named.out.toStdString();
    EXPECT_TRUE(named.out.contains(R"("destination":")" + arg(input()) + R"(/p\udcff-min.webp")")) << named.out.toStdString();
    // The width proves that the file on disk carries the original byte in its name; a re-encoded
    // name would not be found and give 0.
    EXPECT_EQ(widthOf(input() / "p\xff-min.webp"), 96);

    // Found by a scan.
    fs::create_directories(root() / "out");
    // Only the folder is given, so the names come from the directory listing and do not pass
    // through QProcess at all.
    const CliRun scanned = runCli({"--json", "--no-skip-if-larger", "--out", arg(root() / "out"), arg(input())});
    EXPECT_EQ(scanned.exitStatus, 0) << scanned.err.toStdString();
    EXPECT_TRUE(scanned.out.contains(R"(/out/p\udcff-min.webp")")) << scanned.out.toStdString();
    EXPECT_EQ(widthOf(root() / "out" / "p\xff-min.webp"), 96);

    // Replacing the original: the report names the file that was replaced.
    const CliRun replaced = runCliInShell(
        R"sh("$0" --json --no-skip-if-larger --overwrite-originals "in/$(printf 'q\376.jpg')")sh");
    EXPECT_EQ(replaced.exitStatus, 0) << replaced.err.toStdString();
    EXPECT_TRUE(replaced.out.contains(R"("destination":")" + arg(input()) + R"(/q\udcfe.jpg")")) << replaced.out.toStdString();
    // The report alone does not show that the original was replaced; its changed size does.
    EXPECT_NE(fs::file_size(input() / "q\xfe.jpg"), originalSize);
    EXPECT_TRUE(temporaryFolderIsEmpty());
    // QTemporaryDir cannot name these files to remove them.
    fs::remove_all(input());
    fs::remove_all(root() / "out");
}

TEST_F(CliTest, ClosedOutput_EndsTheRunLikeAnInterruptInsteadOfDyingOfSigpipe)
{
    for (int i = 0; i < 4; ++i)
        writeImage(input() / ("big" + std::to_string(i) + ".png"), 1200, 900);
    // `head` ends after one line and closes its end of the pipe, so a later line of the command
    // can no longer be written.
    QProcess head;
    head.setProgram("head");
    head.setArguments({"-n", "1"});
    std::unique_ptr<QProcess> process(startCli({"--json", "--speed", "1", arg(input())}, OSTREL_COMPRESS_PATH, &head));
    ASSERT_TRUE(process->waitForFinished(-1));
    ASSERT_TRUE(head.waitForFinished(-1));

    // SIGPIPE would end a process at once by default, which QProcess reports as CrashExit. A
    // normal end means that the command noticed the failed write and had time to tidy up.
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << "killed by signal " << process->exitCode();
    // The code is the same as the one a shell gives for a command killed by SIGPIPE: 128 + 13 =
    // 141 on Linux.
    EXPECT_EQ(process->exitCode(), 128 + SIGPIPE);
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

// Files named by each JSON line of a run (the summary left out), by path.
std::multiset<std::string> reportedFiles(const QString& output, const char* status = nullptr)
{
    // A multiset, so a file reported twice remains visible; a set would hide it. A null `status`
    // takes the files of every status.
    std::multiset<std::string> files;
    for (const QJsonObject& object : jsonObjects(output))
        if (object.contains("file") && (!status || object["status"] == status))
            files.insert(object["file"].toString().toStdString());
    return files;
}

TEST_F(CliTest, Shards_TogetherTakeEveryFileOnceInEvenPartsThatStayWhenTheLibraryMoves)
{
    // Files that are not images fail at once: enough to see which shard takes which file.
    const fs::path library = root() / "mnt-a" / "library";
    std::set<std::string> all;
    for (int folder = 0; folder < 8; ++folder)
        for (int file = 0; file < 25; ++file) {
            const fs::path relative = fs::path("f" + std::to_string(folder)) / ("IMG_" + std::to_string(file) + ".jpg");
            fs::create_directories((library / relative).parent_path());
            std::ofstream(library / relative) << "not an image";
            all.insert(relative.string());
        }
    constexpr int shards = 4;
    // Returns paths relative to the library, so the parts can be compared before and after the
    // move. The exit code is not looked at, because files that are not images fail.
    const auto shardFiles = [&](const fs::path& at, int index) {
        const CliRun run = runCli({"--json", "--shard", QString("%1/%2").arg(index).arg(shards), arg(at)});
        std::set<std::string> files;
        for (const std::string& file : reportedFiles(run.out))
            files.insert(fs::path(file).lexically_relative(at).string());
        return files;
    };

    std::vector<std::set<std::string>> parts;
    std::multiset<std::string> union_;
    for (int index = 0; index < shards; ++index) {
        parts.push_back(shardFiles(library, index));
        union_.insert(parts.back().begin(), parts.back().end());
        // 8 x 25 = 200 files over 4 shards make 50 each. The bounds are 50 x 3 / 5 = 30 and 50 x 7
        // / 5 = 70, so a part may hold from 31 to 69 files.
        EXPECT_GT(parts.back().size(), all.size() / shards * 3 / 5) << "shard " << index;
        EXPECT_LT(parts.back().size(), all.size() / shards * 7 / 5) << "shard " << index;
    }
    // A file taken by two shards would occur twice in the multiset and one taken by none would be
    // missing; both make the comparison fail.
    EXPECT_EQ(union_, std::multiset<std::string>(all.begin(), all.end())) << "every file in exactly one shard";

    // The same library mounted elsewhere, deeper: each shard takes the same files.
    const fs::path moved = root() / "elsewhere" / "deeper" / "library";
    fs::create_directories(moved.parent_path());
    fs::rename(library, moved);
    // Comparing the sets shard by shard asks for more than a complete union: machines that see the
    // library under different paths must still agree on who takes what.
    for (int index = 0; index < shards; ++index)
        EXPECT_EQ(shardFiles(moved, index), parts[static_cast<std::size_t>(index)]) << "shard " << index;
}

// The journal's lines, each parsed; a line that is not JSON comes back as an empty object.
std::vector<QJsonObject> journalLines(const fs::path& journal)
{
    std::ifstream stream(journal);
    std::vector<QJsonObject> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    return lines;
}

TEST_F(CliTest, Journal_RunKilledPartWayThenRunAgain_CompressesEachFileOnceAndLeavesNoTemporaryFile)
{
    std::set<std::string> all;
    for (int i = 0; i < 8; ++i) {
        writeImage(input() / ("big" + std::to_string(i) + ".png"), 900, 700);
        all.insert((input() / ("big" + std::to_string(i) + ".png")).string());
    }
    const fs::path out = root() / "out";
    const fs::path journal = root() / "journal.jsonl";
    fs::create_directories(out);
    // Both runs use these same arguments, as a journal entry only counts for a run with the same
    // options.
    const QStringList arguments{"--json", "--speed", "1", "--journal", arg(journal), "--out", arg(out), arg(input())};

    std::unique_ptr<QProcess> killed(startCli(arguments));
    QByteArray output;
    // Waits for the first reported file, so that the kill comes in the middle of the work. SIGKILL
    // cannot be caught, so the command has no chance to tidy up or finish a line.
    while (!output.contains('\n') && killed->waitForReadyRead(-1))
        output += killed->readAllStandardOutput();
    ::kill(static_cast<pid_t>(killed->processId()), SIGKILL);
    ASSERT_TRUE(killed->waitForFinished(-1));
    // Proves that the signal ended the run; had it finished by itself, there would be nothing to
    // resume.
    ASSERT_EQ(killed->exitStatus(), QProcess::CrashExit);
    std::set<std::string> recordedBeforeKill;
    // The journal is read once the process is gone. It may name more files than the output did,
    // since others can finish between the first line and the kill.
    for (const QJsonObject& line : journalLines(journal))
        recordedBeforeKill.insert(line["file"].toString().toStdString());
    ASSERT_FALSE(recordedBeforeKill.empty()) << "a file was reported, so it was recorded first";

    const CliRun resumed = runCli(arguments);

    EXPECT_EQ(resumed.exitStatus, 0) << resumed.err.toStdString();
    const auto skipped = reportedFiles(resumed.out, "skipped");
    // Exactly the recorded files are skipped: one more would be lost work, one fewer would be done
    // twice.
    EXPECT_EQ(std::set<std::string>(skipped.begin(), skipped.end()), recordedBeforeKill);
    for (const QJsonObject& object : jsonObjects(resumed.out)) {
        if (object["status"] == "skipped") {
            EXPECT_EQ(object["reason"].toString(), "Finished in an earlier run (journal).");
        }
    }
    // Gathered from both runs together, so a file that was recorded before the kill and compressed
    // again later would stand here twice.
    std::multiset<std::string> completedInJournal;
    for (const QJsonObject& line : journalLines(journal)) {
        EXPECT_EQ(line["outcome"].toString(), "completed") << "every line whole, nothing failed";
        completedInJournal.insert(line["file"].toString().toStdString());
    }
    EXPECT_EQ(completedInJournal, std::multiset<std::string>(all.begin(), all.end())) << "each file once";
    for (const auto& entry : fs::directory_iterator(out)) {
        EXPECT_NO_THROW(VImage::new_from_file(entry.path().c_str()).avg()) << entry.path();
        EXPECT_TRUE(entry.path().filename().string().ends_with("-min.png")) << entry.path();
    }
    // Eight results for eight sources: nothing half written by the killed run is left among them
    // under another name.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 8);
    // Holds although the killed run could not remove its own temporary files.
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

TEST_F(CliTest, Journal_DamagedLastLineIsIgnoredWhileOtherOptionsAndChangedFilesAreRedone)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.png"})
        writeImage(input() / name, 80, 60);
    const fs::path journal = root() / "journal.jsonl";
    fs::create_directories(root() / "out");
    // Every run shares one journal and one output folder and differs only in the extra options, so
    // a change in what is redone comes from those or from the files.
    const auto run = [&](const QStringList& options) {
        return runCli(QStringList{"--json", "--no-skip-if-larger", "--no-png-quality", "--out", arg(root() / "out"),
                                  "--journal", arg(journal)}
                      + options + QStringList{arg(input())});
    };
    ASSERT_EQ(run({}).exitStatus, 0);
    // A run that died while writing its last line.
    std::ofstream(journal, std::ios::app) << R"({"file":")" << (input() / "a.jpg").string() << R"(","size":1)";
    // The new width changes the content, so the journal's entry for b.jpg no longer describes the
    // file; the names of the three files stay the same.
    writeImage(input() / "b.jpg", 96, 60); // changed since

    struct Step {
        const char* name;
        QStringList options;
        std::set<std::string> compressed; // the rest skipped as finished earlier
    };
    // The order matters, as each step builds on the journal that the previous ones left: the
    // second finds nothing to do only because the first has recorded the new b.jpg.
    const Step steps[] = {
        {"damaged tail ignored, changed file redone", {}, {"b.jpg"}},
        {"same options again", {}, {}},
        {"other options redo every file", {"--quality", "50"}, {"a.jpg", "b.jpg", "c.png"}},
        {"the gain map switch is an option too", {"--no-gain-map"}, {"a.jpg", "b.jpg", "c.png"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const CliRun result = run(step.options);
        EXPECT_EQ(result.exitStatus, 0) << result.err.toStdString();
        std::set<std::string> compressed;
        for (const std::string& file : reportedFiles(result.out, "completed"))
            compressed.insert(fs::path(file).filename().string());
        EXPECT_EQ(compressed, step.compressed) << result.out.toStdString();
        // Three files in all: with one compressed 2 must be skipped, with none 3, with three 0.
        EXPECT_EQ(reportedFiles(result.out, "skipped").size(), 3 - step.compressed.size()) << result.out.toStdString();
    }
    // Had the next entry been appended to the unfinished line, the two together would not parse
    // and would come back as an empty object.
    for (const QJsonObject& line : journalLines(journal))
        EXPECT_FALSE(line.isEmpty()) << "the damaged line was cut off before appending";
}

TEST_F(CliTest, FilesFrom_TakesExactlyTheListedFilesInOrder_FromAFileNulSeparatedOrStandardInput)
{
    // Names with a space; the NUL-separated list also holds a name with a line break.
    writeImage(input() / "b one.jpg", 40, 30);
    writeImage(input() / "a.png", 40, 30);
    writeImage(input() / "line\nbreak.jpg", 40, 30);
    writeImage(input() / "not listed.jpg", 40, 30);
    // The empty line in the middle must be passed over and not taken for a path.
    const std::string newlineList = "in/b one.jpg\n\nin/a.png\n";
    // Put together piece by piece, because a literal with a NUL inside would end at the first one
    // when made into a string.
    const std::string nulList = std::string("in/line\nbreak.jpg") + '\0' + "in/b one.jpg" + '\0' + "in/a.png" + '\0';
    std::ofstream(root() / "list.txt") << newlineList;
    std::ofstream(root() / "list0", std::ios::binary) << nulList;
    struct Case {
        const char* name;
        const char* script; // one CPU, so files are reported in the order they were queued
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"lines from a file", R"(taskset -c 0 "$0" --json --files-from list.txt)", {"b one.jpg", "a.png"}},
        {"NUL-separated", R"(taskset -c 0 "$0" --json --files-from list0 --null)", {"line\nbreak.jpg", "b one.jpg", "a.png"}},
        {"standard input", R"(cat list.txt | taskset -c 0 "$0" --json --files-from -)", {"b one.jpg", "a.png"}},
        {"standard input, NUL-separated", R"(cat list0 | taskset -c 0 "$0" --json --null --files-from -)",
         {"line\nbreak.jpg", "b one.jpg", "a.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes through a shell for the pipe into standard input and for taskset; the relative
        // paths in the lists start from the root.
        const CliRun run = runCliInShell(c.script);
        EXPECT_EQ(run.exitStatus, 0) << run.err.toStdString();
        std::vector<std::string> files;
        for (const QJsonObject& object : jsonObjects(run.out))
            if (object.contains("file"))
                files.push_back(fs::path(object["file"].toString().toStdString()).filename().string());
        // Vectors are compared, so the order counts, and "not listed.jpg" must not appear although
        // it lies in the same folder.
        EXPECT_EQ(files, c.expected) << run.out.toStdString();
        // Removes the results, so each case starts with the same sources and none finds an earlier
        // destination.
        for (const auto& entry : fs::directory_iterator(input()))
            if (entry.path().filename().string().find("-min.") != std::string::npos)
                fs::remove(entry.path());
    }
}

// A conversion writes a name of its own (photo.webp becomes photo.jpg): the original it would replace is
// protected however far behind it the list names it.
TEST_F(CliTest, FilesFrom_AnOriginalListedFarBehindAConversion_IsNotWrittenOver)
{
    // The same split as "--shard 0/2" below, so the test can work out beforehand which entries the
    // command will take.
    const ostrel::cli::Shard shard{0, 2};
    std::string stem = "photo";
    // Lengthens the name until this shard takes the .webp but not the .jpg. The command then
    // converts the one and knows the other only as an original on the list. The strings must be
    // spelled as in the list, "in/" included.
    while (!shard.takes("in/" + stem + ".webp") || shard.takes("in/" + stem + ".jpg"))
        stem += "x";
    writeImage(input() / (stem + ".webp"));
    writeImage(input() / (stem + ".jpg"));
    const std::vector<std::uint8_t> original = ostrel::test::readBytes(input() / (stem + ".jpg"));
    // More entries between them than the list is handed on in at once; met and protected, never
    // compressed, as the shard does not take them.
    writeImage(input() / "filler.jpg", 8, 8);
    std::ofstream list(root() / "list.txt");
    list << "in/" << stem << ".webp\n";
    // `i` makes new names and `listed` counts those the shard does not take; taken ones are left
    // out, or they would be compressed and add lines to the output.
    for (int i = 0, listed = 0; listed < 5000; ++i) {
        const std::string entry = "in/f" + std::to_string(i) + ".jpg";
        if (shard.takes(entry))
            continue;
        // Hard links give 5000 files without writing 5000 images.
        fs::create_hard_link(input() / "filler.jpg", root() / entry);
        list << entry << '\n';
        ++listed;
    }
    list << "in/" << stem << ".jpg\n";
    // Closing writes out what the stream still holds; the command would otherwise read a list
    // without its end, where the original is named.
    list.close();

    const CliRun run = runCli({"--json", "--files-from", arg(root() / "list.txt"), "--shard", "0/2", "--format",
                               "jpeg", "--overwrite-originals"});
    const auto objects = jsonObjects(run.out);
    // One line for the .webp and the summary; neither the fillers nor the .jpg belong to this
    // shard, so they get none.
    ASSERT_EQ(objects.size(), 2u) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(objects[0]["status"].toString(), "skipped");
    EXPECT_EQ(objects[0]["reason"].toString(), "Destination is another original in the batch.");
    // Byte for byte, since a rewritten JPEG could look the same and even have the same size.
    EXPECT_EQ(ostrel::test::readBytes(input() / (stem + ".jpg")), original);
    // Despite --overwrite-originals the source of a skipped conversion has to stay, as there is no
    // result to take its place.
    EXPECT_TRUE(fs::exists(input() / (stem + ".webp")));
}

int main(int argc, char** argv)
{
    // Qt's application object and libvips must be ready before a test starts a process or makes an
    // image. If libvips cannot start, the program ends with 1 and runs no test.
    QCoreApplication application(argc, argv);
    if (VIPS_INIT(argv[0]) != 0)
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
