// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace lumedra {

// The drawing surface of a page: a white square image and the immediate-mode operations the
// figures are drawn with. Positions are world coordinates of the current scale (set by Scale,
// y growing upwards in every world the program uses); the pen, fill, raster mode and font are
// a drawing state that keeps its values until a routine changes it.
//
// Rendering is aliased so that raster modes, fills and pixel probes work on exact pixels.
// Points are stamped straight into the image, the one hot path (figures plot up to ~10^6 dots),
// and so are 1-pixel solid segments (an animated radius is drawn and erased ~10^4 times).
// A CanvasView shows the image; the canvas records what changed since the view last looked.
//
// A canvas has a size in pixels, the one its page lays it out with (636 x 636 on the golden-number
// page), and a scale: the image holds that many device pixels for each of them (1 on a common
// screen; 2 on a screen of twice the density; more for an export or a projector), and everything
// is drawn at that resolution — positions, pen widths, dots, dotted patterns and text alike — so
// that the figure stays sharp. At scale 1 the image is the layout's pixels themselves. A page's
// own pixel units (ScaleMode 3, ScaleWidth) are always the layout's pixels.
class Canvas {
public:
    // Scale modes: world coordinates after Scale, twips or pixels (origin top-left, y down).
    enum ScaleModes { ScaleUser = 0, ScaleTwips = 1, ScalePixels = 3 };
    // Line styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible, 6 solid.
    // Any style but solid needs a pen of width 1; wider pens always draw solid.
    enum DrawStyles { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5 };
    // Fill styles used by the figures.
    enum FillStyles { FillSolid = 0, FillTransparent = 1 };
    // Raster modes, as the binary raster operations 1..16 (13 copy pen, 2 not-merge-pen,
    // 6 invert and the others).
    enum DrawModes { Blackness = 1, NotMergePen = 2, Invert = 6, XorPen = 7, CopyPen = 13 };

    // What Point returns for a point outside the image: no real pixel is transparent.
    static constexpr QRgb kOutside = 0;

    // innerPixels: the canvas's size as laid out; scale: device pixels per layout pixel (>= 1).
    explicit Canvas(QSize innerPixels, double scale = 1.0);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The size as laid out, and the size of the image (both in pixels).
    QSize pixelSize() const { return m_logicalSize; }
    QSize deviceSize() const { return m_image.size(); }
    double scale() const { return m_scale; }
    // The picture as drawn so far (RGB32, 96 dots per inch times the scale; its device pixel
    // ratio is the scale). Reading it first writes out what is still queued (points are written
    // a few dozen at a time), so every reader calls this.
    const QImage& image();

    // ---- world -------------------------------------------------------------------------
    // (x1, y1) is the top-left corner, (x2, y2) the bottom-right; switches to ScaleUser.
    void Scale(float x1, float y1, float x2, float y2);
    void setScaleMode(int mode);
    int ScaleMode() const { return m_scaleMode; }
    float ScaleLeft() const { return m_scaleLeft; }
    float ScaleTop() const { return m_scaleTop; }
    float ScaleWidth() const { return m_scaleWidth; }
    float ScaleHeight() const { return m_scaleHeight; }

    // Continuous device position of a world point (pixel centres at .5) and its pixel; device
    // pixels are the image's.
    QPointF toDevice(double x, double y) const;
    QPoint toPixel(double x, double y) const
    {
        return {pixelOf(x * m_sx + m_ox), pixelOf(y * m_sy + m_oy)};
    }
    // The pixel a device position falls in, rounding to the nearest (halves up); positions far
    // off the image, or not numbers, land far off it.
    static int pixelOf(double device)
    {
        const double v = device + 0.5;
        if (!(v > -1e9 && v < 1e9))
            return v > 0 ? 1000000000 : -1000000000;
        const int i = int(v); // towards zero: one too high for a negative fraction
        return i - (v < i);
    }
    // World position of a device position.
    QPointF toWorld(QPointF device) const;
    // World length of n device pixels across (x) and down (y, signed as the world's y axis).
    double pixelsToWorldX(double n) const { return n * m_scaleWidth / width(); }
    double pixelsToWorldY(double n) const { return n * m_scaleHeight / height(); }
    // The device pixel at the centre of a pixel as laid out (the same pixel at scale 1).
    QPoint deviceOf(QPoint layoutPixel) const
    {
        return {int(std::floor((layoutPixel.x() + 0.5) * m_scale)),
                int(std::floor((layoutPixel.y() + 0.5) * m_scale))};
    }

