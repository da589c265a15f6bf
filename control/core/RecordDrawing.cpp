#include "control/core/RecordDrawing.h"

#include "control/core/RecordFiber.h"

#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "control/core/JobContext.h"
#include "control/core/RendererTable.h"
#include "control/core/Zentrel.h"
#include "platform/controls/ControlMembers.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SystemColours.h"
#include "platform/printing/Printer.h"

using namespace platform;

namespace {

const QString NewPageTag = QStringLiteral("newpage");

// The record a kind's test looks at, and CurrentY, made current for one
// test and put back after it.
class TestedRecord
{
public:
    TestedRecord(JobContext& job, size_t j, PagePx top)
        : m_job(job), m_item(job.CurrentItem), m_control(job.shared.CurrentControl),
          m_currentY(job.CurrentY)
    {
        job.CurrentItem = qint16(j);
        job.shared.CurrentControl = job.PrintItems[j].Control.data();
        job.CurrentY = top;
    }
    ~TestedRecord()
    {
        m_job.CurrentItem = m_item;
        m_job.shared.CurrentControl = m_control;
        m_job.CurrentY = m_currentY;
    }
    TestedRecord(const TestedRecord&) = delete;
    TestedRecord& operator=(const TestedRecord&) = delete;

private:
    JobContext& m_job;
    qint16 m_item;
    QPointer<QWidget> m_control;
    PagePx m_currentY;
};

// A control's back colour, when it is a system colour, replaced by the
// colour's value; the colour it had, or nothing when none was replaced.
QVariant swapSystemBackColor(QWidget* control)
{
    const QVariant back = JobContext::memberOr(control, "BackColor");
    if (!back.isValid() || back.toInt() >= 0)
        return {};
    try {
        JobContext::setMember(control, "BackColor",
                              SystemColours::GetSysColor(Zentrel::SysColorIndex(back.toInt())));
    } catch (const MemberError&) {
        return {};
    }
    return back;
}

} // namespace

// A record drawn beside another that goes on over pages, waiting at its
// own page break for the other's, with what it had set.
struct RecordDrawing::WaitingRecord
{
    size_t record;
    std::unique_ptr<RecordFiber> fiber;
    // What it had set when it stopped to wait.
    JobContext::Settings state;
};

RecordDrawing::RecordDrawing(JobContext& job, std::function<void()> afterRecord)
    : m_job(job), m_afterRecord(std::move(afterRecord))
{
}

RecordDrawing::~RecordDrawing() = default;

void RecordDrawing::run()
{
    std::vector<RecordPlaces::Flow> flows;
    for (const PrintItem& record : m_job.PrintItems) {
        if (RendererTable::gridLike(record.TypeName, m_job.control.SideBySide()))
            flows.push_back(RecordPlaces::Flow::Grid);
        else if (record.TypeName == QLatin1String("FileListBox"))
            flows.push_back(RecordPlaces::Flow::Spread);
        else
            flows.push_back(RecordPlaces::Flow::Plain);
    }
    m_job.Places.reset(m_job.PrintItems, std::move(flows));
    for (size_t j = 0; j < m_job.PrintItems.size(); ++j) {
        // A box of the last record may have been open while the host went.
        if (m_job.hostGone() || m_job.shared.PrintAborted) {
            m_job.EndPrintJob();
            return;
        }
        if (m_job.StopComposing)
            return;
        if (!drawRecord(j)) {
            m_job.EndPrintJob();
            return;
        }
        m_afterRecord();
    }
}

