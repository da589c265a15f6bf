/*
 * Records a painter's work on a page as compact call records and plays them back later on any
 * painter. PageDrawingEngine receives each state change and drawing call. Pens and brushes only
 * become the current tools, which the next call carries; other values go into per-kind lists, and
 * each Call holds an index into them. finish packs the plain lists into one compressed block once
 * painting is over, and play replays either the plain lists or a fresh unpacking of that block.
 * Drawing, then finish, then any number of plays is the order the code serves.
 */
#include "platform/printing/PageDrawing.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QTextItem>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The device's size in its units: more than any paper in twips.
constexpr int Extent = 1 << 16;

// Used for both the dots-per-inch and millimetre metrics. Without a screen, it falls back to 96.
int dotsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

// How many of the last values kept a new one is compared with: drawing
// switches between a few pens, brushes, fonts and transforms, each set
// anew (and so allocated anew) by the painter.
constexpr size_t Recent = 8;

// The index of a value equal to `value` among the last ones kept, or of
// `value` added.
template <class T> quint32 keep(std::vector<T>& values, const T& value)
{
    // Only the newest Recent values are compared. With 20 kept, from is 12, so indexes 19 down to
    // 12 are searched, and an equal value older than that is added again.
    const size_t from = values.size() > Recent ? values.size() - Recent : 0;
    for (size_t i = values.size(); i-- > from;) {
        if (values[i] == value)
            return quint32(i);
    }
    values.push_back(value);
    return quint32(values.size() - 1);
}

} // namespace

// Records what a painter does on a PageDrawing, as the painter hands it
// over: untransformed, with the state changes before the drawing they
// apply to.
class PageDrawingEngine : public QPaintEngine
{
public:
    // Claiming every feature makes the painter pass paths, polygons, images and text through as
    // they are, rather than breaking them into simpler calls for this engine.
    explicit PageDrawingEngine(PageDrawing& drawing) : QPaintEngine(AllFeatures), m_d(drawing) {}

