// The program: the start-up sequence from the first line of main() to the
// end of the message loop.
#include "Header.h"
#include "window/Main.h"
#include "controls/MessageBoxes.h"
#include "help/HelpEngine.h"
#include "modules/ModuleLoader.h"
#include "quiz/RandomSource.h"
#include "settings/ProgramSettings.h"
#include "window/Devices.h"
#include "shell/ApplicationTitle.h"
#include "shell/SingleInstance.h"
#include "shell/StartupTrace.h"
#include "shell/TerminationSignals.h"
#include "shell/Translations.h"

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>

#include <memory>
#include <optional>

namespace {
// The lock that decides which copy runs, and the message that asks the
// running copy to come forward.
const QString InstanceLockName = QStringLiteral("QV32");
const QString ActivationMessage = QStringLiteral("Check for Quavelet instance");
// The name of the installed desktop entry, without ".desktop".
const QString DesktopEntryId = QStringLiteral("org.quavelet.quavelet");

constexpr int ExitOk = 0;
constexpr int ExitStartupFailed = 1;

QString LockFolderMessage(const QString& folder) {
    return QCoreApplication::translate(
               "Startup", "Quavelet cannot start: the folder \"%1\", which keeps it to one copy at a time, must "
                          "belong to you and be open to you alone, and it is not. It was left as it was. Remove "
                          "it, or make it yours with access for you only (mode 700), then start Quavelet again.")
        .arg(folder);
}

int RunProgram(const Services& services, std::optional<SingleInstance>& instance) {
    if (services.startup.StartupFailed)
        return ExitStartupFailed;

    instance.emplace(InstanceLockName, ActivationMessage);
    // Ending in silence would look to the player as if the program did not
    // start at all.
    if (!instance->refusedFolder().isEmpty()) {
        services.boxes.plain(nullptr, LockFolderMessage(instance->refusedFolder()));
        return ExitStartupFailed;
    }
    if (!instance->claim()) {
        instance->notifyRunningCopy();
        // The running copy may have ended while this one was asking; then
        // this one has become the copy that runs.
        if (!instance->claimed())
            return ExitOk;
    }

    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(DesktopEntryId);
    // Being the first window created, the main window is the program's main
    // window; its constructor runs FormCreate. The About dialog is its child
    // and goes with it.
    const auto FormQuavelet = std::make_unique<TFormQuavelet>(services);
    FormQuavelet->CreateAboutDialog();
    QObject::connect(&*instance, &SingleInstance::activationRequested, FormQuavelet.get(),
                     &TFormQuavelet::AppMessage);
    if (services.startup.StartupFailed)
        return ExitStartupFailed;
    // Off unless QUAVELET_STARTUP_TRACE is set (the start-up benchmark).
    StartupTrace::watchFirstPaint(FormQuavelet.get());
    FormQuavelet->show();
    // exec() starts afresh and would forget a termination that was asked
    // for before it ran.
    if (TerminationSignals::received() != 0)
        return ExitOk;
    return QApplication::exec();
}
} // namespace

int main(int, char*[]) {
    // A fractional desktop scale (1.25, 1.5) is rounded to a whole number:
    // the pictures and the one-pixel staff lines, 10 pixels apart, would
    // otherwise come out one or two device pixels thick by turns.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    int status = ExitOk;
    {
        // The program takes nothing from its command line. Qt would read its
        // own options there (-reverse, -style, -platform, ...), so it is
        // given only the program's name.
        int qtArgumentCount = 1;
        char programName[] = "quavelet";
        char* qtArguments[] = {programName, nullptr};
        QApplication application(qtArgumentCount, qtArguments);
        // The application's title, set first so that the boxes of a failed
        // start carry it too rather than the file name of the program. Only
        // the name is set: the display name, when set, is appended by Qt to
        // every window title on X11 that does not end in it ("Quavelet:
        // About — Quavelet"); unset, it reads as the name.
        QApplication::setApplicationName(ApplicationTitle);
        // The texts in the desktop's language, before any of them is shown:
        // the boxes of a failed start are read in it too.
        Translations::install(QLocale::system());
        // A logout, `kill` or Ctrl+C ends the program through its end steps
        // as well, so the preference is written. The player did not ask to
        // close the window, so a running quiz is not questioned: every event
        // loop, nested ones (a box, the About dialog) included, just ends.
        TerminationSignals termination;
        QObject::connect(&termination, &TerminationSignals::terminationRequested, &application,
                         [] { QCoreApplication::exit(ExitOk); });
        // Holds the lock until the program ends, after the settings are written.
        std::optional<SingleInstance> instance;
        // The program's services, settings and start-up values, one of each
        // for the whole run, handed to whatever needs them. They end before
        // the application does, the help window with its engine.
        QtMessageBoxes boxes;
        QtHelpEngine help;
        RandomSource random;
        ModuleLoader modules(QCoreApplication::applicationDirPath());
        ProgramSettings settings;
        StartupState startup;
        // Made when first used; they end after the window they served.
        Devices devices(modules);
        const Services services{boxes, help, random, modules, settings, startup, devices};
        MainModuleStart(services);
        // The module's end steps run at every end: after a normal close, after a
        // failed start-up, in a copy that only told the running one and after
        // a termination signal.
        const auto moduleEnd = qScopeGuard([&settings] { MainModuleEnd(settings); });
        status = RunProgram(services, instance);
    }
    // Whoever sent the signal learns that it ended the program.
    TerminationSignals::endByReceivedSignal();
    return status;
}
