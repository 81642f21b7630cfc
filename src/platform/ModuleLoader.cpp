#include "platform/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QString ProgramModulePath(const QString& fileName) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(fileName);
    if (QFileInfo(beside).isFile())
        return beside;
    return QDir::cleanPath(programDir.filePath(QStringLiteral(QUAVELET_MODULE_FROM_BIN "/") + fileName));
}

QFunctionPointer LoadModuleEntry(const QString& path, const char* entryPoint, QString* whyNot) {
    // Refused before loading: only a plain file is a module, never a pipe or
    // a device that happens to carry its name.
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
    // The library stays loaded for the rest of the run: windows and objects
    // made by it may live until the program ends.
    const QFunctionPointer entry = library.resolve(entryPoint);
    if (!entry && whyNot)
        *whyNot = QStringLiteral("\"%1\" has no entry point %2")
                      .arg(QDir::toNativeSeparators(path), QString::fromLatin1(entryPoint));
    return entry;
}