// One record: placed, a page break taken where its row needs one, drawn,
// and its printed extent kept. False when the job is to stop at once.
bool RecordDrawing::drawRecord(size_t j)
{
    if (m_job.Places.extent(j).drawn)
        return true;
    const PrintItem& record = m_job.PrintItems[j];
    const RendererRow* row = RendererTable::matchType(record.TypeName);
    m_job.CurrentItem = qint16(j);
    m_job.shared.CurrentControl = record.Control.data();
    if (!row) {
        placeUndrawn(j);
        finishRecord(j);
        return true;
    }
    if (row->abortTest == AbortTest::Before && m_job.shared.PrintAborted)
        return false;
    if (!placeRecord(j, *row))
        return true;
    // The page breaks are the record's own while it is drawn, however it
    // ends; what waits beside it is unwound with it.
    struct Breaks
    {
        RecordDrawing& drawing;
        ~Breaks()
        {
            drawing.m_job.PageBreakHook = nullptr;
            drawing.m_continuing.reset();
            drawing.m_drawing.reset();
            drawing.m_waiting.clear();
            drawing.m_deferred.clear();
        }
    } breaks{*this};
    m_continuing = j;
    m_drawing = j;
    m_job.PageBreakHook = [this] { pageBreak(); };
    const bool goOn = callRenderer(*row, j);
    m_continuing.reset();
    finishRecord(j);
    // The records beside it that go on further: a page each, to their end.
    while ((!m_waiting.empty() || !m_deferred.empty()) && !m_job.StopComposing &&
           !m_job.shared.PrintAborted && !m_job.hostGone())
        m_job.NewPage();
    return goOn;
}

// CurrentY := the record's top: from the records it stands beside or below
// on this page, or at the top of a new page where its row starts one.
// False when composing stops.
bool RecordDrawing::placeRecord(size_t j, const RendererRow& row)
{
    const int page = m_job.pageIndex();
    const bool lead = m_job.Places.leadOf(j) == j;
    PagePx top = m_job.Places.place(j, page, flowOf(j, &row, false), m_job.scale());
    if (lead)
        top = rowClearOfHeader(j, m_job.Places.placeRow(j, top, page, m_job.scale()));
    top = std::max(top, m_job.TopMarginPx);
    // A record of a row that has begun on this page stays with it: what
    // can go on over pages does so from here.
    bool newPage = false;
    if (m_job.PrintItems[j].Control)
        newPage = lead ? rowStartsNewPage(j, top) : memberStartsNewPage(j, top, row);
    if (newPage) {
        // The children of other frames that fit here stay with their
        // frames on this page; one of them may have gone on to a new page
        // itself.
        if (!drawFrameChildrenBeforeBreak(j))
            return false;
        if (m_job.pageIndex() == page)
            m_job.NewPage();
        if (m_job.StopComposing)
            return false;
        m_job.CurrentItem = qint16(j);
        m_job.shared.CurrentControl = m_job.PrintItems[j].Control.data();
        top = std::max(flowOf(j, &row, true), m_job.TopMarginPx);
        if (lead)
            top = rowClearOfHeader(j, top);
    }
    m_job.CurrentY = top;
    m_job.Places.begin(j, m_job.pageIndex(), top);
    return true;
}

// Before record j starts the next page: the children of frames other than
// j's that began on this page, that stand neither below j nor below what
// waits, and that wholly fit here, are drawn here first. False when the
// job is to stop.
bool RecordDrawing::drawFrameChildrenBeforeBreak(size_t j)
{
    const std::vector<PrintItem>& items = m_job.PrintItems;
    const int page = m_job.pageIndex();
    for (size_t k = j + 1; k < items.size(); ++k) {
        const long frame = m_job.Places.frameOf(k);
        if (frame < 0 || m_job.Places.sharesFrame(j, k) || m_job.Places.extent(k).begun ||
            !items[k].Control ||
            (RecordPlaces::relate(items[j], items[k]) == RecordPlaces::Relation::Below &&
             RecordPlaces::inColumns(items[j], items[k])))
            continue;
        const PrintedExtent& held = m_job.Places.extent(size_t(frame));
        if (!held.begun || held.firstPage != page || belowWaiting(k, {}))
            continue;
        const RendererRow* row = RendererTable::matchType(items[k].TypeName);
        const PagePx top = std::max(
            m_job.Places.place(k, page, flowOf(k, row, false), m_job.scale()), m_job.TopMarginPx);
        const JobContext::FootKeep keep{printedBottom(k, top) - top, PagePx{0}};
        if (startsNewPage(k, top) || !m_job.keepsAboveFoot(top, keep))
            continue;
        if (!drawRecord(k))
            return false;
        m_afterRecord();
        if (m_job.hostGone() || m_job.StopComposing || m_job.shared.PrintAborted)
            return false;
        if (m_job.pageIndex() != page)
            break;
    }
    return true;
}

