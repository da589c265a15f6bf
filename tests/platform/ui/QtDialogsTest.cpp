/*
 * Tests drive QtDialogs' modal boxes without a user: each test hands whenShown a handler for the
 * dialog type it expects, then makes the blocking QtDialogs call. The handler checks what the box
 * shows and clicks, closes, accepts or rejects it, and the test then checks the value the call
 * returns. The cases cover message boxes and their button sets, input prompts, open and save file
 * dialogs, and the print set-up dialog's fields going into and back out of a PrintSetupRequest.
 * They also cover boxes whose handler throws or deletes the window under them.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/ui/PrintSetupDialog.h"
#include "platform/ui/QtDialogs.h"
#include "support/ModalDialog.h"
#include "support/QStringPrinter.h"
#include "support/TempDirTest.h"

using namespace platform;

using Answer = Dialogs::Answer;
using Buttons = Dialogs::Buttons;
using Icon = Dialogs::Icon;

// The text goes in with "\r\n" and is expected on screen with "\n" alone. Icon::Exclamation is
// expected as QMessageBox::Warning, and YesNoCancel as three standard buttons; clicking Yes must
// come back as Answer::Yes.
TEST(QtDialogsTest, MessageShowsTextTitleIconButtonsAndReturnsTheClickedAnswer)
{
    QObject guard;
    whenShown<QMessageBox>(&guard, [](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Delete the record?\nIt cannot be undone.");
        EXPECT_EQ(box->windowTitle(), "Records");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->button(QMessageBox::Yes)->click();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.message(QStringLiteral("Delete the record?\r\nIt cannot be undone."),
                              QStringLiteral("Records"), Icon::Exclamation, Buttons::YesNoCancel),
              Answer::Yes);
}

// Leaving a box without a button, by Escape or by closing its window, gives an answer picked from
// its buttons. OKCancel gives Cancel, YesNo has no Cancel and gives No, a lone OK gives OK, and
// AbortRetryIgnore gives Abort.
TEST(QtDialogsTest, ClosingAMessageBoxGivesCancelElseNoElseOK)
{
    const struct
    {
        Buttons buttons;
        bool escape; // Escape key, else the window's close
        Answer expected;
    } cases[] = {
        {Buttons::OK, true, Answer::OK},
        {Buttons::OKCancel, true, Answer::Cancel},
        {Buttons::YesNo, true, Answer::No},
        {Buttons::YesNo, false, Answer::No},
        {Buttons::YesNoCancel, false, Answer::Cancel},
        {Buttons::RetryCancel, true, Answer::Cancel},
        {Buttons::AbortRetryIgnore, false, Answer::Abort},
    };
    for (const auto& c : cases) {
        // The button set is traced as an int, so a failing case shows which set it was.
        SCOPED_TRACE(static_cast<int>(c.buttons));
        QObject guard;
        const bool escape = c.escape;
        whenShown<QMessageBox>(&guard, [escape](QMessageBox* box) {
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        QtDialogs dialogs;
        EXPECT_EQ(dialogs.message(QStringLiteral("Go on?"), QStringLiteral("Print"), Icon::None,
                                  c.buttons),
                  c.expected);
    }
}

// The "\r\n" in the prompt is expected shown as "\n", and the default "S-M-L" is expected as the
// starting text. The text typed over it is what the call returns.
TEST(QtDialogsTest, InputShowsPromptLinesAndReturnsTheText)
{
    QObject guard;
    whenShown<QInputDialog>(&guard, [](QInputDialog* dialog) {
        EXPECT_EQ(dialog->labelText(), "Enter the new size scale\nfor this ticket");
        EXPECT_EQ(dialog->windowTitle(), "Size scale");
        EXPECT_EQ(dialog->textValue(), "S-M-L");
        dialog->setTextValue(QStringLiteral("XS-XL"));
        dialog->accept();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.input(QStringLiteral("Enter the new size scale\r\nfor this ticket"),
                            QStringLiteral("Size scale"), QStringLiteral("S-M-L")),
              "XS-XL");
}

// A rejected prompt returns empty text, not its default "x".
TEST(QtDialogsTest, CancelledInputReturnsEmptyText)
{
    QObject guard;
    whenShown<QInputDialog>(&guard, [](QInputDialog* dialog) { dialog->reject(); });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.input(QStringLiteral("Name?"), QStringLiteral("Ask"), QStringLiteral("x")),
              "");
}

// A named fixture, so the file-dialog tests run under TempDirTest's set-up.
class QtFileDialogsTest : public TempDirTest
{
};

TEST_F(QtFileDialogsTest, OpenStartsInTheCurrentFolderAndAcceptsANewName)
{
    QObject guard;
    whenShown<QFileDialog>(&guard, [](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Open set");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->directory().canonicalPath(), QDir::current().canonicalPath());
        // The filter goes in as "*.zr1|*.zr1", a description and a pattern split by '|', and is
        // expected in Qt's "description (pattern)" form.
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("*.zr1 (*.zr1)")});
        // This test never creates the file, so accepting it checks that the open dialog takes a
        // name not yet on disk.
        dialog->selectFile(QStringLiteral("new.zr1"));
        // A refused name brings up a warning box; answer it so the test ends.
        whenShown<QMessageBox>(dialog, [](QMessageBox* box) {
            ADD_FAILURE() << "warning over the open dialog: " << box->text().toStdString();
            box->close();
        });
        // The OK button's path: QDialog::accept dispatches to the file dialog's.
        static_cast<QDialog*>(dialog)->accept();
        // A dialog still visible after accept refused the name; rejecting it lets the blocking
        // call below return instead of waiting forever.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the open dialog refused a new name";
            dialog->reject();
        }
    });
    QtDialogs dialogs;
    const QString chosen =
        dialogs.openFile(QStringLiteral("Open set"), QStringLiteral("*.zr1|*.zr1"), QString());
    EXPECT_EQ(QFileInfo(chosen).fileName(), "new.zr1");
    // The result is expected as a path in the current folder, compared canonically so links in the
    // temporary path do not count.
    EXPECT_EQ(QFileInfo(chosen).absoluteDir().canonicalPath(), QDir::current().canonicalPath());
}

TEST_F(QtFileDialogsTest, SaveOffersTheInitialNameAndCancelGivesEmpty)
{
    QObject guard;
    whenShown<QFileDialog>(&guard, [](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // Overwrite confirmation must stay on, so saving over an existing file asks first.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // The initial name must be offered as the one selected file.
        ASSERT_EQ(dialog->selectedFiles().size(), 1);
        EXPECT_EQ(QFileInfo(dialog->selectedFiles().first()).fileName(), "set.zr1");
        dialog->reject();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.saveFile(QStringLiteral("Save set"), QStringLiteral("*.zr1|*.zr1"),
                               QStringLiteral("set.zr1")),
              "");
}

// Index 0 in the printer list is "Laser". The properties button is expected enabled for "PDF" and
// disabled for "Laser", and every case ends on one of the two.
TEST(QtDialogsTest, PrintSetupListsThePrintersAndGivesBackTheChoice)
{
    struct Case
    {
        const char* name;
        PrintSetupRequest::Range shownRange;
        std::function<void(PrintSetupDialog*)> act; // the user's choices
        bool confirm;
        // What comes back.
        const char* printer;
        PrintSetupRequest::Range range;
        // An orientation of 2 is expected shown as landscape (see the check on "landscape"), and
        // clicking portrait gives 1.
        int fromPage, toPage, copies, orientation;
        bool propertiesEnabled; // for the printer selected at the end
    };
    using Range = PrintSetupRequest::Range;
    const Case cases[] = {
        {"OK without choosing keeps everything", Range::Pages, [](PrintSetupDialog*) {}, true,
         "PDF", Range::Pages, 2, 3, 2, 2, true},
        {"another printer, pages, copies and orientation", Range::Pages,
         [](PrintSetupDialog* d) {
             d->findChild<QComboBox*>("printer")->setCurrentIndex(0);
             // "toPage" is raised to 6 before "fromPage" goes to 4, so at no step is the start
             // page above the end page.
             d->findChild<QSpinBox*>("toPage")->setValue(6);
             d->findChild<QSpinBox*>("fromPage")->setValue(4);
             d->findChild<QSpinBox*>("copies")->setValue(3);
             d->findChild<QRadioButton*>("portrait")->click();
         },
         true, "Laser", Range::Pages, 4, 6, 3, 1, false},
        {"every page", Range::Pages,
         [](PrintSetupDialog* d) { d->findChild<QRadioButton*>("allPages")->click(); }, true, "PDF",
         Range::AllPages, 2, 3, 2, 2, true},
        {"a range from a job to the end", Range::AllPages,
         [](PrintSetupDialog* d) {
             d->findChild<QRadioButton*>("pages")->click();
             d->findChild<QSpinBox*>("toPage")->setValue(5);
         },
         true, "PDF", Range::Pages, 2, 5, 2, 2, true},
        {"cancelled", Range::Pages,
         [](PrintSetupDialog* d) { d->findChild<QComboBox*>("printer")->setCurrentIndex(0); },
         false, "PDF", Range::Pages, 2, 3, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintSetupRequest request;
        request.deviceNames = QStringList{QStringLiteral("Laser"), QStringLiteral("PDF")};
        request.deviceName = QStringLiteral("PDF");
        request.range = c.shownRange;
        request.fromPage = 2;
        request.toPage = 3;
        // maxPage becomes the spin boxes' maximum, checked as 9 in the handler.
        request.maxPage = 9;
        request.copies = 2;
        request.orientation = 2;
        request.printQuality = 300;
        request.scale = 90;
        QObject guard;
        // c is captured by reference; the handler runs inside printSetup in this same pass of the
        // loop, while c is still valid.
        whenShown<PrintSetupDialog>(&guard, [&c](PrintSetupDialog* dialog) {
            auto* printer = dialog->findChild<QComboBox*>("printer");
            QStringList listed;
            for (int i = 0; i < printer->count(); ++i)
                listed << printer->itemText(i);
            EXPECT_EQ(listed, (QStringList{"Laser", "PDF"}));
            EXPECT_EQ(printer->currentText(), "PDF");
            auto* from = dialog->findChild<QSpinBox*>("fromPage");
            EXPECT_EQ(from->value(), 2);
            EXPECT_EQ(from->minimum(), 1);
            EXPECT_EQ(from->maximum(), 9);
            EXPECT_EQ(from->isEnabled(), c.shownRange == Range::Pages);
            EXPECT_EQ(dialog->findChild<QRadioButton*>("allPages")->isChecked(),
                      c.shownRange == Range::AllPages);
            EXPECT_TRUE(dialog->findChild<QRadioButton*>("landscape")->isChecked());
            c.act(dialog);
            EXPECT_EQ(dialog->findChild<QPushButton*>("properties")->isEnabled(),
                      c.propertiesEnabled);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            buttons->button(c.confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        QtDialogs dialogs;
        // OK gives true and Cancel false, and the choices are written back into request only on
        // OK.
        EXPECT_EQ(dialogs.printSetup(request), c.confirm);
        EXPECT_EQ(request.deviceName, QString::fromLatin1(c.printer));
        // On Cancel the range must still be the one shown, whatever the case picked.
        EXPECT_EQ(request.range, c.confirm ? c.range : c.shownRange);
        EXPECT_EQ(request.fromPage, c.fromPage);
        EXPECT_EQ(request.toPage, c.toPage);
        EXPECT_EQ(request.copies, c.copies);
        EXPECT_EQ(request.orientation, c.orientation);
        // What the dialog does not show goes round unchanged.
        EXPECT_EQ(request.printQuality, 300);
        EXPECT_EQ(request.scale, 90);
    }
}

// A handler that throws while a box is open (a program's timer, say), or
// deletes the window the box is shown over: the box closes and the call
// returns or passes the exception on, and the next box works as ever.
TEST(QtDialogsTest, ABoxClosesWhenAHandlerThrowsOrDeletesItsWindowMeanwhile)
{
    enum class Box
    {
        Message,
        Input,
        OpenFile,
        PrintSetup
    };
    enum class Act
    {
        Throw,
        DeleteWindow
    };
    struct Case
    {
        const char* name;
        Box box;
        Act act;
    };
    const Case cases[] = {
        {"message, throw", Box::Message, Act::Throw},
        {"message, window deleted", Box::Message, Act::DeleteWindow},
        {"input, throw", Box::Input, Act::Throw},
        {"input, window deleted", Box::Input, Act::DeleteWindow},
        {"open file, throw", Box::OpenFile, Act::Throw},
        {"print set-up, throw", Box::PrintSetup, Act::Throw},
        {"print set-up, window deleted", Box::PrintSetup, Act::DeleteWindow},
    };
    // One QtDialogs serves every case, so a box left half-open by one case would fail the checks
    // of the cases after it.
    QtDialogs dialogs;
    // show returns true when the box was answered as closed: Cancel for the message box, empty
    // text for the input and open-file boxes, and false from printSetup.
    const auto show = [&dialogs](Box box) {
        PrintSetupRequest request;
        request.deviceNames = QStringList{QStringLiteral("PDF")};
        request.deviceName = QStringLiteral("PDF");
        switch (box) {
        case Box::Message:
            return dialogs.message(QStringLiteral("Printer Not Ready"), QString(), Icon::Critical,
                                   Buttons::OKCancel) == Answer::Cancel;
        case Box::Input:
            return dialogs.input(QStringLiteral("Name?"), QString(), QStringLiteral("x")).isEmpty();
        // The open-file box has no deleted-window case, only the throwing one.
        case Box::OpenFile:
            return dialogs.openFile(QStringLiteral("Open"), QStringLiteral("All|*.*"), QString())
                .isEmpty();
        case Box::PrintSetup:
            return !dialogs.printSetup(request);
        }
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is deleted either by the handler or by the delete at the end of the pass.
        // shownOver is a QPointer and turns null once the window is gone, so the later delete is
        // of a null pointer and does nothing.
        auto* window = new QWidget();
        window->show();
        // The handler expects each box to be parented to this window, so it is made the active one
        // first.
        QApplication::setActiveWindow(window);
        QPointer<QWidget> shownOver = window;
        QObject guard;
        bool acted = false;
        // QDialog is used so one handler serves all four kinds of box.
        whenShown<QDialog>(&guard, [&](QDialog* dialog) {
            acted = true;
            EXPECT_EQ(dialog->parentWidget(), shownOver.data());
            // The exception is thrown from inside the box's modal run; the test expects it to come
            // out of the QtDialogs call and be caught below.
            if (c.act == Act::Throw)
                throw std::runtime_error("the program's handler failed");
            delete shownOver.data();
        });
        bool thrown = false;
        bool rejected = false;
        try {
            rejected = show(c.box);
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        EXPECT_TRUE(acted);
        EXPECT_EQ(thrown, c.act == Act::Throw);
        // A deleted window's box answers as a closed one.
        EXPECT_EQ(rejected, c.act == Act::DeleteWindow);
        // Whether the call returned or threw, no modal widget may be left open.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        delete shownOver.data();

        // The next box is shown and answered as usual.
        whenShown<QDialog>(&guard, [](QDialog* dialog) { dialog->reject(); });
        // show returns true only if the next box appeared, reached the handler and was answered as
        // rejected.
        EXPECT_TRUE(show(c.box));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}