    // ---- drawing state -----------------------------------------------------------------
    QRgb ForeColor() const { return m_foreColor; }
    void setForeColor(QRgb c) { m_foreColor = c; }
    QRgb BackColor() const { return m_backColor; }
    void setBackColor(QRgb c) { m_backColor = c; }
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int w)
    {
        m_drawWidth = w < 1 ? 1 : w;
        m_plainPoints = m_drawWidth == 1 && m_drawMode == CopyPen && m_scale == 1;
    }
    int DrawStyle() const { return m_drawStyle; }
    void setDrawStyle(int s) { m_drawStyle = s; }
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int s) { m_fillStyle = s; }
    QRgb FillColor() const { return m_fillColor; }
    void setFillColor(QRgb c) { m_fillColor = c; }
    int DrawMode() const { return m_drawMode; }
    void setDrawMode(int m)
    {
        m_drawMode = (m < 1 || m > 16) ? CopyPen : m;
        m_plainPoints = m_drawWidth == 1 && m_drawMode == CopyPen && m_scale == 1;
    }
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points) { m_fontSize = points; }
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool bold) { m_fontBold = bold; }
    float CurrentX() const { return m_currentX; }
    float CurrentY() const { return m_currentY; }
    void setCurrentX(float x) { m_currentX = x; }
    void setCurrentY(float y) { m_currentY = y; }
    // Text drawn this many times its size, centred where it would stand at its own size; the
    // print position moves on as at its own size, so the figure's layout is unchanged. 1 on
    // every page; a thumbnail of a figure (tools/screenshots) raises it so that labels read.
    double TextMagnification() const { return m_textMagnification; }
    void setTextMagnification(double factor) { m_textMagnification = factor < 1 ? 1 : factor; }
    // Kept and reported; the image is always kept, so it changes nothing visible.
    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on) { m_autoRedraw = on; }

    // ---- operations --------------------------------------------------------------------
    // Clears the image to BackColor.
    void Cls();
    // A segment in the given colour (ForeColor without one).
    void Line(float x1, float y1, float x2, float y2);
    void Line(float x1, float y1, float x2, float y2, QRgb color);
    // A rectangle outline (Line with B), filled with FillColor when FillStyle is solid.
    void LineB(float x1, float y1, float x2, float y2);
    void LineB(float x1, float y1, float x2, float y2, QRgb color);
    // A solid rectangle, inside and edge in the colour, whatever FillStyle is (Line with BF).
    void LineBF(float x1, float y1, float x2, float y2, QRgb color);
    // A circle of radius r (world units across), filled with FillColor when FillStyle is solid.
    void Circle(float x, float y, float r);
    void Circle(float x, float y, float r, QRgb color);
    // An arc from angle start to angle end (radians, counter-clockwise as seen on the screen).
    // A negative angle also draws the radius to that end of the arc.
    void Arc(float x, float y, float r, QRgb color, double start, double end);
    // An ellipse whose vertical radius is aspect times its horizontal one; r is the horizontal
    // radius when aspect < 1 and the vertical one otherwise.
    void Ellipse(float x, float y, float r, QRgb color, double aspect);
    // One point; with DrawWidth above 1 a round dot of that diameter centred on the point.
    void PSet(float x, float y) { PSet(x, y, m_foreColor); }
    inline void PSet(float x, float y, QRgb color);
    // Text in ForeColor and the canvas font, its first cell's top-left corner at
    // (CurrentX, CurrentY), on a transparent background.
    void Print(const QString& text);
    // A number in the canvas's print form: a blank or minus sign, the digits, a blank.
    void Print(double number);
    // The colour of the pixel under a world point; kOutside off the image.
    QRgb Point(float x, float y);

    // Flood fill in surface mode from a device pixel: the 4-connected area whose colour equals
    // `surface` is painted with FillColor. Returns the number of pixels painted.
    int FloodFillPixels(QPoint start, QRgb surface);
    // A polygon in pixels as laid out (corners of pixels), even-odd rule, painted with a solid
    // colour; no outline, and the drawing state neither takes part nor changes.
    void FillPolygon(const QPoint* vertices, int count, QRgb color);

    // The numeric print form of a number: " 5 ", "-2 ", " .5 ", " 1.30496954492866E+15 ".
    static QString formatNumber(double number);

    // The image as a picture to save, with `paintOver` drawn on it through a painter whose
    // device pixel ratio is the scale (what lies over the canvas): made in the image itself,
    // without a second one of its size, and carrying the resolution a new image has, as a
    // picture made apart would. For a canvas that draws nothing more: it keeps that picture.
    QImage finalPicture(const std::function<void(QPainter&)>& paintOver);

    // The part of the image changed since the last call, in device pixels (empty when nothing
    // changed).
    QRect takeDirty();
    // Called once on the first change of the image after takeDirty() (or after being set), so
    // that whoever shows the canvas looks for changes only when there are some. It runs in the
    // middle of a drawing operation: it should only take note (start a timer, post an event).
    void setChangeListener(std::function<void()> listener);

