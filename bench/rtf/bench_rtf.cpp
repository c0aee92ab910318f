// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// build/bench/rtf/bench_rtf: the RTF reader and writer against QTextDocument::setHtml and toHtml
// on the same 1 MB document (mixed formatting, accented text), and the comments editor's opening
// with the comments that ship with the program.
#include "editor/form4.h"
#include "editor/rtf/rtf_reader.h"
#include "editor/rtf/rtf_writer.h"
#include "faces/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A document of about `rtfBytes` bytes of RTF: paragraphs of European Portuguese with bold,
// italic, underlined, coloured and resized words, every alignment, indents, spacing and bullets.
std::unique_ptr<QTextDocument> sampleDocument(qsizetype rtfBytes)
{
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor c(doc.get());
    const QStringList words =
        QStringLiteral(
            "O número de ouro aparece na razão entre dois termos consecutivos da sucessão de "
            "Fibonacci, nas construções com régua e compasso, no pentágono, na espiral e em "
            "muitas observações que o leitor registará aqui: ação, coração, não, três, àquele")
            .split(QLatin1Char(' '));
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Comic Sans MS")});
    plain.setFontPointSize(11);
    int n = 0;
    QTextList* list = nullptr;
    while (true) {
        for (int p = 0; p < 50; ++p, ++n) {
            QTextBlockFormat block;
            block.setAlignment(n % 7 == 0    ? Qt::AlignHCenter
                               : n % 11 == 0 ? Qt::AlignRight
                               : n % 5 == 0  ? Qt::AlignJustify
                                             : Qt::AlignLeft);
            if (n % 13 == 0)
                block.setLineHeight(1100 / 15.0, QTextBlockFormat::MinimumHeight);
            if (n % 9 == 0) {
                block.setLeftMargin(2 / 2.54 * 96);
                block.setRightMargin(2 / 2.54 * 96);
            }
            c.insertBlock(block, plain);
            if (n % 6 < 2) {
                if (!list || n % 6 == 0)
                    list = c.createList(QTextListFormat::ListDisc);
                else
                    list->add(c.block());
            }
            for (int w = 0; w < 40; ++w) {
                QTextCharFormat f = plain;
                const int k = (n * 31 + w * 7) % 23;
                if (k == 1)
                    f.setFontWeight(QFont::Bold);
                if (k == 2)
                    f.setFontItalic(true);
                if (k == 3)
                    f.setFontUnderline(true);
                if (k == 4)
                    f.setForeground(QColor(200, 30, 30));
                if (k == 5)
                    f.setFontPointSize(16);
                c.insertText(words.at((n + w) % words.size()) + QLatin1Char(' '), f);
            }
        }
        if (lumedra::rtf::RtfWriter::write(*doc).size() >= rtfBytes)
            return doc;
    }
}

struct Sample {
    std::unique_ptr<QTextDocument> doc = sampleDocument(1 << 20);
    QByteArray rtf = lumedra::rtf::RtfWriter::write(*doc);
    QString html = doc->toHtml();
};

const Sample& sample()
{
    static const Sample s;
    return s;
}

void loadRtf(benchmark::State& state)
{
    const QByteArray& rtf = sample().rtf;
    for (auto _ : state) {
        QTextDocument doc;
        benchmark::DoNotOptimize(lumedra::rtf::RtfReader::read(rtf, &doc));
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void loadHtml(benchmark::State& state)
{
    const QString& html = sample().html;
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(html);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * html.size() * 2);
}

void saveRtf(benchmark::State& state)
{
    const QTextDocument& doc = *sample().doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(lumedra::rtf::RtfWriter::write(doc));
}

void saveHtml(benchmark::State& state)
{
    const QTextDocument& doc = *sample().doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.toHtml());
}

void openEditor(benchmark::State& state)
{
    for (auto _ : state) {
        lumedra::editor::Form4 page;
        benchmark::DoNotOptimize(page.isModified());
    }
}

} // namespace

BENCHMARK(loadRtf)->Unit(benchmark::kMillisecond);
BENCHMARK(loadHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(saveRtf)->Unit(benchmark::kMillisecond);
BENCHMARK(saveHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(openEditor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumedra::faces::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    {
        // The first opening in a process also meets the font database.
        QElapsedTimer timer;
        timer.start();
        lumedra::editor::Form4 page;
        std::fprintf(stderr, "first opening of the editor: %lld ms\n",
                     static_cast<long long>(timer.elapsed()));
    }
    std::fprintf(stderr, "document: %lld characters, RTF %lld bytes, HTML %lld characters\n",
                 static_cast<long long>(sample().doc->characterCount()),
                 static_cast<long long>(sample().rtf.size()),
                 static_cast<long long>(sample().html.size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
