// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QTextListFormat>

namespace lumedra::rtf {

// An old-style list definition ({\*\pn ...}, as WordPad writes lists), as it is read: a bullet
// (\pnlvlblt), a numbered level (\pnlvlbody, \pnlvlN) in some kind of numbers (\pndec,
// \pnlcltr ...), or the continuation of an item (\pnlvlcont), which is no new item.
class ParagraphNumbering {
public:
    void begin()
    {
        m_bullet = m_body = m_continued = false;
        m_number = QTextListFormat::ListDecimal;
    }
    void setBullet() { m_bullet = true; }
    void setNumbered() { m_body = true; }
    void setContinued() { m_continued = true; }
    void setNumbers(QTextListFormat::Style style) { m_number = style; }

    // The paragraph's list style, a QTextListFormat::Style, 0 for none.
    int style() const
    {
        if (m_continued)
            return 0;
        if (m_bullet)
            return QTextListFormat::ListDisc;
        return m_body ? m_number : 0;
    }

private:
    bool m_bullet = false;
    bool m_body = false;
    bool m_continued = false;
    int m_number = QTextListFormat::ListDecimal;
};

} // namespace lumedra::rtf
