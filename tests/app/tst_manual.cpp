// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The manual page (packaging/lumedra.1) and "lumedra --help" name the same commands and the
// same options, so that neither gains or loses one alone.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The literal words of a usage line: "render FIGURA -o FICHEIRO.png [--gate K]" is
// "render -o --gate"; placeholders are in capitals.
QString signature(const QString& usage)
{
    static const QRegularExpression literal(
        QStringLiteral("^(-{1,2}[A-Za-z][\\w-]*|[a-z][a-z-]*)$"));
    QStringList words;
    for (QString word : usage.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        word.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        if (literal.match(word).hasMatch())
            words << word;
    }
    return words.join(QLatin1Char(' '));
}

// Every -x and --name standing as a word of its own (not the hyphen of "K-ésima" or "grava-o").
QStringList options(const QString& text)
{
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[A-Za-z][\\w-]*"));
    QStringList found;
    for (const auto& m : option.globalMatch(text))
        found << m.captured();
    found.removeDuplicates();
    found.sort();
    return found;
}

QString helpText()
{
    QProcess p;
    p.start(QStringLiteral(LUMEDRA_BINARY), {QStringLiteral("--help")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The manual's source as plain lines: no comments, fonts or escaped hyphens.
QStringList manualLines()
{
    QFile file(QStringLiteral(LUMEDRA_SOURCE_DIR "/packaging/lumedra.1"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression font(QStringLiteral("\\\\f[BIRP]"));
    QStringList lines;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(".\\\"")))
            continue;
        line.remove(font).replace(QLatin1String("\\-"), QLatin1String("-"));
        lines << line;
    }
    return lines;
}

// The lines of section NAME of the manual (".SH NAME" to the next ".SH").
QStringList section(const QStringList& lines, const QString& name)
{
    const qsizetype start = lines.indexOf(QStringLiteral(".SH ") + name);
    QStringList body;
    for (qsizetype i = start + 1; start >= 0 && i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String(".SH")))
            break;
        body << lines[i];
    }
    return body;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestManual : public QObject {
    Q_OBJECT
    QString m_help;
    QStringList m_manual;
    QStringList m_helpCommands;

private slots:
    void initTestCase()
    {
        m_help = helpText();
        QVERIFY2(!m_help.isEmpty(), "lumedra --help printed nothing");
        m_manual = manualLines();
        QVERIFY2(!m_manual.isEmpty(), "cannot read packaging/lumedra.1");

        // The help's commands: its lines indented by two blanks, up to the description.
        static const QRegularExpression entry(QStringLiteral("^  (\\S.*?)(\\s{2,}.*)?$"));
        for (const QString& line : m_help.split(QLatin1Char('\n'))) {
            if (const auto m = entry.match(line); m.hasMatch())
                m_helpCommands << signature(m.captured(1));
        }
        m_helpCommands.sort();
        QVERIFY(m_helpCommands.contains(QStringLiteral("render -o --gate --scale")));
    }

    void synopsisListsTheHelpsCommands()
    {
        QStringList synopsis;
        for (const QString& line : section(m_manual, QStringLiteral("SINOPSE"))) {
            if (line.startsWith(QLatin1String("lumedra ")))
                synopsis << signature(line.mid(8));
        }
        QCOMPARE(sorted(synopsis), m_helpCommands);
    }

    void everyCommandIsDescribed()
    {
        // The tags of the section's list (".TP" then the tag), not the figures nested in it.
        static const QRegularExpression fontMacro(QStringLiteral("^\\.B[IR]? "));
        QStringList described;
        const QStringList body = section(m_manual, QStringLiteral("COMANDOS"));
        int depth = 0;
        for (qsizetype i = 0; i + 1 < body.size(); ++i) {
            if (body[i].startsWith(QLatin1String(".RS")))
                ++depth;
            else if (body[i].startsWith(QLatin1String(".RE")))
                --depth;
            else if (depth == 0 && body[i] == QLatin1String(".TP"))
                described << signature(QString(body[i + 1]).remove(fontMacro));
        }
        QCOMPARE(sorted(described), m_helpCommands);
    }

    void sameOptions() { QCOMPARE(options(m_manual.join(QLatin1Char('\n'))), options(m_help)); }
};

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
