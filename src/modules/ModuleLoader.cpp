#include "modules/ModuleLoader.h"

#include "modules/ModuleInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

ModuleLoader::ModuleLoader(QString programFolder) : m_programFolder(std::move(programFolder)) {}

QString ModuleLoader::pathOf(const QString& fileName) const {
    if (const QString chosen = m_chosenPaths.value(fileName); !chosen.isEmpty())
        return chosen;
    const QDir programDir(m_programFolder);
    const QString beside = programDir.filePath(fileName);
    if (QFileInfo(beside).isFile())
        return beside;
    // Kept as plain text in the program, where the installation check finds it.
    return QDir::cleanPath(programDir.filePath(QLatin1String(QUAVELET_MODULE_FROM_BIN "/") + fileName));
}

void ModuleLoader::setPath(const QString& fileName, const QString& path) {
    if (path.isEmpty())
        m_chosenPaths.remove(fileName);
    else
        m_chosenPaths.insert(fileName, path);
}

ModuleEntry ModuleLoader::load(const QString& fileName, const char* interfaceId, const char* entryPoint) {
    return loadFile(pathOf(fileName), interfaceId, entryPoint);
}

ModuleEntry ModuleLoader::loadFile(const QString& path, const char* interfaceId, const char* entryPoint) {
    ModuleEntry result;
    const QString shown = QDir::toNativeSeparators(path);
    // Only a plain file is loaded, never a pipe or a device that happens to
    // carry the module's name.
    if (!QFileInfo(path).isFile()) {
        result.failure = ModuleEntry::Failure::Missing;
        result.whyNot = QCoreApplication::translate("ModuleLoader", "the file \"%1\" is missing").arg(shown);
        return result;
    }
    QLibrary library(path);
    if (!library.load()) {
        result.failure = ModuleEntry::Failure::NotLoadable;
        result.whyNot = library.errorString();
        return result;
    }
    // The interface is read before the entry point is even looked up: the
    // entry point of a module built for another interface may take other
    // arguments than the ones it would be called with.
    const auto* declared = reinterpret_cast<const char* const*>(library.resolve(ModuleInterfaceSymbol));
    const QByteArray found = declared && *declared ? QByteArray(*declared) : QByteArray();
    if (found != interfaceId) {
        library.unload();
        result.failure = ModuleEntry::Failure::OtherVersion;
        result.whyNot = found.isEmpty()
                            ? QCoreApplication::translate("ModuleLoader", "\"%1\" names no interface version; this program needs %2")
                                  .arg(shown, QString::fromLatin1(interfaceId))
                            : QCoreApplication::translate("ModuleLoader", "\"%1\" is built for %2; this program needs %3")
                                  .arg(shown, QString::fromLatin1(found), QString::fromLatin1(interfaceId));
        return result;
    }
    result.entry = library.resolve(entryPoint);
    if (!result.entry) {
        result.failure = ModuleEntry::Failure::NoEntryPoint;
        result.whyNot =
            QStringLiteral("\"%1\" has no entry point %2").arg(shown, QString::fromLatin1(entryPoint));
    }
    return result;
}
