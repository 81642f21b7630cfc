#pragma once

#include "Colours.h"

#include "Main.h"
#include "platform/HelpEngine.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Message boxes that answer at once and remember what they were asked.
class RecordingMessageBoxes : public MessageBoxes {
public:
    void information(QWidget*, const QString& text) override;
    bool confirm(QWidget*, const QString& text) override;
    void plain(QWidget*, const QString& text) override;

    QStringList informations, confirmations, plains;
    bool answerYes = true;
    // Runs inside an information box, as a nested event loop would.
    std::function<void()> whileInformationOpen;
    // Runs inside a confirmation box before it answers: the countdown keeps
    // ticking while the close question is open.
    std::function<void()> whileConfirmOpen;
};

// A help engine that remembers every call the window makes into it.
class RecordingHelp : public HelpEngine {
public:
    void setHelpFile(const QString& path) override { file = path; }
    QString helpFile() const override { return file; }
    void call(HelpCommand command, int data) override { calls.append({command, data}); }
    QString file;
    QList<QPair<HelpCommand, int>> calls;
};

// The window tests' fixture: recorders for the message boxes and the help
// engine, a random source the test seeds, and one main window made with them.
// The window goes first when the fixture does.
struct WindowFixture {
    WindowFixture() : form(std::make_unique<TFormQuavelet>(services())) {}

    Services services() { return {boxes, help, random}; }

    RecordingMessageBoxes boxes;
    RecordingHelp help;
    RandomSource random;
    std::unique_ptr<TFormQuavelet> form;
};
