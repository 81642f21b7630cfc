#include "About.h"

#include "canvas/Contrast.h"
#include "canvas/SystemColors.h"
#include "controls/FittedText.h"
#include "controls/CountdownTimer.h"
#include "controls/Cursors.h"
#include "controls/MessageBoxes.h"
#include "controls/RoundedShape.h"
#include "controls/ScreenCentring.h"
#include "quiz/RandomSource.h"
#include "settings/ProgramSettings.h"
#include "shell/ApplicationTitle.h"
#include "staff/Artwork.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QUrl>

const std::array<QString, 4> TDlgAbout::PromoLines = {
    QStringLiteral(QT_TRANSLATE_NOOP("TDlgAbout", "Chordwise: the flash-card quiz for spelling chords.")),
    QStringLiteral(QT_TRANSLATE_NOOP("TDlgAbout", "Tempo Tutor: keep a steady beat at any pace")),
    QStringLiteral(QT_TRANSLATE_NOOP("TDlgAbout", "Try Scalewright to learn all scales in all keys")),
    QStringLiteral(QT_TRANSLATE_NOOP("TDlgAbout", "Intervalia: hear and name the spaces between notes")),
};

const std::array<QColor, 6> TDlgAbout::FlashColors = {
    QColor(0, 0, 0),   QColor(128, 0, 0), QColor(0, 0, 128),
    QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0),
};

const QString TDlgAbout::WebAddress = QStringLiteral("https://quavelet.org/");

