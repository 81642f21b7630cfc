#include "About.h"
#include "window/Main.h"
#include "TestSupport.h"
#include "canvas/Contrast.h"
#include "help/HelpEngine.h"
#include "help/HelpWindow.h"
#include "canvas/SystemColors.h"
#include "staff/StaffRenderer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <map>
#include <vector>

// The window under a dark colour scheme: every ink of the staff, the
// instruments, the score board and the help text keeps a contrast of at
// least 4.5:1 with what it is drawn on, measured on the pictures shown; the
// clef out of play stays weaker than the one in play; a change of scheme
// shows at once. (Under the light scheme the other tests check every pixel
// as it always was.)
class TestScheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void staffInks_data();
    void staffInks();
    void instrumentInks_data();
    void instrumentInks();
    void scoreBoardAndLevelBar();
    void helpText();
    void aboutPanel();
    void schemeChangeShowsAtOnce();

private:
    std::unique_ptr<WindowFixture> fixture;
    TFormQuavelet* form = nullptr;
    QPalette light;
};

namespace {

QPalette DarkPalette(const QColor& window) {
    QPalette dark;
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, window.darker(125));
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, QColor(225, 225, 225));
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    // Shades as a desktop's dark scheme gives them: near the window colour.
    dark.setColor(QPalette::Light, window.lighter(115));
    dark.setColor(QPalette::Midlight, window.lighter(108));
    dark.setColor(QPalette::Mid, window.darker(110));
    dark.setColor(QPalette::Dark, window.darker(125));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    return dark;
}

// The colour most pixels of an area have, other than the background: the
// ink of a glyph, not its softened edge.
QColor MainInk(const QImage& picture, const QRect& wanted, const QColor& background) {
    const QRect area = wanted & picture.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb pixel = picture.pixel(x, y) | 0xff000000u; pixel != (background.rgb() | 0xff000000u))
                ++counts[pixel];
    QRgb most = background.rgb();
    int best = 0;
    for (const auto& [pixel, count] : counts)
        if (count > best)
            most = pixel, best = count;
    return QColor(most);
}

QString Measured(const QColor& ink, const QColor& ground) {
    return QStringLiteral("%1 on %2: %3:1").arg(rgb(ink), rgb(ground)).arg(Contrast::ratio(ink, ground), 0, 'f', 2);
}

} // namespace

void TestScheme::init() {
    light = QApplication::palette();
    QApplication::setPalette(DarkPalette(QColor(53, 53, 53)));
    fixture = std::make_unique<WindowFixture>();
    form = fixture->form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void TestScheme::cleanup() {
    fixture.reset();
    QApplication::setPalette(light);
}

void TestScheme::staffInks_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<int>("staff");
    QTest::newRow("dark grey, treble") << DarkPalette(QColor(53, 53, 53)) << int(TStaffChoice::scTreble);
    QTest::newRow("dark grey, bass") << DarkPalette(QColor(53, 53, 53)) << int(TStaffChoice::scBass);
    QTest::newRow("near black, both") << DarkPalette(QColor(16, 16, 20)) << int(TStaffChoice::scAll);
    QTest::newRow("dark blue, treble") << DarkPalette(QColor(30, 40, 70)) << int(TStaffChoice::scTreble);
    QTest::newRow("mid grey, bass") << DarkPalette(QColor(100, 100, 100)) << int(TStaffChoice::scBass);
}

