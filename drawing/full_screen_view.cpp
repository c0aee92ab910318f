// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "drawing/full_screen_view.h"

#include "canvas/canvas.h"
#include "drawing/canvas_view.h"
#include "drawing/drawing_page.h"
#include "ui/picture_box.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>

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
    m_refresh.setInterval(16);
    connect(&m_refresh, &QTimer::timeout, this, &FullScreenView::refresh);
    m_refresh.start();
}

int FullScreenView::canvasSide(QSize screen)
{
    return int(screen.height() * (1 - 2 * kMargin));
}

QRect FullScreenView::canvasRect() const
{
    const int side = canvasSide(size());
    const int margin = int(height() * kMargin);
    // The canvas and the picture (as tall, in its own proportions) centred across the screen.
    const QSvgRenderer picture(m_page.explanationSource());
    const double aspect =
        picture.isValid() ? picture.defaultSize().width() / double(picture.defaultSize().height())
                          : 0;
    const int pictureWidth = std::min(int(side * aspect), width() - side - 3 * margin);
    const int total = side + (pictureWidth > 0 ? margin + pictureWidth : 0);
    return {std::max(margin, (width() - total) / 2), margin, side, side};
}

QRect FullScreenView::pictureRect() const
{
    const QRect canvas = canvasRect();
    const int margin = int(height() * kMargin);
    const QSvgRenderer picture(m_page.explanationSource());
    if (!picture.isValid())
        return {};
    const double aspect = picture.defaultSize().width() / double(picture.defaultSize().height());
    const int w = std::min(int(canvas.height() * aspect), width() - canvas.right() - 2 * margin);
    return {canvas.right() + 1 + margin, canvas.top(), w, int(w / aspect)};
}

void FullScreenView::refresh()
{
    // Redraw when the figure changed or the page changed its picture.
    const bool changed = !m_page.Picture1().takeDirty().isEmpty();
    if (changed || m_page.explanationSource() != m_pictureSource)
        update();
}

void FullScreenView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The page's view, scaled so that its canvas's device pixels are the screen's.
    const QRect target = canvasRect();
    CanvasView* view = m_page.canvasView();
    const QRect inner = view->contentsRect();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / double(inner.width()), target.height() / double(inner.height()));
    painter.translate(-inner.topLeft());
    view->render(&painter, QPoint(), QRegion(inner), QWidget::DrawChildren);
    painter.restore();
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(target.adjusted(-1, -1, 0, 0));

    const QString source = m_page.explanationSource();
    const QRect pictureBox = pictureRect();
    if (source != m_pictureSource || m_picture.size() != pictureBox.size() * devicePixelRatioF()) {
        m_pictureSource = source;
        m_picture = ui::drawVector(source, pictureBox.size(), devicePixelRatioF());
    }
    if (!m_picture.isNull())
        painter.drawImage(pictureBox.topLeft(), m_picture);
}

void FullScreenView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F11: emit leaveRequested(); return;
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
    if (event->button() == Qt::LeftButton)
        m_page.goOn();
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
