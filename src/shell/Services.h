#pragma once

class Devices;
class HelpEngine;
class MessageBoxes;
class ModuleLoader;
class RandomSource;
struct ProgramSettings;
struct StartupState;

// What the program's start-up steps and windows work with, made once by
// main and handed to each when it is made, so that nothing reaches for a
// process-wide instance: a test gives its own recorders, a seeded random
// source, settings and devices of its own, and two tests never share them.
struct Services {
    MessageBoxes& boxes;
    HelpEngine& help;
    RandomSource& random;
    ModuleLoader& modules;
    ProgramSettings& settings;
    StartupState& startup;
    Devices& devices;
};