// The lead's top, lowered so that each record of its row keeps to its
// kind's least top (a frame's caption clear of the title) and the row
// stays level.
PagePx RecordDrawing::rowClearOfHeader(size_t lead, PagePx leadTop)
{
    std::vector<size_t> row{lead};
    for (const size_t k : m_job.Places.membersOf(lead)) {
        if (!m_job.Places.extent(k).begun)
            row.push_back(k);
    }
    PagePx top = leadTop;
    for (const size_t k : row) {
        const PrintItem& record = m_job.PrintItems[k];
        const RendererRow* kind = RendererTable::matchType(record.TypeName);
        if (!kind || !kind->leastTop || !record.Control)
            continue;
        const TestedRecord tested(m_job, k, m_job.CurrentY);
        const Twips below{double(record.Top - m_job.PrintItems[lead].Top)};
        top = std::max(top, kind->leastTop(m_job) - m_job.scale().toPixels(below));
    }
    return top;
}

// Whether the row that record `lead` starts, the lead at `leadTop`, is to
// start the next page: one of its records asks for that by its "newpage"
// tag, or does not fit here and fits a fresh page.
bool RecordDrawing::rowStartsNewPage(size_t lead, PagePx leadTop)
{
    const auto tagged = [&](size_t k) {
        return k > 0 &&
               JobContext::memberOr(m_job.PrintItems[k].Control.data(), "Tag").toString() ==
                   NewPageTag;
    };
    if (tagged(lead) || startsNewPage(lead, leadTop))
        return true;
    const int page = m_job.pageIndex();
    for (const size_t k : m_job.Places.membersOf(lead)) {
        if (m_job.Places.extent(k).drawn || !m_job.PrintItems[k].Control)
            continue;
        if (tagged(k) ||
            startsNewPage(k, m_job.Places.placeBesideLead(k, leadTop, page, m_job.scale())))
            return true;
    }
    return frameChildOverrunsFoot(lead, leadTop);
}

// Whether a frame's child in the row, below the text that the children
// above it in the frame grow to hold, does not fit here: the frame starts
// the next page with all its children, as one that does not fit.
bool RecordDrawing::frameChildOverrunsFoot(size_t lead, PagePx leadTop, long frame)
{
    if (!childOverrunsFoot(lead, leadTop, frame, m_job.pageIndex()))
        return false;
    // Only when they fit a fresh page, the frame (or the row) at the top of
    // its band: children that overrun any page start here.
    const std::vector<PrintItem>& items = m_job.PrintItems;
    const size_t first = frame >= 0 ? size_t(frame) : lead;
    const Twips aboveFirst{double(items[first].Top - items[lead].Top)};
    const PagePx freshLeadTop = m_job.TopMarginPx - m_job.scale().toPixels(aboveFirst);
    return !childOverrunsFoot(lead, freshLeadTop, frame, m_job.pageIndex() + 1);
}

// Whether a frame's child in the row does not fit on `page`, the lead at
// `leadTop`, below what the children above it grow to.
bool RecordDrawing::childOverrunsFoot(size_t lead, PagePx leadTop, long frame, int page)
{
    const std::vector<PrintItem>& items = m_job.PrintItems;
    const PageScale scale = m_job.scale();
    // The children foreseen so far, with where their printing ends.
    std::vector<std::pair<size_t, PagePx>> foreseen;
    for (const size_t k : m_job.Places.membersOf(lead)) {
        const long holder = m_job.Places.frameOf(k);
        if (holder < 0 || (frame >= 0 && holder != frame) || m_job.Places.extent(k).begun ||
            !items[k].Control)
            continue;
        PagePx top = m_job.Places.placeBesideLead(k, leadTop, page, scale);
        for (const auto& [i, bottom] : foreseen) {
            if (m_job.Places.frameOf(i) == m_job.Places.frameOf(k) &&
                RecordPlaces::relate(items[i], items[k]) == RecordPlaces::Relation::Below) {
                const Twips gap{double(items[k].Top - (items[i].Top + items[i].BoxHeight))};
                top = std::max(top, scale.advance(bottom, gap));
            }
        }
        if (startsNewPage(k, top))
            return true;
        foreseen.emplace_back(k, printedBottom(k, top));
    }
    return false;
}

