// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "drawing/full_screen_view.h"

#include "canvas/step_runner.h"
#include "drawing/canvas_view.h"
#include "drawing/drawing_page.h"
#include "ui/picture_box.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

#include <algorithm>

namespace lumedra::drawing {

namespace {

// The space between the canvas and the picture, and around both, as a share of the height.
constexpr double kMargin = 0.02;

} // namespace

FullScreenView::FullScreenView(DrawingPage& page, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_page(page)
{
    setObjectName(QStringLiteral("EcraInteiro"));
    setWindowTitle(page.windowTitle());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    // What is on view changes only when the canvas does or the figure runs: nothing to look at
    // in between.
    connect(page.canvasView(), &CanvasView::canvasChanged, this, &FullScreenView::pageChanged);
    connect(&page.runner(), &StepRunner::ran, this, &FullScreenView::pageChanged);
}

FullScreenView::~FullScreenView() = default;

int FullScreenView::canvasSide(QSize screen)
{
    return int(screen.height() * (1 - 2 * kMargin));
}

void FullScreenView::setStandIn(const QImage& frame, const QString& pictureSource)
{
    m_standIn = frame;
    m_standInPicture = pictureSource;
    m_drawingAsked = false;
    update();
}

void FullScreenView::wantDrawing()
{
    if (hasStandIn())
        emit drawingWanted();
}

QString FullScreenView::pictureSource() const
{
    return hasStandIn() ? m_standInPicture : m_page.explanationSource();
}

void FullScreenView::pageChanged()
{
    if (hasStandIn())
        return;
    // A picture of its own lays the screen out anew; otherwise only the canvas's place changed.
    if (m_page.explanationSource() != m_laidOutSource)
        update();
    else
        update(m_canvasRect.adjusted(-1, -1, 1, 1));
}

void FullScreenView::layOut()
{
    const QString source = pictureSource();
    if (source != m_laidOutSource) {
        // Read once for each picture: its proportions, and what it is drawn from at any size.
        m_laidOutSource = source;
        m_pictureFile.reset();
        m_pictureAspect = 0;
        m_picture = QImage();
        if (!source.isEmpty()) { // the renderer would complain of a file without a name
            m_pictureFile = std::make_unique<QSvgRenderer>(source);
            const QSize natural = m_pictureFile->defaultSize();
            if (m_pictureFile->isValid() && !natural.isEmpty())
                m_pictureAspect = natural.width() / double(natural.height());
        }
    }
    // The canvas and the picture (as tall, in its own proportions) centred across the screen.
    const int side = canvasSide(size());
    const int margin = int(height() * kMargin);
    const double aspect = m_pictureAspect;
    const int pictureWidth = std::min(int(side * aspect), width() - side - 3 * margin);
    const int total = side + (pictureWidth > 0 ? margin + pictureWidth : 0);
    m_canvasRect = QRect(std::max(margin, (width() - total) / 2), margin, side, side);
    m_pictureRect = QRect();
    if (aspect > 0) {
        const int w = std::min(int(m_canvasRect.height() * aspect),
                               width() - m_canvasRect.right() - 2 * margin);
        m_pictureRect =
            QRect(m_canvasRect.right() + 1 + margin, m_canvasRect.top(), w, int(w / aspect));
    }
}

void FullScreenView::paintEvent(QPaintEvent*)
{
    layOut();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect target = m_canvasRect;
    if (hasStandIn()) {
        // What the reader saw a moment ago, enlarged; the page draws its figure once this frame
        // is on the screen.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_standIn);
        painter.restore();
        if (!m_drawingAsked) {
            m_drawingAsked = true;
            QTimer::singleShot(0, this, &FullScreenView::wantDrawing);
        }
    } else {
        // The page's view, scaled so that its canvas's device pixels are the screen's.
        CanvasView* view = m_page.canvasView();
        const QRect inner = view->contentsRect();
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / double(inner.width()),
                      target.height() / double(inner.height()));
        painter.translate(-inner.topLeft());
        view->render(&painter, QPoint(), QRegion(inner), QWidget::DrawChildren);
        painter.restore();
    }
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(target.adjusted(-1, -1, 0, 0));
    if (!hasStandIn() && !m_page.hasFigure()) {
        // Nothing on view: the empty canvas, and how to leave.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(std::max(12, height() / 40));
        painter.setFont(font);
        painter.drawText(target, Qt::AlignCenter, QStringLiteral("Esc ou F11 para sair"));
    }

    if (m_pictureRect.isEmpty())
        return;
    // Drawn once for each size; a paint only shows it.
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || m_picture.size() != m_pictureRect.size() * ratio)
        m_picture = ui::drawSvg(*m_pictureFile, m_pictureRect.size(), ratio);
    if (!m_picture.isNull())
        painter.drawImage(m_pictureRect.topLeft(), m_picture);
}

void FullScreenView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_F11) {
        emit leaveRequested();
        return;
    }
    // The presenter's moves go to the page as it will be drawn.
    wantDrawing();
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
    case Qt::Key_PageDown: m_page.goOn(); return;
    case Qt::Key_Left:
    case Qt::Key_PageUp: m_page.goBack(); return;
    case Qt::Key_R: m_page.replay(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void FullScreenView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        wantDrawing();
        m_page.goOn();
    }
}

void FullScreenView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addMenu(m_page.speedMenu());
    menu.addSeparator();
    connect(menu.addAction(QStringLiteral("Sair do ecrã inteiro")), &QAction::triggered, this,
            &FullScreenView::leaveRequested);
    setCursor(Qt::ArrowCursor);
    menu.exec(event->globalPos());
    setCursor(Qt::BlankCursor);
}

} // namespace lumedra::drawing
