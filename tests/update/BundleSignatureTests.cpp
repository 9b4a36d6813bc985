/*
 * Signs a small bundle on disk, then checks that verification accepts it untouched and refuses it
 * once something has changed. The fixture makes the folder, bundle and key pair anew for a test,
 * so damage done in one test cannot reach another. The table near the end drives the tampering
 * suite: a row's function alters the signed bundle, and the refusal must contain the row's text.
 * The last test needs no disk and feeds manifest texts straight to the parser.
 */
#include "UpdateFixtures.h"

#include "update/BundleManifest.h"
#include "update/BundleSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// A bundle signed with a throwaway key, as the publisher's release script leaves it.
class SignedBundleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        bundle = test::makeBundle(root.path(), QStringLiteral("1.5.0"), root.filePath(QStringLiteral("launched")));
        // A returned text means failure and no value means success. The dereference after << is
        // reached only on failure, when there is a text to print.
        const std::optional<QString> error = BundleSignature::signBundle(bundle, keys.secretKey, test::releaseOf(QStringLiteral("1.5.0")));
        ASSERT_FALSE(error.has_value()) << error->toStdString();
    }

    QString file(const QString& relative) const { return QDir(bundle).filePath(relative); }

    QTemporaryDir root;
    QString bundle;
    BundleSignature::KeyPair keys = BundleSignature::generateKeyPair();
};

TEST_F(SignedBundleTest, VerifiesWithThePublishersKeyAsTheSignedProductAndVersion)
{
    BundleManifest::Identity identity;
    const std::optional<QString> refusal = BundleSignature::verifyBundle(bundle, keys.publicKey, &identity);
    EXPECT_FALSE(refusal.has_value()) << refusal->toStdString();
    EXPECT_EQ(identity, test::releaseOf(QStringLiteral("1.5.0")));
    // The signed text names the product and version; every file is listed, the link as a link, the
    // launcher as executable.
    const QString manifest = test::readText(file(QStringLiteral("Contents/MANIFEST")));
    EXPECT_TRUE(manifest.startsWith(QStringLiteral("OSTREL-MANIFEST 2\nproduct\texample.ostrel.Compressor\nversion\t1.5.0\n")));
    // For a link the second column holds where it points instead of a hash, so retargeting a link
    // contradicts the manifest.
    EXPECT_TRUE(manifest.contains(QStringLiteral("\nl\tostrel-compressor\tContents/bin/ostrel\n")));
    EXPECT_TRUE(manifest.contains(QRegularExpression(QStringLiteral("\nx\t[0-9a-f]{64}\tContents/bin/launch\n"))));
    EXPECT_TRUE(manifest.contains(QStringLiteral("\nd\t-\tContents/Resources\n")));
}

TEST_F(SignedBundleTest, IsRefusedWithAnotherKey)
{
    EXPECT_TRUE(BundleSignature::verifyBundle(bundle, BundleSignature::generateKeyPair().publicKey).has_value());
}

TEST_F(SignedBundleTest, IsRefusedWithoutAKeyInTheBuild)
{
    EXPECT_TRUE(BundleSignature::verifyBundle(bundle, QByteArray()).has_value());
}

struct TamperCase {
    // Becomes part of the test's name, so it must be unique and hold only characters gtest allows
    // in names.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; the bundle's path is
    // all they get.
    void (*tamper)(const QString& bundle);
    const char* messagePart;
};

// gtest finds this overload through the argument's namespace; without it a failure would print the
// struct's raw bytes.
void PrintTo(const TamperCase& c, std::ostream* os) { *os << c.name; }

class TamperedBundleTest : public SignedBundleTest, public ::testing::WithParamInterface<TamperCase> {};

TEST_P(TamperedBundleTest, IsRefused)
{
    GetParam().tamper(bundle);
    const std::optional<QString> refusal = BundleSignature::verifyBundle(bundle, keys.publicKey);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->contains(QString::fromUtf8(GetParam().messagePart))) << refusal->toStdString();
}

// Moves the file out of the bundle and leaves a link to it in its place.
void replaceByLinkFromOutside(const QString& bundle, const char* relative)
{
    const QString inside = bundle + u'/' + QLatin1String(relative);
    const QString outside = bundle + QStringLiteral("/../") + QFileInfo(inside).fileName();
    // The content stays readable through the link, so a check that merely opened the path would
    // notice nothing; the refusal has to come from the kind of file.
    QFile::rename(inside, outside);
    QFile::link(QFileInfo(outside).absoluteFilePath(), inside);
}

void appendTo(const QString& path, const QByteArray& text)
{
    QFile file(path);
    file.open(QIODevice::Append);
    file.write(text);
}

