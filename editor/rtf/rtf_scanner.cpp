// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/rtf_scanner.h"

#include <algorithm>

namespace lumedra::rtf {

void RtfScanner::begin(QByteArrayView input)
{
    m_begin = m_p = input.data();
    m_end = m_p + input.size();
    while (m_p < m_end && *m_p != '{')
        ++m_p;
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
