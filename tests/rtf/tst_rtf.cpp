// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/rtf_reader.h"
#include "editor/rtf/rtf_writer.h"
#include "rtf_describe.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <ctime>
#include <limits>

using lumedra::rtf::RtfReader;
using lumedra::rtf::RtfWriter;
using rtftest::describeAt;
using rtftest::describeBlock;
using rtftest::describeDocument;

using Build = void (*)(QTextCursor&);
// Registering these types lets a function pointer and the reader's Paragraphs value be stored in
// QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(lumedra::rtf::RtfReader::Paragraphs)

namespace {

// Reads a file from tests/rtf/data under the source directory. A missing file stops the whole test
// run through qFatal, rather than failing a single row.
QByteArray fixture(const char* name)
{
    // LUMEDRA_SOURCE_DIR is a string literal joined to the path at compile time.
    QFile file(QStringLiteral(LUMEDRA_SOURCE_DIR "/tests/rtf/data/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// Reads into a fresh document and reports the reader's result through ok when it is given.
QString plainText(const QByteArray& rtf, bool* ok = nullptr)
{
    QTextDocument doc;
    const bool read = RtfReader::read(rtf, &doc);
    if (ok)
        *ok = read;
    // The text as it is, no-break spaces included, one line per paragraph.
    return doc.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// A character format with every property the tests compare set.
QTextCharFormat base(const QString& family = QStringLiteral("DejaVu Sans"), double points = 12)
{
    // Setting the family and the size makes describeChar show both for every run built with it, so
    // round trips compare them too.
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    return f;
}

// A Word-style document header: fonts (Symbol as f1, a Central European face as f2), colours and
// a bullet list (\ls1) whose marker is Symbol's \u-3913.
const QByteArray kWordHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0"
    "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f2\\fswiss\\fcharset238 Arial CE;}{\\f3\\fnil\\fcharset204 Arial Cyr;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
    "{\\*\\listtable{\\list\\listtemplateid1\\listhybrid{\\listlevel\\levelnfc23\\levelnfcn23"
    "{\\leveltext\\leveltemplateid2\\'01\\u-3913 ?;}{\\levelnumbers;}\\f1\\fi-360\\li720}"
    "{\\listlevel\\levelnfc0{\\leveltext\\'02\\'01.;}{\\levelnumbers\\'01;}}\\listid77}"
    "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid78}}"
    "{\\*\\listoverridetable{\\listoverride\\listid77\\listoverridecount0\\ls1}"
    "{\\listoverride\\listid78\\listoverridecount0\\ls2}}";

} // namespace

// For each name, QTest runs the _data slot to build a table of rows, then the slot of the same
// name once per row.
class TestRtf : public QObject {
    Q_OBJECT
private slots:
    void decoding_data();
    void decoding();
    void formats_data();
    void formats();
    void hostileInput_data();
    void hostileInput();
    void readingInSlices_data();
    void readingInSlices();
    void readingIsLinear_data();
    void readingIsLinear();
    void roundTrip_data();
    void roundTrip();
    void shippedComments();
    void writerOutput_data();
    void writerOutput();
    void languages_data();
    void languages();
    void insertAtCursor_data();
    void insertAtCursor();
    void selectionRtf_data();
    void selectionRtf();
};

void TestRtf::decoding_data()
{
    // Each row pairs the RTF bytes with the exact text expected, as plainText gives it.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // The header leaves the document's outer group open, so each row appends its body and the
    // closing brace.
    const QByteArray h = kWordHeader;
    QTest::newRow("\\u with its ? fallback") << QByteArray("{\\rtf1 a\\u160?c}") << u"a\u00A0c"_qs;
    QTest::newRow("\\uc2 skips a \\'hh and a letter")
        << QByteArray("{\\rtf1{\\uc2\\u228\\'E8a}b}") << u"äb"_qs;
    QTest::newRow("\\uc0 skips nothing") << QByteArray("{\\rtf1\\uc0\\u233 x}") << u"éx"_qs;
    QTest::newRow("\\uc is scoped by groups")
        << QByteArray("{\\rtf1{\\uc2\\u233 xx}\\u233 yz}") << u"ééz"_qs;
    QTest::newRow("a group ends the fallback") << QByteArray("{\\rtf1\\uc3\\u233{x}}") << u"éx"_qs;
    QTest::newRow("surrogate pair") << QByteArray("{\\rtf1\\u-10179?\\u-8704?}") << u"😀"_qs;
    // A high surrogate with no low half after it becomes U+FFFD.
    QTest::newRow("lone surrogate") << QByteArray("{\\rtf1 a\\u-10179?b}") << u"a\uFFFDb"_qs;
    QTest::newRow("a list marker shown as text is text too")
        << QByteArray("{\\rtf1{\\listtext\\u-10179?\\u-1?\\u8233?\\u1?}b}") << u"\uFFFD\u2028b"_qs;
    // The backslash-newline pairs inside the font table, the colour table and \listtext add
    // nothing; in body text, both "\\\n" and "\\\r\n" split the paragraph.
    QTest::newRow("a backslash before a line end is \\par, in text only")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}\\\n}{\\colortbl;\\red255\\\r;}"
                      "{\\listtext 1.\\\n}a\\\nb\\\r\nc}")
        << u"1.a\nb\nc"_qs;
    QTest::newRow("\\'e3 under 1252") << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'e3}") << u"ã"_qs;
    // \fcharset238 selects the Central European code page, where byte 0xE3 is ă rather than the ã
    // of 1252.
    QTest::newRow("\\'e3 under a \\fcharset238 font") << h + "\\f2\\'e3}" << u"ă"_qs;
    QTest::newRow("\\'e3 under \\ansicpg1250")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'e3}") << u"ă"_qs;
    // \fcharset204 selects the Cyrillic code page for \f3.
    QTest::newRow("\\fcharset204 is Cyrillic") << h + "\\f3\\'c4\\'e0}" << u"Да"_qs;
    QTest::newRow("Windows-1252 0x80-0x9F")
        << QByteArray("{\\rtf1\\ansi \\'80\\'91\\'92\\'93\\'94\\'96\\'97\\'85}") << u"€‘’“”–—…"_qs;
    // \mac makes \'hh bytes read as Mac Roman.
    QTest::newRow("Mac Roman") << QByteArray("{\\rtf1\\mac \\'8e\\'87}") << u"éá"_qs;
    // Bytes above 0x7F that stand in the text are decoded with the code page, 1252 by default.
    QTest::newRow("raw 8-bit text") << QByteArray("{\\rtf1\\ansi ma\xe7\xe3}") << u"maçã"_qs;
    // -3913 plus 65536 is 0xF0B7, Symbol's own code for its bullet. It is read as U+2022, and the
    // \'b7 after it is skipped as the fallback.
    QTest::newRow("Word's Symbol bullet \\u-3913") << h + "\\f1\\u-3913\\'b7}" << u"•"_qs;
    QTest::newRow("Symbol font bytes") << h + "\\f1 p\\'b9\\'a5}" << u"π≠∞"_qs;
    // With no list table, the \listtext is kept as text. The a written in the Symbol face becomes
    // α, and the Symbol code written under Arial still becomes a bullet.
    QTest::newRow("text in the Symbol face never keeps the face's codes")
        << QByteArray("{\\rtf1{\\fonttbl{\\f1 Symbol;}{\\f2 Arial;}}{\\listtext\\f1 "
                      "a\\f2\\u-3913?}x\\par}")
        << u"α•x"_qs;
    // \f7 is not in the font table, so the \deff1 Symbol face applies and p reads as π.
    QTest::newRow("an unknown font number is the default font")
        << QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f7 p\\u-3913?}")
        << u"π•"_qs;
    // A control word's letters stop at '-' or ';'. A '-' not followed by a digit is not a
    // parameter, so it stays as text after the em dash.
    QTest::newRow("control word ends at a non-letter")
        << QByteArray("{\\rtf1 x\\emdash-y\\endash;}") << u"x—-y–;"_qs;
    // Only the first space after \b is the control word's delimiter; the second one is text.
    QTest::newRow("only one space is eaten") << QByteArray("{\\rtf1 a\\b  b}") << u"a b"_qs;
    QTest::newRow("backslash and line end is a paragraph")
        << QByteArray("{\\rtf1 a\\\nb}") << u"a\nb"_qs;
    QTest::newRow("line ends and control characters are not text")
        << QByteArray("{\\rtf1 a\r\nb\x01\x7f\\u127?c}") << u"abc"_qs;
    // \~ gives a no-break space, \- a soft hyphen, and \_ a non-breaking hyphen (U+2011).
    QTest::newRow("escaped characters")
        << QByteArray("{\\rtf1 \\\\\\{\\}\\~\\-\\_}") << u"\\{}\u00A0\u00AD\u2011"_qs;
    QTest::newRow("special characters") << QByteArray("{\\rtf1 \\lquote\\rquote\\ldblquote"
                                                      "\\rdblquote\\bullet\\tab|}")
                                        << u"‘’“”•\t|"_qs;
    // \ls1 is defined in the header's list tables, so the list is rebuilt from them and the marker
    // written in \listtext is dropped.
    QTest::newRow("\\listtext skipped in an understood list")
        << h + "\\pard\\ls1{\\listtext\\f1\\u-3913\\'b7\\tab}Item\\par}" << u"Item"_qs;
    // \ls9 has no entry in any list table, so its \listtext stays as text; \'95 is the bullet in
    // code page 1252.
    QTest::newRow("\\listtext kept when the list is unknown")
        << QByteArray("{\\rtf1\\pard\\ls9{\\listtext\\'95\\tab}Item\\par}") << u"•\tItem"_qs;
    // The older \pn numbering comes with a \pntext marker, which is dropped once \pn is
    // understood.
    QTest::newRow("\\pntext skipped under \\pn") // WordPad
        << QByteArray("{\\rtf1{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}"
                      "\\fi-720\\li720 Item\\par}")
        << u"Item"_qs;
    QTest::newRow("unknown \\* destination") << QByteArray("{\\rtf1{\\*\\unknown x}y}") << u"y"_qs;
    // Every one of these groups is skipped entirely, and only the x after them is text.
    QTest::newRow("non-text destinations")
        << QByteArray("{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\header H}"
                      "{\\footnote F}{\\pict\\wmetafile8 0102}{\\*\\themedata 00}"
                      "{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}x}")
        << u"x"_qs;
    // The result of a field is read and its instruction is not, so only the link's shown text
    // appears.
    QTest::newRow("field result without its instruction")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt liga\\'e7\\'e3o}}}")
        << u"ligação"_qs;
    // \v hides text until \v0 or until its group closes, so b and d remain.
    QTest::newRow("hidden text") << QByteArray("{\\rtf1 a{\\v oculto}b\\v c\\v0 d}") << u"abd"_qs;
    QTest::newRow("\\upr takes the Unicode text")
        << QByteArray("{\\rtf1{\\upr{a}{\\*\\ud{\\u227?}}}}") << u"ã"_qs;
    // \bin3 takes the three bytes "}{}" after its delimiting space as data, so the next } closes
    // \pict and the b is text.
    QTest::newRow("\\bin data is not text")
        << QByteArray("{\\rtf1 a{\\pict\\bin3 }{}}b}") << u"ab"_qs;
    // \cell adds a tab after each cell and \row ends the paragraph.
    QTest::newRow("table cells and rows")
        << QByteArray("{\\rtf1\\trowd a\\cell b\\cell\\row c}") << u"a\tb\t\nc"_qs;
    // A \par at the very end closes the last paragraph without starting an empty one.
    QTest::newRow("the last \\par adds no paragraph")
        << QByteArray("{\\rtf1 a\\par b\\par}") << u"a\nb"_qs;
    // Paragraph words after the final \par keep the empty paragraph that follows it.
    QTest::newRow("an explicit empty last paragraph stays")
        << QByteArray("{\\rtf1 a\\par\\pard\\ql }") << u"a\n"_qs;
    // Reading stops when the outermost group closes.
    QTest::newRow("text after the document's group") << QByteArray("{\\rtf1 a}b") << u"a"_qs;

    // UTF-8: "olá" is written o, l, 0xC3 0xA1.
    QTest::newRow("\\ansicpg65001: bytes as they stand")
        << QByteArray("{\\rtf1\\ansi\\ansicpg65001 ol\xc3\xa1 a\xc3\xa7\xc3\xa3o}")
        << u"olá ação"_qs;
    // Under code page 65001, the bytes from \'hh escapes are also joined as UTF-8.
    QTest::newRow("\\ansicpg65001: \\'hh bytes")
        << QByteArray("{\\rtf1\\ansi\\ansicpg65001 ol\\'c3\\'a1}") << u"olá"_qs;
    // Code page 65001 decides how raw bytes are read even when the current font declares
    // \fcharset0.
    QTest::newRow("\\ansicpg65001 with an ANSI font")
        << QByteArray("{\\rtf1\\ansi\\ansicpg65001{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\\f0 "
                      "ol\xc3\xa1 \xe2\x82\xac}")
        << u"olá €"_qs;
    QTest::newRow("\\ansicpg65001: \\u with its fallback bytes")
        << QByteArray("{\\rtf1\\ansi\\ansicpg65001\\uc2 ol\\u225\\'c3\\'a1!}") << u"olá!"_qs;
    // A UTF-8 lead byte with no continuation becomes U+FFFD, and the space after it is kept.
    QTest::newRow("\\ansicpg65001: a cut sequence")
        << QByteArray("{\\rtf1\\ansicpg65001 a\xc3 b}") << u"a\uFFFD b"_qs;
    QTest::newRow("\\ansicpg65001: a font name in UTF-8")
        << QByteArray("{\\rtf1\\ansicpg65001{\\fonttbl{\\f0 Letra \xc3\x81gil;}}\\f0 x}")
        << u"x"_qs;
    // A byte-order mark makes raw bytes UTF-8 even though the header says \ansi.
    QTest::newRow("a byte-order mark: bytes as they stand are UTF-8")
        << QByteArray("\xef\xbb\xbf{\\rtf1\\ansi ol\xc3\xa1}") << u"olá"_qs;
    // After a byte-order mark, \'hh bytes still follow the declared code page while raw bytes are
    // read as UTF-8.
    QTest::newRow("a byte-order mark: \\'hh follows the code page")
        << QByteArray("\xef\xbb\xbf{\\rtf1\\ansi\\ansicpg1252 \\'e1 \xc3\xa1}") << u"á á"_qs;
    // Without a byte-order mark, the UTF-8 bytes C3 A1 are read as two 1252 characters.
    QTest::newRow("without a byte-order mark, bytes follow the code page")
        << QByteArray("{\\rtf1\\ansi ol\xc3\xa1}") << u"olÃ¡"_qs;
}

