// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The words said about the constructions: a title for each, the menu's groups, and a sentence
// for every stop, as many stops as each construction's script really makes.
#include "construction_fixture.h"

#include "golden/constructions/construction_texts.h"

#include <QSet>
#include <QTranslator>

using namespace lumedra;
using namespace lumedra::golden;
using namespace lumedra::golden::testing;

namespace {

// A translator that wraps every text of one context in brackets and turns "paragem %1 de %2"
// into "%1/%2", so that a test sees which texts went through it and with what arguments.
class BracketTranslator : public QTranslator {
public:
    explicit BracketTranslator(const char* context) : m_context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return {};
        if (qstrcmp(source, "paragem %1 de %2") == 0)
            return QStringLiteral("%1/%2");
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }

private:
    const char* m_context;
};

} // namespace

class TestConstructionTexts : public QObject {
    Q_OBJECT
private slots:
    // Each construction, run at instant speed passing every gate, reaches as many gates as it
    // has stops before its finished figure; each stop has its sentence, and no other does.
    void stopsAreTheGatesAndTheEnd_data()
    {
        QTest::addColumn<int>("construction");
        for (int n = 1; n <= kConstructions; ++n)
            QTest::addRow("%d", n) << n;
    }
    void stopsAreTheGatesAndTheEnd()
    {
        QFETCH(int, construction);
        auto page = runConstruction(construction);
        QVERIFY(!page->runner().isRunning()); // drawn to its end
        QCOMPARE(constructionStops(construction), page->runner().gatesReached() + 1);
        for (int k = 1; k <= constructionStops(construction); ++k)
            QVERIFY2(!stopDescription(construction, k).isEmpty(), qPrintable(QString::number(k)));
        QVERIFY(stopDescription(construction, 0).isEmpty());
        QVERIFY(stopDescription(construction, constructionStops(construction) + 1).isEmpty());
    }

    // Every construction has a title of its own, without its number in front; no other number
    // has one.
    void titles()
    {
        QSet<QString> seen;
        for (int n = 1; n <= kConstructions; ++n) {
            const QString title = constructionTitle(n);
            QVERIFY2(!title.isEmpty(), qPrintable(QString::number(n)));
            QVERIFY2(!title.front().isDigit(), qPrintable(title));
            QVERIFY2(!seen.contains(title), qPrintable(title));
            seen.insert(title);
        }
        for (int n : {0, kConstructions + 1}) {
            QVERIFY(constructionTitle(n).isEmpty());
            QCOMPARE(constructionStops(n), 0);
            QVERIFY(stopDescription(n, 1).isEmpty());
        }
    }

    // The groups list every construction once, in order, each under a heading of its own.
    void groupsCoverTheConstructionsInOrder()
    {
        int next = 1;
        QSet<QString> headings;
        for (const ConstructionGroup& group : constructionGroups()) {
            QCOMPARE(group.first, next);
            QVERIFY(group.last >= group.first);
            const QString heading = constructionGroupHeading(group);
            QVERIFY(!heading.isEmpty());
            QVERIFY2(!headings.contains(heading), qPrintable(heading));
            headings.insert(heading);
            next = group.last + 1;
        }
        QCOMPARE(next, kConstructions + 1);
    }

    // Titles, headings, sentences and the stop counter all go through the translator, under
    // the context the header names, and the counter puts the stop before the count.
    void everyTextIsTranslated()
    {
        BracketTranslator translator(kConstructionTextsContext);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString title = constructionTitle(17);
        const QString heading = constructionGroupHeading(constructionGroups().front());
        const QString sentence = stopDescription(19, constructionStops(19));
        const QString counter = stopCounter(2, 5);
        QCoreApplication::removeTranslator(&translator);

        for (const QString& text : {title, heading, sentence})
            QVERIFY2(text.startsWith(u'[') && text.endsWith(u']') && text.size() > 2,
                     qPrintable(text));
        QCOMPARE(counter, QStringLiteral("2/5"));
        QCOMPARE(title, QLatin1Char('[') + constructionTitle(17) + QLatin1Char(']'));
    }
};

QTEST_MAIN(TestConstructionTexts)
#include "tst_construction_texts.moc"
