#pragma once

#include "BundleManifest.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace ostrel {

// Ed25519 signatures (libsodium) over a bundle's manifest. The publisher signs a finished bundle; the
// installer accepts a downloaded one only when the signature verifies with the public key compiled
// into the running application and every file on disk is exactly what the manifest lists.
namespace BundleSignature {

constexpr qsizetype publicKeyBytes = 32;
constexpr qsizetype seedBytes = 32;

struct KeyPair {
    QByteArray publicKey;  // 32 bytes
    QByteArray secretKey;  // 64 bytes
};

// A fresh random key pair, or the one a 32-byte seed determines (the signing key file holds the seed).
KeyPair generateKeyPair();
std::optional<KeyPair> keyPairFromSeed(const QByteArray& seed);

// Writes Contents/MANIFEST (naming the bundle `identity`) and Contents/MANIFEST.sig into the bundle;
// returns why it could not.
std::optional<QString> signBundle(const QString& bundle, const QByteArray& secretKey, const BundleManifest::Identity& identity);

// Nothing when the bundle is exactly what the key's owner signed, with the signed identity in
// `signedIdentity` when given; otherwise why it is refused.
std::optional<QString> verifyBundle(const QString& bundle, const QByteArray& publicKey,
                                    BundleManifest::Identity* signedIdentity = nullptr);

// What an installation accepts besides a valid signature: this product, a version strictly newer than
// the running one and the very version the release document advertised.
struct ReleaseExpectation {
    QByteArray product;
    QString runningVersion;
    QString advertisedVersion;
};

// verifyBundle() and the expectation; nothing when the bundle may be installed, otherwise why not.
std::optional<QString> verifyRelease(const QString& bundle, const QByteArray& publicKey, const ReleaseExpectation& expected);

} // namespace BundleSignature

} // namespace ostrel
