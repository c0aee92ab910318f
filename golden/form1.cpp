// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "golden/form1.h"

#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "drawing/canvas_view.h"
#include "drawing/full_screen_view.h"
#include "faces/fonts.h"
#include "golden/constructions/construction_canvas.h"
#include "ui/labels.h"
#include "ui/line_shape.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <limits>

namespace lumedra::golden {

using ui::pointTw;
using ui::px;
using ui::rectTw;

namespace {

// Inner size of the canvas: a 640-pixel square with a 2-pixel sunken border.
constexpr int kCanvasBorder = 2;
constexpr int kCanvasInner = 640 - 2 * kCanvasBorder;

// Lefts of the twelve buttons of a row and tops of the four rows, in twips inside Frame2.
constexpr int kButtonLefts[12] = {120,  545,  970,  1395, 1820, 2245,
                                  2670, 3095, 3520, 3945, 4370, 4800};
constexpr int kButtonTops[4] = {300, 720, 1140, 1560};

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The page's menu bar after "Ficheiro".
constexpr drawing::DrawingPage::MenuEntry kMenu[] = {
    {"Fibonacci", ui::PageId::Fibonacci, true},
    {"Instruções", ui::PageId::Instructions, false},
    {"Comentários", ui::PageId::Comments, true},
};

} // namespace

Form1::Form1(StepRunner::Speed speed, double canvasScale, QWidget* parent)
    : drawing::DrawingPage(QStringLiteral("NÚMERO DE OURO"), QPoint(45, 675), QSize(15240, 10710),
                           QSize(kCanvasInner, kCanvasInner), kCanvasBorder, kMenu, speed,
                           canvasScale, parent)
{
    setObjectName(QStringLiteral("Form1"));
    buildLayout();
    // A construction that fails is abandoned; the page comes back to rest.
    connect(&runner(), &StepRunner::failed, this, [this] { FinishConstruction(); });
    // The presenter's keys, what clickers send: on, back, replay; and full screen.
    auto keys = [this](std::initializer_list<QKeySequence> sequences, auto action) {
        for (const QKeySequence& key : sequences) {
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, this, action);
            m_shortcuts.push_back(shortcut);
        }
    };
    keys({Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right, Qt::Key_PageDown},
         &Form1::goOn);
    keys({Qt::Key_Left, Qt::Key_PageUp}, &Form1::goBack);
    keys({Qt::Key_R}, &Form1::replay);
    keys({Qt::Key_F11}, [this] { setFullScreen(true); });
    connect(addMenuBarAction(QStringLiteral("Ecrã inteiro")), &QAction::triggered, this,
            [this] { setFullScreen(true); });
    Load();
}

Form1::~Form1()
{
    // The running construction, if any, goes with the page and draws nothing more; so does the
    // one drawing in full screen.
    m_fullScreen.reset();
    m_replica.reset();
    runner().abandon();
}

