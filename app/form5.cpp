// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/form5.h"

#include "faces/fonts.h"
#include "ui/labels.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QFile>
#include <QFutureWatcher>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QtConcurrent/QtConcurrentRun>

namespace lumedra::app {

using ui::rectTw;

namespace {

const QColor kRed(255, 0, 0);
// The arrows' ink: the blue of the pictures' captions.
const QColor kArrowInk(0, 0, 176);

// An arrow pointing left or right, for SetaE and SetaD: a shaft and a broad head, drawn for
// ordinary and for doubled pixel densities (the disabled look is derived from it).
QIcon arrowIcon(bool left, QSize size)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal w = size.width();
        const qreal h = size.height();
        const qreal head = h * 0.95; // length of the head along the arrow
        const qreal shaft = h * 0.34;
        QPainterPath path;
        path.moveTo(0, h / 2);
        path.lineTo(head, 0);
        path.lineTo(head, (h - shaft) / 2);
        path.lineTo(w, (h - shaft) / 2);
        path.lineTo(w, (h + shaft) / 2);
        path.lineTo(head, (h + shaft) / 2);
        path.lineTo(head, h);
        path.closeSubpath();
        if (!left)
            path = QTransform(-1, 0, 0, 1, w, 0).map(path);
        painter.fillPath(path, kArrowInk);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QString& tip, QRect place)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setGeometry(place);
    return button;
}

} // namespace

Form5::Form5(QWidget* parent)
    : ui::PageWindow(QStringLiteral("INSTRUÇÕES"), QPoint(45, 375), QSize(9330, 10700), parent)
{
    setObjectName(QStringLiteral("Form5"));
    buildLayout();
    drawPages();
    Load();
}

Form5::~Form5()
{
    // A page being drawn is finished and dropped; the pages after it are not drawn.
    m_drawing.cancel();
}

QString Form5::pageSource(int page)
{
    return QStringLiteral(":/instructions/image1_%1.svg")
        .arg(page == 0 ? 1 : page, 2, 10, QLatin1Char('0'));
}

QString Form5::screenshotSource(int page)
{
    const QString path =
        QStringLiteral(":/instructions/image1_%1_captura.png").arg(page, 2, 10, QLatin1Char('0'));
    return QFile::exists(path) ? path : QString();
}

void Form5::buildLayout()
{
    QWidget* page = content();

    for (int k = 0; k <= kPages; ++k) {
        auto* picture = new ui::PictureBox(page);
        picture->setObjectName(QStringLiteral("Image1_%1").arg(k));
        picture->setGeometry(rectTw(130, 120, 8835, 9375));
        picture->hide();
        m_image1[size_t(k)] = picture;
    }

    const QFont font = faces::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    QPushButton* command3 =
        makeButton(page, QStringLiteral("Command3"), QStringLiteral("Fechar"),
                   QStringLiteral("Fechar esta página."), rectTw(360, 9600, 1095, 350));
    command3->setFont(font);
    connect(command3, &QPushButton::clicked, this, &Form5::Command3_Click);

    ui::makeLabel(page, QStringLiteral("Label1"), QStringLiteral("Página"), font, kRed,
                  QPoint(3900, 9660));
    m_label2 =
        ui::makeLabel(page, QStringLiteral("Label2"), QString(), font, kRed, QPoint(4500, 9660));
    ui::makeLabel(page, QStringLiteral("Label3"), QStringLiteral("de  11"), font, kRed,
                  QPoint(4800, 9660));

    const QRect left = rectTw(7440, 9600, 615, 285);
    const QRect right = rectTw(8160, 9600, 615, 285);
    const QSize iconSize(left.width() - 14, left.height() - 7);
    m_setaE = makeButton(page, QStringLiteral("SetaE"), QString(),
                         QStringLiteral("Ir para a página anterior."), left);
    m_setaE->setIcon(arrowIcon(true, iconSize));
    m_setaE->setIconSize(iconSize);
    connect(m_setaE, &QPushButton::clicked, this, &Form5::SetaE_Click);
    m_setaD = makeButton(page, QStringLiteral("SetaD"), QString(),
                         QStringLiteral("Ir para a página seguinte."), right);
    m_setaD->setIcon(arrowIcon(false, iconSize));
    m_setaD->setIconSize(iconSize);
    connect(m_setaD, &QPushButton::clicked, this, &Form5::SetaD_Click);

    // The keyboard turns the pages as the arrows do, whichever control has the focus (a focused
    // button would otherwise take the arrow keys to move the focus).
    const auto addKeys = [this](std::initializer_list<Qt::Key> keys, QPushButton* arrow) {
        for (const Qt::Key key : keys) {
            auto* shortcut = new QShortcut(QKeySequence(key), this);
            connect(shortcut, &QShortcut::activated, arrow, [arrow] {
                if (arrow->isEnabled())
                    arrow->click();
            });
        }
    };
    addKeys({Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp}, m_setaE);
    addKeys({Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown}, m_setaD);
    m_setaD->setFocus();

    // The window manager's close is "Fechar".
    connect(this, &ui::PageWindow::closeRequested, this, &Form5::Command3_Click);
}

