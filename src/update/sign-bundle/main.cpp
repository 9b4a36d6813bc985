// Release tool: makes a signing key pair, signs a finished bundle, or checks one the way the
// installer will.
//   ostrel-sign-bundle keygen KEYFILE            writes a new secret seed (hex) to KEYFILE, prints the public key (hex)
//   ostrel-sign-bundle sign BUNDLE KEYFILE       writes BUNDLE/Contents/MANIFEST and MANIFEST.sig
//   ostrel-sign-bundle verify BUNDLE PUBLICKEY   exits 0 when the bundle verifies against the hex key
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

int sign(const QString& bundle, const QString& keyFile)
{
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(keyFile, file.errorString()));
    const std::optional<BundleSignature::KeyPair> pair = BundleSignature::keyPairFromSeed(bytesFromHex(file.readAll(), BundleSignature::seedBytes));
    if (!pair)
        return fail(QStringLiteral("%1 does not hold a signing key (64 hex digits).").arg(keyFile));
    if (const std::optional<QString> error = BundleSignature::signBundle(bundle, pair->secretKey))
        return fail(*error);
    std::printf("%s\n", pair->publicKey.toHex().constData());
    return 0;
}

int verify(const QString& bundle, const QString& publicKeyHex)
{
    const QByteArray key = bytesFromHex(publicKeyHex.toLatin1(), BundleSignature::publicKeyBytes);
    if (key.isEmpty())
        return fail(QStringLiteral("the public key must be 64 hex digits."));
    if (const std::optional<QString> refusal = BundleSignature::verifyBundle(bundle, key))
        return fail(*refusal);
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
