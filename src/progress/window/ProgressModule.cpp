#include "modules/ModuleInterface.h"
#include "progress/ProgressHost.h"
#include "progress/window/ProgressWindow.h"

QUAVELET_MODULE_INTERFACE(ProgressInterface);

// The module's one entry point; the program finds it by name when the
// progress window is first opened.
extern "C" Q_DECL_EXPORT QWidget* quavelet_create_progress_window(ProgressHost* host, QWidget* parent) {
    return host ? new ProgressWindow(*host, parent) : nullptr;
}