// Whether frame k, drawn beside a record at `top`, holds a child that does
// not fit here below what the children above it grow to: it waits then,
// with all its children.
bool RecordDrawing::frameBesideOverrunsFoot(size_t k, PagePx top, const RendererRow& row)
{
    if (row.kind != RenderKind::Frame)
        return false;
    const size_t lead = m_job.Places.leadOf(k);
    if (lead == k)
        return frameChildOverrunsFoot(k, top, long(k));
    const PrintedExtent& led = m_job.Places.extent(lead);
    return led.begun && led.firstPage == m_job.pageIndex() &&
           frameChildOverrunsFoot(lead, led.firstTop, long(k));
}

// Where record j, its top at `top`, ends its printing on this page, by its
// kind's reach; nothing drawn.
PagePx RecordDrawing::printedBottom(size_t j, PagePx top)
{
    const PrintItem& record = m_job.PrintItems[j];
    const PagePx box = top + m_job.scale().toPixels(Twips{double(record.BoxHeight)});
    const RendererRow* row = RendererTable::matchType(record.TypeName);
    if (row && row->kind == RenderKind::Frame)
        return std::max(box, frameHeldBottom(j, top));
    if (!row || !row->reach)
        return box;
    const TestedRecord tested(m_job, j, top);
    try {
        return std::max(box, top + PagePx{row->reach(m_job)});
    } catch (const MemberError&) {
        return box;
    }
}

PagePx RecordDrawing::frameHeldBottom(size_t f, PagePx top)
{
    const std::vector<PrintItem>& items = m_job.PrintItems;
    const PageScale scale = m_job.scale();
    const PrintItem& frame = items[f];
    std::vector<size_t> children;
    for (size_t k = f + 1; k < items.size(); ++k) {
        if (m_job.Places.frameOf(k) == long(f) && !m_job.Places.extent(k).begun && items[k].Control)
            children.push_back(k);
    }
    // Each child keeps its form distance below the children above it in
    // its columns, and level with those of its row; twice, so that a
    // child level with a lowered one that comes after it is lowered too.
    constexpr qint32 Level = 45;
    std::vector<PagePx> tops(children.size()), printed(children.size());
    for (size_t n = 0; n < children.size(); ++n)
        tops[n] = scale.advance(top, Twips{double(items[children[n]].Top - frame.Top)});
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t n = 0; n < children.size(); ++n) {
            const PrintItem& child = items[children[n]];
            for (size_t m = 0; m < children.size(); ++m) {
                const PrintItem& other = items[children[m]];
                if (m < n && RecordPlaces::relate(other, child) == RecordPlaces::Relation::Below &&
                    RecordPlaces::inColumns(other, child)) {
                    const Twips gap{double(child.Top - (other.Top + other.BoxHeight))};
                    tops[n] = std::max(tops[n], scale.advance(printed[m], gap));
                } else if (m != n && std::abs(other.Top - child.Top) <= Level &&
                           (m < n || pass > 0)) {
                    tops[n] = std::max(
                        tops[n], scale.advance(tops[m], Twips{double(child.Top - other.Top)}));
                }
            }
            printed[n] = printedBottom(children[n], tops[n]);
        }
    }
    // Only a child that prints lower than its box on the form (grown, or
    // moved by those above it) moves the frame's bottom: the frame keeps
    // its form room below the child.
    const qint32 frameBottom = frame.Top + frame.BoxHeight;
    PagePx bottom = top + scale.toPixels(Twips{double(frame.BoxHeight)});
    for (size_t n = 0; n < children.size(); ++n) {
        const PrintItem& child = items[children[n]];
        const PagePx box = scale.advance(top, Twips{double(child.Top - frame.Top)}) +
                           scale.toPixels(Twips{double(child.BoxHeight)});
        if (printed[n] > box)
            bottom = std::max(
                bottom, scale.advance(printed[n],
                                      Twips{double(frameBottom - (child.Top + child.BoxHeight))}));
    }
    return bottom;
}

