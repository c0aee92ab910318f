// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

class QFont;
class QTextDocument;

namespace lumedra::rtf {
class RtfReader;
}

namespace lumedra::editor {

// Reads a comments file into a new document a slice at a time, between turns of the event loop,
// so that the window repaints and stays live while a large file is read. Nothing is replaced
// while it reads: the finished document is handed over whole, and a cancelled reading leaves
// nothing behind. A file that reads within the first slice is read at once, in start().
//
// One thread: the document, its formats and fonts stay on the thread of the window that shows
// them, and cancelling is dropping what was read so far.
class DocumentLoader : public QObject {
    Q_OBJECT
public:
    explicit DocumentLoader(QObject* parent = nullptr);
    ~DocumentLoader() override;

    // Reads the file's bytes and begins reading them as RTF into a new document with
    // `defaultFont`. False, with the reason in `reason` ("o ficheiro está vazio"), when the file
    // cannot be read, is not a regular file (a named pipe or a device is refused at once, never
    // waited for), is empty or is not RTF; nothing is read then.
    bool start(const QString& path, const QFont& defaultFont, QString* reason);
    bool isReading() const { return m_reader != nullptr; }
    // How much of the file is read, from 0 to 1.
    double progress() const;
    // Stops reading and drops what was read; finished() does not come.
    void cancel();

    // How long a slice reads (25 ms), and after how long slow() comes (1 s). The tests make
    // both small, so that a small file takes many slices.
    void setSlicing(int sliceMs, int slowAfterMs);

    // About how long, in seconds, Qt will keep the window waiting to lay out the document's
    // costliest paragraph once it is shown: each paragraph is one piece of work, which no event
    // interrupts. Its cost grows with the paragraph's characters, its runs of format, and, for
    // a word too long for a line, the word's runs times its characters (Qt goes through all of
    // the word's runs again for each line it fills). In seconds of work on a 2.1 GHz machine
    // (bench_rtf's layOutParagraph measures it beside Qt's), within half as much again either
    // way: what the editor weighs before it shows a document.
    static double layOutSeconds(const QTextDocument& document);
    // Whether that wait is to be announced before it starts: from 0.3 s of work on (300 000
    // plain characters), so that every stop of a second or more is announced, though the estimate
    // may fall short by half as much again and a busy machine (two cores shared with builds)
    // keeps the window waiting twice the work.
    static bool slowToLayOut(const QTextDocument& document);

signals:
    // Some more of the file is read.
    void progressed();
    // Still reading after the time given to setSlicing(): time to show progress.
    void slow();
    // The whole file is read; the document now belongs to the receiver.
    void finished(QTextDocument* document);

private:
    void readSlice();

    std::unique_ptr<QTextDocument> m_document;
    std::unique_ptr<rtf::RtfReader> m_reader; // reads into m_document; goes first
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_sliceMs = 25;
    int m_slowAfterMs = 1000;
    bool m_saidSlow = false;
};

} // namespace lumedra::editor
