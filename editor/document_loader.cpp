// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/document_loader.h"

#include "editor/rtf/rtf_reader.h"
#include "files/read_file.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace lumedra::editor {

namespace {

// The reader's bytes go in steps of this size, the clock looked at between them.
constexpr qsizetype kStepBytes = 64 * 1024;

// Qt's layout of a paragraph, in seconds of work on a 2.1 GHz machine (bench_rtf's
// layOutParagraph, fitted within a factor of 1.5 either way): 1 µs for each character (400 000
// take 0.4 s), 8 µs for each run of format (300 000 runs, 2.4 s more), and 2.8 ns for each run
// of a word times the word's characters (one word of 100 000 letters in 25 000 runs, 7 s).
constexpr double kSecondsPerCharacter = 1e-6;
constexpr double kSecondsPerRun = 8e-6;
constexpr double kSecondsPerWordRunAndCharacter = 2.8e-9;
// The work from which the wait is announced.
constexpr double kAnnouncedSeconds = 0.3;
// Beyond this the answer is plain without looking at the words.
constexpr double kCertainlySlow = 2.0;

// Where Qt may break a line; other letters, hyphens included, are taken to hold a word together
// (an overestimate at worst, and an early notice).
bool breaksLine(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::LineSeparator ||
           c == QChar(0x3000);
}

double paragraphSeconds(const QTextBlock& block)
{
    int runs = 0;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        ++runs;
    const double characters = block.length();
    const double plain = kSecondsPerCharacter * characters + kSecondsPerRun * runs;
    // The words' part is at most the whole paragraph as one word: looked into only where it
    // could make the difference.
    const double oneWord = kSecondsPerWordRunAndCharacter * runs * characters;
    if (plain >= kCertainlySlow)
        return plain;
    if (oneWord < 0.01 * kCertainlySlow)
        return plain + oneWord;
    double words = 0; // each word's runs times its characters
    double wordRuns = 0;
    double wordCharacters = 0;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        bool inThisRun = false;
        for (const QChar c : it.fragment().text()) {
            if (breaksLine(c)) {
                words += wordRuns * wordCharacters;
                wordRuns = wordCharacters = 0;
                inThisRun = false;
                continue;
            }
            if (!inThisRun) {
                ++wordRuns;
                inThisRun = true;
            }
            ++wordCharacters;
        }
    }
    words += wordRuns * wordCharacters;
    return plain + kSecondsPerWordRunAndCharacter * words;
}

bool fail(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return false;
}

} // namespace

DocumentLoader::DocumentLoader(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &DocumentLoader::readSlice);
}

DocumentLoader::~DocumentLoader()
{
    cancel();
}

bool DocumentLoader::start(const QString& path, const QFont& defaultFont, QString* reason)
{
    cancel();
    // Regular files only, opened without waiting: a named pipe or a device chosen in a dialog
    // would keep the window waiting in open() or read() for ever.
    const std::optional<QByteArray> read =
        files::readFile(path, files::ReadFrom::RegularFiles, reason);
    if (!read)
        return false;
    const QByteArray& bytes = *read;
    if (bytes.isEmpty())
        return fail(reason, tr("o ficheiro está vazio"));
    if (!rtf::RtfReader::looksLikeRtf(bytes))
        return fail(reason, tr("o ficheiro não é um documento RTF"));

    m_document = std::make_unique<QTextDocument>();
    m_document->setDefaultFont(defaultFont);
    m_reader = std::make_unique<rtf::RtfReader>(bytes, m_document.get());
    m_saidSlow = false;
    m_clock.start();
    readSlice();
    return true;
}

double DocumentLoader::progress() const
{
    return m_reader ? m_reader->progress() : 1.0;
}

void DocumentLoader::cancel()
{
    m_timer.stop();
    m_reader.reset();
    m_document.reset();
}

void DocumentLoader::setSlicing(int sliceMs, int slowAfterMs)
{
    m_sliceMs = sliceMs;
    m_slowAfterMs = slowAfterMs;
}

double DocumentLoader::layOutSeconds(const QTextDocument& document)
{
    double longest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        longest = std::max(longest, paragraphSeconds(block));
    return longest;
}

bool DocumentLoader::slowToLayOut(const QTextDocument& document)
{
    return layOutSeconds(document) >= kAnnouncedSeconds;
}

void DocumentLoader::readSlice()
{
    QElapsedTimer slice;
    slice.start();
    bool done = false;
    do {
        done = m_reader->readSome(m_sliceMs > 0 ? kStepBytes : 64);
    } while (!done && slice.elapsed() < m_sliceMs);

    if (!done) {
        m_timer.start(); // the rest after the window's own events
        emit progressed();
        if (!m_saidSlow && m_clock.elapsed() >= m_slowAfterMs) {
            m_saidSlow = true;
            emit slow();
        }
        return;
    }
    m_timer.stop();
    m_reader.reset();
    emit finished(m_document.release());
}

} // namespace lumedra::editor
