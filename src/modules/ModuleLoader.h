#pragma once

#include <QFunctionPointer>
#include <QHash>
#include <QString>

#include <type_traits>

// Modules of the program: shared libraries with one entry point each,
// loaded when their feature is first used so that a start that never uses
// them pays nothing for them. Each one names the interface it was built
// against (modules/ModuleInterface.h); one of another interface or version is
// refused before any of its code is called.

// What loading a module gave: its entry point, or why there is none.
struct ModuleEntry {
    enum class Failure { None, Missing, NotLoadable, OtherVersion, NoEntryPoint };

    QFunctionPointer entry = nullptr;
    Failure failure = Failure::None;
    // The reason, naming the file, when there is no entry point.
    QString whyNot;

    explicit operator bool() const { return entry != nullptr; }

    // The entry point as the function its interface declares, nullptr when
    // there is none. The loader checked the module's interface name and
    // version before handing out the entry point, so the function type is
    // the one that interface promises: this is the one place a symbol found
    // by name becomes a typed function.
    template <typename Function>
    Function as() const {
        static_assert(std::is_pointer_v<Function> && std::is_function_v<std::remove_pointer_t<Function>>,
                      "a module's entry point is a function");
        return reinterpret_cast<Function>(entry);
    }
};

class ModuleLoader {
public:
    // Looks for modules beside the program in programFolder (the build tree),
    // then in the module folder of the installed tree relative to it.
    explicit ModuleLoader(QString programFolder);

    // Where the module file of this name is: the path set for it, else beside
    // the program, else in the program's module folder.
    QString pathOf(const QString& fileName) const;
    // Names the file the module of this name is loaded from; an empty path
    // restores the search. Tests point at the modules they built.
    void setPath(const QString& fileName, const QString& path);

    // Loads the module of this name and, when it was built against
    // interfaceId, finds its entry point. A module that loaded stays loaded,
    // since what it made may live until the program ends; one of another
    // interface is unloaded again at once.
    ModuleEntry load(const QString& fileName, const char* interfaceId, const char* entryPoint);
    // The same for a module file given by its path.
    static ModuleEntry loadFile(const QString& path, const char* interfaceId, const char* entryPoint);

private:
    QString m_programFolder;
    QHash<QString, QString> m_chosenPaths;
};
