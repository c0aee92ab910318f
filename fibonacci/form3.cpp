// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "fibonacci/form3.h"

#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "drawing/canvas_view.h"
#include "faces/fonts.h"
#include "fibonacci/figures/figures.h"
#include "fibonacci/figures/pascal_triangle.h"
#include "fibonacci/figures/rabbits.h"
#include "fibonacci/world_picture.h"
#include "ui/labels.h"
#include "ui/line_shape.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

namespace lumedra::fibonacci {

using drawing::CanvasView;
using ui::pointTw;
using ui::px;
using ui::rectTw;
using ui::sizeTw;

namespace {

// Inner size of the canvas: 9550 twips square with a 1-pixel sunken border, so that the fixed
// 635 of the polygon fills lands on its last pixel.
constexpr int kCanvasBorder = 1;
constexpr int kCanvasInner = 635;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Sizes of the pictures of a pair, in twips.
constexpr QSize kFertileTw(1095, 525);
constexpr QSize kYoungTw(1095, 510);

// Lefts of the buttons in their frames, in twips.
constexpr int kBotaoLefts[5] = {420, 1410, 2400, 3390, 4380};
constexpr int kDominoLefts[5] = {420, 1395, 2370, 3345, 4320};
constexpr int kBotaoILefts[6] = {300, 1140, 1980, 2820, 3660, 4500};
constexpr int kBotaoDLefts[8] = {180, 822, 1464, 2106, 2748, 3390, 4032, 4680};
constexpr int kFWLefts[6] = {1680, 2268, 2856, 3444, 4032, 4620};

// The page's menu bar after "Ficheiro".
constexpr drawing::DrawingPage::MenuEntry kMenu[] = {
    {"Número de ouro", ui::PageId::Golden, true},
    {"Instruções", ui::PageId::Instructions, false},
    {"Comentários", ui::PageId::Comments, true},
};

const char* const kMonthNames[Form3::kMonths] = {"Janeiro", "Fevereiro", "Março",
                                                 "Abril",   "Maio",      "Junho"};

// A picture of the page: the month texts made from their sources are in ":/fibonacci/", the
// drawings of the pairs and the hutch in ":/rabbits/".
QString asset(const QString& path)
{
    const QString resource = QStringLiteral(":/") + path;
    return QFile::exists(resource) ? resource : QString();
}

QFont sansSerif(bool bold = false)
{
    return faces::designFont(QStringLiteral("MS Sans Serif"), 8.25, bold);
}

// A label over the canvas: sized to its text on a white ground, placed in canvas twips.
QLabel* canvasLabel(CanvasView* view, const QString& name, const QString& text, QColor color,
                    QPoint placeTw)
{
    auto* label = new QLabel(text, view);
    label->setObjectName(name);
    label->setFont(sansSerif());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->adjustSize();
    label->move(view->twipsToWidget(placeTw.x(), placeTw.y()));
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        QRect geometryTw)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(sansSerif());
    button->setGeometry(
        rectTw(geometryTw.x(), geometryTw.y(), geometryTw.width(), geometryTw.height()));
    return button;
}

ui::PictureBox* makePicture(QWidget* parent, const QString& name, QSize twips,
                            const QString& source = {})
{
    auto* picture = new ui::PictureBox(parent);
    picture->setObjectName(name);
    picture->resize(sizeTw(twips.width(), twips.height()));
    if (!source.isEmpty())
        picture->setSource(source);
    return picture;
}

// The arrowheads of the graph frame's axes, in black on a transparent 16 x 16 box whose top-left
// corner the frame gives (the box's transparent part lets the letter "x" beneath show). SetaH
// carries the x axis on past its end: the axis meets the box at its fourth column, on its fifth
// row. SetaV caps the y axis, which runs down the box's fifth column from its top edge.
QImage arrowhead(Qt::Orientation orientation)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    if (orientation == Qt::Horizontal)
        painter.drawPolygon(QPolygonF{{3, 0.5}, {12.5, 4.5}, {3, 8.5}});
    else
        painter.drawPolygon(QPolygonF{{0.5, 9.5}, {4.5, 0}, {8.5, 9.5}});
    return image;
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    default: return false;
    }
}

} // namespace

