// A host program's timer that throws while a box of the job is open: the
// exception crosses the shared library as the host's own, the box closes
// and the program goes on.
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <memory>
#include <stdexcept>

#include "support/ModalDialog.h"

#include "control/core/Zentrel.h"
#include "platform/controls/Label.h"
#include "platform/printing/Printers.h"
#include "platform/printing/RecordingPrinter.h"

TEST(HostBoxes, AThrowInsideABoxOfTheJobEndsItAndTheProgramGoesOn)
{
    struct Case
    {
        const char* name;
        bool preview;
        bool noPrinter; // else the printer cannot start the document
        const char* box;
    };
    const Case cases[] = {
        {"print, printer not ready", false, false, "Printer Not Ready"},
        {"preview, no printer", true, true, "No printer has been installed on this system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Printers printers({QStringLiteral("Recorder")}, QStringLiteral("Recorder"),
                                    [](const QString& name) -> std::unique_ptr<platform::Printer> {
                                        return std::make_unique<platform::RecordingPrinter>(
                                            name, QMarginsF(), 300);
                                    });
        platform::Printers::install(&printers);
        auto& recorder =
            static_cast<platform::RecordingPrinter&>(*printers.printer(QStringLiteral("Recorder")));
        QWidget form;
        auto* label = new platform::Label(&form);
        label->Move(300, 300, 4000, 300);
        label->setCaption(QStringLiteral("Winter coats in stock"));
        auto* control = new Zentrel(&form);
        control->InitProperties();
        form.show();
        int afterPrints = 0;
        QObject::connect(control, &Zentrel::AfterPrint, control, [&afterPrints] { ++afterPrints; });
        if (c.noPrinter)
            printers.remove(QStringLiteral("Recorder"));
        else
            recorder.failNextDocument(QStringLiteral("out of paper"));

        QObject guard;
        QString shown;
        whenShown<QMessageBox>(&guard, [&shown](QMessageBox* box) {
            shown = box->text();
            throw std::runtime_error("the shop's timer failed");
        });
        EXPECT_FALSE(c.preview ? control->Preview() : control->LVPrint());
        EXPECT_EQ(shown, QString::fromLatin1(c.box));
        EXPECT_EQ(afterPrints, 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        // The program goes on: the next print is made.
        platform::Printers next({QStringLiteral("Recorder")}, QStringLiteral("Recorder"),
                                [](const QString& name) -> std::unique_ptr<platform::Printer> {
                                    return std::make_unique<platform::RecordingPrinter>(
                                        name, QMarginsF(), 300);
                                });
        platform::Printers::install(&next);
        EXPECT_TRUE(control->LVPrint());
        EXPECT_EQ(
            static_cast<platform::RecordingPrinter&>(*next.printer(QStringLiteral("Recorder")))
                .endedDocuments(),
            1);
        control->ClosePreviewForms();
        platform::Printers::install(nullptr);
    }
}