void TestRtf::decoding()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    bool ok = false;
    // The text is compared before ok is checked; ok is the reader's own success result for the
    // row's bytes.
    QCOMPARE(plainText(rtf, &ok), text);
    QVERIFY(ok);
}

void TestRtf::formats_data()
{
    // The probe is text whose first character is sampled. An expected value without " | " compares
    // only the character part.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("expected");

    const QByteArray h = kWordHeader;
    // With no \fs, the size is 12 points, and a document with no paragraph words is left-aligned.
    QTest::newRow("defaults") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}} x}") << "x"
                              << "Arial 12 | left";
    // \fs counts half-points, so \fs20 is 10 points, and \cf1 is the colour table's first entry,
    // red.
    QTest::newRow("character words") << h + "\\b\\i\\ul\\strike\\fs20\\cf1 x}"
                                     << "x"
                                     << "Times New Roman 10 b i u s #ff0000";
    QTest::newRow("\\b0 and \\ulnone end them") << h + "\\b\\ul a\\b0\\ulnone x}"
                                                << "x"
                                                << "Times New Roman 12 | left";
    QTest::newRow("a group restores character format") << h + "{\\b\\cf2 a}x}"
                                                       << "x"
                                                       << "Times New Roman 12 | left";
    // \plain returns the face to \deff0 and the size to 12 and drops the bold, while \qc and
    // \li720 stay.
    QTest::newRow("\\plain resets character format only")
        << h + "\\qc\\li720\\f2\\b\\fs40 a\\plain x}"
        << "x"
        << "Times New Roman 12 | centre li=720";
    // \pard clears the centring and the indent but keeps the bold from before.
    QTest::newRow("\\pard resets paragraph format only") << h + "\\qc\\li720\\b a\\par\\pard x}"
                                                         << "x"
                                                         << "Times New Roman 12 b | left";
    QTest::newRow("a group restores paragraph format") << h + "{\\qr a\\par}x}"
                                                       << "x"
                                                       << "Times New Roman 12 | left";
    QTest::newRow("alignment and indents")
        << h + "\\qj\\li1134\\ri567\\fi-283\\sb120\\sa240 x}"
        << "x"
        << "Times New Roman 12 | justify li=1134 ri=567 fi=-283 sb=120 sa=240";
    // A positive \sl with no \slmult is a minimum line height, in twips.
    QTest::newRow("\\sl at least") << h + "\\sl1100 x}"
                                   << "x"
                                   << "Times New Roman 12 | left sl>=1100";
    // A negative \sl under \slmult0 is an exact height of its absolute value.
    QTest::newRow("\\sl exactly") << h + "\\sl-300\\slmult0 x}"
                                  << "x"
                                  << "Times New Roman 12 | left sl=300";
    // With \slmult1, \sl is a multiple of 240 twips, one line: 360 / 240 gives 150%.
    QTest::newRow("\\sl with \\slmult1") << h + "\\sl360\\slmult1 x}"
                                         << "x"
                                         << "Times New Roman 12 | left sl=150%";
    QTest::newRow("superscript, subscript") << h + "a{\\super x}{\\sub y}{\\up6 z}}"
                                            << "z"
                                            << "Times New Roman 12 sup | left";
    // describeBlock adds the list indent into li, so 720 is the total indent, however the reader
    // splits it between margin and list.
    QTest::newRow("Word bullet list")
        << h + "\\pard\\ls1\\fi-360\\li720{\\listtext\\f1\\'b7\\tab}x\\par}"
        << "x"
        << "Times New Roman 12 | left disc li=720";
    // \ilvl1 takes the list's second level, whose \levelnfc0 is decimal numbering.
    QTest::newRow("Word numbered list, second level")
        << h + "\\pard\\ls1\\ilvl1\\fi-360\\li1440 x\\par}"
        << "x"
        << "Times New Roman 12 | left decimal li=1440";
    // \pnlvlblt marks a WordPad bullet paragraph, which is read as a disc list.
    QTest::newRow("WordPad bullet")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1"
                      "\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720 x\\par}")
        << "x"
        << "Arial 12 | left disc li=720";
    // Text read under the first table keeps its Wingdings face and its code U+F061, even though a
    // later table names \f1 Symbol.
    QTest::newRow("a later font table leaves text read before it as it was")
        << QByteArray(
               "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Wingdings;}}\\f1 a{\\fonttbl{\\f1 Symbol;}}}")
        << u"\uF061"_qs << "Wingdings 12";
    // TextEdit's words are skipped. \fs24 gives 12 points, and \cf2 is blue because the first
    // colour after the empty entry is index 1.
    QTest::newRow("TextEdit")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639{\\fonttbl\\f0\\fswiss\\fcharset0 "
               "Helvetica;}{\\colortbl;\\red255\\green255\\blue255;\\red0\\green0\\blue255;}"
               "\\pard\\tx566\\pardirnatural\\qc\\partightenfactor0\\f0\\fs24 \\cf2 Ol\\'e1}")
        << "Ol"
        << "Helvetica 12 #0000ff | centre";

    // Files written by LibreOffice and by pandoc from tests/rtf/data/*-source.*.
    const QByteArray lo = fixture("libreoffice.rtf");
    QTest::newRow("LibreOffice: accents") << lo << "coração"
                                          << "DejaVu Serif 12 | left sa=283";
    QTest::newRow("LibreOffice: bold, centred") << lo << "Negrito ao centro"
                                                << "Liberation Serif 12 b | centre sa=283";
    QTest::newRow("LibreOffice: italic") << lo << "itálico"
                                         << "Liberation Serif 12 i | centre sa=283";
    QTest::newRow("LibreOffice: underline") << lo << "sublinhado"
                                            << "Liberation Serif 12 u | centre sa=283";
    QTest::newRow("LibreOffice: strikethrough") << lo << "riscado"
                                                << "Liberation Serif 12 s | centre sa=283";
    QTest::newRow("LibreOffice: colour, right") << lo << "Vermelho"
                                                << "Liberation Serif 12 #ff0000 | right sa=283";
    QTest::newRow("LibreOffice: size") << lo << "grande"
                                       << "Liberation Serif 18 | right sa=283";
    QTest::newRow("LibreOffice: justified with indents")
        << lo << "Parágrafo"
        << "Liberation Serif 12 | justify li=1134 ri=1134 sa=283";
    QTest::newRow("LibreOffice: double spacing") << lo << "duplo"
                                                 << "Liberation Serif 12 | left sa=283 sl=200%";
    QTest::newRow("LibreOffice: bullets") << lo << "Primeiro"
                                          << "Liberation Serif 12 | left disc li=709";
    QTest::newRow("LibreOffice: numbers") << lo << "Dois"
                                          << "Liberation Serif 12 | left decimal li=709 sa=283";
    QTest::newRow("LibreOffice: font face") << lo << "Letra Comic"
                                            << "Comic Neue 12 | left sa=283";
    // The probe begins with the raised 2 of a formula, so its first character is the superscript
    // one.
    QTest::newRow("LibreOffice: superscript") << lo << "2 H"
                                              << "Liberation Serif 12 sup | left sa=283";
    // No " | " in the expected value, so only the character format of the subscript 2 is compared.
    QTest::newRow("LibreOffice: subscript") << lo << "2O"
                                            << "Liberation Serif 12 sub";
    const QByteArray pandoc = fixture("pandoc.rtf");
    QTest::newRow("pandoc: heading") << pandoc << "Comentários"
                                     << "Helvetica 18 b | left sa=180";
    QTest::newRow("pandoc: strikeout") << pandoc << "riscado"
                                       << "Helvetica 12 s | left sa=180";
    QTest::newRow("pandoc: code") << pandoc << "código"
                                  << "Courier 12 | left sa=180";
    QTest::newRow("pandoc: list item") << pandoc << "Primeiro"
                                       << "Helvetica 12 | left li=360 fi=-360";
    QTest::newRow("pandoc: quotation") << pandoc << "citação"
                                       << "Helvetica 12 | left li=720 sa=180";
    QTest::newRow("pandoc: superscript") << pandoc << "2 e H"
                                         << "Helvetica 12 sup";
    QTest::newRow("pandoc: subscript") << pandoc << "2O"
                                       << "Helvetica 12 sub";
}

