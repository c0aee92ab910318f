// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "tools/screenshots/scenes.h"

#include "app/navigator.h"
#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "canvas/step_runner.h"
#include "fibonacci/form3.h"
#include "golden/form1.h"
#include "ui/page_window.h"
#include "ui/picture_box.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace lumedra::screenshots {

namespace {

using Frame = Scene::Frame;
using Page = Scene::Page;

// The title page: three screenshots of pages, ten thumbnails of constructions. The
// instructions: the pages that pages 3 and 5 to 9 describe. A thumbnail shows the construction
// its control was designed for.
constexpr Scene kScenes[] = {
    {"title/image3.png", "the golden-number page after construction 17", Frame::Window, "Image3",
     Page::Golden, 17},
    {"title/image1.png", "the rabbits in June", Frame::Window, "Image1", Page::Fibonacci, 0, 0, 0,
     6},
    {"title/image2.png", "figure 3 of \"Diversos\"", Frame::Window, "Image2", Page::Fibonacci, 0, 0,
     3, 1, 3},
    // Three circles and their crossings; arcs and a circle; parabolas.
    {"title/image6.png", "construction 12", Frame::Canvas, "Image6", Page::Golden, 12},
    {"title/image5.png", "construction 13", Frame::Canvas, "Image5", Page::Golden, 13},
    {"title/image11.png", "construction 23", Frame::Canvas, "Image11", Page::Golden, 23},
    // The graphs marked Phi, phi and "0.904 rad".
    {"title/image13.png", "construction 38", Frame::Canvas, "Image13", Page::Golden, 38},
    // Three coloured discs in a half circle; a parabola, a line and a yellow rectangle.
    {"title/image4.png", "construction 9", Frame::Canvas, "Image4", Page::Golden, 9},
    {"title/image9.png", "construction 20", Frame::Canvas, "Image9", Page::Golden, 20},
    // A triangle in a circle; the golden rectangle and its spiral.
    {"title/image8.png", "construction 3", Frame::Canvas, "Image8", Page::Golden, 3},
    {"title/image12.png", "construction 27", Frame::Canvas, "Image12", Page::Golden, 27},
    // A yellow rectangle in the circles of construction 19 (its seventh stop); a circle beside
    // a yellow rectangle.
    {"title/image10.png", "construction 19 at its seventh stop", Frame::Canvas, "Image10",
     Page::Golden, 19, 7},
    {"title/image14.png", "construction 32", Frame::Canvas, "Image14", Page::Golden, 32},

    {"instructions/image1_03_captura.png", "the golden-number page as it opens", Frame::Window,
     "instructions/image1_03.svg", Page::Golden},
    {"instructions/image1_05_captura.png", "the Fibonacci page as it opens", Frame::Window,
     "instructions/image1_05.svg", Page::Fibonacci},
    {"instructions/image1_06_captura.png", "the rabbits in June", Frame::Window,
     "instructions/image1_06.svg", Page::Fibonacci, 0, 0, 0, 6},
    {"instructions/image1_07_captura.png", "the \"Dominós\" tab", Frame::Window,
     "instructions/image1_07.svg", Page::Fibonacci, 0, 0, 1},
    {"instructions/image1_08_captura.png", "illusion 1", Frame::Window,
     "instructions/image1_08.svg", Page::Fibonacci, 0, 0, 2, 1, 1},
    {"instructions/image1_09_captura.png", "figure 7 of \"Diversos\"", Frame::Window,
     "instructions/image1_09.svg", Page::Fibonacci, 0, 0, 3, 1, 7},
};

// The grey of the pictures' thin edge.
const QColor kEdge(160, 160, 160);

Made taken(QImage image)
{
    Made made;
    made.image = std::move(image);
    return made;
}

Made failed(QString why)
{
    Made made;
    made.error = std::move(why);
    return made;
}

bool isInstruction(const Scene& scene)
{
    return QString::fromLatin1(scene.slot).endsWith(QLatin1String(".svg"));
}

bool hasInk(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (line[x] != palette::White)
                return true;
        }
    }
    return false;
}