Form3::Form3(StepRunner::Speed speed, double canvasScale, QWidget* parent)
    : drawing::DrawingPage(QStringLiteral("SUCESSÃO DE FIBONACCI"), QPoint(45, 675),
                           QSize(15240, 10710), QSize(kCanvasInner, kCanvasInner), kCanvasBorder,
                           kMenu, speed, canvasScale, parent)
{
    setObjectName(QStringLiteral("Form3"));
    buildLayout();
    for (int n = 1; n <= kTimers; ++n) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("Timer1_%1").arg(n));
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, this, [this, n] { Timer1_Timer(n); });
        m_timers[size_t(n)] = timer;
    }
    blockInputWhileASegmentRuns();
    // The presenter's key: the next month.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_PageDown)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &Form3::goOn);
    Load();
}

Form3::~Form3()
{
    // A segment in progress goes with the page and draws nothing more.
    runner().abandon();
}

// ---- layout --------------------------------------------------------------------------------

void Form3::buildLayout()
{
    QWidget* page = content();

    m_label9 =
        ui::makeLabel(page, QStringLiteral("Label9"), QStringLiteral("OS COELHOS DE FIBONACCI"),
                      faces::designFont(QStringLiteral("Comic Sans MS"), 26.25, true), kRed,
                      QPoint(928, 60), QSize(7815, 735));
    m_label9->setAlignment(Qt::AlignCenter);

    canvasView()->move(pointTw(60, 1080));
    buildCanvasOverlays();

    m_tabs = new QTabWidget(page);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(rectTw(9720, 0, 5415, 10635));
    m_tabs->setFont(sansSerif());
    for (const char* caption : {"Coelhos", "Dominós", "Ilusões", "Diversos"})
        m_tabs->addTab(new QWidget(m_tabs), QString::fromUtf8(caption));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });

    // The four frames lie over the tab control's page, not in it: a tab selection shows one.
    const char* const frameNames[4] = {"FrameCoelhos", "FrameDominó", "FrameIlusões",
                                       "FrameDiversos"};
    const char* const frameCaptions[4] = {"Coelhos", "Dominós", "Ilusões", "Diversos"};
    for (int i = 0; i < 4; ++i) {
        auto* frame = new QGroupBox(QString::fromUtf8(frameCaptions[i]), page);
        frame->setObjectName(QString::fromUtf8(frameNames[i]));
        frame->setGeometry(rectTw(9780, 840, 5300, 9675));
        frame->setFont(i == 2 ? faces::designFont(QStringLiteral("Comic Sans MS"), 9.75, true)
                              : sansSerif(true));
        frame->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 255); }"));
        m_frames[size_t(i)] = frame;
    }
    buildRabbitsFrame(m_frames[0]);
    buildDominoFrame(m_frames[1]);
    buildIllusionsFrame(m_frames[2]);
    buildMiscFrame(m_frames[3]);
}

