#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "control/core/PageUnits.h"

#include "control/core/JobContextFwd.h"
struct RendererRow;

// Draws the job's records in their order, each by its kind's renderer:
// each record placed from the records it stands beside or below (see
// RecordPlaces), the page break of a row decided before its first record
// is drawn, and the records beside one that goes on over pages drawn on
// the page it started on, before it goes on; those that do not fit there
// start its next page, from the top, in their own columns. A frame's box
// reaches down to hold its children as they will print on its page.
class RecordDrawing
{
public:
    // `afterRecord` runs after each record (the host form back in twips).
    RecordDrawing(JobContext& job, std::function<void()> afterRecord);
    ~RecordDrawing();
    RecordDrawing(const RecordDrawing&) = delete;
    RecordDrawing& operator=(const RecordDrawing&) = delete;
    // Every record, until the job stops (then it is ended here, through
    // EndPrintJob) or the page range ends.
    void run();

private:
    // Steps of one record.
    bool drawRecord(size_t j);
    bool placeRecord(size_t j, const RendererRow& row);
    bool rowStartsNewPage(size_t lead, PagePx leadTop);
    bool drawFrameChildrenBeforeBreak(size_t j);
    // Whether a child of a frame in the row (of `frame` only, when given)
    // does not fit here below the text the children above it grow to hold.
    bool frameChildOverrunsFoot(size_t lead, PagePx leadTop, long frame = -1);
    bool childOverrunsFoot(size_t lead, PagePx leadTop, long frame, int page);
    bool frameBesideOverrunsFoot(size_t k, PagePx top, const RendererRow& row);
    PagePx printedBottom(size_t j, PagePx top);
    // Where frame f, its top at `top`, reaches on this page to hold its
    // children as they will print here: its box's bottom, or lower.
    PagePx frameHeldBottom(size_t f, PagePx top);
    PagePx frameGrowth(size_t j);
    PagePx rowClearOfHeader(size_t lead, PagePx leadTop);
    bool startsNewPage(size_t j, PagePx top);
    bool memberStartsNewPage(size_t j, PagePx top, const RendererRow& row);
    PagePx flowOf(size_t j, const RendererRow* row, bool afterBreak);
    void renderPlaced(size_t j, const RendererRow& row);
    void placeUndrawn(size_t j);
    void finishRecord(size_t j);
    // The records beside record j, drawn on its first page before it goes
    // on to the next.
    void drawBesideBeforeContinuing(size_t j);
    enum class Beside
    {
        Drawn,
        // Begun, and waiting at a page break of its own.
        Waits,
        NotHere,
        // Does not fit the page: it starts the next one.
        DoesNotFit
    };
    // Record k at its place beside the record being drawn, or at `at`.
    Beside drawBeside(size_t k, int page, std::optional<PagePx> at = std::nullopt);
    void pageBreak();
    void resumeWaiting();
    void drawHeldInFrames(std::vector<size_t> finished);
    // The records beside the one being drawn that did not fit its page,
    // from the top of the new page, each in its own columns.
    void drawDeferred();
    PagePx deferredTop(size_t k, PagePx pageTop) const;
    bool belowAnyOf(size_t k, const std::vector<size_t>& records) const;
    bool levelWith(size_t k, size_t j) const;
    std::vector<size_t> besideOf(size_t j) const;
    // Whether record k stands below a record that is neither drawn to its
    // end nor among those drawn now; whether a record of k's row level with
    // it and not yet begun does.
    bool belowWaiting(size_t k, const std::vector<size_t>& drawnNow) const;
    bool rowWaits(size_t k, const std::vector<size_t>& drawnNow) const;
    // Whether what the kind draws goes on over pages where it does not fit.
    static bool canGoOnOverPages(const RendererRow& row);
    // The renderer of a record, its failures met as its kind meets them;
    // false when the job is to stop at once.
    bool callRenderer(const RendererRow& row, size_t j);

    struct WaitingRecord;

    JobContext& m_job;
    std::function<void()> m_afterRecord;
    // The record being drawn, until the records beside it are drawn.
    std::optional<size_t> m_continuing;
    // The record being drawn, until it and the records beside it are.
    std::optional<size_t> m_drawing;
    // The records drawn beside the one being drawn that wait at a page
    // break of their own, in order.
    std::vector<std::unique_ptr<WaitingRecord>> m_waiting;
    // The records beside the one being drawn that start a later page of
    // it, in order.
    std::vector<size_t> m_deferred;
};