void TestRtf::formats()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, probe);
    QFETCH(QString, expected);
    QTextDocument doc;
    QVERIFY(RtfReader::read(rtf, &doc));
    QString got = describeAt(doc, probe);
    // Everything before the first " | " is the character part; section keeps just that.
    if (!expected.contains(QLatin1Char('|')))
        got = got.section(QStringLiteral(" | "), 0, 0); // only the characters are given
    QCOMPARE(got, expected);
}

void TestRtf::hostileInput_data()
{
    // isRtf is the expected return of read. A null text means only the read and its round trip are
    // checked, not the text.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isRtf");
    QTest::addColumn<QString>("text");

    QByteArray garbage(64 * 1024, '\0');
    // A fixed seed gives the same garbage on every run, so a failure can be repeated.
    QRandomGenerator random(4);
    for (char& c : garbage)
        c = char(random.bounded(256));
    const QByteArray open(100000, '{');
    const QByteArray close(100000, '}');

    // Input without the RTF header is rejected, and the document must stay as it was.
    QTest::newRow("empty file") << QByteArray() << false << QString();
    QTest::newRow("a text file") << QByteArray("Notas sobre o número de ouro.\n") << false
                                 << QString();
    QTest::newRow("binary garbage") << garbage << false << QString();
    QTest::newRow("RTF header and garbage")
        << QByteArray("{\\rtf1 ") + garbage << true << QString();
    // Leading blanks and a bare {\rtf with nothing after it still count as RTF.
    QTest::newRow("only the header") << QByteArray("  \r\n{\\rtf") << true << QString();
    // Input cut inside a group keeps all the text read up to the cut.
    QTest::newRow("truncated in a group")
        << QByteArray("{\\rtf1 a{\\b negrito") << true << "anegrito";
    // The x under 100 000 unclosed groups is not in the expected text, but reading must still
    // succeed and keep the a.
    QTest::newRow("100 000 nested groups") << QByteArray("{\\rtf1 a") + open + "x" << true << "a";
    // Once all 100 000 groups close, reading goes on at the outer level and keeps the b.
    QTest::newRow("100 000 nested groups, closed")
        << QByteArray("{\\rtf1 a") + open + close + "b}" << true << "ab";
    // The first } closes the document's group, so the text after it is ignored.
    QTest::newRow("stray }") << QByteArray("{\\rtf1 a}}b}") << true << "a";
    // The huge count takes the rest of the input as binary data, leaving only the a.
    QTest::newRow("\\bin with a huge count")
        << QByteArray("{\\rtf1 a\\bin99999999999999 bcd}") << true << "a";
    // \bin with no count or with a negative count takes no data, so the b is read as text.
    QTest::newRow("\\bin without a count") << QByteArray("{\\rtf1 a\\bin b}") << true << "ab";
    QTest::newRow("\\bin with a negative count")
        << QByteArray("{\\rtf1 a\\bin-5 b}") << true << "ab";
    // An over-long control word is dropped, and the text around it remains.
    QTest::newRow("40-letter control word")
        << QByteArray("{\\rtf1 a\\") + QByteArray(40, 'x') + " b}" << true << "ab";
    QTest::newRow("numbers past 32 bits")
        << QByteArray("{\\rtf1\\fs99999999999999999999\\li-99999999999 a\\u99999999999 b}") << true
        << "a";
    // Input cut inside an escape or a number ends reading with the text before it.
    QTest::newRow("cut inside \\'e") << QByteArray("{\\rtf1 a\\'e") << true << "a";
    QTest::newRow("cut inside \\u12") << QByteArray("{\\rtf1 a\\u12") << true << "a";
    QTest::newRow("ends inside \\pict")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e470d0a") << true << "a";
    QTest::newRow("ends after \\*") << QByteArray("{\\rtf1 a{\\*") << true << "a";
    QTest::newRow("huge \\uc") << QByteArray("{\\rtf1\\uc2000000000\\u233 abc}") << true << "é";
    // 20 000 paragraph marks give 20 000 empty paragraphs before the a.
    QTest::newRow("\\par flood") << QByteArray("{\\rtf1 ") + QByteArray("\\par ").repeated(20000) +
                                        "a}"
                                 << true << QString(20000, QLatin1Char('\n')) + "a";
}

