// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "files/save_file.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>
#include <cstddef>

#include <unistd.h>

namespace lumedra::files {

namespace {

// Qt gives a few reasons as untranslated English ("No space left on device"), meant for its
// "QIODevice" translations; the others come from the C library in the reader's language.
QString translated(const QString& reason)
{
    return QCoreApplication::translate("QIODevice", reason.toUtf8().constData());
}

bool fail(QSaveFile& file, const QString& why, QString* reason)
{
    file.cancelWriting();
    if (reason)
        *reason = translated(why);
    return false;
}

// Writes every byte to the descriptor: 0, or the error of the write that failed. QFileDevice
// takes a short write (the disk filled up midway) for success and gives no reason.
int writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        data += written;
        size -= written;
    }
    return 0;
}

} // namespace

bool saveFile(const QString& path, QByteArrayView bytes, QString* reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file, file.errorString(), reason);
    // Written straight to the new file's descriptor, so that every failure is seen here, with
    // its reason; QSaveFile's buffer would meet it only in a last flush that commit() ignores.
    if (const int error = writeAll(file.handle(), bytes.data(), bytes.size()))
        return fail(file, qt_error_string(error), reason);
    // Some file systems (network folders, quotas) report a full disk only when the data goes
    // to the disk. A descriptor that cannot be synced (EINVAL, EROFS) has nothing waiting.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(file, qt_error_string(errno), reason);
    if (!file.commit()) {
        if (reason)
            *reason = translated(file.errorString());
        return false; // commit() has dropped the new file
    }
    return true;
}

} // namespace lumedra::files