void Form3::buildCanvasOverlays()
{
    CanvasView* v = canvasView();
    const QColor black(0, 0, 0);

    // The month table: headings, column rules, month numbers and counts.
    m_line1 = new ui::LineShape(Qt::Vertical, px(9300 - 180), 1, black, v);
    m_line1->setObjectName(QStringLiteral("Line1"));
    m_line1->placeStartAt(v->twipsToWidget(540, 180));
    m_line2 = new ui::LineShape(Qt::Vertical, px(9300 - 180), 1, black, v);
    m_line2->setObjectName(QStringLiteral("Line2"));
    m_line2->placeStartAt(v->twipsToWidget(1440, 180));
    m_label2 =
        canvasLabel(v, QStringLiteral("Label2"), QStringLiteral("Mês"), black, QPoint(120, 360));
    m_label7 =
        canvasLabel(v, QStringLiteral("Label7"), QStringLiteral("Número"), black, QPoint(720, 240));
    m_label8 = canvasLabel(v, QStringLiteral("Label8"), QStringLiteral("de casais"), black,
                           QPoint(660, 420));
    const char* const counts[kMonths] = {"1", "1", "2", "3", "5", "8"};
    for (int k = 1; k <= kMonths; ++k) {
        const int top = 1500 + 1368 * (k - 1);
        m_mes[size_t(k)] = canvasLabel(v, QStringLiteral("Mês_%1").arg(k),
                                       QStringLiteral("%1º").arg(k), black, QPoint(180, top));
        m_casais[size_t(k)] =
            canvasLabel(v, QStringLiteral("Casais_%1").arg(k), QString::fromLatin1(counts[k - 1]),
                        black, QPoint(960, top));
        if (k > 1) {
            m_mes[size_t(k)]->hide();
            m_casais[size_t(k)]->hide();
        }
    }

    // The name of the month, in the window's colours inside a single border.
    m_label5 = new QLabel(QStringLiteral("Janeiro"), v);
    m_label5->setObjectName(QStringLiteral("Label5"));
    m_label5->setFont(sansSerif());
    m_label5->setAlignment(Qt::AlignCenter);
    m_label5->setStyleSheet(QStringLiteral("QLabel { border: 1px solid rgb(128, 128, 128); "
                                           "background-color: palette(base); "
                                           "color: palette(text); }"));
    m_label5->setGeometry(QRect(v->twipsToWidget(6540, 60), sizeTw(1050, 255)));

    // The hutch, to which the fertile pairs go.
    m_image10 = makePicture(v, QStringLiteral("Image10"), QSize(1800, 1575),
                            asset(QStringLiteral("rabbits/image10.svg")));

    // The still pictures of the pairs, then the sprites that slide over them.
    const QString fertile = asset(QStringLiteral("rabbits/image1.svg"));
    const QString young = asset(QStringLiteral("rabbits/image2.svg"));
    for (int k = 1; k <= kFertile; ++k) {
        auto* p = new WorldPicture(v, sizeTw(kFertileTw.width(), kFertileTw.height()));
        p->setObjectName(QStringLiteral("Image1_%1").arg(k));
        p->setSource(fertile);
        p->hide();
        m_image1[size_t(k)] = p;
    }
    for (int k = 1; k <= kYoung; ++k) {
        auto* p = new WorldPicture(v, sizeTw(kYoungTw.width(), kYoungTw.height()));
        p->setObjectName(QStringLiteral("Image2_%1").arg(k));
        p->setSource(young);
        if (k > 1)
            p->hide();
        m_image2[size_t(k)] = p;
    }
    for (const StillPicture& s : stillPictures()) {
        WorldPicture* p = s.fertile ? m_image1[size_t(s.index)] : m_image2[size_t(s.index)];
        p->setToolTip(QString::fromUtf8(s.tooltip));
    }
    for (int i = 0; i < 5; ++i) {
        const bool isYoung = i == 1 || i == 4; // ImageB and ImageE
        const QSize tw = isYoung ? kYoungTw : kFertileTw;
        auto* p = new WorldPicture(v, sizeTw(tw.width(), tw.height()));
        p->setObjectName(QStringLiteral("Image%1").arg(QChar('A' + i)));
        p->setSource(isYoung ? young : fertile);
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->hide();
        m_sprites[size_t(i)] = p;
    }

    // The overlays of the other tabs.
    m_label13 = canvasLabel(v, QStringLiteral("Label13"), QStringLiteral("Dominós:"), kBlue,
                            QPoint(8340, 180));
    m_label13->hide();
    m_image5 = makePicture(v, QStringLiteral("Image5"), QSize(6225, 8115));
    m_image5->setImage(PascalTriangleImage(m_image5->size()));
    m_image5->move(v->twipsToWidget(1680, 480));
    m_image5->hide();
    m_setaH = makePicture(v, QStringLiteral("SetaH"), QSize(240, 240));
    m_setaH->setImage(arrowhead(Qt::Horizontal));
    m_setaH->hide();
    m_setaV = makePicture(v, QStringLiteral("SetaV"), QSize(240, 240));
    m_setaV->setImage(arrowhead(Qt::Vertical));
    m_setaV->hide();
}

