// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "files/read_file.h"

#include "files/file_kind.h"
#include "files/system_reason.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumedra::files {

namespace {

// Stores the reason only when the caller asked for one, and returns nullopt so that callers can
// return the result directly.
std::optional<QByteArray> fail(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return std::nullopt;
}

// Regular files are always accepted; pipes and character devices are accepted only when reading
// from streams.
bool takes(ReadFrom from, FileKind kind)
{
    return kind == FileKind::Regular || (from == ReadFrom::FilesAndStreams && isStream(kind));
}

} // namespace

// The path is classified before it is opened, and the opened descriptor is checked again with
// fstat before it is read to end of file.
std::optional<QByteArray> readFile(const QString& path, ReadFrom from, QString* reason)
{
    int error = 0;
    const FileKind kind = fileKind(path, &error);
    // Unreachable has no describe text, so its reason comes from the error number.
    if (kind == FileKind::Unreachable)
        return fail(reason, systemReason(error));
    if (!takes(from, kind))
        return fail(reason, describe(kind));

    // Opened without waiting, so that a file put in a pipe's place meanwhile is met here, not in
    // a read that never ends; a stream the command line reads is waited for.
    const bool wait = from == ReadFrom::FilesAndStreams;
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDONLY | O_NOCTTY | O_CLOEXEC | (wait ? 0 : O_NONBLOCK));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(reason, systemReason(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int statError = errno;
        ::close(fd);
        return fail(reason, systemReason(statError));
    }
    // The check is repeated on the descriptor because the path may have been replaced between
    // fileKind and open.
    if (const FileKind opened = fileKindOfMode(info.st_mode); !takes(from, opened)) {
        ::close(fd);
        return fail(reason, describe(opened));
    }

    QByteArray bytes;
    qsizetype size = 0;
    // One byte more than the reported size lets the read that returns 0 come without a resize. For
    // example, a 100000-byte file gets 100001 bytes. A stream reports size 0, so it gets 65536
    // bytes, and the buffer doubles whenever it fills.
    bytes.resize(std::max<qsizetype>(64 * 1024, qsizetype(info.st_size) + 1));
    for (;;) {
        if (size == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + size, std::size_t(bytes.size() - size));
        if (got > 0) {
            size += got;
            continue;
        }
        // A return of 0 is the end of the file, or the writer closing the stream.
        if (got == 0)
            break;
        if (errno == EINTR)
            continue;
        const int readError = errno;
        ::close(fd);
        return fail(reason, systemReason(readError));
    }
    ::close(fd);
    // Trimmed to the bytes actually read, dropping the spare capacity.
    bytes.resize(size);
    return bytes;
}

} // namespace lumedra::files
