#include "help/HelpEngine.h"

#include "help/HelpWindow.h"

QtHelpEngine::~QtHelpEngine() {
    // Null once the application has taken its help windows down with it.
    delete m_window.data();
}

HelpWindow* QtHelpEngine::window() const { return m_window.data(); }

void QtHelpEngine::call(HelpCommand command, int data) {
    if (!m_window) {
        m_window = new HelpWindow;
        m_window->setTextZoom(m_zoom);
    }
    switch (command) {
    case HelpCommand::Context:
        m_window->showTopic(m_helpFile, data);
        return;
    case HelpCommand::Finder:
        m_window->showFinder(m_helpFile);
        return;
    case HelpCommand::HelpOnHelp:
        m_window->showUsingHelp(m_helpFile);
        return;
    }
    // A number that names no command still reaches the window, which tells
    // the player that the command is unknown.
    m_window->showUnknownCommand(m_helpFile, int(command));
}

void QtHelpEngine::setHelpFile(const QString& path) {
    if (path == m_helpFile)
        return;
    m_helpFile = path;
    if (!m_window)
        return;
    const bool open = m_window->isVisible();
    const QString page = m_window->currentSection();
    delete m_window;
    if (!open)
        return;
    m_window = new HelpWindow;
    m_window->setTextZoom(m_zoom);
    m_window->showSectionOf(m_helpFile, page);
}

void QtHelpEngine::setZoom(int zoom) {
    m_zoom = zoom;
    if (m_window)
        m_window->setTextZoom(zoom);
}
