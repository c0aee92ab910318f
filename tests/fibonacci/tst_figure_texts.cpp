// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The words said about the Fibonacci page's figures: one title and one description for each
// figure its buttons draw, and the titles of its tabs.
#include "fibonacci_fixture.h"

#include "fibonacci/figures/figure_texts.h"

#include <QGroupBox>
#include <QSet>
#include <QTabWidget>
#include <QTranslator>

using namespace lumedra;
using namespace lumedra::fibonacci;
using namespace lumedra::fibonacci::testing;

namespace {

// The object name of the button that draws figure n of a kind (a rabbits' month n > 1 is drawn
// by Botão(n - 1); January is the table as loaded).
QString buttonOf(FigureKind kind, int n)
{
    switch (kind) {
    case FigureKind::RabbitMonth: return QStringLiteral("Botão_%1").arg(n - 1);
    case FigureKind::Domino: return QStringLiteral("Dominó%1").arg(n);
    case FigureKind::Illusion: return QStringLiteral("BotãoI%1").arg(n);
    case FigureKind::Miscellaneous: return QStringLiteral("BotãoD%1").arg(n);
    case FigureKind::Word: return QStringLiteral("FW%1").arg(n);
    }
    return {};
}

// The frames of the page's tabs, in the order of the tabs.
const char* const kFrames[kFigureTabs] = {"FrameCoelhos", "FrameDominó", "FrameIlusões",
                                          "FrameDiversos"};

// A translator that wraps every text of one context in brackets.
class BracketTranslator : public QTranslator {
public:
    explicit BracketTranslator(const char* context) : m_context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return {};
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }

private:
    const char* m_context;
};

} // namespace

class TestFigureTexts : public QObject {
    Q_OBJECT
private slots:
    // Every figure a button of the page draws has a text, on the tab that holds the button, and
    // no figure past the last button has one.
    void oneTextForEachButton()
    {
        Form3 page(StepRunner::Speed::Instant);
        for (FigureKind kind : kFigureKinds) {
            const int count = figureCount(kind);
            QVERIFY(count > 0);
            const int first = kind == FigureKind::RabbitMonth ? 2 : 1;
            for (int n = first; n <= count; ++n) {
                auto* button = control<QPushButton>(&page, buttonOf(kind, n));
                auto* frame =
                    control<QGroupBox>(&page, QString::fromUtf8(kFrames[figureTab(kind)]));
                QVERIFY2(frame->isAncestorOf(button), qPrintable(buttonOf(kind, n)));
            }
            QVERIFY2(!page.findChild<QPushButton*>(buttonOf(kind, count + 1)),
                     qPrintable(buttonOf(kind, count + 1)));
            for (int n : {0, count + 1}) {
                QVERIFY(fibonacciFigureTitle(kind, n).isEmpty());
                QVERIFY(fibonacciFigureDescription(kind, n).isEmpty());
            }
        }
    }

    // Every figure has a title of its own and a description.
    void titlesAndDescriptions()
    {
        QSet<QString> titles;
        for (FigureKind kind : kFigureKinds) {
            for (int n = 1; n <= figureCount(kind); ++n) {
                const QString title = fibonacciFigureTitle(kind, n);
                QVERIFY2(!title.isEmpty() && !titles.contains(title), qPrintable(title));
                titles.insert(title);
                QVERIFY2(!fibonacciFigureDescription(kind, n).isEmpty(), qPrintable(title));
            }
        }
    }

    // The tabs are titled as the page shows them.
    void tabTitlesAreThePagesTabs()
    {
        Form3 page(StepRunner::Speed::Instant);
        auto* tabs = control<QTabWidget>(&page, QStringLiteral("SSTab1"));
        QCOMPARE(tabs->count(), kFigureTabs);
        for (int tab = 0; tab < kFigureTabs; ++tab)
            QCOMPARE(tabTitle(tab), tabs->tabText(tab));
        QVERIFY(tabTitle(kFigureTabs).isEmpty());
    }

    // Titles, descriptions and tab titles go through the translator, under the context the
    // header names.
    void everyTextIsTranslated()
    {
        BracketTranslator translator(kFigureTextsContext);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QStringList texts = {fibonacciFigureTitle(FigureKind::Domino, 4),
                                   fibonacciFigureDescription(FigureKind::RabbitMonth, 6),
                                   tabTitle(3)};
        QCoreApplication::removeTranslator(&translator);
        for (const QString& text : texts)
            QVERIFY2(text.startsWith(u'[') && text.endsWith(u']') && text.size() > 2,
                     qPrintable(text));
    }
};

QTEST_MAIN(TestFigureTexts)
#include "tst_figure_texts.moc"
