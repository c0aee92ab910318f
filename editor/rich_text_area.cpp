// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rich_text_area.h"

#include "editor/rtf/rtf_reader.h"
#include "editor/rtf/rtf_writer.h"
#include "files/save_file.h"

#include <QFile>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

#include <algorithm>
#include <vector>

namespace lumedra::editor {

namespace {

// About 37.8 pixels per centimetre: a 2 cm indent becomes a margin of about 75.6 pixels.
constexpr double kPixelsPerCm = 96 / 2.54; // the document's pixels are at 96 dots per inch

// Pasted text keeps the format of the paragraph it lands in.
constexpr auto kPaste = rtf::RtfReader::Paragraphs::KeepTarget;

// Copy stores the same RTF bytes under each of these names; paste tries them in this order. The
// last is the name Qt gives the native Windows RTF clipboard format.
const char* const kRtfTypes[] = {
    "text/rtf",
    "application/rtf",
    "application/x-qt-windows-mime;value=\"Rich Text Format\"",
};

// The inverse of setSelAlignment's table. Centre is tested first; anything without centre, right
// or justify, including no alignment at all, reads as 0 (left).
int alignmentCode(Qt::Alignment a)
{
    a &= Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        return 2;
    if (a & Qt::AlignRight)
        return 1;
    if (a & Qt::AlignJustify)
        return 3;
    return 0;
}

// The paragraphs the selection touches (the insertion point's one when nothing is selected).
std::vector<QTextBlock> selectedBlocks(const QTextCursor& cursor)
{
    const QTextDocument* doc = cursor.document();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The last paragraph is the one holding the character before the selection's end, so a
    // selection that stops at the start of a paragraph leaves it out: selecting "abc" and its
    // paragraph end (0 to 4) looks at position 3 and gets only the first paragraph.
    const QTextBlock last = doc->findBlock(end > start ? end - 1 : start);
    std::vector<QTextBlock> blocks;
    for (QTextBlock b = doc->findBlock(start); b.isValid(); b = b.next()) {
        blocks.push_back(b);
        if (b == last)
            break;
    }
    return blocks;
}

// RTF typed or copied as text keeps its bytes; text beyond Latin-1 goes as UTF-8.
QByteArray bytesOf(const QString& text)
{
    const bool latin1 =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 256; });
    return latin1 ? text.toLatin1() : text.toUtf8();
}

} // namespace

RichTextArea::RichTextArea(QWidget* parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("Texto"));
}

int RichTextArea::selStart() const
{
    return textCursor().selectionStart();
}

int RichTextArea::selLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

int RichTextArea::textLength() const
{
    // characterCount() counts the paragraph separator every document ends with, so an empty
    // document has length 0.
    return document()->characterCount() - 1;
}

void RichTextArea::setSelStart(int position)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(position, 0, textLength()));
    setTextCursor(c);
}

void RichTextArea::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    // The anchor goes to the start and the caret moves with KeepAnchor; a negative length selects
    // nothing, and with 10 characters, start 7 and length 5 select 7 to 10.
    c.setPosition(std::clamp(start + std::max(length, 0), 0, textLength()),
                  QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextArea::selText() const
{
    return textCursor().selection().toPlainText();
}

void RichTextArea::setSelText(const QString& text)
{
    QTextCursor c = textCursor();
    QTextCharFormat format = currentCharFormat();
    // charFormat() gives the format of the character before the position, so start + 1 reads the
    // first selected character's format.
    if (c.hasSelection()) {
        QTextCursor first(document());
        first.setPosition(c.selectionStart() + 1);
        format = first.charFormat();
    }
    c.insertText(text, format);
    setTextCursor(c);
}

void RichTextArea::changeSelCase(bool upper)
{
    QTextCursor c = textCursor();
    if (!c.hasSelection())
        return;
    const int start = c.selectionStart();
    const int end = c.selectionEnd();
    struct Run {
        int position;
        QString text;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    // Runs are cut from fragments clipped to the selection; a block's fragments do not include its
    // paragraph separator, so paragraph ends are left alone.
    for (QTextBlock b = document()->findBlock(start); b.isValid() && b.position() < end;
         b = b.next()) {
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int from = std::max(start, f.position());
            const int to = std::min(end, f.position() + f.length());
            if (from < to)
                runs.push_back(
                    {from, f.text().mid(from - f.position(), to - from), f.charFormat()});
        }
    }
    int growth = 0;
    // One edit block makes the whole change a single undo step.
    c.beginEditBlock();
    // Replacing from the last run backwards keeps the positions of earlier runs valid even when a
    // case change alters a length, as "ß" becoming "SS" adds one.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        const QString changed = upper ? run->text.toUpper() : run->text.toLower();
        if (changed == run->text)
            continue;
        QTextCursor at(document());
        at.setPosition(run->position);
        at.setPosition(run->position + int(run->text.size()), QTextCursor::KeepAnchor);
        at.insertText(changed, run->format);
        growth += int(changed.size() - run->text.size());
    }
    c.endEditBlock();
    // The caret lands after the changed text: a selection from 5 to 10 whose runs grew by 1 ends
    // with the caret at 11.
    c.setPosition(end + growth);
    setTextCursor(c);
}

