#pragma once

// What every module of the program exports besides its entry point: the
// interface it was built against, as one text "name/version", in a variable
// of this name with C linkage. The program reads it before anything else of
// the module and refuses a module whose text differs from the one it was
// built with, so an entry point of another layout is never called.
inline constexpr char ModuleInterfaceSymbol[] = "quavelet_module_interface";

// Declares the module's interface once, in the module's source beside its
// entry point; id is the interface constant of its plain header, such as
// RecordInterface.
#define QUAVELET_MODULE_INTERFACE(id)                                                                       \
    extern "C" __attribute__((visibility("default"))) const char* const quavelet_module_interface = id
