/*
 * Grid helpers: colour and font conversion, a letter height measured on the demo surface as the
 * unit for the grids' page test, a check for a following grid, and the grids' entry rule.
 */
#include "control/renderers/GridCommon.h"

#include <QWidget>

#include "control/core/JobWindows.h"
#include "control/core/RendererTable.h"
#include "control/core/Zentrel.h"
#include "platform/controls/FormMember.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SystemColours.h"

using namespace platform;

namespace GridCommon {

qint32 rgbOf(qint32 colour)
{
    // A negative value goes through Zentrel::SysColorIndex to a system colour; any other, such as
    // 0x808080, is returned unchanged.
    return colour < 0 ? SystemColours::GetSysColor(Zentrel::SysColorIndex(colour)) : colour;
}

QFont sized(QFont font, double points)
{
    font.setPointSizeF(qMax(1.0, points));
    return font;
}

int letterHeight(JobContext& job)
{
    DeviceContext& screen = JobWindows::DemoSurface();
    // The control's font is selected first, so "A" is measured in it.
    screen.selectFont(screen.deviceFont(job.control.font()));
    return screen.textExtent(QStringLiteral("A")).height();
}

bool nextIsGrid(const JobContext& job)
{
    const PrintItem* next = job.nextItem();
    return next && RendererTable::isGrid(FormMember::typeName(next->Control.data()));
}

bool firstRowsStartNewPage(JobContext& job)
{
    // With a margin of 96 and letters 16 high, 160 pixels must fit from CurrentY.
    return job.needsNewPage(job.CurrentY, job.TopMarginPx.value + 4 * letterHeight(job));
}

PagePx gridEntry(JobContext& job, bool afterBreak)
{
    return job.flowTopNotAbove(afterBreak);
}

} // namespace GridCommon