// The page test of a record of a row begun on this page: what can go on
// over pages does so from here, where its first line fits.
bool RecordDrawing::memberStartsNewPage(size_t j, PagePx top, const RendererRow& row)
{
    if (!canGoOnOverPages(row))
        return startsNewPage(j, top);
    const Twips firstLine{double(m_job.PrintItems[j].FirstLine)};
    return m_job.needsNewPage(top, m_job.scale().toPixels(firstLine).value);
}

// The page test of record j's kind, with its top at `top`; nothing drawn.
bool RecordDrawing::startsNewPage(size_t j, PagePx top)
{
    const RendererRow* row = RendererTable::matchType(m_job.PrintItems[j].TypeName);
    if (!row || !row->startsNewPage || !m_job.PrintItems[j].Control)
        return false;
    const TestedRecord tested(m_job, j, top);
    try {
        return row->startsNewPage(m_job);
    } catch (const MemberError&) {
        // Its renderer meets what cannot be read.
        return false;
    }
}

// A record drawn by nobody takes no room and counts where it stands; a grid
// of such a kind still holds its box, blank, so that what follows it below
// is placed below its box, as below any grid, and not over what stands
// above it.
void RecordDrawing::placeUndrawn(size_t j)
{
    const int page = m_job.pageIndex();
    if (!RendererTable::gridLike(m_job.PrintItems[j].TypeName, m_job.control.SideBySide())) {
        m_job.Places.begin(j, page, m_job.CurrentY);
        return;
    }
    const PagePx top = std::max(
        m_job.Places.place(j, page, m_job.flowTopNotAbove(false), m_job.scale()), m_job.TopMarginPx);
    m_job.Places.begin(j, page, top);
    const Twips box{double(m_job.PrintItems[j].Height)};
    // A box past the foot holds the rest of the page only.
    m_job.CurrentY = std::max(top, std::min(m_job.scale().advance(top, box), m_job.footTop()));
}

PagePx RecordDrawing::flowOf(size_t j, const RendererRow* row, bool afterBreak)
{
    m_job.CurrentItem = qint16(j);
    if (row && row->entry && m_job.PrintItems[j].Control)
        return row->entry(m_job, afterBreak);
    return m_job.flowTop(afterBreak);
}

void RecordDrawing::finishRecord(size_t j)
{
    m_job.Places.end(j, m_job.pageIndex(), m_job.CurrentY, m_job.scale());
}

bool RecordDrawing::canGoOnOverPages(const RendererRow& row)
{
    switch (row.kind) {
    case RenderKind::Text:
    case RenderKind::FileList:
    case RenderKind::ListView:
    case RenderKind::ListBox:
    case RenderKind::FlexGrid:
    case RenderKind::DataGrid:
    case RenderKind::RichText:
        return true;
    default:
        return false;
    }
}

// The records after j that stand beside it or in its row (a frame's
// children beside it among them), or below it outside its columns (save
// grids, which follow one another), in order.
std::vector<size_t> RecordDrawing::besideOf(size_t j) const
{
    const std::vector<PrintItem>& items = m_job.PrintItems;
    const std::vector<size_t>& row = m_job.Places.membersOf(m_job.Places.leadOf(j));
    std::vector<size_t> beside;
    for (size_t k = j + 1; k < items.size(); ++k) {
        if (std::find(row.begin(), row.end(), k) != row.end() ||
            RecordPlaces::relate(items[j], items[k]) == RecordPlaces::Relation::Beside ||
            (!m_job.Places.followsEnd(j, k) && m_job.Places.flowOf(k) != RecordPlaces::Flow::Grid))
            beside.push_back(k);
    }
    return beside;
}

