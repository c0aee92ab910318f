// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "files/save_file.h"

namespace lumedra::files {

// Each step runs only if the one before it succeeded, so commit is reached only after the whole
// write; the reason is taken from the OutputFile, whichever step failed.
bool saveFile(const QString& path, QByteArrayView bytes, QString* reason, StreamWait wait)
{
    OutputFile file;
    if (file.open(path, wait) && file.write(bytes) && file.commit())
        return true;
    if (reason)
        *reason = file.reason();
    return false;
}

} // namespace lumedra::files