void TestRtf::hostileInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isRtf);
    QFETCH(QString, text);

    QTextDocument doc;
    // The document starts with other text, so the test can see a failed read leave it alone and a
    // successful one replace it.
    doc.setPlainText(QStringLiteral("antes"));
    QCOMPARE(RtfReader::read(bytes, &doc), isRtf);
    if (!isRtf) {
        QCOMPARE(doc.toPlainText(), QStringLiteral("antes")); // left as it was
        return;
    }
    if (!text.isNull())
        QCOMPARE(doc.toPlainText(), text);
    // What was read writes and reads back the same.
    QTextDocument again;
    // The written form of whatever was read, even from garbage, must read again to the same plain
    // text.
    QVERIFY(RtfReader::read(RtfWriter::write(doc), &again));
    QCOMPARE(again.toPlainText(), doc.toPlainText());
}

void TestRtf::readingInSlices_data()
{
    QTest::addColumn<QByteArray>("rtf");
    // Each fixture is one row, named by its file name.
    for (const char* name : {"editor-features.rtf", "libreoffice.rtf", "pandoc.rtf"})
        QTest::newRow(name) << fixture(name);
    QTest::newRow("Word-style header and lists")
        << kWordHeader + "\\pard\\ls1{\\listtext\\f1\\u-3913\\'b7\\tab}Um\\par\\f2\\'e3}";
    QTest::newRow("UTF-8 after a byte-order mark")
        << QByteArray("\xef\xbb\xbf{\\rtf1 ol\xc3\xa1 {\\b a\xc3\xa7\xc3\xa3o}\\par}");
}

