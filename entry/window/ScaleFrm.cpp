/*
 * Edits the size scales, each a name plus a fixed number of size entries, in a list that stands
 * for the size-scale file; the ListEditor base calls in through the load, add, edit and delete
 * hooks. Every change is written at once by SaveScales, which rebuilds the whole file from the
 * list rows. File lines that are no scale are remembered at load, and they are dropped only once
 * the user agrees. Adding a scale, or double-clicking one, ends with the main window's scale field
 * set, its size grid reloaded and the editor unloaded. Deleting first asks RecordUse whether
 * records use the scale, and keeps any scale that is or may be in use.
 */
#include "entry/window/ScaleFrm.h"

#include "entry/store/RecordUse.h"
#include "entry/store/SizeScaleFile.h"
#include "entry/window/EditorInput.h"
#include "entry/window/MainFrm.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/runtime/Values.h"
#include "platform/ui/Dialogs.h"

using namespace platform;

namespace {

// The widths come from the file format, so list entries are padded to the same widths the file
// stores.
constexpr int NameWidth = SizeScaleFile::NameWidth;
constexpr int SizeWidth = SizeScaleFile::SizeWidth;
constexpr int SizeCount = SizeScaleFile::SizeCount;

// Line breaks used inside dialog and prompt texts.
const QString CrLf = QStringLiteral("\r\n");
const QString DeleteTitle = QStringLiteral("DELETE SIZE SCALE");

// A text made only of blanks counts as blank, so a prompt answered with spaces cancels like an
// empty one.
bool isBlank(const QString& text)
{
    return Values::trimBlanks(text).isEmpty();
}

} // namespace

ScaleFrm::ScaleFrm(MainFrm& main)
    : ListEditor(main, {QStringLiteral("ScaleFrm"),
                        QStringLiteral("Size Scales."),
                        7320,
                        {QStringLiteral("Add Size Scale"), QStringLiteral("Edit Size Scale"),
                         QStringLiteral("Delete size scale")},
                        2070,
                        1935,
                        QStringLiteral("No. of scales :"),
                        QStringLiteral("size scales")})
{
    // Subitem n of a row holds size n, under a column headed n; SaveScales and editScale both rely
    // on this.
    ListView1->addColumnHeader(QStringLiteral("Scale name"), 1380);
    for (int n = 1; n <= SizeCount; ++n)
        ListView1->addColumnHeader(QString::number(n), 780);
}

void ScaleFrm::LoadScales()
{
    bool ok = true;
    // Bad lines from an earlier read are cleared, so only the lines of this read are asked about
    // at the next save.
    m_badLines.clear();
    for (const SizeScaleFile::Scale& scale :
         SizeScaleFile::read(m_main.store().ScaleFileName, &ok, &m_badLines))
        ListView1->addItem(scale.name, scale.sizes);
    noteFileRead(ok, m_main.store().ScaleFileName);
}

