#include "record/RecordModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

namespace {

QString& ModulePathOverride() {
    static QString path;
    return path;
}

} // namespace

QString DefaultRecordFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString RecordModulePath() {
    if (!ModulePathOverride().isEmpty())
        return ModulePathOverride();
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString name = QLatin1String(QUAVELET_RECORD_MODULE);
    // The build tree keeps the module beside the program; an installation
    // keeps it in the program's library folder.
    const QString beside = programFolder.filePath(name);
    if (QFileInfo(beside).isFile())
        return beside;
    // Kept as plain text in the program, where the installation check finds it.
    return QDir::cleanPath(programFolder.filePath(QLatin1String(QUAVELET_MODULE_FROM_BIN "/") + name));
}

void SetRecordModulePath(const QString& path) { ModulePathOverride() = path; }

RecordOpening OpenQuizRecord(const RecordOptions& options) {
    // Loaded once and never unloaded: records it made may outlive any one
    // caller's use of it.
    static QLibrary module;
    static RecordOpenFunction open = nullptr;
    RecordOpening opening;
    if (!open) {
        module.setFileName(RecordModulePath());
        open = reinterpret_cast<RecordOpenFunction>(module.resolve(RecordEntryPoint));
        if (!open) {
            opening.whyNot = QStringLiteral("database module missing");
            return opening;
        }
    }
    open(&options, &opening);
    return opening;
}