void TestScheme::staffInks() {
    QFETCH(QPalette, palette);
    QFETCH(int, staff);
    QApplication::setPalette(palette);
    const QColor ground = palette.color(QPalette::Window);
    QCOMPARE(ButtonFace(), ground);
    form->SetStaffChoice(TStaffChoice(staff));
    form->SetLevel(12);
    form->actBeginQuiz->trigger();
    const QImage picture = form->pbxStaff->grab().toImage();

    QCOMPARE(picture.pixelColor(150, 0), ground);
    struct Ink {
        const char* what;
        QColor colour;
    };
    const TNoteEntry& note = form->Session.currentNote();
    const QRect noteCell(form->NoteLeft(), note.Top, 20, 68);
    // Column 0 of the upper clef cell carries only the staff lines' ends.
    const QColor upper = MainInk(picture, QRect(7, 8, 28, 72), ground);
    const QColor lower = MainInk(picture, QRect(7, 83, 28, 70), ground);
    const Ink inks[] = {
        {"treble line", picture.pixelColor(120, 22)}, {"bass line", picture.pixelColor(120, 137)},
        {"left bar", picture.pixelColor(0, 75)},       {"right bar", picture.pixelColor(200, 75)},
        {"upper clef", upper},                          {"lower clef", lower},
        {"note", MainInk(picture, noteCell, ground)},
    };
    for (const Ink& ink : inks)
        QVERIFY2(Contrast::ratio(ink.colour, ground) >= Contrast::Legible,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(ink.what), Measured(ink.colour, ground))));
    // Middle C on the treble staff: its ledger line runs through the head,
    // 36 rows below the glyph's top, from the glyph's first column.
    form->EraseNote();
    form->Session.state().NoteIndex = 0;
    form->DrawNote();
    const QColor ledger =
        form->pbxStaff->grab().toImage().pixelColor(form->NoteLeft(), form->Session.currentNote().Top + 36);
    QVERIFY2(Contrast::ratio(ledger, ground) >= Contrast::Legible, qPrintable(QStringLiteral("ledger line: ") + Measured(ledger, ground)));
    // The clef out of play is visibly weaker: less contrast and a clearly
    // different lightness. With both staves in play they are alike.
    const auto weaker = [&ground](const QColor& out, const QColor& in) {
        return Contrast::ratio(out, ground) < Contrast::ratio(in, ground) &&
               Contrast::luminance(in) - Contrast::luminance(out) >= 0.15;
    };
    if (staff == int(TStaffChoice::scTreble))
        QVERIFY2(weaker(lower, upper), qPrintable(Measured(lower, ground) + QStringLiteral(" / ") + Measured(upper, ground)));
    else if (staff == int(TStaffChoice::scBass))
        QVERIFY2(weaker(upper, lower), qPrintable(Measured(upper, ground) + QStringLiteral(" / ") + Measured(lower, ground)));
    else
        QCOMPARE(rgb(upper), rgb(lower));
}

void TestScheme::instrumentInks_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QPoint>("ink");
    QTest::addColumn<QPoint>("ground");
    QTest::newRow("piano key edge on a white key") << int(TInputType::itPianoKeys) << QPoint(32, 60) << QPoint(35, 60);
    QTest::newRow("black key on a white key") << int(TInputType::itPianoKeys) << QPoint(51, 20) << QPoint(60, 20);
    QTest::newRow("string on the board") << int(TInputType::itGuitar) << QPoint(60, 26) << QPoint(60, 23);
    QTest::newRow("fret wire on the board") << int(TInputType::itGuitar) << QPoint(43, 30) << QPoint(40, 30);
}

void TestScheme::instrumentInks() {
    QFETCH(int, type);
    QFETCH(QPoint, ink);
    QFETCH(QPoint, ground);
    (type == int(TInputType::itGuitar) ? form->actGuitar : form->actPianoKeys)->trigger();
    const QImage box = form->pbxInstrument->grab().toImage();
    QVERIFY2(Contrast::ratio(box.pixelColor(ink), box.pixelColor(ground)) >= Contrast::Legible,
             qPrintable(Measured(box.pixelColor(ink), box.pixelColor(ground))));
    // The panel's outline shows on the window around it.
    const QImage panel = form->pnlInstrument->grab().toImage();
    for (const QPoint edge : {QPoint(0, 40), QPoint(100, 0), QPoint(panel.width() - 1, 40), QPoint(100, panel.height() - 1)})
        QVERIFY2(Contrast::ratio(panel.pixelColor(edge), ButtonFace()) >= Contrast::Legible,
                 qPrintable(Measured(panel.pixelColor(edge), ButtonFace())));
}

void TestScheme::scoreBoardAndLevelBar() {
    form->pnlScore->setText(QStringLiteral("88"));
    const QImage score = form->pnlScore->grab().toImage();
    const QColor panel = score.pixelColor(3, 3);
    QVERIFY2(Contrast::ratio(Qt::white, panel) >= Contrast::Legible, qPrintable(Measured(Qt::white, panel)));
    // The figures are drawn in white, not in a softened edge alone.
    bool white = false;
    for (int y = 0; y < score.height() && !white; ++y)
        for (int x = 0; x < score.width() && !white; ++x)
            white = score.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white);
    // Its outline shows on the score board.
    QVERIFY2(Contrast::ratio(score.pixelColor(0, 10), ButtonFace()) >= Contrast::Legible,
             qPrintable(Measured(score.pixelColor(0, 10), ButtonFace())));
    const QColor text = form->Label1->palette().color(QPalette::WindowText);
    QVERIFY2(Contrast::ratio(text, ButtonFace()) >= Contrast::Legible, qPrintable(Measured(text, ButtonFace())));

    // The level bar's thumb stands out from the window.
    const QImage bar = form->sbLevel->grab().toImage();
    const QRect thumb = ScrollBarPart(form->sbLevel, QStyle::SC_ScrollBarSlider);
    const QColor thumbColour = bar.pixelColor(thumb.center());
    QVERIFY2(Contrast::ratio(thumbColour, ButtonFace()) >= 3.0, qPrintable(Measured(thumbColour, ButtonFace())));
}

