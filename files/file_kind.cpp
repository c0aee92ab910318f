// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "files/file_kind.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace lumedra::files {

// Links are followed by stat; when it fails, lstat tells whether the path is itself a link, so
// ENOENT through a link becomes DanglingLink and ELOOP through a link becomes LoopingLink. Other
// errors give Unreachable, and the error number is stored only when `error` is not null.
FileKind fileKind(const QString& path, int* error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        // Kept before lstat runs, because lstat may overwrite errno.
        const int statError = errno;
        struct stat link {};
        const bool isLink = ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode);
        // For example, a link to a deleted file makes stat fail with ENOENT while lstat succeeds
        // with S_ISLNK, so the result is DanglingLink rather than Missing.
        if (statError == ENOENT)
            return isLink ? FileKind::DanglingLink : FileKind::Missing;
        if (statError == ELOOP && isLink)
            return FileKind::LoopingLink;
        if (error)
            *error = statError;
        return FileKind::Unreachable;
    }
    return fileKindOfMode(info.st_mode);
}

FileKind fileKindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISCHR(mode))
        return FileKind::CharacterDevice;
    if (S_ISBLK(mode))
        return FileKind::BlockDevice;
    // Any mode that matches none of the five tests above ends up here.
    return FileKind::Socket; // the only kind left
}

bool isStream(FileKind kind)
{
    // These two kinds are the ones that open and readFile take as streams.
    return kind == FileKind::Pipe || kind == FileKind::CharacterDevice;
}

QString describe(FileKind kind)
{
    switch (kind) {
    case FileKind::Missing: return QStringLiteral("o ficheiro não existe");
    case FileKind::Folder: return QStringLiteral("é uma pasta, não um ficheiro");
    case FileKind::Pipe: return QStringLiteral("é um canal com nome (FIFO), não um ficheiro");
    case FileKind::CharacterDevice: return QStringLiteral("é um dispositivo, não um ficheiro");
    case FileKind::BlockDevice:
        return QStringLiteral("é um dispositivo de blocos (um disco), não um ficheiro");
    case FileKind::Socket: return QStringLiteral("é um socket, não um ficheiro");
    case FileKind::LoopingLink: return QStringLiteral("é uma ligação simbólica em ciclo");
    case FileKind::DanglingLink:
        return QStringLiteral("é uma ligação simbólica para um ficheiro que não existe");
    case FileKind::Regular:
    // These two kinds give an empty string; for Unreachable, callers word the reason from the
    // error number instead.
    case FileKind::Unreachable: break;
    }
    return {};
}

} // namespace lumedra::files
