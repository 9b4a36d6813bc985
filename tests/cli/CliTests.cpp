#include "support/Images.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <vips/vips8>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using vips::VImage;

namespace {

struct CliRun {
    int exitStatus = -1;
    QString out;
    QString err;
};

class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work_.isValid());
        fs::create_directories(tmp());
        fs::create_directories(input());
    }

    fs::path root() const { return work_.path().toStdString(); }
    fs::path input() const { return root() / "in"; }
    fs::path tmp() const { return root() / "tmp"; }

    void writeImage(const fs::path& path, int width = 64, int height = 48) const
    {
        ostrel::test::save(ostrel::test::photoLike(width, height), path);
    }

    QProcess* startCli(const QStringList& arguments)
    {
        auto* process = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", QString::fromStdString(tmp().string()));
        process->setProcessEnvironment(environment);
        process->start(OSTREL_COMPRESS_PATH, arguments);
        process->waitForStarted();
        return process;
    }

    CliRun runCli(const QStringList& arguments)
    {
        std::unique_ptr<QProcess> process(startCli(arguments));
        process->waitForFinished(120'000);
        return {process->exitCode(), QString::fromUtf8(process->readAllStandardOutput()),
                QString::fromUtf8(process->readAllStandardError())};
    }

    bool temporaryFolderIsEmpty() const { return fs::is_empty(tmp()); }

    static std::vector<QJsonObject> jsonObjects(const QString& output)
    {
        std::vector<QJsonObject> objects;
        for (const QString& line : output.split('\n', Qt::SkipEmptyParts))
            objects.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
        return objects;
    }

    QTemporaryDir work_;
};

} // namespace

TEST_F(CliTest, UsageAndValidationErrors_ExitWith2BeforeAnythingRuns)
{
    writeImage(input() / "a.jpg");
    const QString file = QString::fromStdString((input() / "a.jpg").string());
    struct Row {
        QStringList arguments;
        const char* expectedText;
    };
    const Row rows[] = {
        {{"--quality", "101", file}, "--quality takes a whole number from 0 to 100"},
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
        {{"--name", "original", "--no-overwrite", file},
         "Saving to the original folder with the original filename requires 'Overwrite existing files' or a "
         "suffix/prefix."},
    };
    for (const Row& row : rows) {
        const CliRun run = runCli(row.arguments);
        EXPECT_EQ(run.exitStatus, 2) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(row.expectedText)) << run.err.toStdString();
    }
    EXPECT_FALSE(fs::exists(input() / "a-min.jpg"));
}

TEST_F(CliTest, HelpAndVersion_ExitWith0)
{
    const CliRun help = runCli({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.out.contains("--png-quality")) << help.out.toStdString();
    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_TRUE(version.out.startsWith("ostrel-compress ")) << version.out.toStdString();
}

TEST_F(CliTest, FolderRun_WritesResultsAndReportsEachFileInJson)
{
    writeImage(input() / "photo.jpg", 320, 240);
    writeImage(input() / "shot.png", 200, 120);
    std::ofstream(input() / "broken.jpg") << "this is not an image";
    std::ofstream(input() / "notes.txt") << "ignored";
    const fs::path out = root() / "out";
    fs::create_directories(out);

    const CliRun run = runCli({"--json", "--out", QString::fromStdString(out.string()), "--no-skip-if-larger",
                               QString::fromStdString(input().string())});

    EXPECT_EQ(run.exitStatus, 1) << "a file failed: " << run.err.toStdString();
    const auto objects = jsonObjects(run.out);
    ASSERT_EQ(objects.size(), 4u) << run.out.toStdString();
    std::map<QString, QJsonObject> byName;
    for (std::size_t i = 0; i + 1 < objects.size(); ++i)
        byName[QString::fromStdString(fs::path(objects[i]["file"].toString().toStdString()).filename().string())] =
            objects[i];

    ASSERT_EQ(byName.size(), 3u);
    EXPECT_EQ(byName["photo.jpg"]["status"].toString(), "completed");
    EXPECT_EQ(byName["photo.jpg"]["destination"].toString().toStdString(), (out / "photo-min.jpg").string());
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

TEST_F(CliTest, SecondRunWithoutOverwrite_SkipsAndExitsWith0)
{
    writeImage(input() / "photo.jpg", 320, 240);
    const QString folder = QString::fromStdString(input().string());
    ASSERT_EQ(runCli({"--quiet", "--quality", "60", folder}).exitStatus, 0);
    const auto writtenSize = fs::file_size(input() / "photo-min.jpg");

    const CliRun again = runCli({"--no-overwrite", "--quality", "60", QString::fromStdString((input() / "photo.jpg").string())});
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
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(run.err.contains("No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found."))
        << run.err.toStdString();
}

TEST_F(CliTest, Interrupt_StopsTheRunWithoutPartialOrTemporaryFiles)
{
    // Large noisy PNGs at the slowest quantizer speed keep the run busy long enough to interrupt it.
    for (int i = 0; i < 6; ++i)
        writeImage(input() / ("big" + std::to_string(i) + ".png"), 1600, 1200);
    const fs::path out = root() / "out";
    fs::create_directories(out);

    std::unique_ptr<QProcess> process(startCli({"--json", "--speed", "1", "--out", QString::fromStdString(out.string()),
                                                QString::fromStdString(input().string())}));
    // Interrupt as soon as the first file is reported: the rest are in flight or still waiting.
    QByteArray output;
    while (!output.contains('\n') && process->waitForReadyRead(30'000))
        output += process->readAllStandardOutput();
    ASSERT_TRUE(output.contains('\n')) << "no file finished";
    ::kill(static_cast<pid_t>(process->processId()), SIGINT);
    ASSERT_TRUE(process->waitForFinished(60'000));
    output += process->readAllStandardOutput();

    EXPECT_EQ(process->exitCode(), 130);
    const auto objects = jsonObjects(QString::fromUtf8(output));
    ASSERT_FALSE(objects.empty());
    EXPECT_TRUE(objects.back().contains("summary"));
    int notDone = 0;
    for (const auto& object : objects)
        notDone += object["status"].toString() == "ready";
    EXPECT_GT(notDone, 0) << "the interrupt came after every file had finished";
    // Every file in the output folder is a complete image; nothing temporary is left.
    for (const auto& entry : fs::directory_iterator(out)) {
        EXPECT_NO_THROW(VImage::new_from_file(entry.path().c_str()).avg()) << entry.path();
        EXPECT_TRUE(entry.path().filename().string().ends_with("-min.png")) << entry.path();
    }
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (VIPS_INIT(argv[0]) != 0)
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