namespace {
constexpr int ClientWidth = 427;
constexpr int ClientHeight = 278;
constexpr int FlashIntervalMs = 4000;
// The shell is handed at most this many characters of the address.
constexpr int MaxAddressLength = 79;

// Font heights are character heights in pixels: the dialog does not scale
// with the text-size setting.
QFont PixelFont(const QString& family, int height, bool bold = false, bool underline = false) {
    QFont font(family);
    font.setPixelSize(height);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

// The panel's face under a dark colour scheme: a light one, as the words and
// colours on it were chosen for.
const QColor LightPanelFace(240, 240, 240);

void SetTextColor(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
} // namespace

namespace {
std::unique_ptr<RandomSource> ClockSeededRandom() {
    auto random = std::make_unique<RandomSource>();
    random->seedFromClock();
    return random;
}
} // namespace

TDlgAbout::TDlgAbout(QWidget* parent, MessageBoxes& boxes, ProgramSettings& settings, RandomSource* flashRandom)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_boxes(boxes), m_settings(settings), m_ownRandom(flashRandom ? nullptr : ClockSeededRandom()),
      m_flashRandom(flashRandom ? *flashRandom : *m_ownRandom) {
    CreateControls();
    FormCreate();
}

TDlgAbout::~TDlgAbout() = default;

QLabel* TDlgAbout::AddLabel(const QString& text, const QRect& bounds, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(text, this);
    label->setGeometry(bounds);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    SetTextColor(label, Qt::black);
    return label;
}

void TDlgAbout::CreateControls() {
    setFixedSize(ClientWidth, ClientHeight);
    setSizeGripEnabled(false);
    setFont(PixelFont(QStringLiteral("Arial"), 12));
    // The background is the palette's window colour, the button face, left
    // unset so that it follows a change of the desktop's colour scheme.
    QPalette background = palette();
    background.setColor(QPalette::WindowText, Qt::black);
    setPalette(background);
    setAutoFillBackground(true);

    const QString arial = QStringLiteral("Arial");
    const Qt::Alignment centredTop = Qt::AlignHCenter | Qt::AlignTop;

    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(7, 8, 413, 237);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setLineWidth(1);

    Label1 = AddLabel(QStringLiteral("Quavelet"), {146, 27, 236, 63},
                      PixelFont(QStringLiteral("Times New Roman"), 56, true), centredTop);
    Label1->setWordWrap(true);
    Label2 = AddLabel(QStringLiteral("Brimwold Freeware"), {174, 95, 182, 19}, PixelFont(arial, 16, true), centredTop);
    SetTextColor(Label2, QColor(255, 0, 0));
    Label2->setAutoFillBackground(true);
    Label5 = AddLabel(tr("Copyright \u00A9 Oblimo Software. Free to use and to share."), {41, 204, 346, 14},
                      PixelFont(arial, 11), Qt::AlignLeft | Qt::AlignTop);
    Label6 = AddLabel(tr("Written by the Quavelet team"), {123, 220, 181, 14}, PixelFont(arial, 11),
                      centredTop);

    Shape1 = new RoundedShape(QColor(255, 255, 0), this);
    Shape1->setGeometry(19, 123, 76, 37);
    Shape2 = new RoundedShape(QColor(255, 255, 0), this);
    Shape2->setGeometry(332, 123, 76, 37);
    Label8 = AddLabel(tr("Lots to see and do!"), {338, 126, 64, 30}, font(), centredTop);
    Label8->setWordWrap(true);
    Label3 = AddLabel(tr("Come by for a visit!"), {31, 126, 52, 30}, font(), centredTop);
    Label3->setWordWrap(true);
    Shape3 = new RoundedShape(QColor(255, 255, 255), this);
    Shape3->setGeometry(97, 129, 233, 25);

    imgLogo = new QLabel(this);
    imgLogo->setGeometry(13, 14, 100, 100);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(LogoPicture());

    lblVersion = AddLabel(QString(), {328, 36, 30, 14}, PixelFont(arial, 11), Qt::AlignLeft | Qt::AlignTop);
    lblURL = AddLabel(WebAddress, {101, 132, 224, 19}, PixelFont(arial, 16, true), centredTop);
    lblHomeOf = AddLabel(QString(), {16, 172, 397, 19}, PixelFont(arial, 16, true), centredTop);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setGeometry(340, 250, 75, 25);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    chkShowScreen = new QCheckBox(tr("Show this screen on start-up"), this);
    chkShowScreen->setGeometry(4, 260, 181, 17);
    setTabOrder(cmdOK, chkShowScreen);

    tmrFlash = new CountdownTimer(FlashIntervalMs, this);

    // Pointer movement: the dialog itself and the controls whose movement
    // goes to FormMouseMove or lblURLMouseMove report it without a button
    // held. The promotional line, the button and the check box have no
    // handler, so moving over them changes nothing.
    setMouseTracking(true);
    for (QWidget* control : {static_cast<QWidget*>(lblHomeOf), static_cast<QWidget*>(cmdOK),
                             static_cast<QWidget*>(chkShowScreen)})
        control->setAttribute(Qt::WA_NoMousePropagation);
    for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                             static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                             static_cast<QWidget*>(Shape1), static_cast<QWidget*>(Shape2),
                             static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label3),
                             static_cast<QWidget*>(Shape3), static_cast<QWidget*>(imgLogo),
                             static_cast<QWidget*>(lblVersion), static_cast<QWidget*>(lblURL)}) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }

    ApplyColourScheme();
    tmrFlash->setOnTick([this] { tmrFlashTimer(); });
    connect(cmdOK, &QPushButton::clicked, this, &TDlgAbout::cmdOKClick);
    connect(chkShowScreen, &QCheckBox::toggled, this, &TDlgAbout::chkShowScreenClick);
}

void TDlgAbout::FormCreate() {
    // The frame passes the pointer to the dialog under it.
    Bevel1->setEnabled(false);
    Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblURL->setCursor(Cursors::cursor(Cursors::HandCursorNumber));
    lblVersion->setText(QStringLiteral(QUAVELET_VERSION));
    // Changing the box runs chkShowScreenClick, which writes back the same
    // value.
    chkShowScreen->setChecked(m_settings.ShowSplash);
    setWindowTitle(tr("%1: About").arg(ApplicationTitle));
    CentreWhenFirstShown(this);
    cmdOK->setFocus();
    FlashNext();
    tmrFlash->setEnabled(true);
}