void TestRtf::readingInSlices()
{
    // A few bytes at a time, the reading gives the document that one reading gives.
    QFETCH(QByteArray, rtf);
    QTextDocument whole;
    QVERIFY(RtfReader::read(rtf, &whole));
    QTextDocument sliced;
    sliced.setPlainText(QStringLiteral("o que lá estava"));
    // The reader holds the bytes and the target document between calls; readSome returns true when
    // the whole input has been read.
    RtfReader reading(rtf, &sliced);
    double progress = 0;
    int slices = 1;
    // Each call reads a slice of 7 units, and progress must never go down between calls.
    while (!reading.readSome(7)) {
        QVERIFY(reading.progress() >= progress);
        progress = reading.progress();
        ++slices;
    }
    // More than three slices shows the input was really read in parts.
    QVERIFY(slices > 3);
    QCOMPARE(reading.progress(), 1.0);
    QCOMPARE(describeDocument(sliced), describeDocument(whole));
    // Comparing the written files catches differences that describeDocument does not show.
    QCOMPARE(RtfWriter::write(sliced), RtfWriter::write(whole));
    // The document filled in slices shows no modification and no undo steps, even though it held
    // text before.
    QVERIFY(!sliced.isModified() && !sliced.isUndoAvailable());
}

void TestRtf::readingIsLinear_data()
{
    // Each row's snippet is repeated many times within a paragraph.
    QTest::addColumn<QByteArray>("run"); // repeated in one paragraph
    QTest::newRow("bold and plain runs") << QByteArray("{\\b ouro} e prata ");
    QTest::newRow("font switches") << QByteArray("\\f0 x\\f1 y");
}

void TestRtf::readingIsLinear()
{
    // The cost of a paragraph grows with its format changes, not with their square: one
    // paragraph of 16 000 runs reads in about the time of the same runs as 8 paragraphs of
    // 2 000; a cost that grew as the square of a paragraph's runs would make it 8 times as long.
    QFETCH(QByteArray, run);
    const QByteArray header =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}{\\f1 DejaVu Serif;}}\\pard ";
    // Both inputs hold 16 000 runs: here all in one paragraph, below as 8 paragraphs of 2 000.
    const QByteArray onePara = header + run.repeated(16000) + "\\par}";
    const QByteArray eightParas = header + (run.repeated(2000) + "\\par ").repeated(8) + "}";
    // The processor time of the reading alone, so that other work on the machine counts
    // for neither.
    const auto time = [](const QByteArray& rtf) {
        const auto now = [] {
            timespec t{};
            // The calling thread's CPU clock counts only this thread's work, in nanoseconds after
            // the conversion below.
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
        };
        const qint64 start = now();
        QTextDocument doc;
        RtfReader::read(rtf, &doc);
        return now() - start;
    };
    qint64 oneTime = std::numeric_limits<qint64>::max();
    qint64 eightTime = std::numeric_limits<qint64>::max();
    // The two inputs alternate, and the minimum of up to five timings keeps passing disturbances
    // out of the ratio.
    for (int i = 0; i < 5; ++i) { // the fastest of a few turns, taken in alternation
        eightTime = std::min(eightTime, time(eightParas));
        oneTime = std::min(oneTime, time(onePara));
        if (oneTime > 2'000'000'000)
            break; // slow enough to tell
    }
    // A cost linear in the runs gives a ratio near 1 and a quadratic one near 8; 3 separates the
    // two.
    const double ratio = double(oneTime) / double(eightTime);
    QVERIFY2(ratio < 3, qPrintable(QStringLiteral("one paragraph took %1x as long").arg(ratio)));
}

