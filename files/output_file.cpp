// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "files/output_file.h"

#include "files/file_kind.h"
#include "files/system_reason.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumedra::files {

namespace {

// How long a window lets a stream's reader leave the data waiting before it gives up.
constexpr int kStreamPatienceMs = 1000;
// Symbolic links followed to the file a save replaces, as the system follows them.
constexpr int kMaxLinks = 40;

// The file a chain of symbolic links leads to, whether it exists or not; `name` itself when it
// is no link.
QByteArray followLinks(QByteArray name, int links = kMaxLinks)
{
    for (int depth = 0; depth < links; ++depth) {
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return name;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t size = ::readlink(name.constData(), target.data(), std::size_t(PATH_MAX));
        if (size < 0)
            return name;
        target.resize(size);
        const qsizetype slash = name.lastIndexOf('/');
        if (!target.startsWith('/') && slash >= 0)
            target.prepend(name.left(slash + 1));
        name = target;
    }
    return name;
}

// Whether a name, or a symbolic link on the way from it, stands for a descriptor a program has
// open (/dev/stdout is /proc/self/fd/1): its file is whatever the descriptor was opened on.
bool namesADescriptor(QByteArray name)
{
    for (int depth = 0; depth <= kMaxLinks; ++depth) {
        if (name.startsWith("/dev/fd/") || (name.startsWith("/proc/") && name.contains("/fd/")))
            return true;
        const QByteArray next = followLinks(name, 1);
        if (next == name)
            return false;
        name = next;
    }
    return false;
}

QByteArray folderOf(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : name.left(slash);
}

QByteArray randomSuffix()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(".");
    for (int i = 0; i < 6; ++i)
        suffix += kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))];
    return suffix;
}

// One write(). A stream whose reader has gone makes the system send SIGPIPE, which ends a
// program by default: here it is held back and taken away, and the write fails with EPIPE.
ssize_t writeSome(int fd, const char* data, std::size_t size)
{
    sigset_t pipeSignal;
    sigset_t previous;
    sigset_t pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    const ssize_t written = ::write(fd, data, size);
    const int error = errno;
    if (written < 0 && error == EPIPE && !alreadyPending) {
        const timespec now{};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return written;
}

QString folderName(const QByteArray& folder)
{
    return QDir::toNativeSeparators(
        QDir::cleanPath(QDir::current().absoluteFilePath(QFile::decodeName(folder))));
}

} // namespace

OutputFile::~OutputFile()
{
    close();
}

bool OutputFile::open(const QString& path, StreamWait wait)
{
    close();
    m_reason.clear();
    m_isStream = false;
    if (path.isEmpty())
        return fail(QStringLiteral("falta o nome do ficheiro"));
    int error = 0;
    const FileKind kind = fileKind(path, &error);
    const QByteArray name = QFile::encodeName(path);
    // A descriptor's file is written into, after what it holds, as a shell's `>>` would: a
    // command's `-o /dev/stdout >> log` must not replace the log.
    if (kind == FileKind::Regular && namesADescriptor(name))
        return openStream(name, wait, true);
    switch (kind) {
    case FileKind::Regular: return openReplacement(followLinks(name), true);
    case FileKind::Missing: return openReplacement(name, false);
    case FileKind::DanglingLink: return openReplacement(followLinks(name), false);
    case FileKind::Pipe:
    case FileKind::CharacterDevice: return openStream(name, wait, false);
    case FileKind::Unreachable: return fail(systemReason(error));
    case FileKind::Folder:
    case FileKind::BlockDevice:
    case FileKind::Socket:
    case FileKind::LoopingLink: break;
    }
    return fail(describe(kind));
}

bool OutputFile::openStandardOutput()
{
    close();
    m_reason.clear();
    if (::fcntl(STDOUT_FILENO, F_GETFL) < 0)
        return fail(systemReason(errno));
    m_fd = STDOUT_FILENO;
    m_ownsFd = false;
    m_isStream = true;
    m_wait = true;
    return true;
}

