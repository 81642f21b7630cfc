#pragma once

class HelpEngine;
class MessageBoxes;
class ModuleLoader;
class RandomSource;

// The services a window works with, handed to it when it is made so that
// nothing reaches for a process-wide instance: a test gives its own
// recorders and a seeded random source, and two tests never share them.
struct Services {
    MessageBoxes& boxes;
    HelpEngine& help;
    RandomSource& random;
    ModuleLoader& modules;
};

// The program's own: Qt's message boxes, the help window and one random
// source, the same instances for the whole run.
Services RealServices();
