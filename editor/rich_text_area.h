// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QTextEdit>

#include <optional>

namespace lumedra::editor {

// The editor's rich-text area (`Texto`): a QTextEdit whose files and clipboard speak RTF, with
// the operations the comments editor and its find dialog ask of it, named as the editor names
// them. Positions count characters from 0, one for each paragraph end; the selection is the
// selected text, or the insertion point when nothing is selected. Formats read as true, false,
// or nothing when the selection holds both. Indents are in centimetres.
//
// Copy, cut and drag put the selection on the clipboard as RTF (text/rtf, application/rtf) and as
// plain text; paste and drop take RTF, then plain text that is RTF markup, then plain text. What
// is pasted within a paragraph takes the paragraph's format; only the pasted paragraphs after
// the first bring their own.
class RichTextArea : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextArea(QWidget* parent = nullptr);

    int selStart() const;
    int selLength() const;
    // Places the insertion point (nothing selected).
    void setSelStart(int position);
    // Selects `length` characters from selStart() (clamped to the text).
    void setSelLength(int length);
    // The length of the whole text.
    int textLength() const;

    QString selText() const;
    // Replaces the selection with the text in the selection's first format.
    void setSelText(const QString& text);
    // Replaces the selected text with its upper or lower case, each run keeping its format;
    // the insertion point ends after it.
    void changeSelCase(bool upper);

    QByteArray selRtf() const;
    // Replaces the selection with an RTF fragment (or with nothing, for an empty one), every
    // paragraph with the fragment's format; bytes that are not RTF go in as plain text.
    void setSelRtf(const QByteArray& rtf);

    std::optional<bool> selBold() const;
    std::optional<bool> selItalic() const;
    std::optional<bool> selUnderline() const;
    std::optional<bool> selStrikeThru() const;
    std::optional<bool> selBullet() const;
    // 0 left, 1 right, 2 centre, 3 justified.
    std::optional<int> selAlignment() const;

    void setSelBold(bool on);
    void setSelItalic(bool on);
    void setSelUnderline(bool on);
    void setSelStrikeThru(bool on);
    void setSelBullet(bool on);
    void setSelAlignment(int alignment);
    void setSelColor(const QColor& color);
    void setSelFontName(const QString& family);
    void setSelFontSize(double points);
    // Left or right indent of the selected paragraphs, in centimetres.
    void setSelLeftIndent(double cm);
    void setSelRightIndent(double cm);

    // Replaces the document with an RTF file or RTF bytes; false, changing nothing, when the
    // file cannot be read or is not RTF.
    bool loadFile(const QString& path);
    bool loadRtf(const QByteArray& rtf);
    // Makes a document read elsewhere the area's own, unmodified, with the insertion point at
    // its start; the previous document goes. undoAvailable() and redoAvailable() tell what the
    // new one can undo and redo.
    void adoptDocument(QTextDocument* document);
    // Writes the whole document as RTF, atomically: a failed save leaves the file as it was
    // and the document unsaved, and gives the system's reason in `reason`.
    bool saveFile(const QString& path, QString* reason = nullptr);

    // Finds text from `start` to the end, ignoring case; selects it and returns its position,
    // or returns -1 and leaves the selection as it was.
    int find(const QString& text, int start);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::optional<bool> selCharState(bool (*test)(const QTextCharFormat&)) const;
    void mergeSelBlockFormat(const QTextBlockFormat& format);
};

} // namespace lumedra::editor
