#include "platform/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

namespace {

QHash<QString, QString>& ChosenPaths() {
    static QHash<QString, QString> paths;
    return paths;
}

} // namespace

QString ProgramModulePath(const QString& fileName) {
    if (const QString chosen = ChosenPaths().value(fileName); !chosen.isEmpty())
        return chosen;
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(fileName);
    if (QFileInfo(beside).isFile())
        return beside;
    // Kept as plain text in the program, where the installation check finds it.
    return QDir::cleanPath(programDir.filePath(QLatin1String(QUAVELET_MODULE_FROM_BIN "/") + fileName));
}

void SetProgramModulePath(const QString& fileName, const QString& path) {
    if (path.isEmpty())
        ChosenPaths().remove(fileName);
    else
        ChosenPaths().insert(fileName, path);
}

QFunctionPointer LoadModuleEntry(const QString& path, const char* entryPoint, QString* whyNot) {
    // Only a plain file is loaded, never a pipe or a device that happens to
    // carry the module's name.
    if (!QFileInfo(path).isFile()) {
        if (whyNot)
            *whyNot = QStringLiteral("the file \"%1\" is missing").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    QLibrary library(path);
    if (!library.load()) {
        if (whyNot)
            *whyNot = library.errorString();
        return nullptr;
    }
    const QFunctionPointer entry = library.resolve(entryPoint);
    if (!entry && whyNot)
        *whyNot = QStringLiteral("\"%1\" has no entry point %2")
                      .arg(QDir::toNativeSeparators(path), QString::fromLatin1(entryPoint));
    return entry;
}
