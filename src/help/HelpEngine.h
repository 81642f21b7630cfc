#pragma once

#include <QPointer>
#include <QString>

class HelpWindow;

// The commands of the help engine. Each has a fixed number so that a menu
// entry's command travels as a plain number.
enum class HelpCommand { Context = 1, HelpOnHelp = 4, Finder = 11 };

// The help engine the window calls: F1, the Help menu. The program never looks
// at an outcome; the engine tells the player itself when help is missing.
class HelpEngine {
public:
    virtual ~HelpEngine() = default;

    // The application's help file.
    virtual void setHelpFile(const QString& path) = 0;
    virtual QString helpFile() const = 0;
    // Context: opens help topic `data`. Finder: the contents and the index.
    // HelpOnHelp: how to use help. `data` matters for Context only.
    virtual void call(HelpCommand command, int data) = 0;
    // The help text's zoom, following the program's windows.
    virtual void setZoom(int zoom) { (void)zoom; }
};

// The real engine: one help window, created on the first call and reused.
class QtHelpEngine : public HelpEngine {
public:
    QtHelpEngine() = default;
    ~QtHelpEngine() override;
    QtHelpEngine(const QtHelpEngine&) = delete;
    QtHelpEngine& operator=(const QtHelpEngine&) = delete;

    // Another file (another language's help): the window, made in the
    // language before, is made afresh, on the same page when it is open.
    void setHelpFile(const QString& path) override;
    QString helpFile() const override { return m_helpFile; }
    void call(HelpCommand command, int data) override;
    void setZoom(int zoom) override;

    // The help window, or nullptr before the first call.
    HelpWindow* window() const;

private:
    QString m_helpFile;
    int m_zoom = 1;
    // Guarded: the window is deleted with the application if that ends first.
    QPointer<HelpWindow> m_window;
};