void TestScheme::helpText() {
    QtHelpEngine help;
    help.setHelpFile(QStringLiteral(QUAVELET_SOURCE_ASSETS "/quavelet.html"));
    for (const int topic : {1, 14, 20}) {
        help.call(HelpCommand::Context, topic);
        QTextBrowser* browser = help.window()->browser();
        const QColor page = browser->palette().color(QPalette::Base);
        const QColor plain = browser->palette().color(QPalette::Text);
        int measured = 0;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                if (fragment.fragment().text().trimmed().isEmpty())
                    continue;
                const QTextCharFormat format = fragment.fragment().charFormat();
                const QColor ink = format.foreground().style() == Qt::NoBrush ? plain : format.foreground().color();
                const QColor ground =
                    format.background().style() == Qt::NoBrush ? page : format.background().color();
                QVERIFY2(Contrast::ratio(ink, ground) >= Contrast::Legible,
                         qPrintable(QStringLiteral("topic %1, \"%2\": %3")
                                        .arg(topic)
                                        .arg(fragment.fragment().text().left(30), Measured(ink, ground))));
                ++measured;
            }
        QVERIFY(measured > 3);
    }
}

// The About panel keeps a light face under a dark scheme: its title and
// copyright stay legible, and its red line and every colour its promotional
// lines flash in read at least as well as under the light scheme they were
// chosen for. Back under the light scheme it takes the window colour again.
void TestScheme::aboutPanel() {
    TDlgAbout about(form, fixture->boxes, fixture->settings);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Inside the bevel, clear of every word and shape.
    const QPoint clear(12, 198);
    const QColor panel = about.grab().toImage().pixelColor(clear);
    for (const QLabel* label : {about.Label1, about.Label5}) {
        const QColor ink = label->palette().color(QPalette::WindowText);
        QVERIFY2(Contrast::ratio(ink, panel) >= Contrast::Legible,
                 qPrintable(label->text() + QStringLiteral(": ") + Measured(ink, panel)));
    }
    const QColor lightFace = light.color(QPalette::Window);
    QCOMPARE(about.Label2->palette().color(QPalette::Window), panel);
    std::vector<QColor> colours(TDlgAbout::FlashColors.begin(), TDlgAbout::FlashColors.end());
    colours.push_back(about.Label2->palette().color(QPalette::WindowText));
    for (const QColor& colour : colours)
        QVERIFY2(Contrast::ratio(colour, panel) >= Contrast::ratio(colour, lightFace) - 0.05,
                 qPrintable(Measured(colour, panel) + QStringLiteral(" against ") + Measured(colour, lightFace)));

    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    QCOMPARE(about.grab().toImage().pixelColor(clear), ButtonFace());
    QCOMPARE(about.Label2->palette().color(QPalette::Window), ButtonFace());
}

void TestScheme::schemeChangeShowsAtOnce() {
    const QColor darkLine = form->pbxStaff->image().pixelColor(120, 22);
    QVERIFY(Contrast::ratio(darkLine, ButtonFace()) >= Contrast::Legible);
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    QCOMPARE(rgb(form->pbxStaff->image().pixelColor(120, 22)), QStringLiteral("0,0,0"));
    QCOMPARE(form->pnlScore->palette().color(QPalette::Window), QColor(128, 128, 128));
    QApplication::setPalette(DarkPalette(QColor(40, 44, 52)));
    QCoreApplication::processEvents();
    const QColor line = form->pbxStaff->image().pixelColor(120, 22);
    QVERIFY2(Contrast::ratio(line, QColor(40, 44, 52)) >= Contrast::Legible, qPrintable(Measured(line, QColor(40, 44, 52))));
}

QTEST_MAIN(TestScheme)
#include "tst_scheme.moc"