private:
    double width() const { return m_width; }
    double height() const { return m_height; }
    void updateMapping();
    QPainter& painter(bool forText = false);
    void endPainter();
    void preparePen(QRgb color);
    void prepareBrush(bool fill, QRgb color);
    void markDirty(const QRectF& deviceRect, double margin);
    void markDirtyPixel(int x, int y, int radius);
    void noteChange()
    {
        if (!m_changeNoted) [[unlikely]]
            reportChange();
    }
    void reportChange();
    void stamp(int px, int py, QRgb color);
    void PSetAnyPen(float x, float y, QRgb color);
    void refreshBits();
    QRgb* pixels(); // m_bits, refreshed first when the image was handed out; no points queued
    // Writes the queued 1-pixel points; everything that reads or draws the image calls it first.
    void writePendingPoints();
    bool drawThinLine(QPoint a, QPoint b, QRgb color);
    bool drawScaledThinLine(QPoint a, QPoint b, QRgb color);
    int devicePenWidth() const;
    void drawEllipseArc(float x, float y, float r, QRgb color, double aspect, bool arc,
                        double start, double end);
    const std::vector<QPoint>& dotStamp(int width);

    QImage m_image;
    QSize m_logicalSize;
    double m_scale = 1;
    std::unique_ptr<QPainter> m_painter;
    // The image's pixels for the points' fast path. Cleared whenever the image is handed out
    // (it may then be shared), so that the next write goes through QImage and copies first.
    QRgb* m_bits = nullptr;
    qsizetype m_stride = 0; // in pixels
    double m_width;         // of the image, in pixels
    double m_height;

    int m_scaleMode = ScalePixels;
    float m_scaleLeft = 0, m_scaleTop = 0, m_scaleWidth = 1, m_scaleHeight = 1;
    // device = world * m_sx + m_ox (and the same down), pixel = floor(device + 0.5)
    double m_sx = 1, m_sy = 1; // device units per world unit
    double m_ox = 0, m_oy = 0;

    QRgb m_foreColor;
    QRgb m_backColor;
    QRgb m_fillColor;
    int m_drawWidth = 1;
    int m_drawStyle = Solid;
    int m_fillStyle = FillTransparent;
    int m_drawMode = CopyPen;
    bool m_plainPoints = true; // width 1, copy pen, scale 1: the points' fast path
    QString m_fontName;
    double m_fontSize = 8.25;
    bool m_fontBold = false;
    double m_textMagnification = 1;
    float m_currentX = 0, m_currentY = 0;
    bool m_autoRedraw = false;

    int m_dirtyLeft, m_dirtyTop, m_dirtyRight, m_dirtyBottom;
    std::function<void()> m_changeListener;
    // The listener was told of a change since the last takeDirty(). Until it is, the points'
    // fast path is closed (m_bits is null), so that the first point goes the way that notes it.
    bool m_changeNoted = false;
    // Points change the whole image as far as the view is concerned: dense runs of them cover
    // large parts of it, and one flag costs the hot path less than a rectangle.
    bool m_pointsDrawn = false;
    // 1-pixel points not yet written: colour in the high half, pixel index in the low half.
    static constexpr int kPendingPoints = 64;
    std::array<quint64, kPendingPoints> m_pendingPoints;
    int m_pendingCount = 0;
    std::array<std::vector<QPoint>, 257> m_stamps; // by device diameter
};

inline void Canvas::PSet(float x, float y, QRgb color)
{
    // The common case, a 1-pixel point in copy mode on the image, is queued and written with
    // the next few dozen: a store whose address takes the whole mapping to compute holds up
    // the loads behind it, while the queue's stores go to addresses known at once.
    // v >= 0 makes truncation of v + 0.5 the same rounding as everywhere else.
    QRgb* const bits = m_bits;
    const double fx = double(x) * m_sx + m_ox + 0.5;
    const double fy = double(y) * m_sy + m_oy + 0.5;
    m_currentX = x;
    m_currentY = y;
    if (m_plainPoints && bits && fx >= 0 && fy >= 0 && fx < m_width && fy < m_height) {
        const auto index = quint32(qsizetype(fy) * m_stride + qsizetype(fx));
        m_pendingPoints[size_t(m_pendingCount)] = quint64(color | 0xff000000u) << 32 | index;
        if (++m_pendingCount == kPendingPoints)
            writePendingPoints();
        return;
    }
    PSetAnyPen(x, y, color);
}

} // namespace lumedra
