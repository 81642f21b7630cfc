#pragma once

#include <QFunctionPointer>
#include <QString>

// Modules of the program: shared libraries with one entry point each,
// loaded when their feature is first used so that a start that never uses
// them pays nothing for them.

// Where the module file of this name is: the path set for it, else next to
// the program (the build tree), else in the program's module folder of the
// installed tree.
QString ProgramModulePath(const QString& fileName);
// Names the file the module of this name is loaded from; an empty path
// restores the search. Tests point at the modules they built.
void SetProgramModulePath(const QString& fileName, const QString& path);

// Loads the module at path (once; it stays loaded, since what it made may
// live until the program ends) and finds its entry point. Nothing when either
// fails, with the reason in *whyNot.
QFunctionPointer LoadModuleEntry(const QString& path, const char* entryPoint, QString* whyNot);