void Form3::buildRabbitsFrame(QGroupBox* frame)
{
    for (int i = 1; i <= kRabbitButtons; ++i) {
        m_botao[size_t(i)] =
            makeButton(frame, QStringLiteral("Botão_%1").arg(i), QString::number(i),
                       QRect(kBotaoLefts[i - 1], 480, 435, 435));
        connect(m_botao[size_t(i)], &QPushButton::clicked, this, [this, i] { Botao_Click(i); });
    }

    m_check1 = new QCheckBox(QStringLiteral("Com linhas a apontar a descendência"), frame);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setFont(sansSerif());
    m_check1->setGeometry(rectTw(1080, 1200, 3075, 255));
    {
        QPalette palette = m_check1->palette();
        palette.setColor(QPalette::WindowText, kBlue);
        m_check1->setPalette(palette);
    }
    m_check1->setChecked(true);

    const QFont instructions = faces::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    ui::makeLabel(frame, QStringLiteral("Label1"),
                  QStringLiteral("Vá premindo os botões ordenadamente e"), instructions, kBlue,
                  QPoint(780, 1680));
    ui::makeLabel(frame, QStringLiteral("Label3"),
                  QStringLiteral("aguarde que os movimentos terminem."), instructions, kBlue,
                  QPoint(960, 1980));
    ui::makeLabel(frame, QStringLiteral("Label4"),
                  QStringLiteral("Passe o ponteiro do rato sobre as imagens"), instructions, kBlue,
                  QPoint(360, 2460));
    ui::makeLabel(frame, QStringLiteral("Label6"), QStringLiteral("Para ver os nomes dos coelhos."),
                  instructions, kBlue, QPoint(720, 2760));

    m_reiniciar = makeButton(frame, QStringLiteral("Reiniciar"), QStringLiteral("Reiniciar"),
                             QRect(1740, 3240, 1155, 315));
    connect(m_reiniciar, &QPushButton::clicked, this, &Form3::Reiniciar_Click);

    for (int k = 0; k < kMonths; ++k) {
        m_image3[size_t(k)] =
            makePicture(frame, QStringLiteral("Image3_%1").arg(k), QSize(5175, 5415),
                        asset(QStringLiteral("fibonacci/image3_%1.svg").arg(k)));
    }
}

void Form3::buildDominoFrame(QGroupBox* frame)
{
    for (int n = 1; n <= 5; ++n) {
        m_domino[size_t(n)] =
            makeButton(frame, QStringLiteral("Dominó%1").arg(n), QString::number(n),
                       QRect(kDominoLefts[n - 1], 480, 495, 495));
        connect(m_domino[size_t(n)], &QPushButton::clicked, this, [this, n] { Domino_Click(n); });
    }
    // Why the numbers of tilings are the Fibonacci numbers; always on view in the frame.
    m_imageDO = makePicture(frame, QStringLiteral("ImageDO"), QSize(5160, 7320),
                            asset(QStringLiteral("fibonacci/imagedo.svg")));
    m_imageDO->move(pointTw(60, 2160));
}

