/*
 * Each call of message, input, openFile, saveFile or printSetup records what was asked and takes
 * its answer from the queue of its kind, oldest first. Message answers and their whileOpen actions
 * are kept in two lists that are appended and taken together, so they stay paired. A dialog with
 * no queued answer adds a gtest failure and returns what dismissing it would: Cancel or No for
 * messages, an empty string for text and file dialogs, false for print set-up. The destructor
 * uninstalls the object and fails the test when any answer was left unused.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Names an answer for failure messages; a value outside the enum gives "?".
const char* answerName(Dialogs::Answer answer)
{
    switch (answer) {
    case Dialogs::Answer::OK:
        return "OK";
    case Dialogs::Answer::Cancel:
        return "Cancel";
    case Dialogs::Answer::Yes:
        return "Yes";
    case Dialogs::Answer::No:
        return "No";
    case Dialogs::Answer::Retry:
        return "Retry";
    case Dialogs::Answer::Abort:
        return "Abort";
    case Dialogs::Answer::Ignore:
        return "Ignore";
    }
    return "?";
}

// The answers a button set offers; Buttons::OK, like any unlisted value, falls through to the
// single OK at the end.
QList<Dialogs::Answer> answersOf(Dialogs::Buttons buttons)
{
    using A = Dialogs::Answer;
    switch (buttons) {
    case Dialogs::Buttons::OK:
        break;
    case Dialogs::Buttons::OKCancel:
        return {A::OK, A::Cancel};
    case Dialogs::Buttons::YesNo:
        return {A::Yes, A::No};
    case Dialogs::Buttons::YesNoCancel:
        return {A::Yes, A::No, A::Cancel};
    case Dialogs::Buttons::RetryCancel:
        return {A::Retry, A::Cancel};
    case Dialogs::Buttons::AbortRetryIgnore:
        return {A::Abort, A::Retry, A::Ignore};
    }
    return {A::OK};
}

// What closing the box would answer, as the real dialogs do.
Dialogs::Answer closeAnswer(Dialogs::Buttons buttons)
{
    // Cancel wins over No, and otherwise the first button: YesNoCancel closes with Cancel, YesNo
    // with No, AbortRetryIgnore with Abort.
    const QList<Dialogs::Answer> answers = answersOf(buttons);
    if (answers.contains(Dialogs::Answer::Cancel))
        return Dialogs::Answer::Cancel;
    if (answers.contains(Dialogs::Answer::No))
        return Dialogs::Answer::No;
    return answers.first();
}

std::string describe(const char* kind, const QString& title, const QString& text)
{
    return std::string(kind) + " title \"" + title.toStdString() + "\" text \"" +
           text.toStdString() + "\"";
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Uninstalls only while still the installed dialogs, so one installed later stays in place.
    if (&Dialogs::current() == this)
        Dialogs::install(nullptr);
    if (!allAnswersUsed()) {
        ADD_FAILURE() << "unused scripted answers: " << m_messageAnswers.size() << " message, "
                      << m_inputAnswers.size() << " input, " << m_fileAnswers.size() << " file, "
                      << m_printSetupAnswers.size() << " print set-up";
    }
}

void ScriptedDialogs::answerMessage(Answer answer)
{
    // A null action still takes a slot in m_whileOpen, keeping it as long as m_messageAnswers.
    answerMessage(answer, nullptr);
}

void ScriptedDialogs::answerMessage(Answer answer, std::function<void()> whileOpen)
{
    m_messageAnswers.append(answer);
    // Appended even when empty, because message takes one entry from each list for every answer.
    m_whileOpen.append(std::move(whileOpen));
}

void ScriptedDialogs::answerInput(const QString& text)
{
    m_inputAnswers.append(text);
}

void ScriptedDialogs::answerFile(const QString& path)
{
    m_fileAnswers.append(path);
}

void ScriptedDialogs::answerPrintSetup(std::function<bool(PrintSetupRequest&)> choose)
{
    m_printSetupAnswers.append(std::move(choose));
}

bool ScriptedDialogs::printSetup(PrintSetupRequest& request)
{
    // Recorded before the answer check, so the request as handed in is kept even for an unexpected
    // dialog.
    m_printSetups.append(request);
    if (m_printSetupAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected print set-up dialog for " << request.deviceName.toStdString();
        return false;
    }
    // The dialog gives back nothing when the user cancels.
    PrintSetupRequest choice = request;
    // The chooser edits a copy; the caller's request is overwritten only when it confirms, so a
    // cancel leaves it as it was.
    if (!m_printSetupAnswers.takeFirst()(choice))
        return false;
    request = choice;
    return true;
}

QList<ScriptedDialogs::Shown> ScriptedDialogs::messages() const
{
    QList<Shown> result;
    for (const Shown& box : m_shown) {
        if (box.kind == Kind::Message)
            result.append(box);
    }
    return result;
}

bool ScriptedDialogs::allAnswersUsed() const
{
    return m_messageAnswers.isEmpty() && m_inputAnswers.isEmpty() && m_fileAnswers.isEmpty() &&
           m_printSetupAnswers.isEmpty();
}

Dialogs::Answer ScriptedDialogs::message(const QString& text, const QString& title, Icon icon,
                                         Buttons buttons)
{
    // Recorded before the queue is checked, so shown() also lists unexpected boxes.
    m_shown.append({Kind::Message, text, title, icon, buttons, QString(), QString()});
    if (m_messageAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected " << describe("message box", title, text);
        return closeAnswer(buttons);
    }
    const Answer answer = m_messageAnswers.takeFirst();
    const std::function<void()> whileOpen = m_whileOpen.takeFirst();
    // An answer the buttons do not offer is still returned, after the failure is added.
    if (!answersOf(buttons).contains(answer)) {
        ADD_FAILURE() << "scripted answer " << answerName(answer) << " is not a button of "
                      << describe("message box", title, text);
    }
    // Runs after this box's answer is taken, so a box that whileOpen opens takes the next queued
    // answer.
    if (whileOpen)
        whileOpen();
    return answer;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title,
                               const QString& defaultText)
{
    // The prompt is stored as text and the default as defaultText, with OKCancel as buttons.
    m_shown.append(
        {Kind::Input, prompt, title, Icon::None, Buttons::OKCancel, defaultText, QString()});
    if (m_inputAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected " << describe("input box", title, prompt);
        return QString();
    }
    return m_inputAnswers.takeFirst();
}

QString ScriptedDialogs::openFile(const QString& title, const QString& filter,
                                  const QString& initialName)
{
    // Open and save dialogs share m_fileAnswers, so paths must be queued in the order the dialogs
    // appear, whatever their kind.
    m_shown.append(
        {Kind::OpenFile, QString(), title, Icon::None, Buttons::OKCancel, initialName, filter});
    if (m_fileAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected " << describe("open-file dialog", title, filter);
        return QString();
    }
    return m_fileAnswers.takeFirst();
}

QString ScriptedDialogs::saveFile(const QString& title, const QString& filter,
                                  const QString& initialName)
{
    m_shown.append(
        {Kind::SaveFile, QString(), title, Icon::None, Buttons::OKCancel, initialName, filter});
    if (m_fileAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected " << describe("save-file dialog", title, filter);
        return QString();
    }
    return m_fileAnswers.takeFirst();
}
