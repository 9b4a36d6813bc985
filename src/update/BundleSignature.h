#pragma once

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

// Writes Contents/MANIFEST and Contents/MANIFEST.sig into the bundle; returns why it could not.
std::optional<QString> signBundle(const QString& bundle, const QByteArray& secretKey);

// Nothing when the bundle is exactly what the key's owner signed; otherwise why it is refused.
std::optional<QString> verifyBundle(const QString& bundle, const QByteArray& publicKey);

} // namespace BundleSignature

} // namespace ostrel