bool OutputFile::openReplacement(const QByteArray& target, bool exists)
{
    // A file one may not change is not replaced, though its folder would allow it.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return fail(systemReason(errno));
    const QByteArray folder = folderOf(target);
    int fd = -1;
    QByteArray newFile;
    for (int attempt = 0;; ++attempt) {
        newFile = target + randomSuffix();
        fd = ::open(newFile.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            break;
        if (errno == EINTR || (errno == EEXIST && attempt < 100))
            continue;
        if (errno == ENOENT)
            return fail(QStringLiteral("a pasta %1 não existe").arg(folderName(folder)));
        if (errno == EACCES) {
            return fail(QStringLiteral("não há permissão para escrever na pasta %1")
                            .arg(folderName(folder)));
        }
        return fail(systemReason(errno));
    }
    m_fd = fd;
    m_ownsFd = true;
    m_newFile = newFile;
    m_target = target;
    // The new file takes the old one's owner, where the system lets it, and its permissions.
    struct stat old {};
    if (exists && ::stat(target.constData(), &old) == 0) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)!::fchown(fd, old.st_uid, old.st_gid);
        ::fchmod(fd, old.st_mode & 07777);
    }
    return true;
}

bool OutputFile::openStream(const QByteArray& name, StreamWait wait, bool descriptorsFile)
{
    // A window does not wait for a pipe's reader: open() fails at once (ENXIO) when there is none.
    const int flags =
        O_WRONLY | O_NOCTTY | O_CLOEXEC | O_APPEND | (wait == StreamWait::Never ? O_NONBLOCK : 0);
    int fd = -1;
    do {
        fd = ::open(name.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENXIO && fileKind(QFile::decodeName(name)) == FileKind::Pipe)
            return fail(QStringLiteral("ninguém está a ler do canal"));
        return fail(systemReason(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !(S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) ||
                                     (descriptorsFile && S_ISREG(info.st_mode)))) {
        ::close(fd);
        return fail(QStringLiteral("o ficheiro mudou enquanto era aberto"));
    }
    m_fd = fd;
    m_ownsFd = true;
    m_isStream = true;
    m_wait = wait == StreamWait::Wait;
    return true;
}

bool OutputFile::write(QByteArrayView bytes)
{
    if (m_fd < 0)
        return fail(m_reason.isEmpty() ? QStringLiteral("o ficheiro não está aberto") : m_reason);
    const char* data = bytes.data();
    qsizetype size = bytes.size();
    while (size > 0) {
        const ssize_t written = writeSome(m_fd, data, std::size_t(size));
        if (written > 0) {
            data += written;
            size -= written;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN) {
            // A stream not ready for more: a window waits a moment for its reader, no longer.
            pollfd ready{m_fd, POLLOUT, 0};
            const int waited = ::poll(&ready, 1, m_wait ? -1 : kStreamPatienceMs);
            if (waited == 0)
                return fail(QStringLiteral("quem lê do canal deixou de receber os dados"));
            continue;
        }
        // Nothing written and no error would loop for ever: a short write on a full disk is
        // followed by an error, so this is a device that takes nothing more.
        return fail(systemReason(written < 0 ? errno : EIO));
    }
    return true;
}

bool OutputFile::commit()
{
    if (m_fd < 0)
        return fail(m_reason.isEmpty() ? QStringLiteral("o ficheiro não está aberto") : m_reason);
    if (m_isStream) {
        const int fd = std::exchange(m_fd, -1);
        if (m_ownsFd && ::close(fd) != 0 && errno != EINTR)
            return fail(systemReason(errno));
        return true;
    }
    // Some file systems (network folders, quotas) report a full disk only when the data goes to
    // the disk, or when the file is closed. A file that cannot be synced (EINVAL, EROFS) has
    // nothing waiting.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        return fail(systemReason(errno));
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0 && errno != EINTR)
        return fail(systemReason(errno));
    if (::rename(m_newFile.constData(), m_target.constData()) != 0)
        return fail(systemReason(errno));
    m_newFile.clear();
    return true;
}

void OutputFile::cancel()
{
    close();
}

bool OutputFile::fail(const QString& reason)
{
    m_reason = reason;
    close();
    return false;
}

void OutputFile::close()
{
    if (m_fd >= 0 && m_ownsFd)
        ::close(m_fd);
    m_fd = -1;
    if (!m_newFile.isEmpty())
        ::unlink(m_newFile.constData());
    m_newFile.clear();
}

} // namespace lumedra::files
