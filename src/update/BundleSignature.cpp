/*
 * Signs a bundle by writing its manifest and a detached Ed25519 signature into it, and verifies
 * one by working back from those two files to the contents on disk. Verification goes from the
 * signature to the manifest text, then to a fresh scan, and verifyRelease() finally compares the
 * signed identity with the release that was expected. The functions that check or write return
 * nothing on success and otherwise the reason. Those that make keys, sign or verify initialise
 * libsodium before using it.
 */
#include "BundleSignature.h"

#include "BundleManifest.h"
#include "UpdateChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <sodium.h>

#include <filesystem>

namespace ostrel::BundleSignature {

namespace {

// A manifest of a real bundle is a few hundred lines; anything far larger is not one.
constexpr qint64 largestManifest = 16 * 1024 * 1024;

// sodium_init() returns 1 when it has already run, so only a negative result is a failure.
void initialiseSodium()
{
    // Safe to call from several threads and more than once.
    if (sodium_init() < 0)
        qFatal("libsodium could not be initialised");
}

// The limit itself is still allowed, and the size is tested before anything is read into memory.
// The caller cannot tell a missing file from one that is too large: a signature file of 65 bytes
// is reported as unsigned, while one of 63 bytes is read and then fails the length test in
// signatureVerifies().
std::optional<QByteArray> readSmallFile(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> writeFile(const QString& path, const QByteArray& content)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves an earlier file as it was. It creates no folders, so the one in the path must exist.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return QStringLiteral("\"%1\" could not be written: %2").arg(path, file.errorString());
    return std::nullopt;
}

// A link could make the manifest say something other than what the bundle holds, and it is not
// listed itself: only plain files (or nothing, which reads as unsigned) are taken.
std::optional<QString> nonPlainSigningFile(const QDir& root)
{
    for (const char* path : {BundleManifest::manifestPath, BundleManifest::signaturePath}) {
        std::error_code error;
        // symlink_status() describes the name itself, where status() would report what a link
        // points to. When the type cannot be determined, it is neither of the two accepted and the
        // bundle is refused.
        const auto type = std::filesystem::symlink_status(root.filePath(QString::fromLatin1(path)).toStdString(), error).type();
        if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found)
            return QCoreApplication::translate("UpdateFailure", "\"%1\" in the new version is not a plain file.").arg(QString::fromLatin1(path));
    }
    return std::nullopt;
}

bool signatureVerifies(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey)
{
    // The lengths are tested first because libsodium gets bare pointers and reads a fixed number
    // of bytes from the key and the signature; shorter arrays would be read past their end.
    return signature.size() == crypto_sign_BYTES && publicKey.size() == crypto_sign_PUBLICKEYBYTES
        && crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(message.constData()),
                                       static_cast<unsigned long long>(message.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

// Equality is drawn from the ordering, so two spellings that isVersionNewer() ranks alike count as
// the same version.
bool isSameVersion(const QString& a, const QString& b)
{
    return !UpdateChecker::isVersionNewer(a, b) && !UpdateChecker::isVersionNewer(b, a);
}

// The product comes first, since versions of different products cannot be compared. Both version
// tests are needed: with 1.2 running and 1.4 advertised, a signed 1.3 is newer but still refused,
// and a signed 1.1 is refused even if 1.1 is what was advertised.
std::optional<QString> identityRefusal(const BundleManifest::Identity& identity, const ReleaseExpectation& expected)
{
    const QString version = QString::fromUtf8(identity.version);
    if (identity.product != expected.product)
        return QCoreApplication::translate("UpdateFailure", "the download is another product (\"%1\"), not Ostrel Compressor.").arg(QString::fromUtf8(identity.product));
    if (!UpdateChecker::isVersionNewer(version, expected.runningVersion))
        return QCoreApplication::translate("UpdateFailure", "the download is version %1, which is not newer than this version (%2).").arg(version, expected.runningVersion);
    if (!isSameVersion(version, expected.advertisedVersion))
        return QCoreApplication::translate("UpdateFailure", "the download is version %1, not the advertised version %2.").arg(version, expected.advertisedVersion);
    return std::nullopt;
}

} // namespace

KeyPair generateKeyPair()
{
    initialiseSodium();
    QByteArray seed(seedBytes, Qt::Uninitialized);
    randombytes_buf(seed.data(), static_cast<size_t>(seed.size()));
    // The result holds a value here, because the seed has exactly the length that
    // keyPairFromSeed() asks for.
    return *keyPairFromSeed(seed);
}

// The same seed gives the same pair each time, so whoever keeps the seed can make the keys again.
std::optional<KeyPair> keyPairFromSeed(const QByteArray& seed)
{
    initialiseSodium();
    if (seed.size() != seedBytes)
        return std::nullopt;
    KeyPair pair{QByteArray(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized), QByteArray(crypto_sign_SECRETKEYBYTES, Qt::Uninitialized)};
    crypto_sign_seed_keypair(reinterpret_cast<unsigned char*>(pair.publicKey.data()),
                             reinterpret_cast<unsigned char*>(pair.secretKey.data()),
                             reinterpret_cast<const unsigned char*>(seed.constData()));
    return pair;
}

std::optional<QString> signBundle(const QString& bundle, const QByteArray& secretKey, const BundleManifest::Identity& identity)
{
    initialiseSodium();
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES)
        return QStringLiteral("The signing key is not an Ed25519 secret key.");
    QString error;
    // The scan leaves out a manifest and signature already in the bundle, so signing a bundle
    // again is not disturbed by the earlier pair.
    const std::optional<BundleManifest> manifest = BundleManifest::scan(bundle, identity, &error);
    if (!manifest)
        return error;
    // These exact bytes are both signed and written out; a manifest rebuilt or reformatted
    // afterwards would no longer match the signature.
    const QByteArray text = manifest->text();
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    // The null argument is where the signature's length would be returned; it is not needed, as
    // the length is fixed.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(text.constData()),
                         static_cast<unsigned long long>(text.size()),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    const QDir root(bundle);
    if (std::optional<QString> failure = writeFile(root.filePath(QString::fromLatin1(BundleManifest::manifestPath)), text))
        return failure;
    return writeFile(root.filePath(QString::fromLatin1(BundleManifest::signaturePath)), signature);
}

// `signedIdentity` may be null, and it is written only when the whole bundle has passed.
std::optional<QString> verifyBundle(const QString& bundle, const QByteArray& publicKey, BundleManifest::Identity* signedIdentity)
{
    initialiseSodium();
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return QCoreApplication::translate("UpdateFailure", "this build has no key to verify updates with.");
    const QDir root(bundle);
    if (std::optional<QString> refusal = nonPlainSigningFile(root))
        return refusal;
    const std::optional<QByteArray> text = readSmallFile(root.filePath(QString::fromLatin1(BundleManifest::manifestPath)), largestManifest);
    const std::optional<QByteArray> signature = readSmallFile(root.filePath(QString::fromLatin1(BundleManifest::signaturePath)), crypto_sign_BYTES);
    if (!text || !signature)
        return QCoreApplication::translate("UpdateFailure", "the new version is not signed.");
    // Comes before parse(), so that only text signed with the expected key is ever interpreted.
    if (!signatureVerifies(*text, *signature, publicKey))
        return QCoreApplication::translate("UpdateFailure", "the new version's signature is not valid.");
    const std::optional<BundleManifest> signedManifest = BundleManifest::parse(*text);
    if (!signedManifest)
        return QCoreApplication::translate("UpdateFailure", "the new version's manifest cannot be read.");
    QString error;
    // The folder on disk carries no identity of its own, so the scan borrows the signed one; what
    // gets compared below is the entries.
    const std::optional<BundleManifest> onDisk = BundleManifest::scan(bundle, signedManifest->identity(), &error);
    if (!onDisk)
        return QCoreApplication::translate("UpdateFailure", "the new version cannot be checked: %1").arg(error);
    // A file that was added counts as much as one changed or removed, because the scan lists it
    // and the signed manifest does not.
    if (const std::optional<QByteArray> path = signedManifest->firstDifference(*onDisk))
        return QCoreApplication::translate("UpdateFailure", "\"%1\" in the new version does not match its signature.").arg(QString::fromUtf8(*path));
    if (signedIdentity)
        *signedIdentity = signedManifest->identity();
    return std::nullopt;
}

std::optional<QString> verifyRelease(const QString& bundle, const QByteArray& publicKey, const ReleaseExpectation& expected)
{
    BundleManifest::Identity identity;
    if (std::optional<QString> refusal = verifyBundle(bundle, publicKey, &identity))
        return refusal;
    // The identity comes from the signed manifest, so it can be relied on only after
    // verifyBundle() has returned nothing.
    return identityRefusal(identity, expected);
}

} // namespace ostrel::BundleSignature

