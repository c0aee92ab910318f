// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

namespace lumedra::rtf {

// The upper half (bytes 0x80 to 0xFF) of one single-byte code page; the lower half is ASCII.
struct CodePageTable {
    int number;            // Windows code page number (10000 is Mac Roman)
    const char16_t* upper; // 128 UTF-16 code units, U+FFFD where the byte is undefined
};

extern const CodePageTable kCodePageTables[];
extern const int kCodePageTableCount;

} // namespace lumedra::rtf