void Form3::buildIllusionsFrame(QGroupBox* frame)
{
    for (int n = 1; n <= 6; ++n) {
        m_botaoI[size_t(n)] =
            makeButton(frame, QStringLiteral("BotãoI%1").arg(n), QString::number(n),
                       QRect(kBotaoILefts[n - 1], 600, 495, 495));
        connect(m_botaoI[size_t(n)], &QPushButton::clicked, this, [this, n] { BotaoI_Click(n); });
    }
    const QFont instructions = faces::designFont(QStringLiteral("Comic Sans MS"), 8.25, true);
    ui::makeLabel(frame, QStringLiteral("Label12"),
                  QStringLiteral("Utilizando algumas figuras geométricas com dimensões que"),
                  instructions, kBlue, QPoint(240, 1380));
    ui::makeLabel(frame, QStringLiteral("Label11"),
                  QStringLiteral("são termos consecutivos da sucessão de Fibonacci podem"),
                  instructions, kBlue, QPoint(308, 1800));
    ui::makeLabel(frame, QStringLiteral("Label10"),
                  QStringLiteral("fazer-se algumas ilusões. Prima os botões para as ver."),
                  instructions, kBlue, QPoint(368, 2160));
    // The explanations, one shown at a time under the labels; 5100 twips wide so that they fit
    // in the 5300-twip frame.
    for (int n = 1; n <= 6; ++n) {
        m_imageI[size_t(n)] = makePicture(frame, QStringLiteral("ImageI_%1").arg(n),
                                          QSize(5100, n <= 3 ? 6690 : 6675),
                                          asset(QStringLiteral("fibonacci/imagei_%1.svg").arg(n)));
    }
}

void Form3::buildMiscFrame(QGroupBox* frame)
{
    for (int n = 1; n <= 8; ++n) {
        m_botaoD[size_t(n)] =
            makeButton(frame, QStringLiteral("BotãoD%1").arg(n), QString::number(n),
                       QRect(kBotaoDLefts[n - 1], 360, 435, 435));
        connect(m_botaoD[size_t(n)], &QPushButton::clicked, this, [this, n] { BotaoD_Click(n); });
    }
    ui::makeLabel(frame, QStringLiteral("Label14"), QStringLiteral("Fibonacci word:"), sansSerif(),
                  kBlue, QPoint(240, 1140));
    for (int n = 1; n <= 6; ++n) {
        m_fw[size_t(n)] = makeButton(frame, QStringLiteral("FW%1").arg(n), QString::number(n),
                                     QRect(kFWLefts[n - 1], 1080, 255, 255));
        m_fw[size_t(n)]->setStyleSheet(QStringLiteral("padding: 0px;"));
        connect(m_fw[size_t(n)], &QPushButton::clicked, this, [this, n] { FW_Click(n); });
    }
    for (int n = 1; n <= 9; ++n) {
        const QSize tw = n <= 7 ? QSize(5100, 7875) : QSize(4770, 7830);
        m_imageDiv[size_t(n)] =
            makePicture(frame, QStringLiteral("ImageDiv_%1").arg(n), tw,
                        asset(QStringLiteral("fibonacci/imagediv_%1.svg").arg(n)));
    }
}

// ---- load, clearing, tabs and restart ---------------------------------------------------------

