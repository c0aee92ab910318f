// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// build/bench/rtf/bench_rtf: the RTF reader and writer against QTextDocument::setHtml and toHtml
// on the same 1 MB document (mixed formatting, accented text); reading paragraphs of many format
// changes (linear in their number); the comments editor's opening with the comments that ship
// with the program; and a long single paragraph opened in the editor, read a slice at a time
// (5 MB; LUMEDRA_BENCH_PARAGRAPH_MB=50 for 50 MB).
//
// The files it reads are written to files/ beside the program, to open by hand in the editor or
// with an earlier build: runs-N.rtf (N bold and plain runs in one paragraph), fonts-100000.rtf
// (100 000 font switches, 500 KB), mixed-1MB.rtf, and paragraph-50MB.rtf (50 MB of text in one
// paragraph).
#include "editor/document_loader.h"
#include "editor/form4.h"
#include "editor/rich_text_area.h"
#include "editor/rtf/rtf_reader.h"
#include "editor/rtf/rtf_writer.h"
#include "faces/fonts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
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

const QByteArray kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 DejaVu Sans;}{\\f1 DejaVu Serif;}}\\pard ";

// `runs` runs of text in one paragraph, bold and plain in turn.
QByteArray manyRuns(int runs)
{
    return kHeader + QByteArray("{\\b ouro} e prata ").repeated(runs / 2) + "\\par}";
}

// `switches` font changes in one paragraph, a letter each.
QByteArray fontSwitches(int switches)
{
    return kHeader + QByteArray("\\f0 x\\f1 y").repeated(switches / 2) + "\\par}";
}

