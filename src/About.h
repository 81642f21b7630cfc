#pragma once

#include "controls/WidgetZoom.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class CountdownTimer;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class MessageBoxes;
class RandomSource;
class RoundedShape;
struct ProgramSettings;

// The About dialog, created hidden at start-up and shown modally at start-up
// (when ShowSplash is on) and from the Help menu. Its controls sit at fixed
// places; the handlers are public so that the tests can call them the way
// Qt's events do.
class TDlgAbout : public QDialog, public ZoomedWindow {
    Q_OBJECT
public:
    // The dialog's boxes are the given ones; its check box shows and sets
    // the settings' ShowSplash. The colour flash draws from flashRandom when
    // one is given (a test's seeded source), else from the dialog's own,
    // seeded from the clock: never from the quiz's.
    TDlgAbout(QWidget* parent, MessageBoxes& boxes, ProgramSettings& settings, RandomSource* flashRandom = nullptr);
    ~TDlgAbout() override;

    void FormCreate();
    void FormShow();
    void tmrFlashTimer();
    // Shows the next promotional line in a colour drawn at random.
    void FlashNext();
    // A longer language's texts shrink to their places rather than lose
    // their ends.
    void FitTexts();
    // Pointer movement over the dialog and the controls that turn the
    // address back to its plain style.
    void FormMouseMove();
    // Pointer movement over the address or its white frame.
    void lblURLMouseMove();
    void SetURLHot(bool hot);
    void lblURLClick();
    void chkShowScreenClick();
    void cmdOKClick();
    // Sets the panel's face for the desktop's colour scheme; called again
    // whenever the scheme changes.
    void ApplyColourScheme();

    bool URLHot() const { return FURLHot; }

    static const std::array<QString, 4> PromoLines;
    static const std::array<QColor, 6> FlashColors;
    static const QString WebAddress;

    // --- Controls, in creation order (later ones on top) -----------------
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    RoundedShape* Shape1 = nullptr;
    RoundedShape* Shape2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label3 = nullptr;
    RoundedShape* Shape3 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblHomeOf = nullptr;
    QPushButton* cmdOK = nullptr;
    QCheckBox* chkShowScreen = nullptr;
    CountdownTimer* tmrFlash = nullptr;
    // The Tag of tmrFlash: the index of the promotional line on show.
    int tmrFlashTag = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QLabel* AddLabel(const QString& text, const QRect& bounds, const QFont& font, Qt::Alignment alignment);

    MessageBoxes& m_boxes;
    ProgramSettings& m_settings;
    std::unique_ptr<RandomSource> m_ownRandom;
    RandomSource& m_flashRandom;
    bool FURLHot = false;
    bool FURLPressed = false; // the left button went down on the address
};