QByteArray RichTextArea::selRtf() const
{
    return rtf::RtfWriter::writeSelection(textCursor());
}

void RichTextArea::setSelRtf(const QByteArray& rtf)
{
    QTextCursor c = textCursor();
    if (rtf.isEmpty())
        c.removeSelectedText();
    else if (!rtf::RtfReader::insert(rtf, c))
        c.insertText(QString::fromLatin1(rtf));
    setTextCursor(c);
}

std::optional<bool> RichTextArea::selCharState(bool (*test)(const QTextCharFormat&)) const
{
    const QTextCursor c = textCursor();
    // With nothing selected, the answer is the format typing would use.
    if (!c.hasSelection())
        return test(currentCharFormat());
    const int start = c.selectionStart();
    const int end = c.selectionEnd();
    bool any = false;
    bool all = true;
    for (QTextBlock b = document()->findBlock(start); b.isValid() && b.position() < end;
         b = b.next()) {
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (std::max(start, f.position()) >= std::min(end, f.position() + f.length()))
                continue;
            const bool value = test(f.charFormat());
            any = any || value;
            all = all && value;
            // As soon as both values have been seen the state is mixed, and the walk stops.
            if (any && !all)
                return std::nullopt;
        }
    }
    if (!any && all)
        return test(currentCharFormat()); // only paragraph ends are selected
    return all;
}

