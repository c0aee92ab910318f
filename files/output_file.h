// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lumedra::files {

// Whether writing to a stream may wait for it: the command line waits for a pipe's reader as
// every Unix tool does; a window never waits (a pipe nobody reads is refused, and a reader that
// stops taking the data for a second ends the write with a reason).
enum class StreamWait { Never, Wait };

// The file a save writes to, opened, written piece by piece and committed; the one rule of every
// file the program writes.
//
// - A regular file (or a name where there is none yet) is replaced whole or not at all: the bytes
//   go to a new file beside it, are written, synced to the disk and checked, and only then take
//   its place (through its symbolic links, keeping its permissions). A file the reader may not
//   change is not replaced. Until commit() nothing at the path has changed; a failure, cancel()
//   or the destructor drops the new file.
// - A stream (a named pipe, a character device such as /dev/null or a terminal) is written into,
//   never replaced; so is the file of a descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N), at
//   its end, as a shell's `>>` writes.
// - Anything else (a folder, a socket, a block device, a symbolic link in a loop) is refused.
//
// Every step returns false on failure, with the reason in reason(), in European Portuguese and
// lower case ("não há espaço livre no disco", "é uma pasta, não um ficheiro"). QSaveFile is not
// used: in Qt 6.4 its commit() reports success after its last write failed (a full disk, a
// file-size limit) and moves the empty file over the original, and it words its reasons in
// English.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool open(const QString& path, StreamWait wait = StreamWait::Never);
    // The program's standard output, which "-" names on the command line: a stream.
    bool openStandardOutput();
    bool write(QByteArrayView bytes);
    bool commit();
    // Drops what was written to a new file; a stream keeps what it was given.
    void cancel();

    // Whether what is open is a stream, written into as it goes.
    bool isStream() const { return m_isStream; }
    QString reason() const { return m_reason; }

private:
    bool openReplacement(const QByteArray& target, bool exists);
    bool openStream(const QByteArray& name, StreamWait wait, bool descriptorsFile);
    bool fail(const QString& reason);
    void close();

    int m_fd = -1;
    bool m_ownsFd = false;
    bool m_isStream = false;
    bool m_wait = false;
    QByteArray m_newFile; // the new file beside the target, until it takes its place
    QByteArray m_target;
    QString m_reason;
};

} // namespace lumedra::files
