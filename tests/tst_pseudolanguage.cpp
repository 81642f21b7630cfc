#include "About.h"
#include "window/Main.h"
#include "TestSupport.h"
#include "midi/MidiKeyboard.h"
#include "sound/MicrophoneService.h"
#include "window/HintBar.h"
#include "window/MicrophoneDialog.h"
#include "window/MidiKeyboardDialog.h"
#include "window/ProgressService.h"
#include "window/WindowParts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <cmath>
#include <memory>

// A made-up language whose every text is 40% longer than the English and
// full of accents, standing in for the longest real translation to come:
// every text of the window, its menus and its dialogs must still show whole.
class TestPseudoLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void pseudoTextsAreLongerAndKeepTheirParts();
    void mainWindowTextsShowWhole_data();
    void mainWindowTextsShowWhole();
    void menuTitlesShowWhole();
    void dialogTextsShowWhole();
    void progressWindowTextsShowWhole();

private:
    std::unique_ptr<QTranslator> m_pseudo;
};

namespace {

// Letters with accents in their place; the rest stay as they are.
QChar Accented(QChar c) {
    static const QString plain = QStringLiteral("aeiouycnsACEINOSUYz");
    static const QString accented = QStringLiteral("\u00E1\u00E9\u00EE\u00F6\u00FC\u00FD\u00E7\u00F1\u0161"
                                                   "\u00C5\u00C7\u00C9\u00CE\u00D1\u00D6\u0160\u00DC\u00DD\u017E");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : accented.at(at);
}

// Parts that must come through as they are: "%1" and "%L1" arguments, an
// entity such as "&amp;", a tag, "&&", and an access key with its letter.
const QRegularExpression KeptPart(QStringLiteral(R"(%L?\d|%n|&[a-z]+;|<[^>]*>|&&|&.)"));

QString Pseudo(const QString& source) {
    if (source.isEmpty())
        return source;
    // Letters that may be doubled, by their place in the result.
    QString result;
    std::vector<qsizetype> letters;
    qsizetype from = 0;
    const auto copyFree = [&](qsizetype end) {
        for (; from < end; ++from) {
            const QChar c = source.at(from);
            if (c.isLetter())
                letters.push_back(result.size());
            result.append(Accented(c));
        }
    };
    for (const QRegularExpressionMatch& match : KeptPart.globalMatch(source)) {
        copyFree(match.capturedStart());
        result.append(match.captured());
        from = match.capturedEnd();
    }
    copyFree(source.size());
    // Longer by 40%: the letters needed doubled, spread evenly over the
    // text; a text without letters is padded with dots.
    const qsizetype target = qsizetype(std::ceil(source.size() * 1.4));
    const qsizetype extra = std::max<qsizetype>(target - result.size(), 0);
    const qsizetype count = qsizetype(letters.size());
    if (count == 0)
        return result + QString(extra, QChar(u'\u00B7'));
    QString longer;
    std::size_t next = 0;
    for (qsizetype at = 0; at < result.size(); ++at) {
        longer.append(result.at(at));
        if (next < letters.size() && letters[next] == at) {
            const qsizetype k = qsizetype(next++);
            const qsizetype times = extra * (k + 1) / count - extra * k / count;
            longer.append(QString(times, result.at(at)));
        }
    }
    return longer;
}

class PseudoTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return Pseudo(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// Every text a widget under `root` shows that its room cuts: a label's
// (wrapped or not), a button's, a check box's.
QStringList Clipped(QWidget* root) {
    QStringList clipped;
    const auto report = [&clipped](const QWidget* widget, const QString& text, int needs, int has) {
        clipped << QStringLiteral("%1 \"%2\" needs %3 of %4").arg(widget->objectName(), text).arg(needs).arg(has);
    };
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const int needs = label->heightForWidth(label->width());
            if (needs > label->height())
                report(label, label->text(), needs, label->height());
        } else {
            const int needs = label->fontMetrics().horizontalAdvance(QString(label->text()).remove(u'&'));
            if (needs > room.width())
                report(label, label->text(), needs, room.width());
        }
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty() || qobject_cast<QToolButton*>(button))
            continue;
        const int needs = button->sizeHint().width();
        // A push button's sizeHint holds a minimum width of its own; its
        // text is what must fit.
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            const int room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
            const int text = push->fontMetrics().horizontalAdvance(QString(push->text()).remove(u'&'));
            if (text > room)
                report(push, push->text(), text, room);
        } else if (needs > button->width()) {
            report(button, button->text(), needs, button->width());
        }
    }
    return clipped;
}

} // namespace