std::optional<bool> RichTextArea::selBold() const
{
    // DemiBold and heavier count as bold, so semibold text reads as bold.
    return selCharState([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
}

std::optional<bool> RichTextArea::selItalic() const
{
    return selCharState([](const QTextCharFormat& f) { return f.fontItalic(); });
}

std::optional<bool> RichTextArea::selUnderline() const
{
    return selCharState([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

std::optional<bool> RichTextArea::selStrikeThru() const
{
    return selCharState([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}

std::optional<bool> RichTextArea::selBullet() const
{
    bool any = false;
    bool all = true;
    for (const QTextBlock& b : selectedBlocks(textCursor())) {
        // Any list counts, whatever its style, not only the disc lists setSelBullet makes.
        const bool listed = b.textList() != nullptr;
        any = any || listed;
        all = all && listed;
    }
    if (any && !all)
        return std::nullopt;
    return all;
}

std::optional<int> RichTextArea::selAlignment() const
{
    std::optional<int> value;
    for (const QTextBlock& b : selectedBlocks(textCursor())) {
        const int code = alignmentCode(b.blockFormat().alignment());
        // The first paragraph whose code differs from the ones before makes the result mixed.
        if (value && *value != code)
            return std::nullopt;
        value = code;
    }
    return value;
}

void RichTextArea::setSelBold(bool on)
{
    // Only the weight is set in the format, so merging leaves every other property of the text as
    // it was.
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeCurrentCharFormat(f);
}

void RichTextArea::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeCurrentCharFormat(f);
}

void RichTextArea::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeCurrentCharFormat(f);
}

void RichTextArea::setSelStrikeThru(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeCurrentCharFormat(f);
}

void RichTextArea::setSelBullet(bool on)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    if (on) {
        // A list is made only when some selected paragraph is not already in one; a mixed
        // selection goes into one new disc list.
        if (selBullet() != true) {
            QTextListFormat list;
            list.setStyle(QTextListFormat::ListDisc);
            list.setIndent(1);
            c.createList(list);
        }
    } else {
        for (const QTextBlock& b : selectedBlocks(c)) {
            if (QTextList* list = b.textList()) {
                list->remove(b);
                QTextCursor at(b);
                QTextBlockFormat f = b.blockFormat();
                f.setIndent(0); // back to the margin, not where the bullet's text was
                at.setBlockFormat(f);
            }
        }
    }
    c.endEditBlock();
}

void RichTextArea::setSelAlignment(int alignment)
{
    static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                    Qt::AlignJustify};
    // Codes outside 0 to 3 take the nearest end: -1 gives left, 7 gives justified.
    setAlignment(kAlignments[std::clamp(alignment, 0, 3)]);
}

void RichTextArea::setSelColor(const QColor& color)
{
    QTextCharFormat f;
    f.setForeground(color);
    mergeCurrentCharFormat(f);
}

void RichTextArea::setSelFontName(const QString& family)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    mergeCurrentCharFormat(f);
}

void RichTextArea::setSelFontSize(double points)
{
    // Zero and negative sizes are ignored; the current size stays.
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeCurrentCharFormat(f);
}

void RichTextArea::mergeSelBlockFormat(const QTextBlockFormat& format)
{
    QTextCursor c = textCursor();
    // The copy shares the area's document, so the format is merged into every paragraph the
    // selection touches without setting the cursor back.
    c.mergeBlockFormat(format);
}

void RichTextArea::setSelLeftIndent(double cm)
{
    QTextBlockFormat f;
    f.setLeftMargin(cm * kPixelsPerCm);
    mergeSelBlockFormat(f);
}

void RichTextArea::setSelRightIndent(double cm)
{
    QTextBlockFormat f;
    f.setRightMargin(cm * kPixelsPerCm);
    mergeSelBlockFormat(f);
}

bool RichTextArea::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A read error after opening also fails before the document is touched.
    if (file.error() != QFileDevice::NoError)
        return false;
    return loadRtf(bytes);
}

bool RichTextArea::loadRtf(const QByteArray& rtf)
{
    // Reading into a new document leaves the current one untouched on failure; it starts with the
    // area's default font so text without a font of its own looks as before.
    auto* doc = new QTextDocument(this);
    doc->setDefaultFont(document()->defaultFont());
    if (!rtf::RtfReader::read(rtf, doc)) {
        delete doc;
        return false;
    }
    adoptDocument(doc);
    return true;
}

void RichTextArea::adoptDocument(QTextDocument* document)
{
    // setDocument() does not take ownership, so parenting the document to the area is what later
    // deletes it.
    document->setParent(this);
    setDocument(document); // the previous document, a child of this area, goes with it
    document->setModified(false);
    moveCursor(QTextCursor::Start);
    // Qt tells nothing of what the new document can undo: it is told here.
    emit undoAvailable(document->isUndoAvailable());
    emit redoAvailable(document->isRedoAvailable());
}

bool RichTextArea::saveFile(const QString& path, QString* reason)
{
    if (!files::saveFile(path, rtf::RtfWriter::write(*document()), reason))
        return false;
    document()->setModified(false);
    return true;
}

int RichTextArea::find(const QString& text, int start)
{
    // Empty text never matches.
    if (text.isEmpty())
        return -1;
    // No find flags: the search ignores case, and a match beginning at `start` itself is found.
    const QTextCursor found = document()->find(text, std::clamp(start, 0, textLength()));
    if (found.isNull())
        return -1;
    setTextCursor(found);
    return found.selectionStart();
}

QMimeData* RichTextArea::createMimeDataFromSelection() const
{
    // The caller, the clipboard or a drag, takes ownership of the returned object.
    auto* mime = new QMimeData;
    const QByteArray rtf = selRtf();
    for (const char* type : kRtfTypes)
        mime->setData(QString::fromLatin1(type), rtf);
    mime->setText(selText());
    return mime;
}

bool RichTextArea::canInsertFromMimeData(const QMimeData* source) const
{
    for (const char* type : kRtfTypes) {
        if (source->hasFormat(QString::fromLatin1(type)))
            return true;
    }
    return source->hasText();
}

void RichTextArea::insertFromMimeData(const QMimeData* source)
{
    QTextCursor c = textCursor();
    bool done = false;
    for (const char* type : kRtfTypes) {
        const QString name = QString::fromLatin1(type);
        // The first type present whose bytes the reader accepts wins; a type it rejects passes to
        // the next one, and `done` keeps later types from inserting again.
        if (!done && source->hasFormat(name))
            done = rtf::RtfReader::insert(source->data(name), c, kPaste);
    }
    if (!done && source->hasText()) {
        const QString text = source->text();
        // Plain text is first tried as RTF markup, then inserted as it is.
        done = rtf::RtfReader::insert(bytesOf(text), c, kPaste);
        if (!done)
            c.insertText(text);
    }
    setTextCursor(c);
    ensureCursorVisible();
}

} // namespace lumedra::editor
