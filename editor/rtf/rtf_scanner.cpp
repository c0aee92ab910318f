// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/rtf_scanner.h"

#include <algorithm>

namespace lumedra::rtf {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

void RtfScanner::begin(QByteArrayView input)
{
    m_begin = m_p = input.data();
    m_end = m_p + input.size();
    while (m_p < m_end && *m_p != '{')
        ++m_p;
}

std::string_view RtfScanner::readName()
{
    const char* s = m_p;
    while (m_p < m_end && isLetter(*m_p))
        ++m_p;
    return {s, std::size_t(m_p - s)};
}

long long RtfScanner::readNumber(bool& has)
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

int RtfScanner::readHexByte()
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

std::string_view RtfScanner::readText()
{
    const char* s = m_p;
    while (m_p < m_end) {
        const char c = *m_p;
        if (c == '\\' || c == '{' || c == '}')
            break;
        ++m_p;
    }
    return {s, std::size_t(m_p - s)};
}

void RtfScanner::skipBinary(long long count)
{
    if (count <= 0)
        return;
    const long long left = m_end - m_p;
    m_p += std::min(count, left);
}

bool RtfScanner::skipGroup(int depth)
{
    while (m_p < m_end) {
        const char c = *m_p++;
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0)
                return true;
        } else if (c == '\\' && m_p < m_end) {
            if (!isLetter(*m_p)) {
                ++m_p; // an escaped character: \{ \} \\ cannot open or close a group
                continue;
            }
            // \binN's bytes may hold braces
            if (readName() == "bin") {
                bool has = false;
                skipBinary(readNumber(has));
            }
        }
    }
    return false;
}

} // namespace lumedra::rtf
