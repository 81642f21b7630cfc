#pragma once

#include "settings/ProgramSettings.h"

#include <array>

class QMainWindow;

// The main window's measures for its zoom: the menu bar's height at zoom 1
// while another zoom holds it, and which zooms fit the window's screen when
// last measured. The zoom itself is the window's (ZoomedWindow).
class WindowZoom {
public:
    static constexpr int MaxZoom = ProgramSettings::MaxZoom;

    // The window goes from zoom `from` to another; the menu bar's height at
    // zoom 1 is taken while the bar still has it.
    void leaving(const QMainWindow& window, int from);
    // The menu bar's height at zoom 1, the window being at zoom `now`.
    int designMenuHeight(const QMainWindow& window, int now) const;
    // Whether the window, now at zoom `now`, would fit the screen it is on
    // at `zoom` with its tallest input type.
    bool fits(const QMainWindow& window, int now, int zoom) const;
    // Measures again which zooms fit the screen.
    void measure(const QMainWindow& window, int now);
    // The zooms that fit as last measured, 1x first.
    const std::array<bool, MaxZoom>& measuredFits() const { return m_fits; }

private:
    int m_designMenuHeight = 0;
    std::array<bool, MaxZoom> m_fits = {true, false, false, false};
};