bool RecordDrawing::belowWaiting(size_t k, const std::vector<size_t>& drawnNow) const
{
    for (size_t i = 0; i < k; ++i) {
        if (!m_job.Places.extent(i).drawn &&
            std::find(drawnNow.begin(), drawnNow.end(), i) == drawnNow.end() &&
            m_job.Places.followsEnd(i, k) && m_job.Places.sharesFrame(i, k))
            return true;
    }
    return false;
}

bool RecordDrawing::rowWaits(size_t k, const std::vector<size_t>& drawnNow) const
{
    // Records level with it print level: none goes ahead of what another
    // waits for.
    const std::vector<PrintItem>& items = m_job.PrintItems;
    const auto waits = [&](size_t m) {
        return !m_job.Places.extent(m).begun &&
               std::abs(items[m].Top - items[k].Top) < items[k].FirstLine &&
               belowWaiting(m, drawnNow);
    };
    const size_t lead = m_job.Places.leadOf(k);
    const std::vector<size_t>& members = m_job.Places.membersOf(lead);
    return waits(lead) || std::any_of(members.begin(), members.end(), waits);
}

void RecordDrawing::drawBesideBeforeContinuing(size_t j)
{
    const int page = m_job.pageIndex();
    // Those still to be drawn, taken as drawn now until one of them turns
    // out to wait: what stands below it waits too. One that does not fit
    // starts the next page, and what stands below it follows it there.
    std::vector<size_t> candidates;
    for (const size_t k : besideOf(j)) {
        if (!m_job.Places.extent(k).drawn && m_job.PrintItems[k].Control)
            candidates.push_back(k);
    }
    std::vector<size_t> drawnNow = candidates;
    for (const size_t k : candidates) {
        // What stands below j waits for j's end; a record level with it,
        // but beside j, does not: what stands beside j prints on j's first
        // page. One below j's box outside its columns waits with its row.
        std::vector<size_t> settled = drawnNow;
        if (RecordPlaces::relate(m_job.PrintItems[j], m_job.PrintItems[k]) ==
            RecordPlaces::Relation::Beside)
            settled.push_back(j);
        Beside outcome = Beside::NotHere;
        if (m_job.Places.levelOn(k, page) && !belowWaiting(k, drawnNow) && !rowWaits(k, settled))
            outcome = belowAnyOf(k, m_deferred) ? Beside::DoesNotFit : drawBeside(k, page);
        // One level with j that does not fit follows j's end, as its row.
        if (outcome == Beside::DoesNotFit && !levelWith(k, j))
            m_deferred.push_back(k);
        else if (outcome != Beside::Drawn)
            std::erase(drawnNow, k);
        if (m_job.hostGone() || m_job.StopComposing || m_job.shared.PrintAborted)
            return;
    }
}

bool RecordDrawing::levelWith(size_t k, size_t j) const
{
    constexpr qint32 Level = 45;
    return m_job.Places.leadOf(k) == m_job.Places.leadOf(j) ||
           std::abs(m_job.PrintItems[k].Top - m_job.PrintItems[j].Top) <= Level;
}

bool RecordDrawing::belowAnyOf(size_t k, const std::vector<size_t>& records) const
{
    const std::vector<PrintItem>& items = m_job.PrintItems;
    return std::any_of(records.begin(), records.end(), [&](size_t i) {
        return i < k && RecordPlaces::relate(items[i], items[k]) == RecordPlaces::Relation::Below;
    });
}