INSTANTIATE_TEST_SUITE_P(Changes, TamperedBundleTest, ::testing::Values(
    TamperCase{"FileAdded", [](const QString& b) { test::writeText(b + "/Contents/bin/extra", "x"); }, "Contents/bin/extra"},
    TamperCase{"FileChanged", [](const QString& b) { appendTo(b + "/Contents/VERSION", "1"); }, "Contents/VERSION"},
    TamperCase{"FileRemoved", [](const QString& b) { QFile::remove(b + "/Contents/Resources/ostrel-compressor.svg"); },
               "Contents/Resources/ostrel-compressor.svg"},
    TamperCase{"MadeExecutable", [](const QString& b) {
                   // The content stays the same and one execute bit is added, so the file's mode
                   // alone must cause the refusal.
                   QFile::setPermissions(b + "/Contents/VERSION", QFile::permissions(b + "/Contents/VERSION") | QFileDevice::ExeOther);
               }, "Contents/VERSION"},
    TamperCase{"LinkRetargeted", [](const QString& b) {
                   // The old link has to go first, since QFile::link does not replace an existing
                   // name. The new target exists, so the link is not a dangling one.
                   QFile::remove(b + "/Contents/bin/ostrel");
                   QFile::link(QStringLiteral("launch"), b + "/Contents/bin/ostrel");
               }, "Contents/bin/ostrel"},
    TamperCase{"FileReplacedByLink", [](const QString& b) {
                   // Both the new link and the moved file now differ from the manifest. Either may
                   // be reported first, so the row expects just their common start, "Contents/".
                   QFile::rename(b + "/Contents/VERSION", b + "/Contents/Resources/VERSION");
                   QFile::link(QStringLiteral("Resources/VERSION"), b + "/Contents/VERSION");
               }, "Contents/"},
    TamperCase{"ManifestEdited", [](const QString& b) { appendTo(b + "/Contents/MANIFEST", "f\t" + QByteArray(64, 'a') + "\tzz\n"); },
               "signature is not valid"},
    TamperCase{"SignatureDamaged", [](const QString& b) {
                   QFile sig(b + "/Contents/MANIFEST.sig");
                   sig.open(QIODevice::ReadWrite);
                   QByteArray bytes = sig.readAll();
                   bytes[10] = static_cast<char>(bytes[10] ^ 0x01);
                   // readAll left the position at the end; without going back, the write would
                   // append a second copy instead of replacing the bytes.
                   sig.seek(0);
                   sig.write(bytes);
               }, "signature is not valid"},
    TamperCase{"SignatureMissing", [](const QString& b) { QFile::remove(b + "/Contents/MANIFEST.sig"); }, "not signed"},
    TamperCase{"ManifestIsALink", [](const QString& b) { replaceByLinkFromOutside(b, "Contents/MANIFEST"); },
               "\"Contents/MANIFEST\" in the new version is not a plain file."},
    TamperCase{"SignatureIsALink", [](const QString& b) { replaceByLinkFromOutside(b, "Contents/MANIFEST.sig"); },
               "\"Contents/MANIFEST.sig\" in the new version is not a plain file."}),
    [](const ::testing::TestParamInfo<TamperCase>& info) { return std::string(info.param.name); });

TEST(BundleManifestTest, ParsesOnlyWhatItWrites)
{
    const QByteArray hash(64, 'a');
    const QByteArray header = "OSTREL-MANIFEST 2\nproduct\texample.ostrel.Compressor\nversion\t1.5.0\n";
    const std::optional<BundleManifest> parsed = BundleManifest::parse(header + "d\t-\tContents\nf\t" + hash + "\tContents/x\n");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->identity(), test::releaseOf(QStringLiteral("1.5.0")));
    // Unsorted, duplicate, escaping, malformed hash, unknown kind, missing final line feed; the format
    // without product and version; a header without them, out of order, or with a version that is not
    // digits and dots.
    for (const QByteArray& text : {
             // The last text is refused for the space in its product name. Some literals are
             // wrapped in QByteArray because the braced list must have a single element type for
             // the loop.
             header + "f\t" + hash + "\tb\nf\t" + hash + "\ta\n",
             header + "f\t" + hash + "\ta\nf\t" + hash + "\ta\n",
             header + "f\t" + hash + "\t../a\n",
             header + "f\t" + hash + "\t/a\n",
             header + "f\tABC\ta\n",
             header + "q\t" + hash + "\ta\n",
             header + "f\t" + hash + "\ta",
             "OSTREL-MANIFEST 1\nf\t" + hash + "\ta\n",
             "OSTREL-MANIFEST 2\nf\t" + hash + "\ta\n",
             QByteArray("OSTREL-MANIFEST 2\nversion\t1.5.0\nproduct\texample.ostrel.Compressor\n"),
             QByteArray("OSTREL-MANIFEST 2\nproduct\texample.ostrel.Compressor\nversion\t1.5.0b\n"),
             QByteArray("OSTREL-MANIFEST 2\nproduct\texample ostrel\nversion\t1.5.0\n")}) {
        EXPECT_FALSE(BundleManifest::parse(text).has_value()) << text.toStdString();
    }
}

} // namespace
} // namespace ostrel
