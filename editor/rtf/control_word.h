// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <cstdint>
#include <string_view>

namespace lumedra::rtf {

class RtfParser;

// A control word of RTF that the reader acts on, and what it does: the table of them all, by
// name, is in control_word.cpp. Words that are not in it are ignored.
struct ControlWord {
    // What a handler gets: the word's number as the file gives it, and the entry's own argument.
    struct Args {
        int arg = 0;       // the table entry's (the character of \emdash, the page of \ansi ...)
        bool has = false;  // the word has a number
        int value = 0;     // the number, clamped to 32 bits; 0 when there is none
        long long raw = 0; // the number as written, to eleven digits at most (for \binN)
        // A switch: \b and \b1 turn bold on, \b0 turns it off.
        bool on() const { return !has || value != 0; }
    };
    using Handler = void (*)(RtfParser&, const Args&);

    enum class Kind : std::uint8_t {
        Plain,
        // Begins a destination: the one kind of word that {\* ...} may begin with and still be
        // read.
        Destination,
        // \uN, the one word that is never a fallback character of the \uN before it.
        Unicode,
        // \binN: its bytes follow at once, whatever state the reading is in.
        Binary,
    };

    Handler handler = nullptr;
    Kind kind = Kind::Plain;
    int arg = 0;

    // The word of that name, or null for one the reader does not know.
    static const ControlWord* find(std::string_view name);
};

} // namespace lumedra::rtf
