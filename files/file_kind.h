// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QString>

#include <sys/types.h>

namespace lumedra::files {

// What a path names, through its symbolic links, as far as reading and writing go. A regular
// file is replaced whole by a save; a stream (a named pipe, a character device such as
// /dev/null or a terminal) is written into, never replaced; everything else is refused.
enum class FileKind {
    Missing,         // nothing there (the folder may be missing too)
    Regular,         // a regular file
    Folder,          //
    Pipe,            // a named pipe (FIFO)
    CharacterDevice, // /dev/null, /dev/stdout on a terminal...
    BlockDevice,     // a disk
    Socket,          //
    LoopingLink,     // a symbolic link that leads back to itself
    DanglingLink,    // a symbolic link to nothing
    Unreachable,     // the system cannot say (no permission on a folder of the path...)
};

// The kind of `path`; for Unreachable, the system's error number in `error`.
FileKind fileKind(const QString& path, int* error = nullptr);

// The kind of a file by its mode (st_mode, of a file already opened).
FileKind fileKindOfMode(mode_t mode);

// A stream: written into and read from as it comes, never replaced.
bool isStream(FileKind kind);

// What a path of that kind is, said to a reader who expected a file, in European Portuguese and
// lower case ("é uma pasta, não um ficheiro"). Empty for a regular file and for Unreachable.
QString describe(FileKind kind);

} // namespace lumedra::files