// Record k from its place beside the record being drawn (or `at`), on
// `page`, on a stack of its own.
RecordDrawing::Beside RecordDrawing::drawBeside(size_t k, int page, std::optional<PagePx> at)
{
    const RendererRow* row = RendererTable::matchType(m_job.PrintItems[k].TypeName);
    if (!row)
        return Beside::NotHere;
    const JobContext::Settings kept = m_job.settings();
    m_job.CurrentItem = qint16(k);
    m_job.shared.CurrentControl = m_job.PrintItems[k].Control.data();
    const PagePx placed = at ? *at : m_job.Places.place(k, page, m_job.CurrentY, m_job.scale());
    const PagePx top = std::max(placed, m_job.TopMarginPx);
    // At the top of a fresh page it is drawn, fitting or not.
    if (!(at && *at == m_job.CurrentY) &&
        (memberStartsNewPage(k, top, *row) || frameBesideOverrunsFoot(k, top, *row))) {
        m_job.restoreSettings(kept);
        return Beside::DoesNotFit;
    }
    m_job.CurrentY = top;
    m_job.Places.begin(k, page, top);
    auto waiting = std::make_unique<WaitingRecord>();
    waiting->record = k;
    waiting->fiber = std::make_unique<RecordFiber>([this, row, k] {
        callRenderer(*row, k);
        finishRecord(k);
        m_afterRecord();
    });
    waiting->fiber->resume();
    const bool finished = waiting->fiber->finished();
    if (!finished) {
        waiting->state = m_job.settings();
        m_waiting.push_back(std::move(waiting));
    }
    m_job.restoreSettings(kept);
    return finished ? Beside::Drawn : Beside::Waits;
}

// The first of the records put off that shares k's columns (k among them)
// starts the page's top; k keeps its form distance below it.
PagePx RecordDrawing::deferredTop(size_t k, PagePx pageTop) const
{
    const std::vector<PrintItem>& items = m_job.PrintItems;
    const PrintItem& record = items[k];
    qint32 origin = record.Top;
    for (const size_t i : m_deferred) {
        if (RecordPlaces::inColumns(items[i], record))
            origin = std::min(origin, items[i].Top);
    }
    const Twips below{double(record.Top - origin)};
    return m_job.Places.placeNoHigher(k, m_job.scale().advance(pageTop, below), m_job.pageIndex(),
                                      m_job.scale());
}

void RecordDrawing::drawDeferred()
{
    if (m_deferred.empty())
        return;
    const JobContext::Settings kept = m_job.settings();
    const PagePx pageTop = m_job.CurrentY;
    const int page = m_job.pageIndex();
    std::vector<size_t> still;
    for (const size_t k : m_deferred) {
        if (m_job.hostGone() || m_job.StopComposing || m_job.shared.PrintAborted)
            break;
        if (!m_job.PrintItems[k].Control)
            continue;
        m_job.CurrentY = pageTop;
        if (belowAnyOf(k, still) ||
            drawBeside(k, page, deferredTop(k, pageTop)) == Beside::DoesNotFit)
            still.push_back(k);
    }
    m_deferred = std::move(still);
    m_job.restoreSettings(kept);
}

// The page break a renderer asks for while a record is drawn. A record
// drawn beside it waits for its next page; the record itself has the
// records beside it drawn on its page first (once: what they draw may go
// on to a new page), breaks the page, and has those that wait print
// their next page beside its own.
void RecordDrawing::pageBreak()
{
    if (RecordFiber::waitInCurrent()) {
        // Back after the other's break: what went meanwhile (its control,
        // the form, the control printing) ends it here.
        m_job.throwIfHostGone();
        return;
    }
    if (m_continuing) {
        const size_t j = *m_continuing;
        m_continuing.reset();
        drawBesideBeforeContinuing(j);
    }
    m_job.BreakPage();
    resumeWaiting();
    drawDeferred();
    m_job.throwIfHostGone();
}

// After a page break of the record they stand beside: each record waiting
// at its own break prints its next page level with that record's, from
// the page's top.
void RecordDrawing::resumeWaiting()
{
    if (m_waiting.empty())
        return;
    const JobContext::Settings kept = m_job.settings();
    const PagePx pageTop = m_job.CurrentY;
    for (const std::unique_ptr<WaitingRecord>& waiting : m_waiting) {
        // Nothing is drawn once the host has gone; the caller ends the job.
        if (m_job.hostGone())
            break;
        m_job.restoreSettings(waiting->state);
        m_job.CurrentY = pageTop;
        waiting->fiber->resume();
        if (!waiting->fiber->finished())
            waiting->state = m_job.settings();
    }
    std::vector<size_t> finished;
    for (const std::unique_ptr<WaitingRecord>& waiting : m_waiting) {
        if (waiting->fiber->finished())
            finished.push_back(waiting->record);
    }
    std::erase_if(m_waiting, [](const std::unique_ptr<WaitingRecord>& waiting) {
        return waiting->fiber->finished();
    });
    m_job.restoreSettings(kept);
    drawHeldInFrames(finished);
}

