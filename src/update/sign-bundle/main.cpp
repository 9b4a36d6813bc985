// Release tool: makes a signing key pair, signs a finished bundle, or checks one the way the
// installer will.
//   ostrel-sign-bundle keygen KEYFILE            writes a new secret seed (hex) to KEYFILE, prints the public key (hex)
//   ostrel-sign-bundle sign BUNDLE KEYFILE       writes BUNDLE/Contents/MANIFEST and MANIFEST.sig, naming
//                                                this product and the version in BUNDLE/Contents/VERSION
//   ostrel-sign-bundle verify BUNDLE PUBLICKEY   exits 0 when the bundle verifies against the hex key and
//                                                is this product; prints the signed version
#include "update/BundleSignature.h"
#include "update/UpdateConfiguration.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

using namespace ostrel;

int fail(const QString& message)
{
    std::fprintf(stderr, "ostrel-sign-bundle: %s\n", qPrintable(message));
    return 1;
}

int generateKeys(const QString& keyFile)
{
    const BundleSignature::KeyPair pair = BundleSignature::generateKeyPair();
    QFile file(keyFile);
    // The seed is the secret: readable by its owner only, and never written over an existing key.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(QStringLiteral("%1: %2").arg(keyFile, file.errorString()));
    file.write(pair.secretKey.first(BundleSignature::seedBytes).toHex() + '\n');
    std::printf("%s\n", pair.publicKey.toHex().constData());
    return 0;
}

// The version the bundle says it is; the signature binds it, so that an older release cannot pass for
// a newer one.
std::optional<BundleManifest::Identity> bundleIdentity(const QString& bundle)
{
    QFile file(bundle + QStringLiteral("/Contents/VERSION"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const BundleManifest::Identity identity{BundleManifest::productId, file.read(64).trimmed()};
    return BundleManifest::isValid(identity) ? std::optional(identity) : std::nullopt;
}

int sign(const QString& bundle, const QString& keyFile)
{
    const std::optional<BundleManifest::Identity> identity = bundleIdentity(bundle);
    if (!identity)
        return fail(QStringLiteral("%1/Contents/VERSION does not hold a version (digits and dots).").arg(bundle));
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(keyFile, file.errorString()));
    const std::optional<BundleSignature::KeyPair> pair = BundleSignature::keyPairFromSeed(bytesFromHex(file.readAll(), BundleSignature::seedBytes));
    if (!pair)
        return fail(QStringLiteral("%1 does not hold a signing key (64 hex digits).").arg(keyFile));
    if (const std::optional<QString> error = BundleSignature::signBundle(bundle, pair->secretKey, *identity))
        return fail(*error);
    std::printf("%s\n", pair->publicKey.toHex().constData());
    return 0;
}

int verify(const QString& bundle, const QString& publicKeyHex)
{
    const QByteArray key = bytesFromHex(publicKeyHex.toLatin1(), BundleSignature::publicKeyBytes);
    if (key.isEmpty())
        return fail(QStringLiteral("the public key must be 64 hex digits."));
    BundleManifest::Identity identity;
    if (const std::optional<QString> refusal = BundleSignature::verifyBundle(bundle, key, &identity))
        return fail(*refusal);
    if (identity.product != BundleManifest::productId)
        return fail(QStringLiteral("the bundle is signed for another product (\"%1\").").arg(QString::fromUtf8(identity.product)));
    std::printf("%s\n", identity.version.constData());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString command = arguments.value(0);
    if (command == QLatin1String("keygen") && arguments.size() == 2)
        return generateKeys(arguments[1]);
    if (command == QLatin1String("sign") && arguments.size() == 3)
        return sign(arguments[1], arguments[2]);
    if (command == QLatin1String("verify") && arguments.size() == 3)
        return verify(arguments[1], arguments[2]);
    std::fprintf(stderr, "usage: ostrel-sign-bundle keygen KEYFILE | sign BUNDLE KEYFILE | verify BUNDLE PUBLICKEY\n");
    return 2;
}