void Form3::Load()
{
    // The canvas's place, the hutch's, then the rabbits' world.
    Canvas& canvas = Picture1();
    canvas.setScaleMode(Canvas::ScaleTwips);
    canvasView()->move(pointTw(60, 1080));
    m_image10->move(canvasView()->twipsToWidget(7800, 0));
    canvas.setScaleMode(Canvas::ScalePixels);
    canvas.Scale(-40, 40, 60, -30);
    // Every pair hidden but January's, each at its place in the table.
    for (int k = 1; k <= kFertile; ++k)
        m_image1[size_t(k)]->hide();
    for (int k = 1; k <= kYoung; ++k)
        m_image2[size_t(k)]->hide();
    for (WorldPicture* s : m_sprites)
        s->hide();
    m_image2[1]->show();
    for (const StillPicture& s : stillPictures()) {
        WorldPicture* p = s.fertile ? m_image1[size_t(s.index)] : m_image2[size_t(s.index)];
        p->place(s.left, s.top);
    }
    // January's month number; the other months and counts hidden.
    for (int k = 2; k <= kMonths; ++k) {
        m_mes[size_t(k)]->hide();
        m_casais[size_t(k)]->hide();
    }
    m_mes[1]->show();
    // The month texts in their place; January's shown.
    for (ui::PictureBox* p : m_image3) {
        p->move(pointTw(40, 4140));
        p->hide();
    }
    m_image3[0]->show();
    // The explanations of the illusions and of "Diversos" in their places, hidden.
    for (int n = 1; n <= 6; ++n) {
        m_imageI[size_t(n)]->move(pointTw(90, 2900));
        m_imageI[size_t(n)]->hide();
    }
    for (int n = 1; n <= 8; ++n) {
        m_imageDiv[size_t(n)]->move(pointTw(100, 1680));
        m_imageDiv[size_t(n)]->hide();
    }
    m_imageDiv[9]->move(pointTw(250, 1680));
    m_imageDiv[9]->hide();
    // Only the first month button enabled, January named, every timer off.
    for (int i = 2; i <= kRabbitButtons; ++i)
        m_botao[size_t(i)]->setEnabled(false);
    m_botao[1]->setEnabled(true);
    m_label5->setText(QStringLiteral("Janeiro"));
    for (int n = 1; n <= kTimers; ++n)
        setTimerEnabled(n, false);
    // The rabbits' frame shown, the others hidden, all at one place.
    for (QGroupBox* frame : m_frames)
        frame->move(pointTw(9780, 840));
    m_frames[0]->show();
    m_frames[2]->hide();
    m_frames[1]->hide();
    m_frames[3]->hide();
}

void Form3::ClearFibonacciCanvas()
{
    Picture1().Cls();
    for (int k = 1; k <= kFertile; ++k)
        m_image1[size_t(k)]->hide();
    for (int k = 1; k <= kYoung; ++k)
        m_image2[size_t(k)]->hide();
    for (int k = 1; k <= kMonths; ++k) {
        m_mes[size_t(k)]->hide();
        m_casais[size_t(k)]->hide();
    }
    for (WorldPicture* s : m_sprites)
        s->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_label2, m_label5, m_label7, m_label8, m_line1, m_line2,
                                         m_image10, m_setaH, m_setaV, m_image5, m_label13})
        w->hide();
}

void Form3::selectTab(int index)
{
    m_tabs->setCurrentIndex(index); // a change of tab runs SSTab1_Click
}

void Form3::SSTab1_Click()
{
    ClearFibonacciCanvas();
    m_shownKind = 0;
    m_monthsShown.clear();
    const int tab = m_tabs->currentIndex();
    for (int i = 0; i < 4; ++i)
        m_frames[size_t(i)]->setVisible(i == tab);
    switch (tab) {
    case 0:
        for (QWidget* w : std::initializer_list<QWidget*>{m_label2, m_label5, m_label7, m_label8,
                                                          m_line1, m_line2, m_image10, m_image2[1],
                                                          m_mes[1], m_casais[1]})
            w->show();
        m_label9->setText(QStringLiteral("COELHOS DE FIBONACCI"));
        break;
    case 1: m_label9->setText(QStringLiteral("DOMINÓS")); break;
    case 2: m_label9->setText(QStringLiteral("ILUSÕES")); break;
    case 3: m_label9->setText(QStringLiteral("DIVERSOS")); break;
    default: break;
    }
}

void Form3::Reiniciar_Click()
{
    // A segment caught in the middle ends here too: nothing of it draws on the fresh table.
    runner().abandon();
    Picture1().Cls();
    m_shownKind = 0;
    m_monthsShown.clear();
    Load();
}

// ---- the figures of the other tabs ----------------------------------------------------------

void Form3::Domino_Click(int n)
{
    if (n < 1 || n > 5)
        return;
    m_shownKind = 2;
    m_shownNumber = n;
    DrawDominoes(*this, n);
}