// About `bytes` bytes of European Portuguese text in one paragraph, with a bold word now and
// then.
QByteArray longParagraph(qsizetype bytes)
{
    const QByteArray sentence =
        "O n\\'famero de ouro aparece na raz\\'e3o entre dois termos consecutivos da sucess\\'e3o "
        "de Fibonacci, nas constru\\'e7\\'f5es com r\\'e9gua e compasso e no pent\\'e1gono. ";
    const QByteArray block = sentence.repeated(40) + "{\\b Fibonacci} ";
    return kHeader + block.repeated(std::max<qsizetype>(1, bytes / block.size())) + "\\par}";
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

void readRuns(benchmark::State& state)
{
    const QByteArray rtf = manyRuns(int(state.range(0)));
    for (auto _ : state) {
        QTextDocument doc;
        benchmark::DoNotOptimize(lumedra::rtf::RtfReader::read(rtf, &doc));
    }
    state.SetComplexityN(state.range(0));
}

void readFontSwitches(benchmark::State& state)
{
    const QByteArray rtf = fontSwitches(int(state.range(0)));
    for (auto _ : state) {
        QTextDocument doc;
        benchmark::DoNotOptimize(lumedra::rtf::RtfReader::read(rtf, &doc));
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

// "Abrir" on a long single paragraph, in a shown text area of the editor's size: the whole
// reading, the longest time the window waits between two turns of its event loop while the
// file is read, then Qt's laying out of the text, which is one piece of work for a paragraph,
// and the first paint.
void openLongParagraph(benchmark::State& state)
{
    const QString name = QDir::temp().filePath(QStringLiteral("lumedra-bench-paragraph.rtf"));
    {
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        file.write(longParagraph(state.range(0) << 20));
    }
    for (auto _ : state) {
        lumedra::editor::RichTextArea area;
        area.resize(1016, 690);
        area.show();
        QCoreApplication::processEvents();
        lumedra::editor::DocumentLoader loader;
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        qint64 read = 0;
        qint64 laidOut = 0;
        QObject::connect(&loader, &lumedra::editor::DocumentLoader::progressed, [&] {
            longest = std::max(longest, clock.nsecsElapsed() - last);
            last = clock.nsecsElapsed();
        });
        QObject::connect(&loader, &lumedra::editor::DocumentLoader::finished,
                         [&](QTextDocument* document) {
                             read = clock.nsecsElapsed();
                             area.adoptDocument(document);
                             laidOut = clock.nsecsElapsed();
                         });
        clock.start();
        QString reason;
        loader.start(name, area.document()->defaultFont(), &reason);
        while (loader.isReading())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(); // the first paint
        state.counters["read_s"] = double(read) / 1e9;
        state.counters["longest_wait_ms"] = double(longest) / 1e6;
        state.counters["lay_out_s"] = double(laidOut - read) / 1e9;
        state.counters["first_paint_s"] = double(clock.nsecsElapsed() - laidOut) / 1e9;
    }
    QFile::remove(name);
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// One paragraph of `chars` letters in `runs` runs, bold and plain in turn, with a blank (where a
// line may break) after every `word` letters; word 0: none, the paragraph is one long word.
QByteArray paragraphOfRuns(int chars, int runs, int word)
{
    QByteArray text(chars, 'o');
    for (int i = word; word > 0 && i < chars; i += word + 1)
        text[i] = ' ';
    runs = std::clamp(runs, 1, chars);
    QByteArray body;
    body.reserve(chars + 6 * qsizetype(runs));
    for (int i = 0; i < runs; ++i) {
        const QByteArray piece =
            text.mid(qsizetype(i) * chars / runs,
                     qsizetype(i + 1) * chars / runs - qsizetype(i) * chars / runs);
        body += i % 2 ? piece : "{\\b " + piece + "}";
    }
    return kHeader + body + "\\par}";
}

// How long the window stops while Qt lays out one paragraph of range(0) characters in range(1)
// runs with a blank every range(2) letters (0: none), once the document is read: the editor's
// text area adopting it, then its first paint. The editor weighs this cost before it shows a
// paragraph (DocumentLoader::layOutSeconds), from what is measured here: cpu_s, the work, and
// estimate_s, what the editor expects.
void layOutParagraph(benchmark::State& state)
{
    const QByteArray rtf =
        paragraphOfRuns(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    for (auto _ : state) {
        lumedra::editor::RichTextArea area;
        area.resize(1016, 690);
        area.show();
        QCoreApplication::processEvents();
        auto* document = new QTextDocument;
        document->setDefaultFont(area.document()->defaultFont());
        lumedra::rtf::RtfReader::read(rtf, document);
        state.counters["chars"] = double(document->characterCount());
        state.counters["runs"] = double(document->begin().textFormats().size());
        state.counters["estimate_s"] = lumedra::editor::DocumentLoader::layOutSeconds(*document);
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadCpuSeconds();
        area.adoptDocument(document);
        QCoreApplication::processEvents(); // the first paint
        state.counters["stop_s"] = double(clock.nsecsElapsed()) / 1e9;
        // On a busy machine the wall clock counts the other programs too; this is the work.
        state.counters["cpu_s"] = threadCpuSeconds() - cpuBefore;
    }
}

void openEditor(benchmark::State& state)
{
    for (auto _ : state) {
        lumedra::editor::Form4 page;
        benchmark::DoNotOptimize(page.isModified());
    }
}

} // namespace

BENCHMARK(readRuns)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(32000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(readFontSwitches)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadRtf)->Unit(benchmark::kMillisecond);
BENCHMARK(loadHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(saveRtf)->Unit(benchmark::kMillisecond);
BENCHMARK(saveHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(openEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(layOutParagraph)
    // Words of 6 letters: characters and runs.
    ->Args({100'000, 1, 6})
    ->Args({400'000, 1, 6})
    ->Args({1'600'000, 1, 6})
    ->Args({400'000, 100'000, 6})
    ->Args({400'000, 200'000, 6})
    ->Args({1'600'000, 300'000, 6})
    ->Args({100'000, 100'000, 6})
    ->Args({390'000, 300'000, 6})
    // One long word: runs times characters.
    ->Args({20'000, 10'000, 0})
    ->Args({50'000, 10'000, 0})
    ->Args({50'000, 25'000, 0})
    ->Args({100'000, 25'000, 0})
    // Words of 1 000 letters in many runs.
    ->Args({200'000, 50'000, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumedra::faces::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    // Megabytes of the long paragraph: 5, or LUMEDRA_BENCH_PARAGRAPH_MB (50 for the file that
    // froze the editor; Qt lays it out for minutes on a slow machine).
    const int paragraphMb = qEnvironmentVariableIntValue("LUMEDRA_BENCH_PARAGRAPH_MB");
    benchmark::RegisterBenchmark("openLongParagraph", openLongParagraph)
        ->Arg(paragraphMb > 0 ? paragraphMb : 5)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    {
        // The first opening in a process also meets the font database.
        QElapsedTimer timer;
        timer.start();
        lumedra::editor::Form4 page;
        std::fprintf(stderr, "first opening of the editor: %lld ms\n",
                     static_cast<long long>(timer.elapsed()));
    }
    // The files read here, for opening by hand.
    const QDir files(QCoreApplication::applicationDirPath() + QStringLiteral("/files"));
    files.mkpath(QStringLiteral("."));
    const auto save = [&files](const char* name, const QByteArray& rtf) {
        QFile file(files.filePath(QLatin1String(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(rtf);
    };
    for (int runs : {8000, 16000, 32000})
        save(qPrintable(QStringLiteral("runs-%1.rtf").arg(runs)), manyRuns(runs));
    save("fonts-100000.rtf", fontSwitches(100000));
    save("mixed-1MB.rtf", sample().rtf);
    save("paragraph-50MB.rtf", longParagraph(50 << 20));
    std::fprintf(stderr, "files to open by hand in %s\n", qPrintable(files.path()));

    std::fprintf(stderr, "document: %lld characters, RTF %lld bytes, HTML %lld characters\n",
                 static_cast<long long>(sample().doc->characterCount()),
                 static_cast<long long>(sample().rtf.size()),
                 static_cast<long long>(sample().html.size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
