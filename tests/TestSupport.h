#pragma once

#include "Colours.h"

#include "Header.h"
#include "window/Main.h"
#include "controls/MessageBoxes.h"
#include "help/HelpEngine.h"
#include "modules/ModuleLoader.h"
#include "quiz/RandomSource.h"
#include "shell/Services.h"
#include "window/Devices.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

class QScrollBar;

// Message boxes that answer at once and remember what they were asked.
class RecordingMessageBoxes : public MessageBoxes {
public:
    void information(QWidget*, const QString& text) override;
    bool confirm(QWidget*, const QString& text) override;
    // Recorded with the other confirmations and answered the same way.
    bool confirmDestruction(QWidget*, const QString& text) override;
    void plain(QWidget*, const QString& text) override;

    QStringList informations, confirmations, plains;
    bool answerYes = true;
    // Runs inside an information box, as a nested event loop would.
    std::function<void()> whileInformationOpen;
    // Runs inside a confirmation box before it answers: the countdown keeps
    // ticking while the close question is open.
    std::function<void()> whileConfirmOpen;

    // From now on the real, modal boxes open (and are still recorded), for a
    // test that answers them as a player does.
    void useRealBoxes() { m_real = &m_realBoxes; }

private:
    QtMessageBoxes m_realBoxes;
    MessageBoxes* m_real = nullptr;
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

// Where a part of a scroll bar (an arrow, the thumb, the trough) lies, in
// the bar's coordinates, as its style places it for the bar's state.
QRect ScrollBarPart(const QScrollBar* bar, QStyle::SubControl part);

// The window tests' fixture: recorders for the message boxes and the help
// engine, a random source the test seeds, and one main window made with them.
// The window goes first when the fixture does.
struct WindowFixture {
    WindowFixture() : form(std::make_unique<TFormQuavelet>(services())) {}

    Services services() { return {boxes, help, random, modules, settings, startup, devices}; }

    RecordingMessageBoxes boxes;
    RecordingHelp help;
    RandomSource random;
    // Finds the modules beside the test program, where there are none.
    ModuleLoader modules{QCoreApplication::applicationDirPath()};
    ProgramSettings settings;
    StartupState startup;
    // The devices the window uses, made when it first asks for one.
    Devices devices{modules};
    std::unique_ptr<TFormQuavelet> form;
};

// A window over a settings store of its own, in the folder XDG_CONFIG_HOME
// is set to, so that what one window remembers the next one reads:
// restart() makes that next window, as at the next start.
struct StoredWindowFixture : WindowFixture {
    explicit StoredWindowFixture(const QString& configFolder) {
        qputenv("XDG_CONFIG_HOME", configFolder.toLocal8Bit());
        restart();
    }
    TFormQuavelet* restart() {
        form.reset();
        if (!settings.Registry)
            settings.Registry.emplace();
        LoadSettings(settings);
        form = std::make_unique<TFormQuavelet>(services());
        return form.get();
    }
};

// Every hint a control or an action under root shows in the hint bar.
inline QSet<QString> EveryHint(const QObject* root) {
    QSet<QString> hints;
    for (const QObject* object : root->findChildren<QObject*>()) {
        hints << HintOf(object);
        if (const auto* action = qobject_cast<const QAction*>(object))
            hints << action->statusTip();
    }
    hints.remove(QString());
    return hints;
}

// Runs a test on an offscreen screen as large as a 2560 x 1440 desktop, so
// that zooms 2 and 3 fit it and 4 does not.
template <typename Test>
int RunOnWideScreen(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 2560, "height": 1440,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