void TDlgAbout::ApplyColourScheme() {
    // The title, the lines in their flash colours and the rest are dark inks
    // for a light face: under a dark scheme the panel inside the bevel keeps
    // one. The button and the check box below it follow the scheme.
    if (!Bevel1)
        return; // the dialog's own palette is set before its controls exist
    const bool dark = Contrast::isDark(ButtonFace());
    const QColor face = dark ? LightPanelFace : ButtonFace();
    for (QWidget* part : {static_cast<QWidget*>(Bevel1), static_cast<QWidget*>(Label2)}) {
        QPalette colours = part->palette();
        colours.setColor(QPalette::Window, face);
        part->setPalette(colours);
    }
    Bevel1->setAutoFillBackground(dark);
}

void TDlgAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        ApplyColourScheme();
    QDialog::changeEvent(event);
}

void TDlgAbout::FormShow() { tmrFlash->setEnabled(true); }

void TDlgAbout::tmrFlashTimer() { FlashNext(); }

void TDlgAbout::FlashNext() {
    const int next = (tmrFlashTag + 1) % int(PromoLines.size());
    lblHomeOf->setText(tr(PromoLines[next].toUtf8().constData()));
    if (isVisible())
        FitTextToRoom(lblHomeOf);
    SetTextColor(lblHomeOf, FlashColors[m_flashRandom.next(int(FlashColors.size()))]);
    tmrFlashTag = next;
}

void TDlgAbout::FormMouseMove() { SetURLHot(false); }

void TDlgAbout::lblURLMouseMove() { SetURLHot(true); }

void TDlgAbout::SetURLHot(bool hot) {
    if (hot == FURLHot)
        return;
    FURLHot = hot;
    lblURL->setFont(PixelFont(QStringLiteral("Arial"), 16, true, hot));
    SetTextColor(lblURL, hot ? QColor(0, 0, 255) : QColor(0, 0, 0));
}

void TDlgAbout::lblURLClick() {
    const QString address = lblURL->text().left(MaxAddressLength);
    bool opened = false;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        opened = QDesktopServices::openUrl(QUrl(address));
    }
    // With no browser to start, a click would otherwise do nothing at all;
    // the box gives the player the address to visit by other means.
    if (!opened)
        m_boxes.plain(this, tr("No web browser could be started to show %1. "
                               "Please visit that address with your browser.")
                                .arg(address));
}

void TDlgAbout::chkShowScreenClick() { m_settings.ShowSplash = chkShowScreen->isChecked(); }

void TDlgAbout::cmdOKClick() { accept(); }

void TDlgAbout::FitTexts() {
    for (QWidget* text : std::initializer_list<QWidget*>{Label5, Label6, Label8, Label3, chkShowScreen, lblHomeOf})
        FitTextToRoom(text);
}

void TDlgAbout::showEvent(QShowEvent* event) {
    // Fitted when shown, at the zoom shown, not when made: measuring the
    // texts loads their fonts, which a start without the dialog never needs.
    FitTexts();
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TDlgAbout::mouseMoveEvent(QMouseEvent* event) {
    FormMouseMove();
    QDialog::mouseMoveEvent(event);
}

void TDlgAbout::keyPressEvent(QKeyEvent* event) {
    // Escape does not close this dialog; only OK, Enter and the title bar do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TDlgAbout::eventFilter(QObject* watched, QEvent* event) {
    const bool onAddress = watched == lblURL;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (onAddress || watched == Shape3)
            lblURLMouseMove();
        else
            FormMouseMove();
        return true;
    case QEvent::MouseButtonPress:
        if (onAddress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            FURLPressed = true;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (onAddress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && FURLPressed) {
            FURLPressed = false;
            // A click is a press and a release both on the address.
            if (lblURL->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                lblURLClick();
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
