#pragma once

#include <QString>

// What the start-up steps find out, made by main and handed to the steps
// and the window that read or set it.
struct StartupState {
    // The installation folder, ending in a separator once located; empty
    // before.
    QString InstallDir;
    // Set when any start-up step failed; the program then shows no window.
    bool StartupFailed = false;
};
