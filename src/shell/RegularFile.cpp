#include "shell/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit) {
    // Opening a named pipe for reading waits for a writer unless it is opened
    // without blocking; what was opened is checked before a byte is read, so
    // a file swapped for something else after a caller looked at it is
    // caught here too.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > limit) {
        ::close(descriptor);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // What the file held when it was looked at; bytes added since are not
    // read, so it cannot grow past the limit while it is read.
    QByteArray bytes = file.read(status.st_size);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
