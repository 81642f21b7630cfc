/*
 * Builds the program's real Services from function-local statics, so every call returns references
 * to the same four instances for the whole run.
 */
#include "platform/Services.h"

#include "platform/HelpEngine.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomSource.h"
#include "modules/ModuleLoader.h"

#include <QCoreApplication>

Services RealServices() {
    static QtMessageBoxes boxes;
    static QtHelpEngine help;
    static RandomSource random;
    static ModuleLoader modules(QCoreApplication::applicationDirPath());
    return {boxes, help, random, modules};
}
