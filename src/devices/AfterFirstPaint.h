#pragma once

#include <functional>

class QWidget;

// Runs action once, just after window has painted its first frame: the
// devices remembered from the last run (sound, MIDI input, microphone) open
// then, so the window never waits for a module to load or a server to answer
// before it is on screen. Nothing runs if the window goes before it paints.
void RunAfterFirstPaint(QWidget* window, std::function<void()> action);
