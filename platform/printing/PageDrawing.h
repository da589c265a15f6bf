#pragma once

#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QTransform>
#include <memory>
#include <vector>

class QPainter;

namespace platform {

class PageDrawingEngine;

// A paint device that keeps what is painted on it as drawing calls and
// draws them again on any painter, at any scale. Pens, brushes, fonts,
// texts, paths and images are kept as Qt's own implicitly shared values, so
// that a call costs little more than its place and a state change that
// repeats an earlier one costs a reference: a page of a long table takes a
// small part of what its pixels, or a serialised picture, would.
class PageDrawing : public QPaintDevice
{
public:
    PageDrawing();
    ~PageDrawing() override;
    PageDrawing(const PageDrawing&) = delete;
    PageDrawing& operator=(const PageDrawing&) = delete;

    QPaintEngine* paintEngine() const override;
    // Packs the calls once the painting is over: a finished page keeps a
    // small part of the room its calls took.
    void finish();
    // Draws the calls on `painter`, under its present transform and state
    // (which it gets back afterwards).
    void play(QPainter& painter) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend class PageDrawingEngine;

    // State changes, then drawing (from Rects on).
    enum class Op : quint8
    {
        BrushOrigin,
        Font,
        Background,
        BackgroundMode,
        Transform,
        ClipEnabled,
        ClipRegion,
        ClipPath,
        Hints,
        Composition,
        Opacity,
        Rects,
        Lines,
        Ellipse,
        Path,
        Polygon,
        Points,
        Pixmap,
        TiledPixmap,
        Image,
        Text
    };
    static constexpr quint32 NoTool = 0xFFFFFFFF;
    // One call: its kind, where its values are kept, and for drawing the
    // pen and brush it is drawn with (in m_pens, m_brushes; NoTool for the
    // painter's own), which change with nearly every call of a table's
    // cells.
    struct Call
    {
        Op op;
        quint8 mode = 0;
        quint16 count = 0;
        quint32 index = 0;
        quint32 pen = NoTool;
        quint32 brush = NoTool;
    };
    // A rectangle in single precision: enough for a page's coordinates, in
    // half the room.
    struct Box
    {
        float x, y, width, height;
        QRectF rect() const { return QRectF(x, y, width, height); }
    };
    struct Picture
    {
        QRectF target;
        QPixmap pixmap;
        QImage image;
        QRectF source;
    };
    // A run of text: its baseline's start, its characters in chars and
    // its font in m_fonts.
    struct TextRun
    {
        float x, y;
        quint32 start;
        quint32 length;
        quint32 font;
    };

    void add(Op op, quint32 index, quint16 count = 0, quint8 mode = 0)
    {
        m_plain.calls.push_back({op, mode, count, index, m_pen, m_brush});
    }
    static quint32 indexOf(size_t size) { return quint32(size); }

    // The calls and their plain values: the bulk of a page, packed once
    // the page is finished and unpacked while it is drawn.
    struct Plain
    {
        std::vector<Call> calls;
        std::vector<Box> rects;
        std::vector<QLineF> lines;
        std::vector<QPointF> points;
        std::vector<qreal> numbers;
        std::vector<TextRun> texts;
        std::vector<char16_t> chars;
    };
    Plain unpacked() const;
    void playCalls(QPainter& painter, const Plain& plain) const;

    Plain m_plain;
    QByteArray m_packed;
    // The pen and brush set when the next call is drawn.
    quint32 m_pen = NoTool;
    quint32 m_brush = NoTool;
    std::vector<QPen> m_pens;
    std::vector<QBrush> m_brushes;
    std::vector<QFont> m_fonts;
    std::vector<QTransform> m_transforms;
    std::vector<QRegion> m_regions;
    std::vector<QPainterPath> m_paths;
    std::vector<QPolygonF> m_polygons;
    std::vector<Picture> m_pictures;
    mutable std::unique_ptr<PageDrawingEngine> m_engine;
};

} // namespace platform
