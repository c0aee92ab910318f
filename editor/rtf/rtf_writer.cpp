// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/rtf_writer.h"

#include "editor/rtf/code_page.h"
#include "editor/rtf/language.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <vector>

namespace lumedra::rtf {

namespace {

// Pixel measures are multiplied by this to give twips: a 20-pixel indent is written as 300.
constexpr double kTwipsPerPixel = 15.0; // 96 dots per inch

void appendNumber(QByteArray& out, long long n)
{
    out.append(QByteArray::number(n));
}

// Text as RTF: the three special characters escaped, ASCII as it is, the rest as \uN with a
// Windows-1252 fallback.
void appendHexByte(QByteArray& out, int byte)
{
    // Lowercase digits for the \'hh escape; a byte of 0xe9 becomes \'e9.
    static const char hex[] = "0123456789abcdef";
    out.append("\\'");
    out.append(hex[(byte >> 4) & 15]);
    out.append(hex[byte & 15]);
}

void appendText(QByteArray& out, QStringView text)
{
    for (QChar qc : text) {
        const char16_t ch = qc.unicode();
        if (ch >= 0x20 && ch < 0x7F) {
            if (ch == u'\\' || ch == u'{' || ch == u'}')
                out.append('\\');
            out.append(char(ch));
            continue;
        }
        // Characters RTF has control words or symbols for: tab, line break, non-breaking space,
        // soft hyphen and non-breaking hyphen.
        switch (ch) {
        case u'\t': out.append("\\tab "); continue;
        case 0x2028: out.append("\\line "); continue;
        case 0x00A0: out.append("\\~"); continue;
        case 0x00AD: out.append("\\-"); continue;
        case 0x2011: out.append("\\_"); continue;
        // These four are dropped without output; paragraph ends are written by writeBlock as \par,
        // not from the text.
        case 0xFFFC:
        case 0xFDD0:
        case 0xFDD1:
        case 0x2029: continue;
        default: break;
        }
        // Other control characters and DEL have no form here and are dropped.
        if (ch < 0x20 || ch == 0x7F)
            continue;
        out.append("\\u");
        appendNumber(out, ch > 0x7FFF ? int(ch) - 0x10000 : int(ch));
        const int fallback = CodePage::toWindows1252(ch);
        if (fallback >= 0x80) {
            appendHexByte(out, fallback);
        } else {
            out.append('?');
        }
    }
}

// Text in a font named "Symbol", which readers decode through that font's own encoding: what
// the font has is written as Word writes it (\uN in U+F0xx, then the byte), letters it lacks as
// \uN so that no reader takes them for the font's Greek, the rest as anywhere else.
void appendSymbolText(QByteArray& out, QStringView text)
{
    // Goes by index because a character that is written plain is passed to appendText as a
    // one-unit slice.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        const int byte = ch >= 0x20 ? CodePage::unicodeToSymbol(ch) : -1;
        // A character whose Symbol byte equals its own code, or a control or non-ASCII character
        // the font lacks, is written as in any other font.
        if (byte == ch || (byte < 0 && (ch < 0x20 || ch >= 0x7F))) {
            appendText(out, text.mid(i, 1));
        } else if (byte >= 0) {
            out.append("\\u");
            appendNumber(out, 0xF000 + byte - 0x10000);
            appendHexByte(out, byte);
        } else {
            out.append("\\u");
            appendNumber(out, ch);
            out.append('?');
        }
    }
}

// The first family in the format's list wins, then the single family property, then the document's
// default font.
QString familyOf(const QTextCharFormat& format, const QFont& defaultFont)
{
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    const QString family = format.stringProperty(QTextFormat::FontFamily);
    if (!family.isEmpty())
        return family;
    return defaultFont.family();
}

// Matches the name in any case; it decides both the text's encoding and the font table's
// \fcharset2.
bool isSymbolFont(const QString& family)
{
    return family.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

// Tables are gathered while the body is written; run() emits them ahead of the body afterwards.
struct ListInfo {
    int number; // \ls and \listid
    QTextListFormat::Style style;
};

// One writing of a document range.
class Writer {
public:
    // The default font fills in every property a character format leaves unset.
    explicit Writer(const QTextDocument& doc) : m_doc(doc), m_defaultFont(doc.defaultFont()) {}

    // The body is written first because writing it fills the font, colour and list tables, which
    // the header must list before the body.
    QByteArray run(int start, int end, bool whole)
    {
        m_body.reserve(std::max(0, end - start) * 2 + 256);
        // For a whole document the loop runs to the last block; for a range it stops at the first
        // block that starts at or after `end`. When start equals end, no block is written.
        for (QTextBlock block = m_doc.findBlock(start); block.isValid() && (whole || start < end);
             block = block.next()) {
            const int blockStart = block.position();
            // Only blocks whose mark lies inside the range end in \par: for a block "abc" at 0
            // with its mark at 3, a range of 0..3 writes the text without \par. A whole document's
            // end is the last block's mark, so the last paragraph has no \par.
            const int blockEnd = blockStart + block.length() - 1; // its paragraph mark
            if (!whole && blockStart >= end)
                break;
            if (blockEnd < start)
                continue;
            writeBlock(block, std::max(start, blockStart), std::min(end, blockEnd), blockEnd < end);
        }
        if (m_fonts.empty())
            fontIndex(m_defaultFont.family()); // \deff0 names a font even in an empty document
        QByteArray out;
        out.reserve(m_body.size() + 1024);
        // \deff0 relies on font 0 being the first family registered, which the check above
        // guarantees for a document without text.
        out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang2070\\uc1\n");
        writeFontTable(out);
        writeColorTable(out);
        writeListTables(out);
        out.append("{\\*\\generator Lumedra;}\n");
        out.append(m_body);
        out.append("}\n");
        return out;
    }

private:
    // Fonts are numbered from 0 in order of first use, and the same family always gets the same
    // index.
    int fontIndex(const QString& family)
    {
        const auto it = m_fontIndex.constFind(family);
        if (it != m_fontIndex.constEnd())
            return it.value();
        const int index = int(m_fonts.size());
        m_fonts.push_back(family);
        m_fontIndex.insert(family, index);
        return index;
    }

    // Colour 0 is the table's empty first entry, so real colours are numbered from 1.
    int colorIndex(const QColor& color)
    {
        // The alpha channel is masked off, so two colours that differ only in opacity share one
        // entry.
        const QRgb rgb = color.rgb() & 0xFFFFFF;
        const auto it = m_colorIndex.constFind(rgb);
        if (it != m_colorIndex.constEnd())
            return it.value();
        m_colors.push_back(rgb);
        const int index = int(m_colors.size()); // 0 is "automatic"
        m_colorIndex.insert(rgb, index);
        return index;
    }

    // \ls and \listid numbers start at 1, in the order each QTextList is first met. The reference
    // points into m_lists, so it is used before the next list is added.
    const ListInfo& listInfo(QTextList* list)
    {
        auto it = m_listIndex.find(list);
        if (it == m_listIndex.end()) {
            m_lists.push_back({int(m_lists.size()) + 1, list->format().style()});
            it = m_listIndex.insert(list, int(m_lists.size()) - 1);
        }
        return m_lists[std::size_t(it.value())];
    }

    // "\plain" and the character format's words, ending with the delimiting space.
    const QByteArray& charWords(const QTextCharFormat& format, int formatIndex)
    {
        // A format index of -1 marks a format without a stable index; its words go into m_scratch
        // and are valid only until the next uncached call.
        if (formatIndex >= 0) {
            const auto it = m_charWords.constFind(formatIndex);
            if (it != m_charWords.constEnd())
                return it.value();
        }
        QByteArray w("\\plain\\f");
        appendNumber(w, fontIndex(familyOf(format, m_defaultFont)));
        // A format without a size takes the default font's size, or 12 points when that is unset.
        double points = format.fontPointSize();
        if (points <= 0)
            points = m_defaultFont.pointSizeF() > 0 ? m_defaultFont.pointSizeF() : 12.0;
        w.append("\\fs");
        // \fs counts half-points: 11 points gives 22, and the result is never below 1.
        appendNumber(w, std::max(1, qRound(points * 2)));
        // Every run names its language: \plain goes back to the reader's default, which
        // LibreOffice takes for English whatever \deflang says.
        w.append("\\lang");
        appendNumber(w, format.hasProperty(kLanguageProperty)
                            ? format.intProperty(kLanguageProperty)
                            : kEuropeanPortuguese);
        // Weights from DemiBold up count as bold; a format without a weight takes the default
        // font's boldness.
        const bool bold = format.hasProperty(QTextFormat::FontWeight)
                              ? format.fontWeight() >= QFont::DemiBold
                              : m_defaultFont.bold();
        const bool italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic()
                                                                        : m_defaultFont.italic();
        if (bold)
            w.append("\\b");
        if (italic)
            w.append("\\i");
        if (format.fontUnderline())
            w.append("\\ul");
        if (format.fontStrikeOut())
            w.append("\\strike");
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            w.append("\\super");
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            w.append("\\sub");
        if (format.foreground().style() != Qt::NoBrush) {
            w.append("\\cf");
            appendNumber(w, colorIndex(format.foreground().color()));
        }
        w.append(' ');
        if (formatIndex < 0) {
            m_scratch = w;
            return m_scratch;
        }
        // The cached words are kept, so every later fragment with this format index reuses them.
        return *m_charWords.insert(formatIndex, w);
    }

    void writeParagraphWords(const QTextBlock& block)
    {
        const QTextBlockFormat f = block.blockFormat();
        m_body.append("\\pard");
        // Line spacing first, so that a later \slN written after \pard wins over it.
        const double height = f.lineHeight();
        // Any other height type writes no spacing, and the reader keeps single spacing after
        // \pard.
        switch (f.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            // 100% is single spacing and is omitted. Otherwise \sl counts 240ths of a line: 150%
            // gives \sl360\slmult1.
            if (qRound(height) != 100 && height > 0) {
                m_body.append("\\sl");
                appendNumber(m_body, qRound(height * 240 / 100));
                m_body.append("\\slmult1");
            }
            break;
        case QTextBlockFormat::FixedHeight:
            if (height > 0) {
                // A negative \sl asks for exact spacing: 20 pixels gives \sl-300; a positive one,
                // as for the minimum height, is a least height.
                m_body.append("\\sl-");
                appendNumber(m_body, qRound(height * kTwipsPerPixel));
                m_body.append("\\slmult0");
            }
            break;
        case QTextBlockFormat::MinimumHeight:
            if (height > 0) {
                m_body.append("\\sl");
                appendNumber(m_body, qRound(height * kTwipsPerPixel));
                m_body.append("\\slmult0");
            }
            break;
        default: break;
        }
        const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
        // The tests run in this order, so a centred flag wins over right and justify, and no flag
        // means left.
        if (align & Qt::AlignHCenter)
            m_body.append("\\qc");
        else if (align & Qt::AlignRight)
            m_body.append("\\qr");
        else if (align & Qt::AlignJustify)
            m_body.append("\\qj");
        else
            m_body.append("\\ql");

        QTextList* list = block.textList();
        // The block's indent steps and, for a list item, the list's indent steps add to the left
        // margin, each step being the document's indent width.
        double left = f.leftMargin() + f.indent() * m_doc.indentWidth();
        if (list)
            left += list->format().indent() * m_doc.indentWidth();
        const int li = qRound(left * kTwipsPerPixel);
        // A list item gets a hanging first line of at most 360 twips, never more than its left
        // indent: li 600 gives fi -360, and li 200 gives fi -200.
        const int fi = list ? -std::min(360, li) : qRound(f.textIndent() * kTwipsPerPixel);
        const int ri = qRound(f.rightMargin() * kTwipsPerPixel);
        const int sb = qRound(f.topMargin() * kTwipsPerPixel);
        const int sa = qRound(f.bottomMargin() * kTwipsPerPixel);
        const std::pair<const char*, int> measures[] = {
            {"\\fi", fi}, {"\\li", li}, {"\\ri", ri}, {"\\sb", sb}, {"\\sa", sa}};
        // Measures that are zero are left out, since \pard already resets them to zero.
        for (const auto& [word, value] : measures) {
            if (value != 0) {
                m_body.append(word);
                appendNumber(m_body, value);
            }
        }
        if (list) {
            const ListInfo& info = listInfo(list);
            m_body.append("\\ls");
            appendNumber(m_body, info.number);
            m_body.append("\\ilvl");
            // Nesting depth 1 maps to level 0, clamped to the nine levels writeListTables defines.
            appendNumber(m_body, std::clamp(list->format().indent() - 1, 0, 8));
        }
    }

    void writeBlock(const QTextBlock& block, int from, int to, bool withMark)
    {
        writeParagraphWords(block);
        // -2 matches no format index (-1 included), so the first fragment always writes its words.
        int lastFormat = -2;
        QTextList* list = block.textList();
        // The marker text is written only when the range starts at the block's start, not for a
        // selection that begins mid-item.
        if (list && from == block.position()) {
            // The marker as text, for readers that know no lists.
            m_body.append("{\\listtext");
            const QTextBlock::iterator first = block.begin();
            const QTextCharFormat markFormat =
                first.atEnd() ? block.charFormat() : first.fragment().charFormat();
            m_body.append(charWords(markFormat, -1));
            appendText(m_body, markerText(list, block));
            m_body.append("\\tab}");
        }
        bool wrote = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The fragment is clipped to the range; fragments wholly outside it produce nothing.
            const int fs = std::max(from, fragment.position());
            const int fe = std::min(to, fragment.position() + fragment.length());
            if (fs >= fe)
                continue;
            // Raised and lowered text goes in a group of its own: LibreOffice keeps a \super run
            // aside until the group or \nosupersub ends it, and loses it at a \plain.
            const QTextCharFormat::VerticalAlignment vertical =
                fragment.charFormat().verticalAlignment();
            const bool grouped = vertical == QTextCharFormat::AlignSuperScript ||
                                 vertical == QTextCharFormat::AlignSubScript;
            // Resetting lastFormat on entering and leaving the group makes the run inside repeat
            // its words, and the next run outside state its own words again.
            if (grouped) {
                m_body.append('{');
                lastFormat = -2;
            }
            if (fragment.charFormatIndex() != lastFormat) {
                m_body.append(charWords(fragment.charFormat(), fragment.charFormatIndex()));
                lastFormat = fragment.charFormatIndex();
            }
            const QString text = fragment.text();
            // `part` views the local copy `text`, which lives until the end of this iteration.
            const QStringView part = QStringView(text).mid(fs - fragment.position(), fe - fs);
            if (isSymbolFont(familyOf(fragment.charFormat(), m_defaultFont)))
                appendSymbolText(m_body, part);
            else
                appendText(m_body, part);
            if (grouped) {
                m_body.append('}');
                lastFormat = -2;
            }
            wrote = true;
        }
        // Without a fragment the block's own character format still sets its font and size.
        if (!wrote)
            m_body.append(charWords(block.charFormat(), -1)); // an empty paragraph's height
        if (withMark)
            m_body.append("\\par\n");
    }

    static QString markerText(QTextList* list, const QTextBlock& block)
    {
        // The three bullet styles get fixed characters, the same ones writeListTables puts in
        // \leveltext; numbered styles get the item's text from the list.
        switch (list->format().style()) {
        case QTextListFormat::ListDisc: return QString(QChar(0x2022));
        case QTextListFormat::ListCircle: return QString(QChar(0x25E6));
        case QTextListFormat::ListSquare: return QString(QChar(0x25AA));
        default: return list->itemText(block);
        }
    }

    // A font's position in m_fonts is its \fN number, matching the indexes fontIndex handed out.
    void writeFontTable(QByteArray& out)
    {
        out.append("{\\fonttbl");
        for (std::size_t i = 0; i < m_fonts.size(); ++i) {
            const bool symbol = isSymbolFont(m_fonts[i]);
            out.append("{\\f");
            appendNumber(out, long(i));
            // The Symbol font is marked as charset 2, so readers decode its bytes through the
            // font's own encoding.
            out.append(symbol ? "\\ftech\\fcharset2 " : "\\fnil\\fcharset0 ");
            QString name = m_fonts[i];
            // A ';' ends the entry in the table, so it is taken out of the name.
            name.remove(QLatin1Char(';'));
            appendText(out, name);
            out.append(";}");
        }
        out.append("}\n");
    }

    void writeColorTable(QByteArray& out)
    {
        // The ';' straight after \colortbl is the empty entry 0 that colorIndex skips.
        out.append("{\\colortbl;");
        for (QRgb rgb : m_colors) {
            out.append("\\red");
            appendNumber(out, qRed(rgb));
            out.append("\\green");
            appendNumber(out, qGreen(rgb));
            out.append("\\blue");
            appendNumber(out, qBlue(rgb));
            out.append(';');
        }
        out.append("}\n");
    }

    void writeListTables(QByteArray& out)
    {
        if (m_lists.empty())
            return;
        out.append("{\\*\\listtable");
        for (const ListInfo& list : m_lists) {
            out.append("\n{\\list\\listtemplateid");
            // All nine levels of a list share one number format; only their indents and
            // placeholders differ.
            appendNumber(out, 1000 + list.number);
            for (int level = 0; level < 9; ++level) {
                out.append("{\\listlevel\\levelnfc");
                const int nfc = levelNumberFormat(list.style);
                appendNumber(out, nfc);
                out.append("\\levelnfcn");
                appendNumber(out, nfc);
                out.append("\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0"
                           "\\levelindent0");
                // A bullet level's \leveltext is one character long (\'01) and holds the bullet,
                // with no level numbers.
                if (nfc == 23) {
                    out.append("{\\leveltext\\'01");
                    QString bullet(QChar(list.style == QTextListFormat::ListCircle   ? 0x25E6
                                         : list.style == QTextListFormat::ListSquare ? 0x25AA
                                                                                     : 0x2022));
                    appendText(out, bullet);
                    out.append(";}{\\levelnumbers;}");
                } else {
                    static const char hex[] = "0123456789abcdef";
                    // A numbered level's text is two characters long: the placeholder \'0N for
                    // level N, then a period; \levelnumbers\'01 marks the placeholder's place.
                    // Levels go only to 8, so one hex digit is enough.
                    out.append("{\\leveltext\\'02\\'0");
                    out.append(hex[level]);
                    out.append(".;}{\\levelnumbers\\'01;}");
                }
                // Each level indents 720 twips more than the last, with a 360-twip hanging first
                // line: level 0 at 720, level 2 at 2160.
                out.append("\\fi-360\\li");
                appendNumber(out, 720 * (level + 1));
                out.append('}');
            }
            out.append("\\listid");
            appendNumber(out, list.number);
            out.append('}');
        }
        // Each override maps \lsN to the list with \listid N, so the number written after \ls in
        // paragraphs is also the list's id.
        out.append("}\n{\\*\\listoverridetable");
        for (const ListInfo& list : m_lists) {
            out.append("{\\listoverride\\listid");
            appendNumber(out, list.number);
            out.append("\\listoverridecount0\\ls");
            appendNumber(out, list.number);
            out.append('}');
        }
        out.append("}\n");
    }

    // The \levelnfc code for each numbered style; any other style is written as a bullet.
    static int levelNumberFormat(QTextListFormat::Style style)
    {
        switch (style) {
        case QTextListFormat::ListDecimal: return 0;
        case QTextListFormat::ListUpperRoman: return 1;
        case QTextListFormat::ListLowerRoman: return 2;
        case QTextListFormat::ListUpperAlpha: return 3;
        case QTextListFormat::ListLowerAlpha: return 4;
        default: return 23; // a bullet
        }
    }

    const QTextDocument& m_doc;
    QFont m_defaultFont;
    QByteArray m_body;
    QByteArray m_scratch;
    std::vector<QString> m_fonts;
    QHash<QString, int> m_fontIndex;
    std::vector<QRgb> m_colors;
    QHash<QRgb, int> m_colorIndex;
    std::vector<ListInfo> m_lists;
    QHash<QTextList*, int> m_listIndex;
    QHash<int, QByteArray> m_charWords;
};

} // namespace

QByteArray RtfWriter::write(const QTextDocument& doc)
{
    // characterCount() - 1 leaves out the document's final paragraph mark, which has no \par of
    // its own.
    return Writer(doc).run(0, doc.characterCount() - 1, true);
}

QByteArray RtfWriter::write(const QTextDocument& doc, int start, int end)
{
    // Out-of-range positions are clamped: on a document whose last position is 29, start 50 and
    // end 10 become 29 and 29, an empty range.
    const int last = doc.characterCount() - 1;
    start = std::clamp(start, 0, last);
    end = std::clamp(end, start, last);
    return Writer(doc).run(start, end, false);
}

QByteArray RtfWriter::writeSelection(const QTextCursor& cursor)
{
    // A null cursor writes the header of an empty document, with only the default font.
    if (cursor.isNull())
        return Writer(QTextDocument()).run(0, 0, false);
    return write(*cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
}

} // namespace lumedra::rtf
