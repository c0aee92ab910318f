// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArrayView>

#include <string_view>

namespace lumedra::rtf {

// The bytes of an RTF input, read a token at a time: it knows how far a control word, its
// number, a \'hh, a run of text, \binN's bytes or the rest of a group reach, and nothing of what
// they mean. Every read stops at the end of the input.
class RtfScanner {
public:
    // Starts on `input` at its first '{': the caller checked that "{\rtf" follows some white
    // space or a byte-order mark.
    void begin(QByteArrayView input);

    bool atEnd() const { return m_p >= m_end; }
    // True while the next byte lies before `offset` bytes of the input.
    bool before(qsizetype offset) const { return m_p < m_begin + offset; }
    qsizetype bytesRead() const { return m_p - m_begin; }
    // The next byte; only when not atEnd().
    char peek() const { return *m_p; }
    void skip() { ++m_p; }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // The value of a hex digit, or -1.
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // The letters of a control word, the backslash already read.
    std::string_view readName()
    {
        const char* s = m_p;
        while (m_p < m_end && isLetter(*m_p))
            ++m_p;
        return {s, std::size_t(m_p - s)};
    }
    // The number after a control word (digits, after an optional '-'), and the one space that
    // ends the word; `has` tells whether there were digits. Beyond ten digits the value keeps
    // its first ones.
    long long readNumber(bool& has)
    {
        bool negative = false;
        if (m_p + 1 < m_end && *m_p == '-' && isDigit(m_p[1])) {
            negative = true;
            ++m_p;
        }
        long long value = 0;
        has = false;
        while (m_p < m_end && isDigit(*m_p)) {
            has = true;
            if (value < 10'000'000'000LL)
                value = value * 10 + (*m_p - '0');
            ++m_p;
        }
        if (m_p < m_end && *m_p == ' ')
            ++m_p; // the one space that ends a control word
        return negative ? -value : value;
    }
    // The two hex digits after \', or -1 when fewer follow (what there is of them is read).
    int readHexByte()
    {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_p < m_end && hexValue(*m_p) >= 0) {
            value = value * 16 + hexValue(*m_p);
            ++m_p;
            ++digits;
        }
        return digits < 2 ? -1 : value;
    }
    // Text up to the next backslash or brace.
    std::string_view readText()
    {
        const char* s = m_p;
        while (m_p < m_end && *m_p != '\\' && *m_p != '{' && *m_p != '}')
            ++m_p;
        return {s, std::size_t(m_p - s)};
    }
    // Moves past \binN's bytes, as many as the input holds.
    void skipBinary(long long count);
    // Moves past the end of the group whose `depth` opening braces have been read; false when
    // the input ends first.
    bool skipGroup(int depth);

private:
    const char* m_begin = nullptr;
    const char* m_p = nullptr;
    const char* m_end = nullptr;
};

} // namespace lumedra::rtf
