// The print-file list ListView2 and the print file behind it.

#include "entry/store/PrintFile.h"
#include "entry/window/MainFrm.h"
#include "platform/controls/ListView.h"
#include "platform/ui/Dialogs.h"

using namespace platform;

bool MainFrm::SavePrintFile()
{
    QStringList entries;
    for (int line = 1; line <= ListView2->itemCount(); ++line)
        entries << ListView2->itemText(line);
    QString error;
    const bool saved = PrintFile::save(m_store, entries, &error);
    // The viewer shows what the print file holds: after a failed save it
    // keeps what the last good save wrote.
    if (saved)
        refreshPrintFileView();
    else
        Dialogs::current().message(error, ProgramTitle, Dialogs::Icon::Critical);
    return saved;
}

void MainFrm::LoadPrintFile()
{
    ListView2->clearItems();
    QList<PrintFileLine> lines;
    QList<PrintFile::Dropped> dropped;
    QString error;
    const bool loaded = PrintFile::load(m_store, &lines, &error, &dropped);
    for (const PrintFileLine& line : lines)
        ListView2->addItem(line.text, line.subItems);
    if (!loaded)
        Dialogs::current().message(error, ProgramTitle, Dialogs::Icon::Critical);
    if (loaded && !dropped.isEmpty()) {
        // The file loses the lines now: left in it, a line would come back
        // at the next start and print whatever its slot holds by then.
        Dialogs::current().message(
            PrintFile::droppedMessage(m_store.PrintFileName, dropped, m_store.GetRecordNo(0)),
            ProgramTitle, Dialogs::Icon::Exclamation);
        SavePrintFile();
    }
    refreshPrintFileView();
}
