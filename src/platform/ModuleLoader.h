#pragma once

#include <QFunctionPointer>
#include <QString>

// Modules of the program: shared libraries with one entry point each,
// loaded when their feature is first used so that a start that never uses
// them pays nothing for them.

// Where a module file is looked for: next to the program (the build tree),
// then in the program's module folder of the installed tree (lib/quavelet
// under the prefix, in the library folder's multiarch form where it has one). The first that exists, else the installed place.
QString ProgramModulePath(const QString& fileName);

// Loads the module at path (once; it stays loaded) and finds its entry
// point. Nothing when either fails, with the reason in plain words in
// *whyNot.
QFunctionPointer LoadModuleEntry(const QString& path, const char* entryPoint, QString* whyNot);
