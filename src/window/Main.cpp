#include "window/Main.h"

#include "Header.h"
#include "StartupError.h"
#include "controls/Cursors.h"
#include "controls/MessageBoxes.h"
#include "help/HelpEngine.h"
#include "quiz/RandomSource.h"
#include "settings/SettingsStore.h"
#include "shell/Translations.h"
#include "staff/Artwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <exception>

namespace {

bool DirectoryExists(const QString& path) { return QFileInfo(path).isDir(); }

QString UnreadableSettingsMessage(const QString& path) {
    return QCoreApplication::translate(
               "Startup", "The settings file \"%1\" could not be read, so the installation folder of Quavelet is "
                          "not known. It was left as it was. Correct or remove it, then start Quavelet again.")
        .arg(path);
}

// A folder the program can run from: it holds the help file.
bool HoldsHelpFile(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("/quavelet.html")).isFile();
}
} // namespace

QString OwnInstallationFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUAVELET_DATA_FROM_BIN)) +
           u'/';
}

void LocateInstallDir(ProgramSettings& settings, StartupState& startup, const QString& ownFolder) {
    std::optional<SettingsStore>& Registry = settings.Registry;
    QString& InstallDir = startup.InstallDir;
    InstallDir.clear();
    QString devHome;
    // A settings file that is there but could not be read, the program's own
    // before the maker's.
    QString unreadable;
    if (Registry) {
        if (const std::optional<SettingsKey> maker = Registry->openMakerKey()) {
            devHome = maker->readString(SettingsValue::DevHome).value_or(QString());
            unreadable = maker->unreadablePath();
        }
        if (const std::optional<SettingsKey> program = Registry->openProgramKey()) {
            InstallDir = program->readString(SettingsValue::Directory).value_or(QString());
            if (!program->isReadable())
                unreadable = program->unreadablePath();
        }
    }
    if ((InstallDir.isEmpty() || !DirectoryExists(InstallDir)) && !devHome.isEmpty())
        InstallDir = devHome + QStringLiteral("/quavelet");
    // A package manager installs for the whole machine and cannot record the
    // folder for each user, so the first start of an installed copy records
    // its own folder, as a per-user installer would have. A write that fails
    // (a settings file that cannot be rewritten safely) costs only the
    // record: this start goes on, and the next one tries again.
    if ((InstallDir.isEmpty() || !DirectoryExists(InstallDir)) && HoldsHelpFile(ownFolder)) {
        InstallDir = ownFolder;
        if (Registry) {
            if (std::optional<SettingsKey> program = Registry->openProgramKey())
                program->writeString(SettingsValue::Directory, InstallDir);
        }
    }
    // Asking to re-install would not help when the folder is unknown because
    // a file could not be read: the player is told which file it is.
    if ((InstallDir.isEmpty() || !DirectoryExists(InstallDir)) && !unreadable.isEmpty())
        throw StartupError(UnreadableSettingsMessage(unreadable));
    // The message names the program's settings key and the value that holds
    // the folder, so that a player can find and repair it.
    if (InstallDir.isEmpty())
        throw StartupError(QCoreApplication::translate("Startup", "Unable to locate name of installation folder "
                                                                  "under registry entry \"%1\". Please re-install "
                                                                  "and try again.")
                               .arg(SettingsStore::ProgramKeyName + u'\\' + SettingsValue::Directory));
    if (!DirectoryExists(InstallDir))
        throw StartupError(QCoreApplication::translate("Startup", "Unable to locate installation folder \"%1\". "
                                                                  "Please re-install and try again.")
                               .arg(InstallDir));
    if (!InstallDir.endsWith(u'/'))
        InstallDir += u'/';
}

QString HelpFileFor(const QString& folder, const QString& language) {
    // "quavelet_de.html" beside the English file; a language whose help is
    // missing is helped in English rather than not at all.
    if (language != QLatin1String("en")) {
        const QString translated = folder + QStringLiteral("quavelet_%1.html").arg(language);
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return folder + QStringLiteral("quavelet.html");
}

void MainModuleStart(const Services& services) {
    // Every window without an icon of its own (the help window, the boxes)
    // shows the program's icon in its title bar.
    QGuiApplication::setWindowIcon(ProgramIcon());
    try {
        services.random.seedFromClock();
        // The program's own hand cursor (its cursor resource 3000).
        Cursors::registerCursor(Cursors::HandCursorNumber, HandPointCursor());
        services.settings.Registry.emplace();
        LoadSettings(services.settings);
        // A language the player chose takes the desktop's place before any
        // window is made.
        if (!services.settings.Language.isEmpty())
            Translations::use(services.settings.Language);
        LocateInstallDir(services.settings, services.startup, OwnInstallationFolder());
        services.help.setHelpFile(HelpFileFor(services.startup.InstallDir, Translations::language()));
    } catch (const StartupError& error) {
        services.boxes.plain(nullptr, error.message());
        services.startup.StartupFailed = true;
    } catch (const std::exception& error) {
        services.boxes.plain(nullptr, QString::fromLocal8Bit(error.what()));
        services.startup.StartupFailed = true;
    }
}

void MainModuleEnd(ProgramSettings& settings) {
    SaveSettings(settings);
    settings.Registry.reset();
    Cursors::clear();
}