void Form3::BotaoI_Click(int n)
{
    if (n < 1 || n > 6)
        return;
    m_shownKind = 3;
    m_shownNumber = n;
    DrawIllusion(*this, n);
}

void Form3::BotaoD_Click(int n)
{
    if (n < 1 || n > 8)
        return;
    m_shownKind = 4;
    m_shownNumber = n;
    DrawMiscellaneous(*this, n);
}

void Form3::FW_Click(int n)
{
    if (n < 1 || n > 6)
        return;
    m_shownKind = 5;
    m_shownNumber = n;
    DrawFibonacciWord(*this, n);
}

// ---- in front of a class -------------------------------------------------------------------

void Form3::goOn()
{
    if (m_tabs->currentIndex() != 0 || rabbitsBusy())
        return;
    for (int i = 1; i <= kRabbitButtons; ++i) {
        if (m_botao[size_t(i)]->isEnabled()) {
            m_botao[size_t(i)]->click();
            return;
        }
    }
}

bool Form3::hasFigure() const
{
    return m_tabs->currentIndex() == 0 || m_shownKind > 1;
}

void Form3::runPendingSegments()
{
    for (bool ran = true; ran;) {
        ran = false;
        for (int n = 1; n <= kTimers; ++n) {
            if (m_timerEnabled[size_t(n)] && !runner().isRunning()) {
                Timer1_Timer(n);
                ran = true;
            }
        }
    }
}

QImage Form3::renderFigure(double scale)
{
    // The same figure on a page of its own, drawn at once: the tab, then its button (for the
    // rabbits, the months pressed since the table was cleared, each to its end).
    Form3 replica(StepRunner::Speed::Instant, scale);
    replica.selectTab(m_tabs->currentIndex());
    if (m_tabs->currentIndex() == 0) {
        for (int month : m_monthsShown) {
            replica.Botao_Click(month);
            replica.runPendingSegments();
        }
    } else if (m_shownKind == 2) {
        replica.Domino_Click(m_shownNumber);
    } else if (m_shownKind == 3) {
        replica.BotaoI_Click(m_shownNumber);
    } else if (m_shownKind == 4) {
        replica.BotaoD_Click(m_shownNumber);
    } else if (m_shownKind == 5) {
        replica.FW_Click(m_shownNumber);
    }
    return replica.finalSnapshot();
}

QString Form3::figureTitle() const
{
    switch (m_tabs->currentIndex() == 0 ? 1 : m_shownKind) {
    case 1: return QStringLiteral("Coelhos de Fibonacci, %1").arg(m_label5->text());
    case 2: return QStringLiteral("Dominós %1").arg(m_shownNumber);
    case 3: return QStringLiteral("Ilusão %1").arg(m_shownNumber);
    case 4: return QStringLiteral("Diversos %1").arg(m_shownNumber);
    case 5: return QStringLiteral("Palavra de Fibonacci %1").arg(m_shownNumber);
    default: return QStringLiteral("Sucessão de Fibonacci");
    }
}

QString Form3::explanationSource() const
{
    // The picture on view in the frame of the tab on view.
    const int tab = m_tabs->currentIndex();
    auto shown = [](const auto& pictures) -> QString {
        for (const ui::PictureBox* p : pictures) {
            if (p && !p->isHidden())
                return p->source();
        }
        return {};
    };
    switch (tab) {
    case 0: return shown(m_image3);
    case 1: return m_imageDO->source();
    case 2: return shown(m_imageI);
    case 3: return shown(m_imageDiv);
    default: return {};
    }
}

// ---- the rabbit animation ------------------------------------------------------------------