// The smallest rectangle holding every pixel that is not white.
QRect inkBounds(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int left = rgb.width(), right = -1, top = rgb.height(), bottom = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (line[x] != palette::White) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Every pixel takes the darkest colour among its neighbours within `radius`: lines grow by that
// much on each side. A thumbnail a fifth of the canvas's size would otherwise show the canvas's
// lines, two pixels wide, as faint as a tenth of their colour.
QImage thicken(const QImage& image, int radius)
{
    const QImage in = image.convertToFormat(QImage::Format_RGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y) {
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            QRgb darkest = in.pixel(x, y);
            for (int v = std::max(0, y - radius); v <= std::min(in.height() - 1, y + radius); ++v) {
                const QRgb* line = reinterpret_cast<const QRgb*>(in.constScanLine(v));
                for (int u = std::max(0, x - radius); u <= std::min(in.width() - 1, x + radius);
                     ++u) {
                    if (qGray(line[u]) < qGray(darkest))
                        darkest = line[u];
                }
            }
            o[x] = darkest;
        }
    }
    return out;
}

// A one-pixel edge round `r`, outside it.
void drawEdge(QPainter& painter, const QRect& r)
{
    const QRect e = r.adjusted(-1, -1, 1, 1);
    painter.fillRect(QRect(e.left(), e.top(), e.width(), 1), kEdge);
    painter.fillRect(QRect(e.left(), e.bottom(), e.width(), 1), kEdge);
    painter.fillRect(QRect(e.left(), e.top(), 1, e.height()), kEdge);
    painter.fillRect(QRect(e.right(), e.top(), 1, e.height()), kEdge);
}

// The pixels of `a` that match nothing in `b` (Likeness); the first one's place goes to `first`
// unless it holds one already.
qint64 unmatched(const QImage& a, const QImage& b, const Likeness& likeness, QPoint* first)
{
    qint64 count = 0;
    const int r = likeness.reach;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = line[x];
            // Each channel's span among the other picture's pixels within reach.
            int low[4] = {255, 255, 255, 255};
            int high[4] = {0, 0, 0, 0};
            for (int v = std::max(0, y - r); v <= std::min(b.height() - 1, y + r); ++v) {
                const QRgb* other = reinterpret_cast<const QRgb*>(b.constScanLine(v));
                for (int u = std::max(0, x - r); u <= std::min(b.width() - 1, x + r); ++u) {
                    const int q[4] = {qRed(other[u]), qGreen(other[u]), qBlue(other[u]),
                                      qAlpha(other[u])};
                    for (int k = 0; k < 4; ++k) {
                        low[k] = std::min(low[k], q[k]);
                        high[k] = std::max(high[k], q[k]);
                    }
                }
            }
            const int own[4] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
            bool matched = true;
            for (int k = 0; k < 4; ++k) {
                matched = matched && own[k] >= low[k] - likeness.level &&
                          own[k] <= high[k] + likeness.level;
            }
            if (!matched) {
                if (count == 0 && first->x() < 0)
                    *first = QPoint(x, y);
                ++count;
            }
        }
    }
    return count;
}