// After records waiting beside the one being drawn end on this page: the
// children of their frames held below them follow them here, keeping
// their distances inside the frame, rather than the long record's end.
void RecordDrawing::drawHeldInFrames(std::vector<size_t> finished)
{
    if (finished.empty() || !m_drawing)
        return;
    const std::vector<PrintItem>& items = m_job.PrintItems;
    const int page = m_job.pageIndex();
    const JobContext::Settings kept = m_job.settings();
    const PagePx pageTop = m_job.CurrentY;
    for (const size_t k : besideOf(*m_drawing)) {
        if (m_job.hostGone() || m_job.StopComposing || m_job.shared.PrintAborted)
            break;
        if (m_job.Places.extent(k).begun || !items[k].Control || m_job.Places.frameOf(k) < 0 ||
            belowWaiting(k, {}))
            continue;
        const bool heldByFinished = std::any_of(finished.begin(), finished.end(), [&](size_t i) {
            return i < k && m_job.Places.frameOf(i) == m_job.Places.frameOf(k) &&
                   RecordPlaces::relate(items[i], items[k]) == RecordPlaces::Relation::Below;
        });
        if (!heldByFinished)
            continue;
        m_job.CurrentY = pageTop;
        const Beside outcome = drawBeside(k, page);
        if (outcome == Beside::Drawn)
            finished.push_back(k);
        else if (outcome == Beside::DoesNotFit)
            m_deferred.push_back(k);
    }
    m_job.restoreSettings(kept);
}

bool RecordDrawing::callRenderer(const RendererRow& row, size_t j)
{
    // A control the host deleted since it was collected is left out: what
    // follows keeps its distance, and the job goes on.
    const QPointer<QWidget> control = m_job.PrintItems[j].Control;
    const Renderer renderer = row.draw;
    if (control && renderer) {
        // A frame holds its children as they will print on its page.
        m_job.FrameGrowth = PagePx{0};
        if (row.kind == RenderKind::Frame)
            m_job.FrameGrowth = frameGrowth(j);
        // A rich-text box on a system colour is drawn on the colour's value
        // and gets its own value back afterwards.
        QVariant swappedBack;
        if (row.kind == RenderKind::RichText)
            swappedBack = swapSystemBackColor(control);
        m_job.setRenderingControl(control.data());
        try {
            renderer(m_job);
        } catch (const MemberError& error) {
            // A renderer that does not handle its own errors: the job ends
            // through the normal steps, with the report.
            m_job.setRenderingControl(nullptr);
            m_job.ReportPrintError(error);
        } catch (const ControlGone&) {
            // Deleted by the host while its renderer yielded or raised Page:
            // what it drew stays, and the rest of it is left out.
            m_job.setRenderingControl(nullptr);
        } catch (...) {
            m_job.setRenderingControl(nullptr);
            throw;
        }
        m_job.setRenderingControl(nullptr);
        if (swappedBack.isValid() && control) {
            try {
                JobContext::setMember(control, "BackColor", swappedBack);
            } catch (const MemberError&) {
            }
        }
    }
    return !(row.abortTest == AbortTest::After && m_job.shared.PrintAborted);
}

// How much lower than its form height frame j, at CurrentY, reaches to
// hold its children on this page; never past the page's foot.
PagePx RecordDrawing::frameGrowth(size_t j)
{
    const PagePx top = m_job.CurrentY;
    const PagePx box = top + m_job.scale().toPixels(Twips{double(m_job.PrintItems[j].BoxHeight)});
    const PagePx foot = m_job.footLimit({PagePx{0}, PagePx{0}});
    const PagePx held = std::min(frameHeldBottom(j, top), std::max(foot, box));
    return std::max(PagePx{0}, held - box);
}