void Form3::Botao_Click(int i)
{
    if (i < 1 || i > kRabbitButtons)
        return;
    m_shownKind = 1;
    m_monthsShown.push_back(i);
    // Another tab may have changed the world since the page was loaded.
    Canvas& canvas = Picture1();
    canvas.Scale(-40, 40, 60, -30);
    canvas.setForeColor(palette::LightBlue);
    canvas.setDrawWidth(3);
    // The month's text, number and name; its first segment starts.
    m_image3[size_t(i - 1)]->hide();
    m_image3[size_t(i)]->show();
    m_mes[size_t(i + 1)]->show();
    if (i == 1)
        m_casais[2]->show();
    m_label5->setText(QString::fromUtf8(kMonthNames[i]));
    static constexpr int kFirstSegment[kRabbitButtons + 1] = {0, 1, 2, 4, 6, 9};
    setTimerEnabled(kFirstSegment[i], true);
}

void Form3::Timer1_Timer(int n)
{
    if (n < 1 || n > kTimers || !m_timerEnabled[size_t(n)])
        return;
    // One segment at a time: a timer that comes due while another segment runs waits for it.
    if (runner().isRunning())
        return;
    runner().start(RabbitSegment(*this, n));
}

bool Form3::timerEnabled(int n) const
{
    return n >= 1 && n <= kTimers && m_timerEnabled[size_t(n)];
}

void Form3::setTimerEnabled(int n, bool enabled)
{
    if (n < 1 || n > kTimers)
        return;
    m_timerEnabled[size_t(n)] = enabled;
    if (!enabled)
        m_timers[size_t(n)]->stop();
    else if (!m_timers[size_t(n)]->isActive())
        m_timers[size_t(n)]->start();
}

bool Form3::rabbitsBusy() const
{
    if (runner().isRunning())
        return true;
    for (int n = 1; n <= kTimers; ++n) {
        if (m_timerEnabled[size_t(n)])
            return true;
    }
    return false;
}

void Form3::blockInputWhileASegmentRuns()
{
    // The page watches its own controls only (not the whole application), and lets through
    // the input of "Reiniciar" and the tabs.
    content()->installEventFilter(this);
    for (QWidget* w : content()->findChildren<QWidget*>()) {
        if (w != m_reiniciar && w != m_tabs->tabBar() && !m_tabs->tabBar()->isAncestorOf(w))
            w->installEventFilter(this);
    }
}

bool Form3::eventFilter(QObject* watched, QEvent* event)
{
    // While a segment runs the page takes no input of its own; its menus stay live.
    if (isUserInput(event->type()) && runner().isRunning())
        return true;
    return drawing::DrawingPage::eventFilter(watched, event);
}

// ---- what the figures and the rabbits see -----------------------------------------------------

QWidget* Form3::overlay(Overlay which) const
{
    switch (which) {
    case Overlay::Label13: return m_label13;
    case Overlay::Image5: return m_image5;
    case Overlay::SetaH: return m_setaH;
    case Overlay::SetaV: return m_setaV;
    }
    return nullptr;
}

void Form3::setOverlayVisible(Overlay which, bool visible)
{
    overlay(which)->setVisible(visible);
}

void Form3::placeOverlay(Overlay which, double left, double top)
{
    overlay(which)->move(canvasView()->worldToWidget(left, top));
}

void Form3::showExplanation(Explanations group, int n)
{
    if (group == Explanations::Illusions) {
        for (int k = 1; k <= 6; ++k)
            m_imageI[size_t(k)]->setVisible(k == n);
    } else {
        for (int k = 1; k <= 9; ++k)
            m_imageDiv[size_t(k)]->setVisible(k == n);
    }
}

Sprite& Form3::sprite(char name)
{
    return *m_sprites[size_t(name - 'A')];
}

void Form3::showStill(bool fertile, int k)
{
    (fertile ? m_image1[size_t(k)] : m_image2[size_t(k)])->show();
}

void Form3::showCount(int month)
{
    m_casais[size_t(month)]->show();
}

void Form3::setMonthButtonEnabled(int i, bool enabled)
{
    m_botao[size_t(i)]->setEnabled(enabled);
}

bool Form3::linesWanted() const
{
    return m_check1->isChecked();
}

} // namespace lumedra::fibonacci