    // There is nothing to set up or flush: each call is stored in the drawing as it arrives.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        using Op = PageDrawing::Op;
        const DirtyFlags dirty = state.state();
        // Pen and brush add no call of their own. They become m_pen and m_brush, which add stamps
        // on each later call, so a pen set and never drawn with costs nothing.
        if (dirty & DirtyPen)
            m_d.m_pen = keep(m_d.m_pens, state.pen());
        if (dirty & DirtyBrush)
            m_d.m_brush = keep(m_d.m_brushes, state.brush());
        if (dirty & DirtyBrushOrigin)
            m_d.add(Op::BrushOrigin, push(m_d.m_plain.points, state.brushOrigin()));
        if (dirty & DirtyFont)
            m_d.add(Op::Font, keep(m_d.m_fonts, state.font()));
        // The background brush shares the brush list, so it can reuse a fill brush's slot.
        if (dirty & DirtyBackground)
            m_d.add(Op::Background, keep(m_d.m_brushes, state.backgroundBrush()));
        // Modes and flags go in the call's mode byte; the index is unused.
        if (dirty & DirtyBackgroundMode)
            m_d.add(Op::BackgroundMode, 0, 0, quint8(state.backgroundMode()));
        if (dirty & DirtyTransform)
            m_d.add(Op::Transform, keep(m_d.m_transforms, state.transform()));
        if (dirty & DirtyClipEnabled)
            m_d.add(Op::ClipEnabled, 0, 0, quint8(state.isClipEnabled()));
        if (dirty & DirtyClipRegion)
            m_d.add(Op::ClipRegion, push(m_d.m_regions, state.clipRegion()), 0,
                    quint8(state.clipOperation()));
        if (dirty & DirtyClipPath)
            m_d.add(Op::ClipPath, push(m_d.m_paths, state.clipPath()), 0,
                    quint8(state.clipOperation()));
        // Hints and composition mode are small enough to sit in the index field itself.
        if (dirty & DirtyHints)
            m_d.add(Op::Hints, quint32(state.renderHints()));
        if (dirty & DirtyCompositionMode)
            m_d.add(Op::Composition, quint32(state.compositionMode()));
        if (dirty & DirtyOpacity)
            m_d.add(Op::Opacity, push(m_d.m_plain.numbers, state.opacity()));
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // Rectangles are merged into the previous call only when it is a Rects call with the same
        // pen and brush, its rectangles end exactly where the next is stored (nothing else was
        // added to rects, such as an ellipse), and it is below MaxCount. Four one-rectangle calls
        // for a frame's sides become one call with count 4. A count of 0 adds nothing.
        for (int k = 0; k < count; ++k) {
            // Rectangles drawn one after another with the same tools (a
            // frame's four sides) are one call.
            PageDrawing::Call* last = m_d.m_plain.calls.empty() ? nullptr : &m_d.m_plain.calls.back();
            if (last && last->op == PageDrawing::Op::Rects && last->pen == m_d.m_pen &&
                last->brush == m_d.m_brush && last->index + last->count == m_d.m_plain.rects.size() &&
                last->count < MaxCount)
                ++last->count;
            else
                m_d.add(PageDrawing::Op::Rects, PageDrawing::indexOf(m_d.m_plain.rects.size()), 1);
            m_d.m_plain.rects.push_back(box(rects[k]));
        }
    }
    void drawLines(const QLineF* lines, int count) override
    {
        // Each call's count is 16 bits, so 70000 lines become two calls, of 65535 and 4465. A
        // count of 0 adds no call.
        for (int done = 0; done < count; done += MaxCount) {
            const int n = std::min(count - done, MaxCount);
            m_d.add(PageDrawing::Op::Lines, PageDrawing::indexOf(m_d.m_plain.lines.size()), quint16(n));
            m_d.m_plain.lines.insert(m_d.m_plain.lines.end(), lines + done, lines + done + n);
        }
    }
    void drawPoints(const QPointF* points, int count) override
    {
        for (int done = 0; done < count; done += MaxCount) {
            const int n = std::min(count - done, MaxCount);
            m_d.add(PageDrawing::Op::Points, PageDrawing::indexOf(m_d.m_plain.points.size()),
                    quint16(n));
            m_d.m_plain.points.insert(m_d.m_plain.points.end(), points + done, points + done + n);
        }
    }
    void drawEllipse(const QRectF& rect) override
    {
        m_d.add(PageDrawing::Op::Ellipse, push(m_d.m_plain.rects, box(rect)));
    }
    void drawPath(const QPainterPath& path) override
    {
        m_d.add(PageDrawing::Op::Path, push(m_d.m_paths, path));
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // The points are copied, because the painter's array does not outlive the call.
        const QPolygonF polygon(QList<QPointF>(points, points + count));
        m_d.add(PageDrawing::Op::Polygon, push(m_d.m_polygons, polygon), 0, quint8(mode));
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        m_d.add(PageDrawing::Op::Pixmap, push(m_d.m_pictures, {target, pixmap, {}, source}));
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& at) override
    {
        // A tiled pixmap keeps its offset as the top-left of an empty source rectangle, which
        // playCalls reads back.
        m_d.add(PageDrawing::Op::TiledPixmap,
                push(m_d.m_pictures, {target, pixmap, {}, QRectF(at, QSizeF())}));
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        m_d.add(PageDrawing::Op::Image, push(m_d.m_pictures, {target, {}, image, source}), 0,
                quint8(flags));
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // The painter draws a font's lines (underline, strike-out) itself,
        // as lines this records: the run's font leaves them out.
        QFont font = item.font();
        if (font.underline() || font.strikeOut() || font.overline()) {
            font.setUnderline(false);
            font.setStrikeOut(false);
            font.setOverline(false);
        }
        // The run is drawn again in exactly this font: a font that leaves
        // some of its values unset (a text document's runs leave their
        // default size so) would take them from the font of whatever
        // painter plays the page, such as the preview window's.
        font.setResolveMask(QFont::AllPropertiesResolved);
        const QString text = item.text();
        // Start and length count UTF-16 units in chars, taken before the characters are appended.
        // The font is shared with the Font state changes through keep.
        const PageDrawing::TextRun run{float(at.x()), float(at.y()),
                                       quint32(m_d.m_plain.chars.size()), quint32(text.size()),
                                       keep(m_d.m_fonts, font)};
        m_d.m_plain.chars.insert(m_d.m_plain.chars.end(), text.utf16(), text.utf16() + text.size());
        m_d.add(PageDrawing::Op::Text, push(m_d.m_plain.texts, run));
    }

private:
    // The most values one call keeps; a longer call is kept as several.
    static constexpr int MaxCount = 0xFFFF;

    // Narrows to float for storage; Box::rect widens it again.
    static PageDrawing::Box box(const QRectF& rect)
    {
        return {float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height())};
    }

    // Unlike keep, this never looks for an equal value, so every value gets its own slot.
    template <class T> static quint32 push(std::vector<T>& values, const T& value)
    {
        values.push_back(value);
        return quint32(values.size() - 1);
    }

    // The engine belongs to the drawing it writes into.
    PageDrawing& m_d;
};

