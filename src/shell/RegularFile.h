#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The whole content of a regular file (or of the regular file a symbolic link
// leads to), read without ever blocking: a named pipe, a device, a folder or
// a socket in its place reads as nothing, and so does a file of more than
// `limit` bytes, which is not read at all.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit);
