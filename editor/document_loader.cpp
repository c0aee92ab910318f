// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/document_loader.h"

#include "editor/rtf/rtf_reader.h"
#include "files/read_file.h"

#include <QFont>
#include <QTextDocument>

#include <optional>

namespace lumedra::editor {

namespace {

// The reader's bytes go in steps of this size, the clock looked at between them.
constexpr qsizetype kStepBytes = 64 * 1024;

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