PageDrawing::PageDrawing() = default;

PageDrawing::~PageDrawing() = default;

namespace {

// Writes an 8-byte count, then the values' raw bytes in memory layout, so only plain structs and
// numbers belong in Plain.
template <class T> void append(QByteArray& bytes, const std::vector<T>& values)
{
    const quint64 count = values.size();
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    bytes.append(reinterpret_cast<const char*>(values.data()), qsizetype(count * sizeof(T)));
}

// Reads back what append wrote, in the same order, and moves `from` past it. A count of 0 leaves
// the list empty.
template <class T> void take(const char*& from, std::vector<T>& values)
{
    quint64 count = 0;
    std::memcpy(&count, from, sizeof count);
    from += sizeof count;
    values.resize(size_t(count));
    if (count > 0)
        std::memcpy(values.data(), from, size_t(count * sizeof(T)));
    from += count * sizeof(T);
}

} // namespace

// Each part of a page's plain values, in the one order they are packed
// and unpacked in.
constexpr auto eachPart = [](auto& plain, auto&& visit) {
    visit(plain.calls);
    visit(plain.rects);
    visit(plain.lines);
    visit(plain.points);
    visit(plain.numbers);
    visit(plain.texts);
    visit(plain.chars);
};

void PageDrawing::finish()
{
    QByteArray bytes;
    eachPart(m_plain, [&](const auto& part) { append(bytes, part); });
    // The calls of a page repeat themselves: the fastest level packs them
    // to a small part, at a small cost against drawing them.
    m_packed = qCompress(bytes, 1);
    // Packing allocates for the worst case: the page keeps what it uses.
    m_packed.squeeze();
    // From here on, play finds m_packed non-empty and draws only from it. The tool lists are never
    // packed; they only give up spare capacity.
    m_plain = Plain();
    m_pens.shrink_to_fit();
    m_brushes.shrink_to_fit();
    m_fonts.shrink_to_fit();
    m_transforms.shrink_to_fit();
    m_regions.shrink_to_fit();
    m_paths.shrink_to_fit();
    m_polygons.shrink_to_fit();
    m_pictures.shrink_to_fit();
}

PageDrawing::Plain PageDrawing::unpacked() const
{
    Plain plain;
    // qUncompress gives an empty array for data it cannot unpack, and then the page plays as no
    // calls at all.
    const QByteArray bytes = qUncompress(m_packed);
    if (bytes.isEmpty())
        return plain;
    const char* from = bytes.constData();
    eachPart(plain, [&](auto& part) { take(from, part); });
    return plain;
}

QPaintEngine* PageDrawing::paintEngine() const
{
    // Made on first request and owned by the drawing. paintEngine is const in QPaintDevice, but
    // the engine writes into the drawing, hence the const_cast.
    if (!m_engine)
        m_engine = std::make_unique<PageDrawingEngine>(const_cast<PageDrawing&>(*this));
    return m_engine.get();
}

int PageDrawing::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        // The extent is 65536 units each way; at 96 dots per inch, that is 65536 × 25.4 / 96 ≈
        // 17340 mm.
        return Extent;
    case PdmWidthMM:
    case PdmHeightMM:
        return qRound(Extent * 25.4 / dotsPerInch());
    case PdmNumColors:
        // 2^24 colours, to match the 24-bit depth.
        return 16777216;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dotsPerInch();
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return 0;
    }
}

void PageDrawing::play(QPainter& painter) const
{
    // Before finish, the plain lists play directly. After it, each play unpacks a fresh copy and
    // drops it when done.
    if (m_packed.isEmpty())
        playCalls(painter, m_plain);
    else
        playCalls(painter, unpacked());
}

