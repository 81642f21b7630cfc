#pragma once

#include "settings/ProgramSettings.h"

#include <array>

class QMainWindow;

// The main window's zoom, the menu bar's height at zoom 1 while another
// zoom holds it, and which zooms fit the window's screen when last measured.
class WindowZoom {
public:
    static constexpr int MaxZoom = ProgramSettings::MaxZoom;

    int zoom() const { return m_zoom; }
    // Takes a new zoom; designMenuHeight is the menu bar's height at zoom 1.
    void set(int zoom, int designMenuHeight);
    // The menu bar's height at zoom 1.
    int designMenuHeight(const QMainWindow& window) const;
    // Whether the window at this zoom, with its tallest input type, fits the
    // screen it is on.
    bool fits(const QMainWindow& window, int zoom) const;
    // Measures again which zooms fit the screen.
    void measure(const QMainWindow& window);
    // The zooms that fit as last measured, 1x first.
    const std::array<bool, MaxZoom>& measuredFits() const { return m_fits; }

private:
    int m_zoom = 1;
    int m_designMenuHeight = 0;
    std::array<bool, MaxZoom> m_fits = {true, false, false, false};
};
