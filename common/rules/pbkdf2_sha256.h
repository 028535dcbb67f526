#pragma once
// PBKDF2 with HMAC-SHA-256 (RFC 8018), one block of 32 bytes. Each further iteration costs two
// SHA-256 blocks: the key's inner and outer pads are hashed once, not once per iteration.
#include <QByteArray>

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations);