void TestRtf::roundTrip_data()
{
    QTest::addColumn<Build>("build");

    // Each row stores a captureless lambda as a Build function pointer, which fills the document
    // through a cursor.
    QTest::newRow("character formats") << Build([](QTextCursor& c) {
        c.insertText(QStringLiteral("normal "), base());
        // The helper starts from base() so every run carries a face and a size, then changes one
        // property.
        const auto with = [&](const char* text, void (*set)(QTextCharFormat&)) {
            QTextCharFormat f = base();
            set(f);
            c.insertText(QString::fromUtf8(text), f);
        };
        with("negrito ", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
        with("itálico ", [](QTextCharFormat& f) { f.setFontItalic(true); });
        with("sublinhado ", [](QTextCharFormat& f) { f.setFontUnderline(true); });
        with("truncado ", [](QTextCharFormat& f) { f.setFontStrikeOut(true); });
        with("vermelho ", [](QTextCharFormat& f) { f.setForeground(QColor(255, 0, 0)); });
        with("cor ", [](QTextCharFormat& f) { f.setForeground(QColor(0x12, 0x34, 0x56)); });
        with("2",
             [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
        with("i",
             [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
        with(" tudo", [](QTextCharFormat& f) {
            f.setFontWeight(QFont::Bold);
            f.setFontItalic(true);
            f.setFontUnderline(true);
            f.setFontStrikeOut(true);
            f.setForeground(QColor(0, 0, 255));
        });
    });
    QTest::newRow("faces and sizes") << Build([](QTextCursor& c) {
        c.insertText(QStringLiteral("Comic "), base(QStringLiteral("Comic Sans MS"), 8));
        c.insertText(QStringLiteral("Serif "), base(QStringLiteral("DejaVu Serif"), 10.5));
        c.insertText(QStringLiteral("Mono "), base(QStringLiteral("DejaVu Sans Mono"), 36));
        c.insertText(QStringLiteral("Símbolo"), base(QStringLiteral("Symbol"), 14));
    });
    QTest::newRow("alignment, indents, spacing") << Build([](QTextCursor& c) {
        const auto para = [&](const char* text, void (*set)(QTextBlockFormat&)) {
            QTextBlockFormat f;
            set(f);
            c.setBlockFormat(f);
            c.insertText(QString::fromUtf8(text), base());
            c.insertBlock();
        };
        para("esquerda", [](QTextBlockFormat& f) { f.setAlignment(Qt::AlignLeft); });
        para("centro", [](QTextBlockFormat& f) { f.setAlignment(Qt::AlignHCenter); });
        para("direita", [](QTextBlockFormat& f) { f.setAlignment(Qt::AlignRight); });
        para("justificado", [](QTextBlockFormat& f) { f.setAlignment(Qt::AlignJustify); });
        para("margens", [](QTextBlockFormat& f) {
            // Two centimetres at 96 px per inch, which the twips conversion rounds to 1134.
            f.setLeftMargin(2 / 2.54 * 96);
            f.setRightMargin(2 / 2.54 * 96);
            f.setTextIndent(20);
        });
        para("antes e depois", [](QTextBlockFormat& f) {
            f.setTopMargin(8);
            f.setBottomMargin(16);
        });
        para("pelo menos", [](QTextBlockFormat& f) {
            // 1100 / 15 px is exactly 1100 twips, so the minimum height survives the trip without
            // rounding.
            f.setLineHeight(1100 / 15.0, QTextBlockFormat::MinimumHeight);
        });
        // 20 px is 300 twips.
        para("exactamente",
             [](QTextBlockFormat& f) { f.setLineHeight(20, QTextBlockFormat::FixedHeight); });
        para("proporcional", [](QTextBlockFormat& f) {
            f.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        });
        c.insertText(QStringLiteral("fim"), base());
    });
    QTest::newRow("bullets and numbers") << Build([](QTextCursor& c) {
        c.insertText(QStringLiteral("Lista:"), base());
        c.insertBlock();
        QTextList* bullets = c.createList(QTextListFormat::ListDisc);
        c.insertText(QStringLiteral("um"), base());
        c.insertBlock();
        c.insertText(QStringLiteral("dois"), base());
        c.insertBlock();
        // Removing the new block from the list makes "entre" a plain paragraph between the two
        // lists.
        bullets->remove(c.block());
        QTextBlockFormat plain;
        c.setBlockFormat(plain);
        c.insertText(QStringLiteral("entre"), base());
        c.insertBlock();
        QTextListFormat numbers;
        numbers.setStyle(QTextListFormat::ListDecimal);
        numbers.setIndent(2);
        c.createList(numbers);
        c.insertText(QStringLiteral("primeiro"), base());
        c.insertBlock();
        c.insertText(QStringLiteral("segundo"), base());
        // The last paragraph gets a 30 px left margin and then joins a square list, so a margin
        // and a list indent are checked together.
        QTextBlockFormat indented = c.blockFormat();
        indented.setLeftMargin(30);
        c.setBlockFormat(indented);
        c.createList(QTextListFormat::ListSquare);
    });
    QTest::newRow("the Symbol face") << Build([](QTextCursor& c) {
        // The Symbol face with ASCII letters, RTF's special characters and characters outside
        // Symbol's own codes.
        c.insertText(u"Letras\tφπ≠∞•5 {x} \\ ã"_qs, base(QStringLiteral("Symbol")));
    });
    QTest::newRow("European Portuguese and beyond") << Build([](QTextCursor& c) {
        // Characters outside code page 1252, including an emoji that needs a surrogate pair and a
        // katakana letter.
        c.insertText(u"àáâãçéêíóôõúü ÀÁÂÃÇÉÊÍÓÔÕÚÜ ºª €«»“”‘’–—… φ ≈ 1,618 √5 😀 ア"_qs, base());
    });
    QTest::newRow("special characters") << Build([](QTextCursor& c) {
        // A tab, a line separator, a no-break space, a soft hyphen, a non-breaking hyphen and
        // RTF's syntax characters.
        c.insertText(u"a\tb\u2028c\u00A0d\u00ADe\u2011f \\ { } ;"_qs, base());
    });
    // The empty paragraphs carry only a block character format, which describeDocument shows in
    // parentheses, so their face and size are compared.
    QTest::newRow("empty paragraphs keep their size") << Build([](QTextCursor& c) {
        c.insertText(QStringLiteral("a"), base());
        c.insertBlock(QTextBlockFormat(), base(QStringLiteral("DejaVu Sans"), 24));
        c.insertBlock(QTextBlockFormat(), base(QStringLiteral("DejaVu Serif"), 8));
        c.insertText(QStringLiteral("b"), base());
        c.insertBlock(QTextBlockFormat(), base(QStringLiteral("DejaVu Sans"), 20));
    });
}

void TestRtf::roundTrip()
{
    QFETCH(Build, build);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    build(cursor);

    const QByteArray rtf = RtfWriter::write(doc);
    QTextDocument back;
    QVERIFY(RtfReader::read(rtf, &back));
    // Formats, then text, then the writer's output are compared; the last check requires a second
    // write to equal the first byte for byte.
    QCOMPARE(describeDocument(back), describeDocument(doc));
    QCOMPARE(back.toPlainText(), doc.toPlainText());
    QCOMPARE(RtfWriter::write(back), rtf); // a second generation is the same file
}

void TestRtf::shippedComments()
{
    // The comments shipped with the program come back from the editor's own save as they were:
    // every character and every format, and the saved file saved again is the same file.
    QFile file(QStringLiteral(LUMEDRA_SOURCE_DIR "/assets/editor/coment\u00e1rios 1.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument shipped;
    QVERIFY(RtfReader::read(file.readAll(), &shipped));
    const QString text = shipped.toPlainText();
    QVERIFY(text.contains(QStringLiteral("Construção 38")));
    QVERIFY(text.contains(QStringLiteral("Ilusão 6")));
    int lists = 0;
    // A block counts when it belongs to any list, so lists > 0 shows the shipped file's lists were
    // read as lists.
    for (QTextBlock block = shipped.begin(); block.isValid(); block = block.next())
        lists += block.textList() != nullptr;
    QVERIFY(lists > 0);

    const QByteArray saved = RtfWriter::write(shipped);
    QTextDocument back;
    QVERIFY(RtfReader::read(saved, &back));
    QCOMPARE(back.toPlainText(), text);
    QCOMPARE(describeDocument(back), describeDocument(shipped));
    QCOMPARE(RtfWriter::write(back), saved);
}

void TestRtf::writerOutput_data()
{
    QTest::addColumn<Build>("build");
    // Each listed byte sequence must occur somewhere in the written file.
    QTest::addColumn<QByteArrayList>("contains");

    QTest::newRow("header") << Build([](QTextCursor& c) {
        c.insertText(QStringLiteral("x"));
    }) << QByteArrayList{"{\\rtf1\\ansi\\ansicpg1252\\deff0", "{\\fonttbl{\\f0", "{\\colortbl;"};
    // A character in code page 1252 gets its \'hh byte as the fallback (ã as e3, € as 80); φ has
    // no byte there and gets "?".
    QTest::newRow("\\uN with a code-page fallback")
        << Build([](QTextCursor& c) { c.insertText(u"ã€φ"_qs); })
        << QByteArrayList{"\\u227\\'e3\\u8364\\'80\\u966?"};
    // 30 px is 450 twips; the expected order puts \sl and \slmult0 straight after \pard and before
    // the alignment.
    QTest::newRow("line spacing right after \\pard") << Build([](QTextCursor& c) {
        QTextBlockFormat f;
        f.setAlignment(Qt::AlignHCenter);
        f.setLineHeight(30, QTextBlockFormat::MinimumHeight);
        c.setBlockFormat(f);
        c.insertText(QStringLiteral("x"));
    }) << QByteArrayList{"\\pard\\sl450\\slmult0\\qc"};
    // The superscript run is written in a group that opens with \plain, and \plain follows the
    // group so the next run starts from plain format.
    QTest::newRow("raised text in a group of its own") << Build([](QTextCursor& c) {
        c.insertText(QStringLiteral("x"));
        QTextCharFormat up;
        up.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        c.insertText(QStringLiteral("2"), up);
        c.insertText(QStringLiteral(" y"), QTextCharFormat());
    }) << QByteArrayList{"{\\plain", "\\super 2}\\plain"};
    QTest::newRow("a bullet list and its \\listtext")
        << Build([](QTextCursor& c) {
               c.createList(QTextListFormat::ListDisc);
               c.insertText(QStringLiteral("x"));
           })
        << QByteArrayList{"{\\*\\listtable", "\\levelnfc23", "{\\*\\listoverridetable",
                          "\\ls1\\ilvl0{\\listtext", "\\u8226\\'95\\tab}"};
}

void TestRtf::writerOutput()
{
    QFETCH(Build, build);
    QFETCH(QByteArrayList, contains);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    build(cursor);
    const QByteArray rtf = RtfWriter::write(doc);
    for (const QByteArray& part : contains)
        QVERIFY2(rtf.contains(part), part.constData());
}

void TestRtf::languages_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArrayList>("written"); // in the file written after reading

    // Text without a language is written with \lang2070, the language the row name calls European
    // Portuguese.
    QTest::newRow("text without a language is European Portuguese")
        << QByteArray("{\\rtf1 Ol\\'e1}") << QByteArrayList{"\\lang2070 Ol"};
    QTest::newRow("a run keeps its own language")
        << QByteArray("{\\rtf1 a{\\lang1033 b}c}")
        << QByteArrayList{"\\lang2070 a", "\\lang1033 b", "\\lang2070 c"};
    // \deflang gives a language to runs that have none and is written out as that run's \lang.
    QTest::newRow("\\deflang is the language of runs without their own")
        << QByteArray("{\\rtf1\\deflang1033 a{\\lang2070 b}}")
        << QByteArrayList{"\\lang1033 a", "\\lang2070 b"};
    // \plain drops the run's own language and goes back to \deflang.
    QTest::newRow("\\plain goes back to \\deflang")
        << QByteArray("{\\rtf1\\deflang1031\\lang1033 a\\plain b}")
        << QByteArrayList{"\\lang1033 a", "\\lang1031 b"};
}

void TestRtf::languages()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArrayList, written);
    QTextDocument doc;
    QVERIFY(RtfReader::read(rtf, &doc));
    const QByteArray out = RtfWriter::write(doc);
    // The written file's \deflang2070 does not depend on the \deflang read from the input.
    QVERIFY(out.contains("\\deflang2070"));
    for (const QByteArray& part : written)
        QVERIFY2(out.contains(part), out.constData());
}

void TestRtf::insertAtCursor_data()
{
    using Paragraphs = RtfReader::Paragraphs;
    QTest::addColumn<QByteArray>("fragment");
    // KeepTarget and FromFragment decide whose paragraph format the joined paragraphs take.
    QTest::addColumn<Paragraphs>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paragraphs");

    // Into "Olá mundo", a centred paragraph with a 2-space line spacing, after "Olá".
    const auto keep = Paragraphs::KeepTarget;
    const auto bring = Paragraphs::FromFragment;
    QTest::newRow("pasted text only: the paragraph keeps its format")
        << QByteArray("{\\rtf1 X}") << keep << u"OláX mundo"_qs << QStringList{"centre sl>=1100"};
    // A fragment without \par gives only its characters; its \qr, \li720 and \sl450 are ignored.
    QTest::newRow("pasted within a paragraph: characters only")
        << QByteArray("{\\rtf1\\pard\\qr\\li720\\sl450 {\\b X}}") << keep << u"OláX mundo"_qs
        << QStringList{"centre sl>=1100"};
    // A joins the target paragraph and takes its format, B and C bring their own, and " mundo"
    // goes into C's paragraph and takes C's format.
    QTest::newRow("pasted paragraphs: those after the first bring their formats")
        << QByteArray("{\\rtf1\\pard\\qr A\\par\\pard\\qj B\\par\\pard\\li720 C}") << keep
        << u"OláA\nB\nC mundo"_qs << QStringList{"centre sl>=1100", "justify", "left li=720"};
    // After a fragment that ends in \par, " mundo" starts a new paragraph that keeps the target's
    // format.
    QTest::newRow("pasted paragraphs ending with \\par: the rest keeps its format")
        << QByteArray("{\\rtf1\\pard\\qr A\\par}") << keep << u"OláA\n mundo"_qs
        << QStringList{"centre sl>=1100", "centre sl>=1100"};
    QTest::newRow("fragment formats: text only keeps the paragraph's")
        << QByteArray("{\\rtf1 X}") << bring << u"OláX mundo"_qs << QStringList{"centre sl>=1100"};
    // Under FromFragment, the paragraph format of a fragment without \par replaces the target's.
    QTest::newRow("fragment formats: one without \\par applies to the paragraph")
        << QByteArray("{\\rtf1\\pard\\sl450 X}") << bring << u"OláX mundo"_qs
        << QStringList{"left sl>=450"};
    // "OláA" takes the fragment's right alignment, and "B mundo" keeps the target's format.
    QTest::newRow("fragment formats: \\par gives its format to the first part")
        << QByteArray("{\\rtf1\\pard\\qr A\\par B}") << bring << u"OláA\nB mundo"_qs
        << QStringList{"right", "centre sl>=1100"};
    // Bytes that are not RTF leave the text and format untouched.
    QTest::newRow("not RTF changes nothing")
        << QByteArray("X") << keep << u"Olá mundo"_qs << QStringList{"centre sl>=1100"};
}

void TestRtf::insertAtCursor()
{
    QFETCH(QByteArray, fragment);
    QFETCH(RtfReader::Paragraphs, mode);
    QFETCH(QString, text);
    QFETCH(QStringList, paragraphs);

    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setLineHeight(1100 / 15.0, QTextBlockFormat::MinimumHeight);
    cursor.setBlockFormat(centred);
    cursor.insertText(u"Olá mundo"_qs);
    // Position 3 is just after "Olá", as the rows expect.
    cursor.setPosition(3);
    RtfReader::insert(fragment, cursor, mode);
    QCOMPARE(doc.toPlainText(), text);
    QStringList got;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        got << describeBlock(b);
    // One description per paragraph, so the count of paragraphs is compared as well.
    QCOMPARE(got, paragraphs);
}

void TestRtf::selectionRtf_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // pards and pars count the paragraph starts and paragraph marks expected in the written
    // selection.
    QTest::addColumn<int>("pards");
    QTest::addColumn<int>("pars");
    QTest::addColumn<QString>("text");

    // "Olá mundo" / "Adeus": positions 0-8, the mark at 9, then 10-14.
    QTest::newRow("inside a paragraph") << 4 << 6 << 1 << 0 << "mu";
    // End 10 takes in the paragraph mark at 9, which is written as a single \par.
    QTest::newRow("up to the paragraph end") << 4 << 10 << 1 << 1 << "mundo\n";
    // Crossing into "Adeus" starts a second paragraph with its own \pard but no second \par.
    QTest::newRow("across paragraphs") << 4 << 12 << 2 << 1 << "mundo\nAd";
    // An empty selection writes no paragraph words at all.
    QTest::newRow("nothing selected") << 4 << 4 << 0 << 0 << "";
}

void TestRtf::selectionRtf()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, pards);
    QFETCH(int, pars);
    QFETCH(QString, text);

    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(u"Olá mundo"_qs, base());
    cursor.insertBlock();
    cursor.insertText(u"Adeus"_qs, base());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);

    // Only the cursor's selection is written, from start to end.
    const QByteArray rtf = RtfWriter::writeSelection(cursor);
    QCOMPARE(int(rtf.count("\\pard")), pards);
    // "\\par" followed by a newline is counted because "\\par" alone would also match each
    // "\\pard".
    QCOMPARE(int(rtf.count("\\par\n")), pars);
    QTextDocument back;
    QVERIFY(RtfReader::read(rtf, &back));
    // A selection ending with a paragraph mark reads back as that paragraph, the mark dropped.
    QCOMPARE(back.toPlainText(), text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text);
}

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