void PageDrawing::playCalls(QPainter& painter, const Plain& plain) const
{
    painter.save();
    // Recorded transforms are relative to this device. Playing m_transforms[i] * base applies each
    // one first and the player's own transform after it, so a preview's scale holds through
    // transform changes.
    const QTransform base = painter.worldTransform();
    // The tools last set on the painter. A call's pen or brush is set only when it differs, and
    // NoTool leaves the painter's own in place. Resetting the tracked value to NoTool makes the
    // next real tool be set again.
    quint32 pen = NoTool;
    quint32 brush = NoTool;
    for (const Call& call : plain.calls) {
        const quint32 i = call.index;
        // Relies on the enum listing every drawing kind from Rects onward.
        if (call.op >= Op::Rects) {
            if (call.pen != pen && call.pen != NoTool)
                painter.setPen(m_pens[call.pen]);
            if (call.brush != brush && call.brush != NoTool)
                painter.setBrush(m_brushes[call.brush]);
            pen = call.pen;
            brush = call.brush;
        }
        switch (call.op) {
        case Op::BrushOrigin:
            painter.setBrushOrigin(plain.points[i]);
            break;
        case Op::Font:
            painter.setFont(m_fonts[i]);
            break;
        case Op::Background:
            painter.setBackground(m_brushes[i]);
            break;
        case Op::BackgroundMode:
            painter.setBackgroundMode(Qt::BGMode(call.mode));
            break;
        case Op::Transform:
            painter.setWorldTransform(m_transforms[i] * base);
            break;
        case Op::ClipEnabled:
            painter.setClipping(call.mode != 0);
            break;
        case Op::ClipRegion:
            painter.setClipRegion(m_regions[i], Qt::ClipOperation(call.mode));
            break;
        case Op::ClipPath:
            painter.setClipPath(m_paths[i], Qt::ClipOperation(call.mode));
            break;
        case Op::Hints:
            // The recorded hints are turned on and all others off, so the painter ends with
            // exactly the recorded set.
            painter.setRenderHints(QPainter::RenderHints(int(i)), true);
            painter.setRenderHints(~QPainter::RenderHints(int(i)), false);
            break;
        case Op::Composition:
            painter.setCompositionMode(QPainter::CompositionMode(i));
            break;
        case Op::Opacity:
            painter.setOpacity(plain.numbers[i]);
            break;
        case Op::Rects: {
            QVarLengthArray<QRectF, 16> rects;
            for (quint32 k = i; k < i + call.count; ++k)
                rects.append(plain.rects[k].rect());
            painter.drawRects(rects.constData(), int(rects.size()));
            break;
        }
        case Op::Lines:
            painter.drawLines(&plain.lines[i], int(call.count));
            break;
        case Op::Points:
            painter.drawPoints(&plain.points[i], int(call.count));
            break;
        case Op::Ellipse:
            painter.drawEllipse(plain.rects[i].rect());
            break;
        case Op::Path:
            painter.drawPath(m_paths[i]);
            break;
        case Op::Polygon: {
            const QPolygonF& polygon = m_polygons[i];
            // Polyline and winding modes map directly. Odd-even and any other mode (convex
            // included) are drawn with odd-even fill.
            switch (QPaintEngine::PolygonDrawMode(call.mode)) {
            case QPaintEngine::PolylineMode:
                painter.drawPolyline(polygon);
                break;
            case QPaintEngine::WindingMode:
                painter.drawPolygon(polygon, Qt::WindingFill);
                break;
            default:
                painter.drawPolygon(polygon, Qt::OddEvenFill);
                break;
            }
            break;
        }
        case Op::Pixmap:
            painter.drawPixmap(m_pictures[i].target, m_pictures[i].pixmap, m_pictures[i].source);
            break;
        case Op::TiledPixmap:
            painter.drawTiledPixmap(m_pictures[i].target, m_pictures[i].pixmap,
                                    m_pictures[i].source.topLeft());
            break;
        case Op::Image:
            painter.drawImage(m_pictures[i].target, m_pictures[i].image, m_pictures[i].source,
                              Qt::ImageConversionFlags(call.mode));
            break;
        case Op::Text: {
            // The run as the painter laid it out: from its baseline's start,
            // left to right, in its own font.
            const TextRun& run = plain.texts[i];
            const QFont& font = m_fonts[run.font];
            // The run's font is set only for the run. The painter's font, set by earlier Font
            // calls, is restored for the drawing that follows.
            const QFont kept = painter.font();
            painter.setFont(font);
            // The run's y is its baseline, while drawText places a rectangle's top at the text's
            // top. With a baseline at 100 and an ascent of 12, the rectangle starts at 88. Ascent
            // is measured on the playing device, and TextDontClip lets text run past the 1×1
            // rectangle.
            const qreal ascent = QFontMetricsF(font, painter.device()).ascent();
            painter.drawText(QRectF(run.x, run.y - ascent, 1, 1),
                             Qt::TextSingleLine | Qt::TextDontClip | Qt::TextForceLeftToRight,
                             QString::fromUtf16(plain.chars.data() + run.start,
                                                qsizetype(run.length)));
            painter.setFont(kept);
            break;
        }
        }
    }
    // Restores the state saved at the start, so the caller's pen, brush, font, clip and transform
    // are back.
    painter.restore();
}

} // namespace platform