void Form1::buildLayout()
{
    QWidget* page = content();

    ui::makeLabel(page, QStringLiteral("Label1"), QStringLiteral("NÚMERO DE OURO"),
                  faces::designFont(QStringLiteral("Comic Sans MS"), 20.25, true), kRed,
                  QPoint(1860, 240));

    auto* shape4 = new QFrame(page);
    shape4->setObjectName(QStringLiteral("Shape4"));
    shape4->setGeometry(rectTw(7500, 120, 2175, 795));
    shape4->setStyleSheet(QStringLiteral("QFrame#Shape4 { border: 2px solid rgb(255, 0, 0); }"));

    ui::makeLabel(page, QStringLiteral("Label2"), QStringLiteral("Está visível o exemplo"),
                  faces::designFont(QStringLiteral("MS Sans Serif"), 8.25, true), kBlue,
                  QPoint(7620, 180));
    m_label3 = ui::makeLabel(page, QStringLiteral("Label3"), QString(),
                             faces::designFont(QStringLiteral("MS Sans Serif"), 13.5, true), kRed,
                             QPoint(8400, 480), QSize(435, 375));
    m_label3->setAlignment(Qt::AlignCenter);

    drawing::CanvasView* view = canvasView();
    view->move(pointTw(60, 1020));

    // The three bars of the extreme and mean ratio, laid over the canvas.
    struct Bar {
        int lengthTw;
        int width;
        QRgb color;
    };
    const Bar bars[4] = {{0, 0, 0},
                         {4500, 2, palette::LightRed},
                         {2625, 2, palette::LightGreen},
                         {7125, 1, palette::LightBlue}};
    for (int k = 1; k <= 3; ++k) {
        m_shapes[size_t(k)] = new ui::LineShape(Qt::Horizontal, px(bars[k].lengthTw), bars[k].width,
                                                QColor::fromRgb(bars[k].color), view);
        m_shapes[size_t(k)]->setObjectName(QStringLiteral("Shape%1").arg(k));
        m_shapes[size_t(k)]->hide();
    }

    m_frame2 = new QGroupBox(QStringLiteral("Construção número ..."), page);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setGeometry(rectTw(9840, 0, 5235, 1995));
    m_frame2->setFont(faces::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_frame2->setStyleSheet(QStringLiteral("QGroupBox#Frame2 { color: rgb(0, 0, 255); }"));
    const QFont buttonFont = faces::designFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    for (int n = 1; n <= kConstructions; ++n) {
        auto* button = new QPushButton(QString::number(n), m_frame2);
        button->setObjectName(QStringLiteral("Command9_%1").arg(n));
        button->setFont(buttonFont);
        button->setGeometry(
            rectTw(kButtonLefts[(n - 1) % 12], kButtonTops[(n - 1) / 12], 315, 315));
        button->setStyleSheet(QStringLiteral("padding: 0px;"));
        connect(button, &QPushButton::clicked, this, [this, n] { Command9_Click(n); });
        m_command9[size_t(n)] = button;
    }

    m_continuar = new QPushButton(QStringLiteral("Continuar"), page);
    m_continuar->setObjectName(QStringLiteral("Continuar"));
    m_continuar->setGeometry(rectTw(9900, 2040, 5175, 435));
    m_continuar->setFont(faces::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    connect(m_continuar, &QPushButton::clicked, this, &Form1::Continuar_Click);

    for (int i = 0; i < kExplanations; ++i) {
        auto* picture = new ui::PictureBox(page);
        picture->setObjectName(QStringLiteral("Image2_%1").arg(i));
        const bool empty = i == 0 || i == 39 || i == 40;
        picture->resize(empty ? ui::sizeTw(4575, 5355) : ui::sizeTw(4770, 7830));
        const QString path =
            QStringLiteral(":/golden/image2_%1.svg").arg(i, 2, 10, QLatin1Char('0'));
        if (!empty && QFile::exists(path))
            picture->setSource(path);
        m_image2[size_t(i)] = picture;
    }

    m_image1 = new ui::PictureBox(page);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(rectTw(720, 4920, 9525, 9525));
}

void Form1::Load()
{
    Canvas& canvas = Picture1();
    // The canvas is in pixels as laid out: its inner size is read first, for the flood fill;
    // then the default world.
    canvas.setScaleMode(Canvas::ScalePixels);
    m_canvasPixelWidth = canvas.ScaleWidth();
    m_canvasPixelHeight = canvas.ScaleHeight();
    canvas.Scale(-10, 10, 10, -10);
    // The canvas's place and size are those of the layout.
    canvasView()->move(pointTw(60, 1020));
    // No bars, no pictures, no number; "Continuar" grey and disabled.
    for (int k = 1; k <= 3; ++k)
        setShapeVisible(k, false);
    for (int i = 0; i < kExplanations; ++i) {
        m_image2[size_t(i)]->move(pointTw(10080, 2700));
        m_image2[size_t(i)]->hide();
    }
    m_image1->hide();
    m_label3->setText(QString());
    setContinuarFace(false);
    m_continuar->setEnabled(false);
    canvas.setAutoRedraw(false);
}

// ---- the routines every construction uses --------------------------------------------------

void Form1::ResetCanvas()
{
    for (int k = 1; k <= 3; ++k)
        setShapeVisible(k, false);
    m_image1->hide();
    setCanvasVisible(true);
    resetConstructionCanvas(Picture1());
}

void Form1::DisableConstructionButtons()
{
    for (int n = 1; n <= kConstructions; ++n)
        m_command9[size_t(n)]->setEnabled(false);
}

void Form1::EnableConstructionButtons()
{
    for (int n = 1; n <= kConstructions; ++n)
        m_command9[size_t(n)]->setEnabled(true);
}

void Form1::HideExplanations()
{
    for (int i = 0; i < kExplanations; ++i)
        m_image2[size_t(i)]->hide();
}

Wait Form1::WaitForContinue()
{
    setContinuarFace(true);
    m_continuar->setEnabled(true);
    return Wait::forContinue();
}

void Form1::FinishConstruction()
{
    m_continuar->setEnabled(false);
    setContinuarFace(false);
    EnableConstructionButtons();
}

void Form1::setContinuarFace(bool yellow)
{
    // A flat yellow face, whatever the desktop's style draws buttons with (Fusion's face is a
    // gradient), and the style's own face otherwise.
    static const QString kYellow = QStringLiteral(
        "QPushButton#Continuar { background-color: rgb(255, 255, 0); border: 1px solid rgb(96, "
        "96, 96); border-radius: 2px; }"
        "QPushButton#Continuar:hover { border-color: rgb(0, 0, 0); }"
        "QPushButton#Continuar:pressed { background-color: rgb(230, 230, 0); }");
    m_continuar->setStyleSheet(yellow ? kYellow : QString());
}

QPoint Form1::WorldToPixel(double x, double y) const
{
    return fillPixelOf(QSizeF(m_canvasPixelWidth, m_canvasPixelHeight), x, y);
}

void Form1::FloodFillAt(float x, float y, QRgb color)
{
    floodFillAt(Picture1(), QSizeF(m_canvasPixelWidth, m_canvasPixelHeight), x, y, color);
}

void Form1::setExplanationVisible(int index, bool visible)
{
    if (index >= 0 && index < kExplanations)
        m_image2[size_t(index)]->setVisible(visible);
}

void Form1::setCanvasVisible(bool visible)
{
    canvasView()->setVisible(visible);
}

void Form1::showImage1(const QImage& picture)
{
    setCanvasVisible(false);
    m_image1->setImage(picture);
    // Over the canvas's inner area, where the picture's pixels take the canvas's.
    const drawing::CanvasView* view = canvasView();
    m_image1->move(view->pos() + QPoint(view->borderWidth(), view->borderWidth()));
    m_image1->resize(picture.deviceIndependentSize().toSize());
    m_image1->show();
}

QImage Form1::snapshot()
{
    if (m_image1->isHidden())
        return DrawingPage::snapshot();
    // The picture lies over the canvas's inner area, the canvas hidden beneath it.
    const double scale = Picture1().scale();
    QImage shot(Picture1().deviceSize(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    if (scale == 1) {
        m_image1->render(&shot);
        return shot;
    }
    shot.setDevicePixelRatio(scale);
    {
        QPainter painter(&shot);
        m_image1->render(&painter);
    }
    shot.setDevicePixelRatio(1);
    return shot;
}

QImage Form1::finalSnapshot()
{
    if (m_image1->isHidden())
        return DrawingPage::finalSnapshot();
    // The picture over white, as snapshot() makes it, on the image of the canvas beneath it.
    Canvas& canvas = Picture1();
    return canvas.finalPicture([this, &canvas](QPainter& painter) {
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(canvas.deviceSize()) / canvas.scale()),
                         Qt::white);
        m_image1->render(&painter);
    });
}

ui::LineShape* Form1::Shape(int k) const
{
    return k >= 1 && k <= 3 ? m_shapes[size_t(k)] : nullptr;
}

void Form1::placeShape(int k, float left, float top)
{
    if (auto* shape = Shape(k))
        shape->placeStartAt(canvasView()->worldToWidget(left, top));
}

void Form1::setShapeVisible(int k, bool visible)
{
    if (auto* shape = Shape(k))
        shape->setVisible(visible);
}

int Form1::explanationOf(int n)
{
    if (n == 37)
        return 41;
    if (n == 38)
        return 42;
    return n;
}

// ---- events --------------------------------------------------------------------------------

void Form1::Command9_Click(int n)
{
    startConstruction(n, 0);
}

void Form1::Continuar_Click()
{
    runner().continuePressed();
}

void Form1::startConstruction(int n, int atGate)
{
    if (n < 1 || n > kConstructions)
        return;
    m_onView = n;
    HideExplanations();
    m_label3->setText(QString::number(n));
    setExplanationVisible(explanationOf(n), true);
    runner().startAtGate(constructionRoutine(n)(*this), atGate);
}

// ---- in front of a class -------------------------------------------------------------------

int Form1::gateOnView() const
{
    // Waiting at gate K, or drawing the step after it; a construction that ended shows all its
    // steps (0 stands for the whole figure).
    return runner().isRunning() ? runner().gatesReached() : 0;
}

void Form1::goOn()
{
    if (!m_onView)
        return;
    if (runner().isWaitingForContinue())
        Continuar_Click();
    else
        runner().finishStep();
}

void Form1::goBack()
{
    if (!m_onView)
        return;
    // Waiting at a gate: the gate before. While a step draws: the gate it started from. After
    // the end: the last gate. Nothing comes before the first gate.
    const int reached = runner().gatesReached();
    const int target = runner().isWaitingForContinue() ? reached - 1 : reached;
    if (target >= 1)
        startConstruction(m_onView, target);
}

void Form1::followOnto(Form1& other) const
{
    // The other page draws the same construction at once to where this one stands, and goes on
    // from there at its own pace.
    if (!m_onView)
        return;
    if (!runner().isRunning()) {
        // Finished: drawn at once to its end, whatever the other page's speed.
        other.startConstruction(m_onView, std::numeric_limits<int>::max());
        return;
    }
    const int reached = runner().gatesReached();
    other.startConstruction(m_onView, reached);
    if (reached > 0 && !runner().isWaitingForContinue())
        other.Continuar_Click(); // this one was drawing the step after that gate
}

void Form1::replay()
{
    if (m_onView)
        startConstruction(m_onView, 0);
}

QImage Form1::renderFigure(double scale)
{
    // The same construction on a page of its own, drawn at once as far as this one has gone:
    // to the gate it waits at, to the end of the step it draws, or to its end.
    Form1 replica(StepRunner::Speed::Instant, scale);
    StepRunner& r = replica.runner();
    if (runner().isWaitingForContinue())
        r.setStopAtGate(runner().gatesReached());
    else if (runner().isRunning())
        r.setStopAtGate(runner().gatesReached() + 1);
    r.setAutoContinue(true);
    replica.Command9_Click(m_onView);
    return replica.finalSnapshot();
}

void Form1::setFullScreen(bool on)
{
    if (on == isFullScreenShown())
        return;
    // In full screen the keys are the full screen's, whichever window the system calls active.
    for (QShortcut* shortcut : m_shortcuts)
        shortcut->setEnabled(!on);
    if (!on) {
        // Back on the page, the construction stands where it stood in full screen (left before
        // it was drawn there, the page has gone on as it was).
        if (!m_fullScreen->hasStandIn())
            m_replica->followOnto(*this);
        m_fullScreen.reset();
        m_replica.reset();
        raise();
        activateWindow();
        return;
    }
    QScreen* screen = this->screen();
    const QRect area = screen->geometry();
    const double scale = drawing::FullScreenView::canvasSide(area.size()) *
                         screen->devicePixelRatio() / double(kCanvasInner);
    m_replica = std::make_unique<Form1>(speed(), scale);
    connect(m_replica.get(), &drawing::DrawingPage::speedChosen, this,
            [this](StepRunner::Speed chosen) {
                setSpeed(chosen);
                emit speedChosen(chosen);
            });
    m_fullScreen = std::make_unique<drawing::FullScreenView>(*m_replica);
    connect(m_fullScreen.get(), &drawing::FullScreenView::leaveRequested, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { setFullScreen(false); }, Qt::QueuedConnection);
    });
    if (m_onView) {
        // The first frame enlarges what this page shows, at once; the construction is drawn at
        // the screen's resolution as soon as that frame is on the screen, and replaces it.
        m_fullScreen->setStandIn(snapshot(), explanationSource());
        connect(m_fullScreen.get(), &drawing::FullScreenView::drawingWanted, this, [this] {
            followOnto(*m_replica);
            runner().abandon(); // drawn again here on the way back
            m_fullScreen->setStandIn({}, {});
        });
    }
    m_fullScreen->setGeometry(area);
    m_fullScreen->showFullScreen();
    m_fullScreen->activateWindow();
    m_fullScreen->setFocus();
}

QString Form1::figureTitle() const
{
    return QStringLiteral("Construção %1").arg(m_onView);
}

QString Form1::explanationSource() const
{
    const int k = explanationOf(m_onView);
    return m_onView ? m_image2[size_t(k)]->source() : QString();
}

} // namespace lumedra::golden