void TestPseudoLanguage::initTestCase() {
    m_pseudo = std::make_unique<PseudoTranslator>();
    QCoreApplication::installTranslator(m_pseudo.get());
}

void TestPseudoLanguage::cleanupTestCase() { m_pseudo.reset(); }

// The made-up language itself: 40% longer, accented, its arguments,
// access keys, entities and tags untouched.
void TestPseudoLanguage::pseudoTextsAreLongerAndKeepTheirParts() {
    const QString level = QCoreApplication::translate("TFormQuavelet", "Level %1");
    QVERIFY2(level.size() >= 11 && level.contains(QStringLiteral("%1")) && level.contains(u'\u00E9'), qPrintable(level));
    const QString begin = QCoreApplication::translate("TFormQuavelet", "&Begin Quiz");
    QVERIFY2(begin.startsWith(QStringLiteral("&B")) && begin.size() >= 16, qPrintable(begin));
    const QString tagged = Pseudo(QStringLiteral("<b>%L1</b> &amp; more"));
    QVERIFY2(tagged.startsWith(QStringLiteral("<b>%L1</b> &amp; ")), qPrintable(tagged));
}

void TestPseudoLanguage::mainWindowTextsShowWhole_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("zoom 1") << 1;
    QTest::newRow("zoom 2") << 2;
}

// Each hint shows whole in the hint bar, and the level, the score board's
// words and the Close button hold their texts, at the longest level.
void TestPseudoLanguage::mainWindowTextsShowWhole() {
    QFETCH(int, zoom);
    WindowFixture fixture;
    TFormQuavelet* form = fixture.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    if (zoom > 1 && !form->ZoomFits(zoom))
        QSKIP("the screen is too small for this zoom");
    QVERIFY(form->SetZoom(zoom, false));
    form->SetLevel(12);
    auto* bar = qobject_cast<HintBar*>(form->sbHints);
    QVERIFY(bar);
    const QSet<QString> hints = EveryHint(form);
    QVERIFY(hints.size() > 40);
    for (const QString& hint : std::as_const(hints))
        QVERIFY2(bar->showsWhole(hint), qPrintable(hint));
    const QStringList clipped = Clipped(form);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
}

// The menu bar keeps its three titles in view.
void TestPseudoLanguage::menuTitlesShowWhole() {
    WindowFixture fixture;
    TFormQuavelet* form = fixture.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QMenuBar* bar = form->menuBar();
    for (QMenu* menu : {form->Menu.mnuGame, form->Menu.mnuOptions, form->Menu.mnuHelp}) {
        const QRect place = bar->actionGeometry(menu->menuAction());
        QVERIFY2(!place.isEmpty() && bar->rect().contains(place), qPrintable(menu->title()));
    }
}

// The About dialog and the MIDI keyboard's and microphone's dialogs, with
// the longest texts they show (no MIDI system, no audio module).
void TestPseudoLanguage::dialogTextsShowWhole() {
    WindowFixture fixture;
    TFormQuavelet* form = fixture.form.get();
    TDlgAbout about(form, fixture.boxes, fixture.settings);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QStringList clipped = Clipped(&about);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));

    MidiKeyboard midi(fixture.modules);
    MidiKeyboardDialog midiDialog(midi, {}, form);
    midiDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&midiDialog));
    clipped = Clipped(&midiDialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));

    MicrophoneService microphone(fixture.modules);
    MicrophoneDialog microphoneDialog(microphone, {}, {}, form);
    microphoneDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&microphoneDialog));
    clipped = Clipped(&microphoneDialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
}

// The progress window, on each of its pages, with no record to show.
void TestPseudoLanguage::progressWindowTextsShowWhole() {
    WindowFixture fixture;
    fixture.modules.setPath(ProgressService::moduleFile(), QStringLiteral(QUAVELET_PROGRESS_MODULE_FILE));
    TFormQuavelet* form = fixture.form.get();
    form->Menu.miProgress->trigger();
    QVERIFY(form->Progress());
    QWidget* window = form->Progress()->window();
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    auto* pages = window->findChild<QTabWidget*>();
    QVERIFY(pages);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QStringList clipped = Clipped(window);
        QVERIFY2(clipped.isEmpty(), qPrintable(pages->tabText(page) + u'\n' + clipped.join(u'\n')));
        const QRect tab = pages->tabBar()->tabRect(page);
        const int needs = pages->tabBar()->fontMetrics().horizontalAdvance(QString(pages->tabText(page)).remove(u'&'));
        QVERIFY2(needs <= tab.width(), qPrintable(pages->tabText(page)));
    }
}

int main(int argc, char** argv) { return RunOnWideScreen<TestPseudoLanguage>(argc, argv); }
#include "tst_pseudolanguage.moc"