// A page's window scaled to fit the place, with its proportions, centred, edged in grey.
QImage fitWindow(const QImage& window, QSize size)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const QImage scaled =
        window.scaled(size - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPoint at((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2);
    QPainter painter(&out);
    painter.drawImage(at, scaled);
    drawEdge(painter, QRect(at, scaled.size()));
    return out;
}

// The part of a canvas a thumbnail shows: the figure with a margin of white round it, widened or
// heightened about its centre to the proportions of the place. Empty for a blank canvas.
QRect cropOf(const QImage& canvas, QSize size)
{
    QRect ink = inkBounds(canvas);
    if (ink.isEmpty())
        return {};
    const int margin = std::max(6, int(std::lround(0.05 * std::max(ink.width(), ink.height()))));
    ink.adjust(-margin, -margin, margin, margin);
    const QSize inner = size - QSize(2, 2);
    const double aspect = double(inner.width()) / inner.height();
    QSizeF crop(ink.width(), ink.height());
    if (crop.width() / crop.height() < aspect)
        crop.setWidth(crop.height() * aspect);
    else
        crop.setHeight(crop.width() / aspect);
    QPointF topLeft = QRectF(ink).center() - QPointF(crop.width() / 2, crop.height() / 2);
    // Inside the canvas where it fits there, so that the white beyond its edge is not shown.
    const auto within = [](double start, double length, double room) {
        if (length >= room)
            return (room - length) / 2;
        return std::clamp(start, 0.0, room - length);
    };
    topLeft.setX(within(topLeft.x(), crop.width(), canvas.width()));
    topLeft.setY(within(topLeft.y(), crop.height(), canvas.height()));
    return {QPoint(int(std::lround(topLeft.x())), int(std::lround(topLeft.y()))),
            QSize(int(std::lround(crop.width())), int(std::lround(crop.height())))};
}

// How much larger a thumbnail's labels are drawn, for a thumbnail that shrinks the canvas by
// `shrink`: a label of the canvas's common size (8.25 pt, about 11 pixels from the top of its
// capitals to the foot of its descenders) comes out about 8 pixels tall, as small text reads.
double labelMagnification(double shrink)
{
    return std::max(1.0, 8 / (11 * shrink));
}

// The part `cut` of a canvas scaled to fill the place, edged in grey.
QImage fitCanvas(const QImage& canvas, QSize size, const QRect& cut)
{
    const QSize inner = size - QSize(2, 2);
    QImage piece(cut.size(), QImage::Format_RGB32);
    piece.fill(palette::White);
    {
        QPainter painter(&piece);
        painter.drawImage(-cut.topLeft(), canvas);
    }
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // Lines as wide, at the thumbnail's scale, as about two thirds of a pixel at least.
    const double scale = double(inner.width()) / cut.width();
    const int radius = std::min(3, int(0.35 / scale));
    if (radius > 0)
        piece = thicken(piece, radius);
    QPainter painter(&out);
    painter.drawImage(QPoint(1, 1),
                      piece.scaled(inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    drawEdge(painter, QRect(QPoint(1, 1), inner));
    return out;
}

// The window of a page as the reader sees it, its pictures drawn.
QImage grabWindow(QWidget& page)
{
    for (ui::PictureBox* picture : page.findChildren<ui::PictureBox*>()) {
        if (picture->isVisible())
            picture->ensureRendered();
    }
    return page.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What a scene shows, before it is fitted to its place: the window or the canvas (on the
// golden-number page, its text drawn `labels` times its size).
Made stage(const Scene& scene, double labels = 1)
{
    if (scene.page == Page::Golden) {
        const int n = scene.construction;
        golden::Form1 page(StepRunner::Speed::Instant);
        StepRunner& runner = page.runner();
        runner.setAutoContinue(true);
        runner.setStopAtGate(scene.gate);
        page.Picture1().setTextMagnification(labels);
        page.show();
        if (n > 0)
            page.Command9_Click(n);
        if (scene.gate > 0 && runner.gatesReached() < scene.gate)
            return failed(QStringLiteral("construction %1 has no stop %2").arg(n).arg(scene.gate));
        if (scene.frame == Frame::Canvas)
            return taken(page.snapshot());
        return taken(grabWindow(page));
    }

    // The page in the scene's state; false, with the reason, when it cannot be reached.
    const auto prepare = [&scene](fibonacci::Form3& page, QString* error) {
        page.show();
        for (int i = 1; i < scene.month; ++i) {
            page.Botao_Click(i);
            // The month's segments follow one another through the page's timers.
            const QDeadlineTimer deadline(10000);
            while (page.rabbitsBusy() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (page.rabbitsBusy()) {
                *error = QStringLiteral("month %1 did not end").arg(i + 1);
                return false;
            }
        }
        if (scene.tab > 0)
            page.selectTab(scene.tab);
        if (scene.button == 0)
            return true;
        switch (scene.tab) {
        case 1: page.Domino_Click(scene.button); break;
        case 2: page.BotaoI_Click(scene.button); break;
        case 3: page.BotaoD_Click(scene.button); break;
        default: *error = QStringLiteral("tab %1 has no figures").arg(scene.tab); return false;
        }
        if (!hasInk(page.snapshot())) {
            *error = QStringLiteral("figure %1 of tab %2 draws nothing")
                         .arg(scene.button)
                         .arg(scene.tab);
            return false;
        }
        return true;
    };
    QString error;
    fibonacci::Form3 page(StepRunner::Speed::Instant);
    if (!prepare(page, &error))
        return failed(error);
    return taken(scene.frame == Frame::Canvas ? page.snapshot() : grabWindow(page));
}

} // namespace

std::span<const Scene> scenes()
{
    return kScenes;
}

Place placeOf(const Scene& scene, const QDir& assets)
{
    if (!isInstruction(scene)) {
        // The title page lays out its pictures; its controls have their places.
        app::Navigator navigator(StepRunner::Speed::Instant);
        const QWidget* control =
            navigator.page(ui::PageId::Title)->findChild<QWidget*>(QLatin1String(scene.slot));
        if (!control)
            return {{}, {}, QStringLiteral("the title page has no %1").arg(scene.slot)};
        return {control->pos(), control->size(), {}};
    }
    const QString path = assets.filePath(QLatin1String(scene.slot));
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {{}, {}, QStringLiteral("cannot read %1").arg(path)};
    const QRectF bounds = renderer.boundsOnElement(QStringLiteral("captura"));
    if (bounds.isEmpty())
        return {{}, {}, QStringLiteral("%1 keeps no place for a screenshot").arg(path)};
    // From the picture's own units to pixels of the page that shows it at its default size.
    const QRectF box = renderer.viewBoxF();
    const double sx = renderer.defaultSize().width() / box.width();
    const double sy = renderer.defaultSize().height() / box.height();
    const QRect place(
        QPoint(int(std::lround((bounds.left() - box.left()) * sx)),
               int(std::lround((bounds.top() - box.top()) * sy))),
        QSize(int(std::lround(bounds.width() * sx)), int(std::lround(bounds.height() * sy))));
    return {place.topLeft(), place.size(), {}};
}

Made make(const Scene& scene, const QDir& assets)
{
    const Place place = placeOf(scene, assets);
    if (!place.error.isEmpty())
        return failed(place.error);
    Made made = stage(scene);
    if (made.image.isNull())
        return made;
    if (scene.frame == Frame::Canvas) {
        // The part of the figure its lines frame; then the figure again with its labels drawn
        // larger, so that they read at the thumbnail's size while the lines keep theirs.
        const QRect cut = cropOf(made.image, place.size);
        if (cut.isEmpty())
            return failed(QStringLiteral("the canvas is blank"));
        if (scene.page == Page::Golden) {
            const double shrink = double(place.size.width() - 2) / cut.width();
            const Made labelled = stage(scene, labelMagnification(shrink));
            if (labelled.image.isNull())
                return labelled;
            made.image = labelled.image;
        }
        made.image = fitCanvas(made.image, place.size, cut);
    } else {
        made.image = fitWindow(made.image, place.size);
    }
    if (isInstruction(scene)) {
        made.image.setText(QLatin1String(kPlaceKey),
                           QStringLiteral("%1,%2").arg(place.at.x()).arg(place.at.y()));
    }
    return made;
}

QString difference(const QImage& made, const QImage& stored, Likeness likeness)
{
    if (stored.isNull())
        return QStringLiteral("is missing");
    if (made.size() != stored.size()) {
        return QStringLiteral("is %1 x %2 pixels, not %3 x %4")
            .arg(stored.width())
            .arg(stored.height())
            .arg(made.width())
            .arg(made.height());
    }
    const QString key = QLatin1String(kPlaceKey);
    if (made.text(key) != stored.text(key)) {
        return QStringLiteral("is placed at \"%1\", not \"%2\"")
            .arg(stored.text(key), made.text(key));
    }
    const QImage a = made.convertToFormat(QImage::Format_ARGB32);
    const QImage b = stored.convertToFormat(QImage::Format_ARGB32);
    QPoint first(-1, -1);
    const qint64 strays = unmatched(a, b, likeness, &first) + unmatched(b, a, likeness, &first);
    const qint64 allowed = qint64(likeness.strays * a.width() * a.height());
    if (strays > allowed) {
        return QStringLiteral("differs in %1 pixels (%2 allowed), the first at (%3, %4)")
            .arg(strays)
            .arg(allowed)
            .arg(first.x())
            .arg(first.y());
    }
    return {};
}

} // namespace lumedra::screenshots