bool ScaleFrm::mayDropBadLines()
{
    // With no bad lines there is nothing to confirm.
    if (m_badLines.isEmpty())
        return true;
    // The list holds no scale of these lines: the user decides whether the
    // file may go without them.
    const QString text = SizeScaleFile::badLinesMessage(m_main.store().ScaleFileName, m_badLines) +
                         CrLf + CrLf +
                         QStringLiteral("Saving writes the file without these lines. Save the "
                                        "size scales without them?");
    if (Dialogs::current().message(text, QStringLiteral("Message"), Dialogs::Icon::Exclamation,
                                   Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes)
        return true;
    // Nothing is saved; the list shows the file again.
    Reload();
    // SaveScales then returns without writing.
    return false;
}

bool ScaleFrm::SaveScales()
{
    // mayWrite is checked first, so the bad-lines question is asked only when saving would
    // otherwise go ahead.
    if (!mayWrite() || !mayDropBadLines())
        return false;
    QList<SizeScaleFile::Scale> scales;
    // Each row becomes one scale in list order, so the file keeps the list's order. The name comes
    // from the item text and the sizes from subitems 1 to SizeCount.
    for (int line = 1; line <= ListView1->itemCount(); ++line) {
        SizeScaleFile::Scale scale{ListView1->itemText(line), {}};
        for (int n = 1; n <= SizeCount; ++n)
            scale.sizes.append(ListView1->subItem(line, n));
        scales.append(scale);
    }
    QString error;
    // written receives both the write result and the error text; as the header says, a failure is
    // shown and the list reloaded.
    const bool ok = written(SizeScaleFile::write(m_main.store().ScaleFileName, scales, &error), error);
    if (ok)
        m_badLines.clear();
    return ok;
}

QString ScaleFrm::sizePrompt(int position, const QString& limitLine, const QStringList& sizes) const
{
    // The prompt lists the sizes given so far after "Scale", each preceded by two spaces, so the
    // user sees the scale grow with every answer.
    QString prompt = QStringLiteral("Please enter scale ") + Values::signBlank(position) + CrLf +
                     CrLf + limitLine + CrLf + CrLf + QStringLiteral("Scale ");
    for (const QString& size : sizes)
        prompt += QStringLiteral("  ") + size;
    return prompt;
}

void ScaleFrm::addScale()
{
    Dialogs& dialogs = Dialogs::current();
    QString name;
    // The loop repeats until the name is blank or unused. After a duplicate, the next prompt
    // offers the rejected name, trimmed, as its default.
    for (;;) {
        // The answer is made NameWidth wide, which is the form kept in the list and in the file.
        name = Values::fixedWidth(
            EditorInput::ask(QStringLiteral("Please enter a unique name for your new size "
                                            "scale.") +
                                 CrLf + CrLf +
                                 QStringLiteral("Your size scale name can be upto 10 characters "
                                                "long."),
                             QStringLiteral("Creating a new size scale."), Values::trimBlanks(name),
                             QStringLiteral("Size scale name")),
            NameWidth);
        if (isBlank(name))
            break;
        // isListed is given the trimmed, upper-cased name.
        if (!isListed(Values::trimBlanks(name).toUpper()))
            break;
        dialogs.message(QStringLiteral("This size scale name is already being used.") + CrLf +
                            CrLf + QStringLiteral("The size scale name must be unique."),
                        QStringLiteral("Message"), Dialogs::Icon::Critical);
    }
    // A cancelled add still goes through closingSteps, so the field is refilled and the editor
    // closes.
    if (isBlank(name)) {
        closingSteps(QString());
        return;
    }

    const QString title =
        QStringLiteral("Creating size scale '") + Values::trimBlanks(name) + QStringLiteral("'");
    QStringList sizes;
    // At most SizeCount sizes are asked for; a blank answer stops early and keeps the sizes given
    // before it.
    while (sizes.size() < SizeCount) {
        const QString answer = EditorInput::ask(
            sizePrompt(int(sizes.size()) + 1,
                       QStringLiteral("Your scale can be upto 4 characters long."), sizes),
            title, QString(), QStringLiteral("Size"));
        if (isBlank(answer))
            break;
        sizes.append(Values::fixedWidth(answer, SizeWidth));
    }
    // A scale with no sizes is refused, and the editor closes without adding anything.
    if (sizes.isEmpty()) {
        dialogs.message(QStringLiteral("You must enter one scale element or more.") + CrLf + CrLf +
                            QStringLiteral("Canceling operation."),
                        QStringLiteral("Message"), Dialogs::Icon::Critical);
        closingSteps(QString());
        return;
    }
    // Blank entries pad the row to SizeCount sizes, the count SaveScales reads back. For example,
    // three sizes entered gives SizeCount minus three blank entries.
    while (sizes.size() < SizeCount)
        sizes.append(Values::fixedWidth(QString(), SizeWidth));
    // The row is added before saving because SaveScales writes from the list.
    ListView1->addItem(name, sizes);
    // A scale that could not be stored is not offered to the field.
    closingSteps(SaveScales() ? name : QString());
}

void ScaleFrm::closingSteps(const QString& name)
{
    // Index 6 of the main window's combo array is the size-scale field, the field WTHelp
    // highlights in its size-scale step.
    ComboBox* field = m_main.Combo1[6];
    fillField(field, name, NameWidth);
    // The grid's first row is reloaded from whatever text the field shows after filling.
    m_main.LoadScaleGrid(1, field->Text());
    // Unloading comes last, after the main window has been updated.
    Unload();
}

void ScaleFrm::editScale()
{
    // An index of 0 means no row is selected.
    const int line = ListView1->selectedIndex();
    if (line == 0)
        return;
    // The name is kept; only the sizes are asked for again.
    const QString name = Values::fixedWidth(ListView1->itemText(line), NameWidth);
    const QString title =
        QStringLiteral("Editing size scale '") + Values::trimBlanks(name) + QStringLiteral("'");
    QStringList sizes;
    while (sizes.size() < SizeCount) {
        const int position = int(sizes.size()) + 1;
        // Each prompt offers the current size at that position. A blank answer ends the edit
        // there, and later sizes become blank: for example, a blank at position 3 keeps sizes 1
        // and 2 only.
        const QString answer = EditorInput::ask(
            sizePrompt(position, QStringLiteral("Your scale can be upto 6 characters long."),
                       sizes),
            title, Values::trimBlanks(ListView1->subItem(line, position)), QStringLiteral("Size"));
        if (isBlank(answer))
            break;
        sizes.append(Values::fixedWidth(answer, SizeWidth));
    }
    // A blank first answer leaves the scale as it was, and nothing is saved.
    if (sizes.isEmpty())
        return;
    while (sizes.size() < SizeCount)
        sizes.append(Values::fixedWidth(QString(), SizeWidth));
    // The edited scale moves to the end of the list and of the file.
    ListView1->removeItem(line);
    ListView1->addItem(name, sizes);
    // The result is not needed here, because a failed save has already reloaded the list from the
    // file.
    SaveScales();
    // The count is refreshed after the list was rebuilt, whether or not the save worked.
    showCount();
}

void ScaleFrm::deleteScale()
{
    const int line = ListView1->selectedIndex();
    if (line == 0)
        return;
    Dialogs& dialogs = Dialogs::current();
    const QString name = Values::trimBlanks(ListView1->itemText(line));
    // The untrimmed item text is passed, as the list holds it.
    switch (RecordUse::scale(m_main.store(), ListView1->itemText(line))) {
    case RecordUse::Result::Used:
        dialogs.message(QStringLiteral("Can't delete size scale '") + name + QStringLiteral("'") +
                            CrLf + CrLf +
                            QStringLiteral("Some of your records are using this size scale."),
                        DeleteTitle, Dialogs::Icon::Exclamation);
        break;
    case RecordUse::Result::Unknown:
        // Without the records the scale might still be in use: keep it.
        dialogs.message(QStringLiteral("Can't delete size scale '") + name + QStringLiteral("'") +
                            CrLf + CrLf + QStringLiteral("Your records could not be checked: ") +
                            m_main.store().lastError(),
                        DeleteTitle, Dialogs::Icon::Critical);
        break;
    case RecordUse::Result::Unused:
        if (dialogs.message(QStringLiteral("Are you sure you want to delete the size scale '") +
                                name + QStringLiteral("'"),
                            DeleteTitle, Dialogs::Icon::None,
                            Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes) {
            // The row is removed before saving because SaveScales writes from the list.
            ListView1->removeItem(line);
            SaveScales();
        }
        break;
    }
    // The count is shown again whichever case ran.
    showCount();
}

void ScaleFrm::ListView1_DblClick()
{
    // A returned 0 means there is no row to hand back, and the editor stays open.
    const int line = lineToHandBack();
    if (line == 0)
        return;
    ComboBox* field = m_main.Combo1[6];
    // Unlike closingSteps, the chosen name is put straight into the field text.
    field->setText(ListView1->itemText(line));
    m_main.LoadScaleGrid(1, field->Text());
    Unload();
}
