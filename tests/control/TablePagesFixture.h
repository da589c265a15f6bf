#pragma once

// A form printing on a recording printer, and the pages of a printed table
// read back from it: the frames of its rows in the first column, the footer
// "Page : n" and the header.
#include <map>

#include "HostFormFixture.h"

// One page of a printed table: its row frames in the first column, top to
// bottom, the footer's text box and the header's (the control's top title).
struct PrintedPage
{
    QList<platform::GdiRect> rows;
    platform::GdiRect footer;
    platform::GdiRect header;
};

class TablePagesFixture : public HostFormFixture
{
protected:
    // A fresh form whose only printer is a recording printer of `dpi`,
    // with the control on it, printing `title` as its top title.
    void startRecordingAt(double dpi, const QString& title = QString())
    {
        endHost();
        startHost();
        m_printers = std::make_unique<platform::Printers>(
            QStringList{QStringLiteral("Recorder")}, QStringLiteral("Recorder"),
            [dpi](const QString& name) -> std::unique_ptr<platform::Printer> {
                return std::make_unique<platform::RecordingPrinter>(name, QMarginsF(), dpi);
            });
        platform::Printers::install(m_printers.get());
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        m_control->Move(9000, 0, 800, 375);
        m_title = title;
        if (!title.isEmpty())
            m_control->setTopTitle(title);
        m_from = int(recorder().dcCalls().size());
    }

    // The pages of the last print: the row frames whose left edge is that
    // of the page's first frame, the footer and the header.
    std::map<int, PrintedPage> printedPages()
    {
        std::map<int, PrintedPage> pages;
        const QList<platform::RecordingPrinter::DcCall>& calls = recorder().dcCalls();
        std::map<int, int> firstColumn;
        for (int i = m_from; i < calls.size(); ++i) {
            const platform::GdiCall& call = calls[i].call;
            PrintedPage& page = pages[calls[i].page];
            if (call.op == QLatin1String("FrameRect")) {
                const int left = firstColumn.try_emplace(calls[i].page, call.rect.left).first->second;
                if (call.rect.left == left)
                    page.rows.append(call.rect);
            } else if (call.op == QLatin1String("DrawText")) {
                if (call.text.startsWith(QLatin1String("Page :")))
                    page.footer = call.rect;
                else if (!m_title.isEmpty() && call.text == m_title)
                    page.header = call.rect;
            }
        }
        return pages;
    }

    // The last pixel row a frame covers (its bottom edge is exclusive).
    static int lastLine(const platform::GdiRect& frame) { return frame.bottom - 1; }

    QString m_title;
    int m_from = 0;
};