// Page 1 (and its copy) now, so that the viewer opens with it; the others on a worker thread,
// each given to its picture as soon as it is drawn.
void Form5::drawPages()
{
    const QSize size = m_image1[1]->size();
    const qreal ratio = devicePixelRatioF();
    const QImage first = ui::drawVector(pageSource(1), size, ratio);
    m_image1[0]->setImage(first);
    m_image1[1]->setImage(first);

    m_drawing = QtConcurrent::run([size, ratio](QPromise<QImage>& promise) {
        for (int k = 2; k <= kPages && !promise.isCanceled(); ++k)
            promise.addResult(ui::drawVector(pageSource(k), size, ratio), k - 2);
    });
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::resultReadyAt, this, [this, watcher](int index) {
        m_image1[size_t(index + 2)]->setImage(watcher->resultAt(index));
    });
    watcher->setFuture(m_drawing);
}

// The page's Load: every page in its place and hidden, then page 1 on view.
void Form5::Load()
{
    for (ui::PictureBox* picture : m_image1) {
        picture->setGeometry(rectTw(130, 120, 8835, 9375));
        picture->hide();
    }
    m_setaE->setEnabled(false);
    m_currentPage = 1;
    m_label2->setText(QStringLiteral("1"));
    m_label2->adjustSize();
    showPage(1);
}

bool Form5::isShown(int page) const
{
    return !m_image1[size_t(page)]->isHidden();
}

void Form5::showPage(int page)
{
    layScreenshot(page);
    m_image1[size_t(page)]->show();
}

void Form5::hidePage(int page)
{
    m_image1[size_t(page)]->hide();
}

// The screenshot of a page goes into the place its picture keeps for it, the first time the page
// is shown (reading it is the only slow part of a turn, and most readers never reach every page).
void Form5::layScreenshot(int page)
{
    if (m_screenshotLaid[size_t(page)])
        return;
    m_screenshotLaid[size_t(page)] = true;
    const QString source = screenshotSource(page);
    if (source.isEmpty())
        return;
    const QImage image(source);
    const QStringList place = image.text(QLatin1String(kPlaceKey)).split(QLatin1Char(','));
    bool okX = false;
    bool okY = false;
    const int x = place.value(0).toInt(&okX);
    const int y = place.value(1).toInt(&okY);
    if (image.isNull() || place.size() != 2 || !okX || !okY)
        return;
    auto* screenshot = new ui::PictureBox(m_image1[size_t(page)]);
    screenshot->setObjectName(QStringLiteral("Image1_%1_captura").arg(page));
    screenshot->setGeometry(QRect(QPoint(x, y), image.size()));
    screenshot->setImage(image);
}

// ---- events --------------------------------------------------------------------------------

// The next page.
void Form5::SetaD_Click()
{
    if (m_currentPage != kPages && isShown(m_currentPage)) {
        hidePage(m_currentPage);
        showPage(m_currentPage + 1);
        ++m_currentPage;
        m_setaE->setEnabled(true);
    }
    if (m_currentPage == kPages)
        m_setaD->setEnabled(false);
    m_label2->setText(QString::number(m_currentPage));
    m_label2->adjustSize();
}

// The previous page.
void Form5::SetaE_Click()
{
    if (m_currentPage != 1 && isShown(m_currentPage)) {
        hidePage(m_currentPage);
        showPage(m_currentPage - 1);
        --m_currentPage;
        m_setaD->setEnabled(true);
    }
    if (m_currentPage == 1) {
        m_setaE->setEnabled(false);
        m_setaD->setEnabled(true);
    }
    m_label2->setText(QString::number(m_currentPage));
    m_label2->adjustSize();
}

// "Fechar": the viewer goes at once, and is unloaded; the next "Instruções" opens it at page 1.
void Form5::Command3_Click()
{
    hide();
    emit leaveRequested(ui::PageId::None);
}

} // namespace lumedra::app
