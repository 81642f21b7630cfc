#include "window/Main.h"
#include "TestSupport.h"
#include "canvas/Contrast.h"
#include "instruments/GuitarFingerboard.h"
#include "canvas/SystemColors.h"
#include "progress/AnswerCsv.h"
#include "progress/NoteAccuracy.h"
#include "progress/NotePictures.h"
#include "progress/QuizKinds.h"
#include "quiz/RandomSource.h"
#include "quiz/WeakNotes.h"
#include "record/QuizRecorder.h"
#include "record/sqlite/SqliteRecord.h"
#include "settings/SettingsStore.h"
#include "shell/Translations.h"
#include "staff/Artwork.h"
#include "window/Devices.h"
#include "window/ProgressService.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

using ColourVision = std::array<std::array<double, 3>, 3>;
Q_DECLARE_METATYPE(ColourVision)

// The progress window and what it shows: the export, the totals, the
// coloured notes, weak-note practice and the window itself over a real
// record.
class TestProgress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void csvQuoting_data();
    void csvQuoting();
    void csvOfKnownHistory();
    void exportRefusesWhatIsNotAFile();
    void exportRefusesTheRecordsFiles_data();
    void exportRefusesTheRecordsFiles();
    void stoppedExportLeavesTheTarget();
    void cancelInTheWindowLeavesTheTarget();
    void exportToAFullDisk();
    void hostileNumbersInTheFile();
    void readErrorIsNotAnEmptyHistory();
    void clearTakesOnlyAnExplicitYes();
    void clearingInMidQuizEndsItsRecord();
    void scoresByKind();
    void quizAxisTicks_data();
    void quizAxisTicks();
    void totalsOfKnownHistory_data();
    void totalsOfKnownHistory();
    void accuracyColours_data();
    void accuracyColours();
    void paletteForColourBlindReaders_data();
    void paletteForColourBlindReaders();
    void colouredStaves();
    void colouredGuitar();
    void hoverNamesTheNote();
    void notesNamedWithTheirPercentages();
    void labelsReadOnADarkWindow();
    void hoversFitTheStatusLine();
    void lastQuizNoteByNote();
    void lastQuizFollowsTheQuizzes();
    void weakChoice_data();
    void weakChoice();
    void weakChoiceOffKeepsTheOldSequence();
    void weakChoiceOnDrawsFromTheRecord();
    void windowWithEmptyHistory();
    void windowWithLargeHistory();
    void menuOpensOneWindow();
    void windowFollowsTheLanguage();
    void timeFilterOpensOnTheTimeInUse();
    void weakNotesInTheOptionsMenu();

private:
    void openRecord();
    ProgressService& service();
    QWidget* openWindow();
    template <typename T> T* child(const char* name) const {
        T* found = m_service && m_service->window() ? m_service->window()->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning("no %s", name);
        return found;
    }

    QString dbPath() const { return m_folder->filePath(QLatin1String(RecordFileName)); }
    // Runs SQL on the record's file over a connection of the test's own.
    void alterFile(const char* sql) const;

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QTemporaryDir> m_config;
    QString m_mounted;
    std::unique_ptr<QuizRecord> m_record;
    // The program's side of the window with the export's file chooser
    // answered at once.
    class ChosenFileService : public ProgressService {
    public:
        using ProgressService::ProgressService;
        QString askExportFile(QWidget*, const QString&) override { return exportPath; }
        QString exportPath;
    };
    std::unique_ptr<ChosenFileService> m_service;
    RecordingMessageBoxes* m_boxes = nullptr;
    RecordingHelp* m_help = nullptr;
    ModuleLoader m_modules{QCoreApplication::applicationDirPath()};
    ProgramSettings m_settings;
    StartupState m_startup;
    Devices m_devices{m_modules};
};

namespace {

QDateTime Utc(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC(); }

// The fixed "now" of the known history: its last quiz was today, the second
// three days ago and the first six weeks ago, in any time zone.
const QDateTime Now = Utc("2026-12-13T12:00:00Z");

struct KnownAnswer {
    int noteIndex;
    int step;
    int string;
    int fret;
    int code;
    AnswerVerdict verdict;
    int secondsLeft;
    int points;
    int ms;
    const char* at;
};

struct KnownQuiz {
    const char* started;
    const char* ended;
    TInputType input;
    TStaffChoice staff;
    bool fullRange;
    int level;
    int score;
    std::vector<KnownAnswer> answers;
    int secondsPerNote = SecondsPerNote;
};

const std::vector<KnownQuiz> KnownHistory = {
    {"2026-11-01T10:00:00Z", "2026-11-01T10:00:10Z", TInputType::itNoteButtons, TStaffChoice::scTreble, false, 2, 10,
     {{0, 12, 0, -1, 102, AnswerVerdict::Right, 11, 10, 1500, "2026-11-01T10:00:02Z"},
      {2, 13, 0, -1, 100, AnswerVerdict::WrongLetter, 8, 0, 4500, "2026-11-01T10:00:07Z"}}},
    {"2026-12-10T12:00:00Z", "2026-12-10T12:00:10Z", TInputType::itPianoKeys, TStaffChoice::scAll, true, 1, 10,
     {{1, 12, 0, -1, 19, AnswerVerdict::WrongOctave, 9, 0, 3000, "2026-12-10T12:00:04Z"},
      {0, 12, 0, -1, 12, AnswerVerdict::Right, 12, 10, 1100, "2026-12-10T12:00:06Z"}}},
    {"2026-12-13T09:00:00Z", "2026-12-13T09:00:20Z", TInputType::itGuitar, TStaffChoice::scTreble, false, 2, 7,
     {{6, 22, 1, 1, 22, AnswerVerdict::Right, 7, 7, 5000, "2026-12-13T09:00:05Z"},
      {1, 18, 2, 0, -1, AnswerVerdict::OutOfTime, -1, 0, 13000, "2026-12-13T09:00:18Z"}}},
};

void Fill(QuizRecord& record, const std::vector<KnownQuiz>& quizzes) {
    for (const KnownQuiz& quiz : quizzes) {
        const auto id = record.beginQuiz(
            QuizSetup{Utc(quiz.started), quiz.input, quiz.staff, quiz.fullRange, quiz.level, quiz.secondsPerNote});
        QVERIFY2(id.has_value(), qPrintable(record.lastError()));
        int position = 0;
        for (const KnownAnswer& known : quiz.answers) {
            AnswerRow row;
            row.position = ++position;
            row.noteIndex = known.noteIndex;
            row.step = known.step;
            row.string = known.string;
            row.fret = known.fret;
            row.answerCode = known.code;
            row.verdict = known.verdict;
            row.secondsLeft = known.secondsLeft;
            row.points = known.points;
            row.answerMs = known.ms;
            row.answeredAt = Utc(known.at);
            QVERIFY(record.recordAnswer(*id, row));
        }
        QVERIFY(record.endQuiz(*id, Utc(quiz.ended), quiz.score, quiz.answers.size() == NotesPerQuiz));
    }
}

// Quizzes of twenty answers, every input type and level in turn, each note
// right unless its index and the quiz's number say otherwise.
std::vector<KnownQuiz> LargeHistory(int count) {
    std::vector<KnownQuiz> quizzes;
    for (int q = 0; q < count; ++q) {
        const auto input = static_cast<TInputType>(q % 3);
        const int level = q / 3 % MaxLevel + 1;
        KnownQuiz quiz{"2026-10-01T08:00:00Z", "2026-10-01T08:05:00Z", input, static_cast<TStaffChoice>(q / 36 % 3),
                       false, level, 0, {}};
        const int pool = PoolSizeFor(level, input);
        for (int n = 0; n < NotesPerQuiz; ++n) {
            const int entry = (q + n) % pool;
            const bool right = (entry + q) % 4 != 0;
            quiz.answers.push_back({entry, 12, input == TInputType::itGuitar ? 1 : 0, -1, right ? 102 : 100,
                                    right ? AnswerVerdict::Right : AnswerVerdict::WrongLetter, 8, right ? 8 : 0,
                                    4000, "2026-10-01T08:01:00Z"});
            quiz.score += right ? 8 : 0;
        }
        quizzes.push_back(std::move(quiz));
    }
    return quizzes;
}

// A quiz of one kind with `answers` notes, each right for `points` points,
// started `minute` minutes into 13 December.
KnownQuiz QuizOf(int minute, TInputType input, TStaffChoice staff, bool fullRange, int level, int answers,
                 int points) {
    static std::vector<QByteArray> times;
    times.push_back(QStringLiteral("2026-12-13T08:%1:00Z").arg(minute, 2, 10, QLatin1Char('0')).toLatin1());
    KnownQuiz quiz{times.back().constData(), times.back().constData(), input, staff, fullRange, level, 0, {}};
    for (int n = 0; n < answers; ++n) {
        quiz.answers.push_back({0, 12, 0, -1, 12, AnswerVerdict::Right, 8, points, 4000, times.back().constData()});
        quiz.score += points;
    }
    return quiz;
}

// The score chart's lines, one per kind of quiz, and its marks of the bests.
QList<QLineSeries*> KindLines(const QChartView* chart) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : chart->chart()->series())
        if (series->type() == QAbstractSeries::SeriesTypeLine)
            lines.append(static_cast<QLineSeries*>(series));
    return lines;
}

QScatterSeries* Bests(const QChartView* chart) {
    for (QAbstractSeries* series : chart->chart()->series())
        if (series->objectName() == QLatin1String("bests"))
            return static_cast<QScatterSeries*>(series);
    return nullptr;
}

// The black pixels on a glyph's head row: the ones a tinted glyph shows in
// its ink colour.
std::vector<int> HeadRowInk(const ImageList& notes, int glyph) {
    std::vector<int> xs;
    const QImage picture = notes.picture(glyph);
    const int row = GlyphHeadOffset(glyph);
    for (int x = 0; x < picture.width(); ++x)
        if (!notes.isMasked(glyph, x, row) && (picture.pixel(x, row) & 0xffffff) == 0)
            xs.push_back(x);
    return xs;
}

} // namespace

void TestProgress::initTestCase() {
    m_modules.setPath(ProgressService::moduleFile(), QStringLiteral(QUAVELET_PROGRESS_MODULE_FILE));
}

void TestProgress::init() {
    m_boxes = new RecordingMessageBoxes;
    m_help = new RecordingHelp;
    m_folder = std::make_unique<QTemporaryDir>();
    m_config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    m_settings.Registry.emplace();
    LoadSettings(m_settings);
    m_settings.PracticeWeakNotes = false;
}

void TestProgress::cleanup() {
    m_service.reset();
    // What the window's parts left for deletion goes now, not in a later
    // test's event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_record.reset();
    if (!m_mounted.isEmpty()) {
        QProcess::execute(QStringLiteral("umount"), {m_mounted});
        m_mounted.clear();
    }
    m_settings.Registry.reset();
    delete m_help;
    delete m_boxes;
}

void TestProgress::openRecord() {
    RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
    m_record = std::move(opening.record);
}

ProgressService& TestProgress::service() {
    if (!m_service) {
        m_service = std::make_unique<ChosenFileService>([this](QString*) { return m_record.get(); }, LoadClefs(),
                                                        LoadNotes(), *m_boxes, *m_help, m_modules, m_settings);
        m_service->setClock([] { return Now; });
    }
    return *m_service;
}

void TestProgress::alterFile(const char* sql) const {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(dbPath()).constData(), &db), SQLITE_OK);
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_OK);
}

QWidget* TestProgress::openWindow() {
    if (!service().open(nullptr))
        return nullptr;
    return m_service->window();
}

void TestProgress::csvQuoting_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain fields") << QStringList{QStringLiteral("a"), QStringLiteral("b c")}
                                  << QStringLiteral("a,b c\r\n");
    QTest::newRow("empty fields keep their commas") << QStringList{QString(), QString(), QStringLiteral("x")}
                                                    << QStringLiteral(",,x\r\n");
    QTest::newRow("comma") << QStringList{QStringLiteral("1,5")} << QStringLiteral("\"1,5\"\r\n");
    QTest::newRow("quotes are doubled") << QStringList{QStringLiteral("say \"hi\""), QStringLiteral("\"")}
                                        << QStringLiteral("\"say \"\"hi\"\"\",\"\"\"\"\r\n");
    QTest::newRow("line breaks stay inside") << QStringList{QStringLiteral("a\nb"), QStringLiteral("c\rd")}
                                             << QStringLiteral("\"a\nb\",\"c\rd\"\r\n");
    QTest::newRow("spaces and other text as they are") << QStringList{QStringLiteral(" x "), QStringLiteral("é;ü")}
                                                       << QStringLiteral(" x ,é;ü\r\n");
}

void TestProgress::csvQuoting() {
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(CsvLine(fields), line);
}

void TestProgress::csvOfKnownHistory() {
    openRecord();
    // The known history at 12 seconds a note, then a quiz at 30 seconds and
    // one without a time limit, where no seconds were left of anything.
    std::vector<KnownQuiz> history = KnownHistory;
    history.push_back({"2026-12-13T10:00:00Z", "2026-12-13T10:01:00Z", TInputType::itNoteButtons,
                       TStaffChoice::scBass, false, 3, 10,
                       {{0, 12, 0, -1, 102, AnswerVerdict::Right, 25, 10, 5000, "2026-12-13T10:00:05Z"}}, 30});
    history.push_back({"2026-12-13T11:00:00Z", "2026-12-13T11:01:00Z", TInputType::itNoteButtons,
                       TStaffChoice::scBass, false, 3, 10,
                       {{0, 12, 0, -1, 102, AnswerVerdict::Right, MaxNotePoints, 10, 40000, "2026-12-13T11:00:40Z"}},
                       NoTimeLimit});
    Fill(*m_record, history);
    // The file reads the same whatever the player's language and naming:
    // written from a German window with German names, it has English words
    // and letters, the B a B.
    QVERIFY(Translations::install(QLocale(QLocale::German, QLocale::Germany)));
    service().setNoteNaming(NoteNaming::German);
    const auto backToEnglish = qScopeGuard([] { Translations::use(QString()); });
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("answers.csv"));
    QCOMPARE(service().exportAnswers(path, {}), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString expected = QStringLiteral(
        "quiz,quiz started,quiz ended,input,staff,full range,level,score,completed,position,note,string,fret,"
        "answer,verdict,seconds left,points,answer ms,answered at,seconds per note\r\n"
        "1,2026-11-01T10:00:00Z,2026-11-01T10:00:10Z,Note buttons,Treble,no,2,10,no,1,C4,,,C,right,11,10,1500,"
        "2026-11-01T10:00:02Z,12\r\n"
        "1,2026-11-01T10:00:00Z,2026-11-01T10:00:10Z,Note buttons,Treble,no,2,10,no,2,D4,,,A,wrong letter,8,0,4500,"
        "2026-11-01T10:00:07Z,12\r\n"
        "2,2026-12-10T12:00:00Z,2026-12-10T12:00:10Z,Piano keys,Both staves,yes,1,10,no,1,C4,,,C5,wrong octave,9,0,"
        "3000,2026-12-10T12:00:04Z,12\r\n"
        "2,2026-12-10T12:00:00Z,2026-12-10T12:00:10Z,Piano keys,Both staves,yes,1,10,no,2,C4,,,C4,right,12,10,1100,"
        "2026-12-10T12:00:06Z,12\r\n"
        "3,2026-12-13T09:00:00Z,2026-12-13T09:00:20Z,Guitar frets,,no,2,7,no,1,F5,1,1,F5,right,7,7,5000,"
        "2026-12-13T09:00:05Z,12\r\n"
        "3,2026-12-13T09:00:00Z,2026-12-13T09:00:20Z,Guitar frets,,no,2,7,no,2,B4,2,0,,out of time,-1,0,13000,"
        "2026-12-13T09:00:18Z,12\r\n"
        "4,2026-12-13T10:00:00Z,2026-12-13T10:01:00Z,Note buttons,Bass,no,3,10,no,1,C4,,,C,right,25,10,5000,"
        "2026-12-13T10:00:05Z,30\r\n"
        "5,2026-12-13T11:00:00Z,2026-12-13T11:01:00Z,Note buttons,Bass,no,3,10,no,1,C4,,,C,right,,10,40000,"
        "2026-12-13T11:00:40Z,none\r\n");
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);
}

void TestProgress::exportRefusesWhatIsNotAFile() {
    openRecord();
    Fill(*m_record, KnownHistory);
    // A folder under the chosen name, and a named pipe: neither is written.
    // The pipe is the test's own: were the refusal ever lost, a device such
    // as /dev/null would be replaced for the whole machine, since tests may
    // run as root.
    QVERIFY(!service().exportAnswers(m_folder->path(), {}).isEmpty());
    QTemporaryDir pipes;
    const QString pipe = pipes.filePath(QStringLiteral("answers.csv"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(!service().exportAnswers(pipe, {}).isEmpty());
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    // A file that exists is replaced whole, never left half written.
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("old.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();
    QCOMPARE(service().exportAnswers(path, {}), QString());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll().startsWith("quiz,quiz started"));
    QVERIFY(old.size() < 2000);
}

void TestProgress::exportRefusesTheRecordsFiles_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("the record itself") << "@/record.sqlite";
    QTest::newRow("its log") << "@/record.sqlite-wal";
    QTest::newRow("its shared index") << "@/record.sqlite-shm";
    QTest::newRow("a new file beside it") << "@/answers.csv";
    QTest::newRow("a link elsewhere to the record") << "%/link.csv";
    QTest::newRow("a second hard link to the record") << "%/hard.csv";
    QTest::newRow("through a link to the record's folder") << "%/folder/answers.csv";
}

// The export writes nowhere near the record: the record's file, its log and
// its index would be replaced by text under the running record, and a file
// beside them could be taken for one of them.
void TestProgress::exportRefusesTheRecordsFiles() {
    QFETCH(QString, target);
    openRecord();
    Fill(*m_record, KnownHistory);
    QTemporaryDir elsewhere;
    QCOMPARE(::symlink(QFile::encodeName(dbPath()).constData(),
                       QFile::encodeName(elsewhere.filePath(QStringLiteral("link.csv"))).constData()),
             0);
    QCOMPARE(::link(QFile::encodeName(dbPath()).constData(),
                    QFile::encodeName(elsewhere.filePath(QStringLiteral("hard.csv"))).constData()),
             0);
    QCOMPARE(::symlink(QFile::encodeName(m_folder->path()).constData(),
                       QFile::encodeName(elsewhere.filePath(QStringLiteral("folder"))).constData()),
             0);
    target.replace(u'@', m_folder->path()).replace(u'%', elsewhere.path());
    QVERIFY(QFileInfo::exists(dbPath() + QStringLiteral("-wal")));
    const QStringList before = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);

    const QString error = service().exportAnswers(target, {});
    QVERIFY2(error.contains(QStringLiteral("holds the record of quizzes itself")), qPrintable(error));
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), before);
    // The record goes on as it was, and a new opening finds it whole.
    QVERIFY(m_record->beginQuiz(QuizSetup{Now, TInputType::itGuitar, TStaffChoice::scTreble, false, 1}));
    m_record.reset();
    RecordOpening reopened = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY(reopened.record && reopened.setAside.isEmpty());
    QCOMPARE(reopened.record->quizzes({}).size(), KnownHistory.size() + 1);
}

void TestProgress::stoppedExportLeavesTheTarget() {
    openRecord();
    Fill(*m_record, LargeHistory(150));
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("answers.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the player's own notes\n");
    old.close();
    // Stopped at the first word of progress, as Cancel does.
    std::vector<qint64> told;
    const QString error = service().exportAnswers(path, [&told](qint64 written) {
        told.push_back(written);
        return false;
    });
    QCOMPARE(told.size(), std::size_t(1));
    QVERIFY(told.front() > 0 && told.front() < 150 * NotesPerQuiz);
    QCOMPARE(error, QStringLiteral("the export was stopped."));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the player's own notes\n"));
    old.close();
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("answers.csv")});

    // Let run, it is told often and ends with every answer.
    told.clear();
    QCOMPARE(service().exportAnswers(path, [&told](qint64 written) {
        told.push_back(written);
        return true;
    }),
             QString());
    QVERIFY(told.size() >= 2);
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll().count('\n'), 150 * NotesPerQuiz + 1);
}

// The window's Export: its progress box's Cancel, pressed while the answers
// are written, stops the export with the chosen file as it was; let be, the
// export ends with every answer and says where.
void TestProgress::cancelInTheWindowLeavesTheTarget() {
    openRecord();
    Fill(*m_record, LargeHistory(150));
    QWidget* window = openWindow();
    QVERIFY(window);
    QTemporaryDir elsewhere;
    m_service->exportPath = elsewhere.filePath(QStringLiteral("answers.csv"));
    QFile old(m_service->exportPath);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the player's own notes\n");
    old.close();
    bool cancelled = false;
    QTimer::singleShot(0, window, [&] {
        if (auto* progress = window->findChild<QProgressDialog*>(QStringLiteral("dlgExportProgress"))) {
            progress->cancel();
            cancelled = true;
        }
    });
    QTest::mouseClick(child<QWidget>("cmdExport"), Qt::LeftButton);
    QVERIFY(cancelled);
    QCOMPARE(child<QLabel>("lblStatus")->text(), QStringLiteral("Export cancelled: nothing was written"));
    QVERIFY(m_boxes->informations.isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the player's own notes\n"));
    old.close();

    QTest::mouseClick(child<QWidget>("cmdExport"), Qt::LeftButton);
    QCOMPARE(child<QLabel>("lblStatus")->text(),
             QStringLiteral("Every answer was exported to ") + QDir::toNativeSeparators(m_service->exportPath));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll().count('\n'), 150 * NotesPerQuiz + 1);
    // The record's own folder is refused with the reason.
    m_service->exportPath = m_folder->filePath(QStringLiteral("answers.csv"));
    QTest::mouseClick(child<QWidget>("cmdExport"), Qt::LeftButton);
    QCOMPARE(m_boxes->informations.size(), 1);
    QVERIFY2(m_boxes->informations.front().startsWith(QStringLiteral("The answers could not be exported: the folder")),
             qPrintable(m_boxes->informations.front()));
    QVERIFY(!QFileInfo::exists(m_service->exportPath));
}

void TestProgress::exportToAFullDisk() {
    openRecord();
    Fill(*m_record, LargeHistory(100));
    if (::geteuid() != 0)
        QSKIP("a small file system cannot be mounted here");
    const QString point = m_config->filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(point));
    QCOMPARE(QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                          QStringLiteral("-o"), QStringLiteral("size=64k"),
                                                          QStringLiteral("tmpfs"), point}),
             0);
    m_mounted = point;
    const QString path = point + QStringLiteral("/answers.csv");
    const QString error = service().exportAnswers(path, {});
    QCOMPARE(error, QStringLiteral("the disk holding \"%1\" is full.").arg(point));
    // Nothing is left behind, neither the file nor a part of it.
    QCOMPARE(QDir(point).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Numbers no quiz writes, in a file that is otherwise sound: a Step at the
// smallest int, per-note counts near the largest, and quiz sums whose total
// leaves 64 bits. The export names them and the window shows the history.
void TestProgress::hostileNumbersInTheFile() {
    openRecord();
    Fill(*m_record, KnownHistory);
    alterFile("UPDATE answers SET step = -2147483648 WHERE quiz_id = 1 AND position = 1;"
              "UPDATE answers SET step = 2147483647, answer_code = 2147483647 WHERE quiz_id = 1 AND position = 2;"
              "UPDATE note_tallies SET asked = 2000000000, right_count = 1999999999, answer_ms_total = 9e18;"
              "UPDATE quizzes SET answered = 9000000000000000000, right_count = 9000000000000000000, "
              "answer_ms_total = 9000000000000000000, level = 99, input_type = -5;");
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("answers.csv"));
    QCOMPARE(service().exportAnswers(path, {}), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 8); // the header, six answers, the end
    QVERIFY2(lines[1].contains(",C-306783376,"), lines[1]);
    QVERIFY2(lines[2].contains(",F306783380,"), lines[2]);

    QVERIFY(openWindow());
    QVERIFY(!child<QLabel>("lblEmpty")->isVisible());
    QVERIFY(child<QTabWidget>("tabsProgress")->isVisible());
    child<QTabWidget>("tabsProgress")->setCurrentIndex(1);
    child<QTabWidget>("tabsProgress")->setCurrentIndex(2);
    QCOMPARE(child<QLabel>("lblTotal20")->text(), QStringLiteral("3 (3 ended early)"));
    QCOMPARE(child<QLabel>("lblTotal21")->text(), QLocale().toString(INT_MAX));
    QCOMPARE(child<QLabel>("lblTotal22")->text(), QStringLiteral("100%"));
    QVERIFY(child<QLabel>("lblEmpty")->text().startsWith(QStringLiteral("No quizzes")));
    QVERIFY(!child<QLabel>("lblEmpty")->isVisible());
}

void TestProgress::readErrorIsNotAnEmptyHistory() {
    openRecord();
    Fill(*m_record, KnownHistory);
    // Another program takes the tables away under the running record.
    alterFile("DROP TABLE answers; DROP TABLE quizzes;");
    QVERIFY(openWindow());
    auto* line = child<QLabel>("lblEmpty");
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("The record of quizzes cannot be read: file changed elsewhere"));
    QVERIFY(!child<QWidget>("cmdClear")->isEnabled());
    QVERIFY(!child<QWidget>("cmdExport")->isEnabled());
}

// The real question box over the real window, ended each way a player can
// end it: only its Yes button clears. One window takes every answer in turn,
// the one that clears last.
void TestProgress::clearTakesOnlyAnExplicitYes() {
    openRecord();
    Fill(*m_record, KnownHistory);
    m_boxes->useRealBoxes();
    QWidget* window = openWindow();
    QVERIFY(window);
    // On the totals page, which shows what the clearing did.
    child<QTabWidget>("tabsProgress")->setCurrentIndex(2);
    const struct {
        const char* way;
        bool clears;
    } answers[] = {
        {"No button", false},
        {"Return: No is the default", false},
        {"Escape", false},
        {"closed by the window system (title bar, Alt+F4)", false},
        {"Yes button", true},
    };
    for (const auto& answer : answers) {
        const QLatin1String way(answer.way);
        QString text;
        QTimer::singleShot(0, window, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            if (way == QLatin1String("Yes button")) {
                box->button(QMessageBox::Yes)->click();
            } else if (way == QLatin1String("No button")) {
                box->button(QMessageBox::No)->click();
            } else if (way.startsWith(QLatin1String("Return"))) {
                QTest::keyClick(box, Qt::Key_Return);
            } else if (way == QLatin1String("Escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                // What the window system sends for the title bar's close
                // button and for Alt+F4.
                QCloseEvent request;
                QApplication::sendEvent(box->windowHandle(), &request);
            }
            // Whatever happened, the box must not stay open.
            if (box->isVisible())
                box->done(QMessageBox::No);
        });
        QTest::mouseClick(child<QWidget>("cmdClear"), Qt::LeftButton);
        QVERIFY2(text == QStringLiteral("Clear the whole history of quizzes and answers? This cannot be undone."),
                 answer.way);
        QVERIFY2(m_record->totals(QuizFilter{}).quizzes == (answer.clears ? 0 : int(KnownHistory.size())), answer.way);
    }
    window->close();
}

// Clear History while a quiz runs: the quiz goes on unrecorded, nothing is
// kept for a quiz that is gone, and the next quiz is recorded whole under an
// id never used before.
void TestProgress::clearingInMidQuizEndsItsRecord() {
    RandomSource random;
    TFormQuavelet form(Services{*m_boxes, *m_help, random, m_modules, m_settings, m_startup, m_devices});
    QStringList told;
    form.Recorder = std::make_unique<QuizRecorder>([&told](const QString& line) { told << line; }, m_folder->path(),
                                                   SqliteRecord::open);
    random.seed(11);
    const auto answerRight = [&form] {
        form.CheckAnswer(AnswerCode::ForLetter(form.Session.currentNote().Letter - 'A'));
    };
    form.actBeginClick();
    for (int n = 0; n < 3; ++n)
        answerRight();
    const std::int64_t cleared = form.Recorder->record()->quizzes({}).back().id;
    form.Menu.miProgress->trigger();
    QWidget* window = form.Progress()->window();
    QVERIFY(window);
    m_boxes->answerYes = true;
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("cmdClear")), Qt::LeftButton);
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("lblEmpty"))->isVisible());
    while (form.Session.running())
        answerRight();
    form.actBeginClick();
    while (form.Session.running())
        answerRight();
    QCOMPARE(told, QStringList());
    QVERIFY(m_boxes->informations.isEmpty());

    RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
    const std::vector<QuizRow> quizzes = opening.record->quizzes({});
    QCOMPARE(quizzes.size(), std::size_t(1));
    QVERIFY(quizzes[0].id > cleared);
    QCOMPARE(quizzes[0].answered, NotesPerQuiz);
    QCOMPARE(quizzes[0].completed, true);
    std::vector<int> positions;
    QVERIFY(opening.record->forEachAnswer([&](const AnswerWithQuiz& row) {
        if (row.quiz.id == quizzes[0].id)
            positions.push_back(row.answer.position);
        return true;
    }));
    QCOMPARE(int(positions.size()), NotesPerQuiz);
    QCOMPARE(opening.record->totals({}).answers, NotesPerQuiz);
    window->close();
}

void TestProgress::scoresByKind() {
    openRecord();
    constexpr auto Buttons = TInputType::itNoteButtons;
    constexpr auto Piano = TInputType::itPianoKeys;
    constexpr auto Treble = TStaffChoice::scTreble;
    // Quizzes 1 to 7: letters on the treble staff (the third ended early),
    // the piano's octave and its full range on the same staff and level, one
    // ended early after five notes.
    Fill(*m_record, {QuizOf(0, Buttons, Treble, false, 1, 20, 5), QuizOf(1, Piano, Treble, false, 1, 20, 6),
                     QuizOf(2, Buttons, Treble, false, 1, 4, 10), QuizOf(3, Piano, Treble, true, 1, 20, 9),
                     QuizOf(4, Buttons, Treble, false, 1, 20, 7), QuizOf(5, Piano, Treble, true, 1, 5, 10),
                     QuizOf(6, Buttons, Treble, false, 2, 20, 3)});
    QVERIFY(openWindow());
    auto* chart = child<QChartView>("chartScores");
    const QuizKind letters{Buttons, Treble, false};
    const QuizKind octave{Piano, Treble, false};
    const QuizKind full{Piano, Treble, true};
    std::map<QString, QList<QPointF>> lines;
    for (QLineSeries* line : KindLines(chart)) {
        lines[line->name()] = line->points();
        QVERIFY(line->pointsVisible());
    }
    const std::map<QString, QList<QPointF>> expectedLines = {
        {KindName(letters), {{1, 100}, {5, 140}, {7, 60}}},
        {KindName(octave), {{2, 120}}},
        {KindName(full), {{4, 180}}},
    };
    QCOMPARE(lines, expectedLines);
    QCOMPARE(KindName(full), QStringLiteral("Piano keys, full range, treble"));
    // Each kind its own colour; the quizzes ended early are hollow rings at
    // their number and score, left out of the lines and named apart.
    std::set<QRgb> colours;
    std::map<QString, QList<QPointF>> rings;
    for (QAbstractSeries* series : chart->chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series); line && series->type() == QAbstractSeries::SeriesTypeLine)
            colours.insert(line->pen().color().rgb());
        auto* scatter = qobject_cast<QScatterSeries*>(series);
        if (scatter && scatter != Bests(chart) && !scatter->points().isEmpty()) {
            QCOMPARE(scatter->brush().style(), Qt::NoBrush);
            rings[scatter->name()] = scatter->points();
        }
    }
    QCOMPARE(colours.size(), std::size_t(3));
    const std::map<QString, QList<QPointF>> expectedRings = {
        {KindName(letters) + QStringLiteral(", ended early"), {{3, 40}}},
        {KindName(full) + QStringLiteral(", ended early"), {{6, 50}}},
    };
    QCOMPARE(rings, expectedRings);
    QVERIFY(chart->chart()->title().startsWith(QStringLiteral("7 quizzes (2 ended early), ")));
    // The best of each level within each kind: letters' level 1 at quiz 5,
    // never the full range's higher score; the piano's octave at quiz 2.
    QCOMPARE(Bests(chart)->points(), (QList<QPointF>{{2, 120}, {4, 180}, {5, 140}, {7, 60}}));
    // Far enough apart for their scores to be written beside them.
    QVERIFY(Bests(chart)->pointLabelsVisible());

    // Hover tells of the quiz in the window's status line.
    auto* status = child<QLabel>("lblStatus");
    QLineSeries* fullLine = nullptr;
    QScatterSeries* fullRings = nullptr;
    for (QAbstractSeries* series : chart->chart()->series()) {
        if (series->name() == KindName(full))
            fullLine = static_cast<QLineSeries*>(series);
        if (series->name() == KindName(full) + QStringLiteral(", ended early"))
            fullRings = static_cast<QScatterSeries*>(series);
    }
    QVERIFY(fullLine && fullRings);
    const QLocale locale;
    const QString date = locale.toString(Utc("2026-12-13T08:05:00Z").toLocalTime(), QLocale::ShortFormat);
    Q_EMIT fullRings->hovered(QPointF(6.1, 49), true);
    QCOMPARE(status->text(), QStringLiteral("Quiz 6, %1: Piano keys, full range, treble, level 1: ended early after "
                                            "5 of 20 notes, 5 right, 50 points")
                                 .arg(date));
    Q_EMIT fullLine->hovered(QPointF(4, 180), true);
    QVERIFY2(status->text().startsWith(QStringLiteral("Quiz 4, ")), qPrintable(status->text()));
    QVERIFY(status->text().endsWith(QStringLiteral("level 1: 20 of 20 right, 180 points")));
    Q_EMIT fullLine->hovered(QPointF(4, 180), false);
    QCOMPARE(status->text(), QString());

    // The filters narrow the lines: the piano alone has two kinds.
    child<QComboBox>("cbxInput")->setCurrentIndex(2);
    QCOMPARE(KindLines(chart).size(), 2);
    QVERIFY(chart->chart()->title().startsWith(QStringLiteral("3 quizzes (1 ended early), ")));
    // The totals count the quizzes ended early apart.
    child<QComboBox>("cbxInput")->setCurrentIndex(0);
    child<QTabWidget>("tabsProgress")->setCurrentIndex(2);
    QCOMPARE(child<QLabel>("lblTotal20")->text(), QStringLiteral("7 (2 ended early)"));
}

void TestProgress::quizAxisTicks_data() {
    QTest::addColumn<int>("quizzes");
    QTest::addColumn<QList<int>>("ticks");
    QTest::newRow("one quiz") << 1 << QList<int>{1};
    QTest::newRow("two quizzes") << 2 << QList<int>{1, 2};
    QTest::newRow("three quizzes") << 3 << QList<int>{1, 2, 3};
    QTest::newRow("fifty quizzes") << 50 << QList<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
}

void TestProgress::quizAxisTicks() {
    QFETCH(int, quizzes);
    QFETCH(QList<int>, ticks);
    // The axis's ticks as it draws them: from its anchor at every interval,
    // those within its range; each must be a whole quiz number.
    openRecord();
    std::vector<KnownQuiz> played;
    for (int q = 0; q < quizzes; ++q)
        played.push_back(QuizOf(q, TInputType::itNoteButtons, TStaffChoice::scBass, false, 1, 1, 5));
    Fill(*m_record, played);
    QVERIFY(openWindow());
    const auto axes = child<QChartView>("chartScores")->chart()->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    const auto* axis = static_cast<const QValueAxis*>(axes.front());
    QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(axis->labelFormat(), QStringLiteral("%d"));
    QList<int> shown;
    for (double at = axis->tickAnchor(); at <= axis->max(); at += axis->tickInterval()) {
        if (at >= axis->min()) {
            QCOMPARE(at, std::round(at));
            shown.append(static_cast<int>(at));
        }
    }
    QCOMPARE(shown, ticks);
}

void TestProgress::totalsOfKnownHistory_data() {
    QTest::addColumn<int>("inputFilter");
    QTest::addColumn<QStringList>("today");
    QTest::addColumn<QStringList>("week");
    QTest::addColumn<QStringList>("overall");
    QTest::newRow("every input") << 0 << QStringList{"1 (1 ended early)", "2", "50%", "9.0 s"}
                                 << QStringList{"2 (2 ended early)", "4", "50%", "5.5 s"}
                                 << QStringList{"3 (3 ended early)", "6", "50%", "4.7 s"};
    QTest::newRow("note buttons only") << 1 << QStringList{"0", "0", "-", "-"} << QStringList{"0", "0", "-", "-"}
                                       << QStringList{"1 (1 ended early)", "2", "50%", "3.0 s"};
    QTest::newRow("guitar only") << 3 << QStringList{"1 (1 ended early)", "2", "50%", "9.0 s"}
                                 << QStringList{"1 (1 ended early)", "2", "50%", "9.0 s"}
                                 << QStringList{"1 (1 ended early)", "2", "50%", "9.0 s"};
}

void TestProgress::totalsOfKnownHistory() {
    QFETCH(int, inputFilter);
    QFETCH(QStringList, today);
    QFETCH(QStringList, week);
    QFETCH(QStringList, overall);
    openRecord();
    Fill(*m_record, KnownHistory);
    QVERIFY(openWindow());
    child<QTabWidget>("tabsProgress")->setCurrentIndex(2);
    child<QComboBox>("cbxInput")->setCurrentIndex(inputFilter);
    const QStringList expected[3] = {today, week, overall};
    for (int row = 0; row < 3; ++row) {
        QStringList shown;
        for (int column = 0; column < 4; ++column)
            shown << child<QLabel>(qPrintable(QStringLiteral("lblTotal%1%2").arg(row).arg(column)))->text();
        QCOMPARE(shown, expected[row]);
    }
}

void TestProgress::accuracyColours_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("right");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("never asked") << 0 << 0 << NotAskedColour;
    QTest::newRow("one miss is too few to judge") << 1 << 0 << TooFewColour;
    QTest::newRow("two right are too few to judge") << 2 << 2 << TooFewColour;
    QTest::newRow("three right") << 3 << 3 << AccuracyBands[0].colour;
    QTest::newRow("9 of 10") << 10 << 9 << AccuracyBands[0].colour;
    QTest::newRow("899 of 1000 is not 90%") << 1000 << 899 << AccuracyBands[1].colour;
    QTest::newRow("3 of 4") << 4 << 3 << AccuracyBands[1].colour;
    QTest::newRow("2 of 3") << 3 << 2 << AccuracyBands[2].colour;
    QTest::newRow("1 of 3") << 3 << 1 << AccuracyBands[3].colour;
    QTest::newRow("none of 3") << 3 << 0 << AccuracyBands[3].colour;
}

void TestProgress::accuracyColours() {
    QFETCH(int, asked);
    QFETCH(int, right);
    QFETCH(QRgb, colour);
    QCOMPARE(rgb(AccuracyColour(asked, right)), rgb(QColor(colour)));
}

namespace {
// Linear light of an sRGB channel, and back.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Lab {
    double L, a, b;
};

// CIE L*a*b* (D65) of a colour given in linear light.
Lab LabOf(const std::array<double, 3>& rgb) {
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Degrees(double radians) { return radians * 180 / M_PI; }
double Radians(double degrees) { return degrees * M_PI / 180; }

// The CIEDE2000 colour difference.
double Ciede2000(const Lab& one, const Lab& two) {
    const double c1 = std::hypot(one.a, one.b);
    const double c2 = std::hypot(two.a, two.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a;
    const double a2 = (1 + g) * two.a;
    const double c1p = std::hypot(a1, one.b);
    const double c2p = std::hypot(a2, two.b);
    const auto hue = [](double b, double a) {
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = c1p == 0 ? 0 : hue(one.b, a1);
    const double h2 = c2p == 0 ? 0 : hue(two.b, a2);
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dL = two.L - one.L;
    const double dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));
    const double lMean = (one.L + two.L) / 2;
    const double cpMean = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (c1p * c2p != 0)
        hMean = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

} // namespace

void TestProgress::paletteForColourBlindReaders_data() {
    // The Machado, Oliveira and Fernandes (2009) matrices at full severity,
    // applied to linear light.
    QTest::addColumn<ColourVision>("vision");
    QTest::newRow("deuteranopia") << ColourVision{{{0.367322, 0.860646, -0.227968},
                                             {0.280085, 0.672501, 0.047413},
                                             {-0.011820, 0.042940, 0.968881}}};
    QTest::newRow("protanopia") << ColourVision{{{0.152286, 1.052583, -0.204868},
                                           {0.114503, 0.786281, 0.099216},
                                           {-0.003882, -0.048116, 1.051998}}};
    QTest::newRow("tritanopia") << ColourVision{{{1.255528, -0.076749, -0.178779},
                                           {-0.078411, 0.930809, 0.147602},
                                           {0.004733, 0.691367, 0.303900}}};
    QTest::newRow("common colour vision") << ColourVision{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

// Every pair of the notes' colours, the bands and the two without a band,
// stays clearly apart (CIEDE2000 above 15) as each reader sees them.
void TestProgress::paletteForColourBlindReaders() {
    QFETCH(ColourVision, vision);
    // The formula against a published pair (Sharma, Wu and Dalal, pair 1).
    QVERIFY(std::abs(Ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}) - 2.0425) < 0.0001);
    std::vector<std::pair<QString, QRgb>> colours;
    for (const AccuracyBand& band : AccuracyBands)
        colours.emplace_back(QString::fromLatin1(band.name), band.colour);
    colours.emplace_back(QString::fromLatin1(TooFewName), TooFewColour);
    colours.emplace_back(QString::fromLatin1(NotAskedName), NotAskedColour);
    std::vector<Lab> seen;
    for (const auto& [name, colour] : colours) {
        const std::array<double, 3> linear = {Linear(qRed(colour)), Linear(qGreen(colour)), Linear(qBlue(colour))};
        std::array<double, 3> simulated{};
        for (std::size_t row = 0; row < 3; ++row)
            simulated[row] = std::clamp(
                vision[row][0] * linear[0] + vision[row][1] * linear[1] + vision[row][2] * linear[2], 0.0, 1.0);
        seen.push_back(LabOf(simulated));
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const double difference = Ciede2000(seen[i], seen[j]);
            QVERIFY2(difference > 15, qPrintable(QStringLiteral("%1 and %2: %3")
                                                     .arg(colours[i].first, colours[j].first)
                                                     .arg(difference)));
        }
}

void TestProgress::colouredStaves() {
    openRecord();
    Fill(*m_record, KnownHistory);
    const ImageList notes = LoadNotes();
    const QImage staves = service().notePicture(NotePicture::Staves, m_record->noteTallies(QuizFilter{})).image;
    constexpr int Top = StavesLayout::StaffTop;
    QCOMPARE(staves.size(), QSize(StavesLayout::Width, StavesLayout::Height));

    TNoteTable table{};
    BuildNoteTable(table, TInputType::itNoteButtons);
    // Entry 0, treble middle C: right twice (letters and piano together);
    // entry 1, bass middle C: a wrong octave; entry 2: a wrong letter; all
    // too few to judge; entries 3 and 4: never asked.
    const std::map<int, QColor> expected = {{0, QColor(TooFewColour)},
                                            {1, QColor(TooFewColour)},
                                            {2, QColor(TooFewColour)},
                                            {3, QColor(NotAskedColour)},
                                            {4, QColor(NotAskedColour)}};
    for (const auto& [entry, colour] : expected) {
        const TNoteEntry& note = table[entry];
        const std::vector<int> ink = HeadRowInk(notes, note.Glyph);
        QVERIFY(!ink.empty());
        for (int x : ink) {
            const QString where = QStringLiteral("entry %1 at x %2: ").arg(entry).arg(x);
            QCOMPARE(where + rgbAt(staves, StavesNoteLeft(entry / 2) + x, Top + note.Top + GlyphHeadOffset(note.Glyph)),
                     where + rgb(colour));
        }
    }
    // The staves themselves stay black: a line left of the clefs and the
    // bars at both ends.
    QCOMPARE(rgbAt(staves, 2, Top + TrebleTopLineY), QStringLiteral("0,0,0"));
    QCOMPARE(rgbAt(staves, 2, Top + BassTopLineY + 40), QStringLiteral("0,0,0"));
    QCOMPARE(rgbAt(staves, StavesLayout::Width - 1, Top + TrebleTopLineY + 5), QStringLiteral("0,0,0"));
}

void TestProgress::colouredGuitar() {
    openRecord();
    Fill(*m_record, KnownHistory);
    const std::vector<NoteTally> tallies = m_record->noteTallies(QuizFilter{});
    // The instrument box's board enlarged twice, pixel for pixel: read back
    // at its own size.
    const QImage enlarged = service().notePicture(NotePicture::Fingerboard, tallies).image;
    QCOMPARE(enlarged.size(), QSize(FingerboardLayout::Width, FingerboardLayout::Height));
    const QImage board = enlarged.scaled(enlarged.size() / FingerboardLayout::Scale, Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
    // String 1 at fret 1 right, string 2 open out of time, string 3 open never
    // asked: each mark's centre, its black rim and the white ring round it.
    const struct {
        int string, fret;
        QRgb colour;
    } marks[] = {{1, 1, TooFewColour}, {2, 0, TooFewColour}, {3, 0, NotAskedColour}};
    for (const auto& mark : marks) {
        const QRect rect = PositionMarkRect(mark.string, mark.fret, board.width());
        QCOMPARE(rgbAt(board, rect.center().x(), rect.center().y()), rgb(QColor(mark.colour)));
        QCOMPARE(rgbAt(board, rect.left(), rect.center().y()), QStringLiteral("0,0,0"));
        QCOMPARE(rgbAt(board, rect.left() - 1, rect.center().y()), QStringLiteral("255,255,255"));
        QCOMPARE(rgbAt(enlarged, 2 * rect.center().x() + 1, 2 * rect.center().y()), rgb(QColor(mark.colour)));
    }
    // Every position of the levels carries a mark; the board around them is
    // the fingerboard's own: the black left of the nut, a fret cell.
    QCOMPARE(rgbAt(board, 3, 40), QStringLiteral("0,0,0"));
    QCOMPARE(rgbAt(board, FretX(2) - 3, 31), QStringLiteral("96,32,32"));
    int marked = 0;
    for (int entry = 0; entry < 30; ++entry) {
        int string = 0;
        int fret = 0;
        GuitarPositionOf(entry, string, fret);
        const QRect rect = PositionMarkRect(string, fret, board.width());
        marked += rgbAt(board, rect.center().x(), rect.center().y()) != QStringLiteral("96,32,32") ? 1 : 0;
    }
    QCOMPARE(marked, 30);

    // The guitar's staff: F5 right, B4 out of time, E3 never asked.
    const ImageList notes = LoadNotes();
    const QImage staff = service().notePicture(NotePicture::GuitarStaff, tallies).image;
    TNoteTable table{};
    BuildNoteTable(table, TInputType::itGuitar);
    for (const auto& [entry, colour] : std::map<int, QRgb>{
             {6, TooFewColour}, {1, TooFewColour}, {5, NotAskedColour}}) {
        const TNoteEntry& note = table[entry];
        const std::vector<int> ink = HeadRowInk(notes, note.Glyph);
        QVERIFY(!ink.empty());
        const int x = GuitarStaffNoteLeft(note.Step) + ink.front();
        QCOMPARE(rgbAt(staff, x, note.Top + GlyphHeadOffset(note.Glyph)), rgb(QColor(colour)));
    }
}

namespace {
// The pointer resting at a point of a widget, as mouse tracking reports it.
void RestPointer(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}
} // namespace

void TestProgress::hoverNamesTheNote() {
    openRecord();
    Fill(*m_record, KnownHistory);
    QVERIFY(openWindow());
    child<QTabWidget>("tabsProgress")->setCurrentIndex(1);
    auto* staves = child<QWidget>("pbxStaves");
    auto* board = child<QWidget>("pbxFingerboard");
    auto* status = child<QLabel>("lblStatus");
    RestPointer(staves, QPoint(StavesNoteLeft(0) + 5, 70));
    QCOMPARE(status->text(), QStringLiteral("C4 on the treble staff: 2 of 2 right (100%), 1.3 s on average (too few answers yet)"));
    RestPointer(staves, QPoint(StavesNoteLeft(2) + 5, 120));
    QCOMPARE(status->text(), QStringLiteral("A3 on the bass staff: not asked yet"));
    const QPoint open2 = PositionMarkRect(2, 0, FingerboardLayout::BoardWidth).center() * FingerboardLayout::Scale;
    RestPointer(board, open2);
    QCOMPARE(status->text(), QStringLiteral("String 2 open (B4): 0 of 1 right (0%), 13.0 s on average (too few answers yet)"));
    // The notes are named in the player's naming.
    m_service->setNoteNaming(NoteNaming::German);
    RestPointer(board, open2 + QPoint(1, 0));
    QCOMPARE(status->text(), QStringLiteral("String 2 open (H4): 0 of 1 right (0%), 13.0 s on average (too few answers yet)"));
    m_service->setNoteNaming(NoteNaming::FixedDo);
    RestPointer(staves, QPoint(StavesNoteLeft(0) + 5, 70));
    QCOMPARE(status->text(), QStringLiteral("Do4 on the treble staff: 2 of 2 right (100%), 1.3 s on average (too few answers yet)"));
    m_service->setNoteNaming(NoteNaming::English);

    // A window with room shows the pictures twice as large; the pointer still
    // finds the same notes.
    m_service->window()->resize(2100, 1000);
    QCOMPARE(staves->size(), QSize(2 * StavesLayout::Width, 2 * StavesLayout::Height));
    RestPointer(staves, 2 * QPoint(StavesNoteLeft(0) + 5, 70));
    QCOMPARE(status->text(), QStringLiteral("C4 on the treble staff: 2 of 2 right (100%), 1.3 s on average (too few answers yet)"));
    RestPointer(board, 2 * open2);
    QCOMPARE(status->text(), QStringLiteral("String 2 open (B4): 0 of 1 right (0%), 13.0 s on average (too few answers yet)"));
}

// Each note's name and percentage right stand over its column: the treble
// staff's above it, the bass staff's below it, too few answers said as such.
void TestProgress::notesNamedWithTheirPercentages() {
    const std::vector<NoteTally> tallies = {
        {TInputType::itNoteButtons, 0, 12, 0, -1, 4, 3, 2000},  // C4 on the treble staff: 75%
        {TInputType::itPianoKeys, 0, 12, 0, -1, 6, 6, 1000},    // and with the piano: 9 of 10
        {TInputType::itNoteButtons, 1, 12, 0, -1, 1, 0, 3000},  // C4 on the bass staff: one miss
        {TInputType::itGuitar, 6, 22, 1, 1, 3, 1, 4000},        // F5 on the guitar: 33%
    };
    const LabelledPicture staves = service().notePicture(NotePicture::Staves, tallies);
    const LabelledPicture guitar = service().notePicture(NotePicture::GuitarStaff, tallies);
    const LabelledPicture board = service().notePicture(NotePicture::Fingerboard, tallies);
    // The labels whose box stands over a point, top to bottom.
    auto over = [](const LabelledPicture& picture, int x, int fromY, int toY) {
        QStringList texts;
        for (const PictureLabel& label : picture.labels)
            if (label.box.left() <= x && x <= label.box.right() && label.box.top() >= fromY && label.box.bottom() <= toY)
                texts << label.text;
        return texts;
    };
    using namespace StavesLayout;
    const int column0 = StavesNoteLeft(0) + NoteCellWidth / 2;
    const int column3 = StavesNoteLeft(3) + NoteCellWidth / 2;
    QCOMPARE(over(staves, column0, 0, StaffTop - 1), (QStringList{"C4", "90%"}));
    QCOMPARE(over(staves, column0, StaffTop + StaffHeight, Height - 1), (QStringList{"C4", "few"}));
    QCOMPARE(over(staves, column3, 0, StaffTop - 1), (QStringList{"F4", "-"}));
    QCOMPARE(over(staves, column3, StaffTop + StaffHeight, Height - 1), (QStringList{"G3", "-"}));
    // Thirteen columns, two staves, a name and a percentage each; no label
    // reaches into the staves or past the picture.
    QCOMPARE(staves.labels.size(), std::size_t(4 * Columns));
    for (const PictureLabel& label : staves.labels) {
        QVERIFY(QRect(0, 0, Width, Height).contains(label.box));
        QVERIFY(!label.box.intersects(QRect(0, StaffTop, Width, StaffHeight)));
    }
    const int f5 = GuitarStaffNoteLeft(22) + NoteCellWidth / 2;
    QCOMPARE(over(guitar, f5, GuitarStaffLayout::StaffHeight, GuitarStaffLayout::Height - 1),
             (QStringList{"F5", "33%"}));
    // On the fingerboard each mark has its name right beside it, on its string.
    const QRect mark = PositionMarkRect(1, 1, FingerboardLayout::BoardWidth);
    const auto f5Label = std::find_if(board.labels.begin(), board.labels.end(), [&](const PictureLabel& label) {
        return label.box.contains(QPoint((mark.right() + 4) * FingerboardLayout::Scale,
                                         mark.center().y() * FingerboardLayout::Scale));
    });
    QVERIFY(f5Label != board.labels.end());
    QCOMPARE(f5Label->text, QStringLiteral("F5"));
    QCOMPARE(board.labels.size(), std::size_t(30));

    // The window shows them: the band over the first column is no longer
    // blank once the notes page is drawn.
    openRecord();
    Fill(*m_record, KnownHistory);
    QVERIFY(openWindow());
    child<QTabWidget>("tabsProgress")->setCurrentIndex(1);
    auto* view = child<QWidget>("pbxStaves");
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb blank = shown.pixel(1, 1);
    int ink = 0;
    for (int y = 0; y < StaffTop * view->width() / Width; ++y)
        for (int x = StavesLayout::FirstNoteLeft; x < StavesLayout::FirstNoteLeft + ColumnWidth; ++x)
            ink += shown.pixel(x, y) != blank ? 1 : 0;
    QVERIFY(ink > 20);
}

// Every hover the window shows fits its status line, also in the window at
// its narrowest: the longest kind's name, level 12, a quiz ended early.
void TestProgress::hoversFitTheStatusLine() {
    openRecord();
    constexpr auto Piano = TInputType::itPianoKeys;
    Fill(*m_record, {QuizOf(0, Piano, TStaffChoice::scAll, true, 12, 20, 10),
                     QuizOf(1, Piano, TStaffChoice::scAll, true, 12, 19, 10)});
    QWidget* window = openWindow();
    QVERIFY(window);
    window->resize(window->minimumSizeHint());
    QCoreApplication::processEvents();
    auto* status = child<QLabel>("lblStatus");
    QStringList shown;
    auto fits = [&] {
        const QString text = status->text();
        shown << text;
        const QRect room = status->contentsRect();
        const QRect needed = status->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                                 Qt::TextWordWrap, text);
        return !text.isEmpty() && needed.height() <= room.height() && needed.width() <= room.width();
    };
    auto* chart = child<QChartView>("chartScores");
    for (QAbstractSeries* series : chart->chart()->series()) {
        auto* points = qobject_cast<QXYSeries*>(series);
        if (!points || points->points().isEmpty())
            continue;
        Q_EMIT points->hovered(points->points().front(), true);
        QVERIFY2(fits(), qPrintable(shown.last()));
    }
    QVERIFY(shown.size() >= 3);
    QVERIFY(shown.join(u'|').contains(QStringLiteral("ended early")));
    child<QTabWidget>("tabsProgress")->setCurrentIndex(1);
    RestPointer(child<QWidget>("pbxStaves"), QPoint(StavesNoteLeft(0) + 5, 70));
    QVERIFY2(fits(), qPrintable(shown.last()));
    child<QTabWidget>("tabsProgress")->setCurrentIndex(3);
    RestPointer(child<QWidget>("pbxLastQuiz"), QPoint(LastQuizNoteLeft(18) + 5, 60));
    QVERIFY2(fits(), qPrintable(shown.last()));
    // A hover never widens the window.
    QCOMPARE(window->size(), window->minimumSizeHint());
}

namespace {
// The last quiz of a known history: the piano at its full range, ended early
// after one note of each verdict.
const KnownQuiz EachVerdict = {
    "2026-12-13T10:00:00Z", "2026-12-13T10:01:00Z", TInputType::itPianoKeys, TStaffChoice::scTreble, true, 3, 10,
    {{0, 12, 0, -1, 12, AnswerVerdict::Right, 11, 10, 1200, "2026-12-13T10:00:02Z"},
     {2, 13, 0, -1, 14, AnswerVerdict::WrongLetter, 9, 0, 3400, "2026-12-13T10:00:06Z"},
     {0, 12, 0, -1, 19, AnswerVerdict::WrongOctave, 10, 0, 2500, "2026-12-13T10:00:09Z"},
     {2, 13, 0, -1, -1, AnswerVerdict::OutOfTime, -1, 0, 12000, "2026-12-13T10:00:22Z"}}};
} // namespace

void TestProgress::lastQuizNoteByNote() {
    openRecord();
    Fill(*m_record, KnownHistory);
    Fill(*m_record, {EachVerdict});
    // A quiz begun after it but never answered is not the last quiz.
    QVERIFY(m_record->beginQuiz(QuizSetup{Utc("2026-12-13T11:00:00Z"), TInputType::itGuitar, TStaffChoice::scTreble,
                                          false, 1}));
    QVERIFY(openWindow());
    auto* tabs = child<QTabWidget>("tabsProgress");
    QCOMPARE(tabs->tabText(3), QStringLiteral("Last &Quiz"));
    tabs->setCurrentIndex(3);
    const QString started = QLocale().toString(Utc(EachVerdict.started).toLocalTime(), QLocale::ShortFormat);
    QCOMPARE(child<QLabel>("lblLastQuiz")->text(),
             QStringLiteral("Last quiz, %1: Piano keys, full range, treble, level 3\n"
                            "Ended early after 4 of 20 notes: 1 right, 10 points")
                 .arg(started));
    const QStringList lines = {
        QStringLiteral("1. C4: right, 1.2 s"),
        QStringLiteral("2. D4: wrong, you answered E4, 3.4 s"),
        QStringLiteral("3. C4: wrong octave, you answered C5, 2.5 s"),
        QStringLiteral("4. D4: out of time, 12.0 s"),
    };
    for (int n = 0; n < NotesPerQuiz; ++n)
        QCOMPARE(child<QLabel>(QByteArray("lblAnswer" + QByteArray::number(n + 1)).constData())->text(),
                 lines.value(n));

    // On the staff: each note in the order asked, in its verdict's colour,
    // and under it a mark of the same colour; nothing after the fourth.
    const QImage picture = service().lastQuizPicture(*m_record->lastQuiz()).image;
    // Treble notes: the treble staff alone.
    QCOMPARE(picture.size(), QSize(LastQuizLayout::Width, LastQuizLayout::Height(true)));
    TNoteTable table{};
    BuildNoteTable(table, TInputType::itPianoKeys);
    const ImageList notes = LoadNotes();
    const QRgb colours[] = {RightColour, WrongColour, WrongColour, OutOfTimeColour};
    const int markTop = LastQuizLayout::StaffTop + LastQuizLayout::StaffHeight(true);
    auto inked = [&](int column, QRgb colour) {
        int count = 0;
        for (int y = markTop; y < picture.height(); ++y)
            for (int x = 0; x < LastQuizLayout::ColumnWidth; ++x) {
                const QColor seen(picture.pixel(LastQuizLayout::FirstNoteLeft + column * LastQuizLayout::ColumnWidth + x, y));
                const QColor want(colour);
                count += std::abs(seen.red() - want.red()) + std::abs(seen.green() - want.green()) +
                                 std::abs(seen.blue() - want.blue()) < 60 ? 1 : 0;
            }
        return count;
    };
    for (int column = 0; column < 4; ++column) {
        const TNoteEntry& note = table[EachVerdict.answers[column].noteIndex];
        const int x = LastQuizNoteLeft(column) + HeadRowInk(notes, note.Glyph).front();
        QCOMPARE(rgbAt(picture, x, LastQuizLayout::StaffTop + note.Top + GlyphHeadOffset(note.Glyph)),
                 rgb(QColor(colours[column])));
        QVERIFY2(inked(column, colours[column]) >= 6, qPrintable(QString::number(column)));
    }
    for (int column = 4; column < NotesPerQuiz; ++column)
        for (QRgb colour : colours)
            QCOMPARE(inked(column, colour), 0);
    // The wrong answers' cross differs in shape from the tick: the tick
    // leaves the top left corner of its square empty, the cross does not.
    const int side = LastQuizLayout::MarkBand - 4;
    auto corner = [&](int column) {
        const int left = LastQuizLayout::FirstNoteLeft + column * LastQuizLayout::ColumnWidth +
                         (LastQuizLayout::ColumnWidth - side) / 2;
        return QColor(picture.pixel(left + 3, markTop + 1 + 3));
    };
    QCOMPARE(corner(0), QColor(ButtonFace()));
    QVERIFY(corner(1) != QColor(ButtonFace()));

    // Resting the pointer on a note says the same in the status line.
    auto* view = child<QWidget>("pbxLastQuiz");
    const int zoom = view->width() / LastQuizLayout::Width;
    RestPointer(view, zoom * QPoint(LastQuizNoteLeft(1) + 5, 60));
    QCOMPARE(child<QLabel>("lblStatus")->text(), lines.at(1));
    RestPointer(view, zoom * QPoint(LastQuizNoteLeft(7) + 5, 60));
    QCOMPARE(child<QLabel>("lblStatus")->text(), QString());
}

// The window opens on the last quiz after one was played, and turns to it
// when a quiz ends while it is open.
void TestProgress::lastQuizFollowsTheQuizzes() {
    RandomSource random;
    TFormQuavelet form(Services{*m_boxes, *m_help, random, m_modules, m_settings, m_startup, m_devices});
    form.Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, m_folder->path(), SqliteRecord::open);
    auto playQuiz = [&form](int notes) {
        form.actBeginClick();
        for (int n = 0; n < notes; ++n)
            form.CheckAnswer(AnswerCode::ForLetter(form.Session.currentNote().Letter - 'A'));
        if (form.Session.running())
            form.actEndClick();
    };
    playQuiz(NotesPerQuiz);
    form.Menu.miProgress->trigger();
    QWidget* window = form.Progress()->window();
    QVERIFY(window);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabsProgress"));
    auto* title = window->findChild<QLabel*>(QStringLiteral("lblLastQuiz"));
    QCOMPARE(tabs->currentIndex(), 3);
    QVERIFY2(title->text().endsWith(QStringLiteral("\n20 of 20 right: 200 points")), qPrintable(title->text()));

    // Open on another page while a quiz ends: the window turns to it.
    tabs->setCurrentIndex(1);
    playQuiz(3);
    QCOMPARE(tabs->currentIndex(), 3);
    QVERIFY2(title->text().endsWith(QStringLiteral("Ended early after 3 of 20 notes: 3 right, 30 points")),
             qPrintable(title->text()));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblAnswer4"))->text(), QString());
    // A quiz ended before its first answer is no last quiz to turn to.
    tabs->setCurrentIndex(1);
    playQuiz(0);
    QCOMPARE(tabs->currentIndex(), 1);

    // Closed, left on another page: the next quiz opens it on the last quiz
    // again, and only then.
    tabs->setCurrentIndex(0);
    window->close();
    playQuiz(NotesPerQuiz);
    QCOMPARE(tabs->currentIndex(), 0);
    form.Menu.miProgress->trigger();
    QCOMPARE(tabs->currentIndex(), 3);
    QVERIFY(title->text().endsWith(QStringLiteral("\n20 of 20 right: 200 points")));
    window->close();
    tabs->setCurrentIndex(2);
    form.Menu.miProgress->trigger();
    QCOMPARE(tabs->currentIndex(), 2);
    window->close();
}

void TestProgress::weakChoice_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("staff");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("missed");
    QTest::addColumn<int>("known");
    QTest::newRow("letters, treble, level 4") << 0 << 0 << 4 << 6 << 2;
    QTest::newRow("piano, both staves, level 2") << 1 << 2 << 2 << 3 << 4;
    QTest::newRow("guitar, level 3") << 2 << 0 << 3 << 7 << 0;
}

void TestProgress::weakChoice() {
    QFETCH(int, input);
    QFETCH(int, staff);
    QFETCH(int, level);
    QFETCH(int, missed);
    QFETCH(int, known);
    const auto type = static_cast<TInputType>(input);
    const auto choice = static_cast<TStaffChoice>(staff);
    NoteTally miss{type, missed, 0, 0, -1, 4, 1, 7000};
    NoteTally right{type, known, 0, 0, -1, 4, 4, 2000};
    // A tally beyond the table is ignored, not written past it.
    NoteTally stray{type, 40, 0, 0, -1, 9, 0, 9000};
    const NoteWeights weights = WeakNoteWeights({miss, right, stray});

    const int pool = PoolSizeFor(level, type);
    RandomSource random;
    random.seed(7);
    std::map<int, int> drawn;
    int last = -1;
    for (int n = 0; n < 20000; ++n) {
        const int entry = ChooseWeightedEntry(random, weights, pool, type, choice, last);
        QVERIFY(entry >= 0 && entry < pool);
        QVERIFY(AdmissibleEntry(entry, type, choice));
        QVERIFY(entry != last);
        ++drawn[entry];
        last = entry;
    }
    for (int entry = 0; entry < pool; ++entry)
        if (AdmissibleEntry(entry, type, choice))
            QVERIFY2(drawn[entry] > 0, qPrintable(QStringLiteral("entry %1 never drawn").arg(entry)));
    // The missed note is never drawn twice in a row, which caps how often it
    // can come up; twice as often as a known note is still far beyond chance.
    QVERIFY2(drawn[missed] > 2 * drawn[known],
             qPrintable(QStringLiteral("missed %1, known %2").arg(drawn[missed]).arg(drawn[known])));
}

void TestProgress::weakChoiceOffKeepsTheOldSequence() {
    // The program's choice as it has always been: a uniform draw from the
    // pool, drawn again while it is not admissible or repeats the last note.
    auto oldSequence = [](std::uint64_t seed, int pool, TInputType type, TStaffChoice choice, int count) {
        RandomSource random;
        random.seed(seed);
        std::vector<int> sequence;
        int last = -1;
        while (static_cast<int>(sequence.size()) < count) {
            const int entry = random.next(pool);
            if (!AdmissibleEntry(entry, type, choice) || entry == last)
                continue;
            sequence.push_back(entry);
            last = entry;
        }
        return sequence;
    };
    openRecord();
    Fill(*m_record, KnownHistory);
    RandomSource random;
    TFormQuavelet form(Services{*m_boxes, *m_help, random, m_modules, m_settings, m_startup, m_devices});
    form.Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, m_folder->path(), SqliteRecord::open);
    form.SetLevel(6);
    form.SetStaffChoice(TStaffChoice::scAll);
    random.seed(99);
    form.actBeginClick();
    QVERIFY(!form.FWeakNotes);
    std::vector<int> asked;
    while (form.Session.running()) {
        asked.push_back(form.Session.state().NoteIndex);
        form.CheckAnswer(AnswerCode::ForLetter(form.Session.currentNote().Letter - 'A'));
    }
    QCOMPARE(asked, oldSequence(99, PoolSizeFor(6, TInputType::itNoteButtons), TInputType::itNoteButtons,
                                TStaffChoice::scAll, NotesPerQuiz));
}

void TestProgress::weakChoiceOnDrawsFromTheRecord() {
    openRecord();
    Fill(*m_record, KnownHistory);
    m_settings.PracticeWeakNotes = true;
    RandomSource random;
    TFormQuavelet form(Services{*m_boxes, *m_help, random, m_modules, m_settings, m_startup, m_devices});
    form.Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, m_folder->path(), SqliteRecord::open);
    form.SetLevel(3);
    random.seed(5);
    form.actBeginClick();
    QVERIFY(form.FWeakNotes);
    const NoteWeights weights = WeakNoteWeights(
        m_record->recentTallies(TInputType::itNoteButtons, RecentAnswersForPractice));
    QCOMPARE(*form.FWeakNotes, weights);
    // Entry 2 was missed with the letters: it weighs more than entry 0.
    QVERIFY(weights[2] > weights[0]);
    RandomSource reference;
    reference.seed(5);
    const int pool = PoolSizeFor(3, TInputType::itNoteButtons);
    int last = -1;
    for (int n = 0; n < NotesPerQuiz && form.Session.running(); ++n) {
        last = ChooseWeightedEntry(reference, weights, pool, TInputType::itNoteButtons, TStaffChoice::scTreble, last);
        QCOMPARE(form.Session.state().NoteIndex, last);
        form.CheckAnswer(AnswerCode::ForLetter(form.Session.currentNote().Letter - 'A'));
    }
}

void TestProgress::windowWithEmptyHistory() {
    openRecord();
    QWidget* window = openWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    auto* empty = child<QLabel>("lblEmpty");
    QVERIFY(empty->isVisible());
    QVERIFY(empty->text().startsWith(QStringLiteral("No quizzes have been played yet.")));
    QVERIFY(!child<QChartView>("chartScores")->isVisible());
    QVERIFY(!child<QWidget>("cmdExport")->isEnabled());
    QVERIFY(!child<QWidget>("cmdClear")->isEnabled());
    QVERIFY(!child<QWidget>("cbxLevel")->isEnabled());
    child<QComboBox>("cbxLevel")->setCurrentIndex(3);
    QVERIFY(empty->isVisible());
    // F1 opens the window's own help page.
    QTest::keyClick(window, Qt::Key_F1);
    QCOMPARE(m_help->calls.size(), 1);
    QCOMPARE(m_help->calls.front().second, ProgressHelpTopic);
    window->close();
    QVERIFY(!window->isVisible());
    // The place is remembered for the next run.
    QVERIFY(!service().windowGeometry().isEmpty());
}

void TestProgress::windowWithLargeHistory() {
    openRecord();
    const std::vector<KnownQuiz> history = LargeHistory(600);
    Fill(*m_record, history);
    QWidget* window = openWindow();
    QVERIFY(window);
    auto* chart = child<QChartView>("chartScores");
    QVERIFY(chart->isVisible());
    auto linePoints = [chart] {
        qsizetype points = 0;
        for (QLineSeries* line : KindLines(chart))
            points += line->points().size();
        return points;
    };
    // Three inputs on three staff choices: nine kinds, every quiz on a line.
    QCOMPARE(KindLines(chart).size(), 9);
    QCOMPARE(linePoints(), 600);
    // A hundred bests side by side: their scores would overlap, so only
    // hover tells them.
    QVERIFY(Bests(chart)->points().size() > 50);
    QVERIFY(!Bests(chart)->pointLabelsVisible());
    // Level 5 on the guitar: the quizzes of that kind, and one best marked.
    child<QComboBox>("cbxInput")->setCurrentIndex(3);
    child<QComboBox>("cbxLevel")->setCurrentIndex(5);
    int expected = 0;
    std::map<TStaffChoice, int> best;
    for (const KnownQuiz& quiz : history) {
        if (quiz.input == TInputType::itGuitar && quiz.level == 5) {
            ++expected;
            best[quiz.staff] = std::max(best[quiz.staff], quiz.score);
        }
    }
    QVERIFY(expected > 0);
    QCOMPARE(linePoints(), expected);
    QCOMPARE(KindLines(chart).size(), qsizetype(best.size()));
    QList<double> bestScores;
    for (const QPointF& point : Bests(chart)->points())
        bestScores.append(point.y());
    QList<double> expectedBests;
    for (const auto& [staff, score] : best)
        expectedBests.append(score);
    std::sort(bestScores.begin(), bestScores.end());
    std::sort(expectedBests.begin(), expectedBests.end());
    QCOMPARE(bestScores, expectedBests);

    // The option is remembered in the settings.
    child<QCheckBox>("chkPractice")->click();
    QVERIFY(m_settings.PracticeWeakNotes);
    m_settings.PracticeWeakNotes = false;
    LoadSettings(m_settings);
    QVERIFY(m_settings.PracticeWeakNotes);

    // Clearing asks first; No keeps everything, Yes empties the window.
    m_boxes->answerYes = false;
    QTest::mouseClick(child<QWidget>("cmdClear"), Qt::LeftButton);
    QCOMPARE(m_record->totals(QuizFilter{}).quizzes, 600);
    m_boxes->answerYes = true;
    QTest::mouseClick(child<QWidget>("cmdClear"), Qt::LeftButton);
    QCOMPARE(m_boxes->confirmations.size(), 2);
    QCOMPARE(m_record->totals(QuizFilter{}).quizzes, 0);
    QVERIFY(child<QLabel>("lblEmpty")->isVisible());
    window->close();
}

void TestProgress::menuOpensOneWindow() {
    RandomSource random;
    TFormQuavelet form(Services{*m_boxes, *m_help, random, m_modules, m_settings, m_startup, m_devices});
    form.Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, m_folder->path(), SqliteRecord::open);
    const QList<QAction*> entries = form.Menu.mnuGame->actions();
    QCOMPARE(entries.last(), form.Menu.miProgress);
    QVERIFY(entries.at(entries.size() - 2)->isSeparator());
    QCOMPARE(form.Menu.miProgress->text(), QStringLiteral("&Progress..."));
    QCOMPARE(HelpTopicOf(form.Menu.miProgress), ProgressHelpTopic);
    QVERIFY(!form.Progress());
    form.Menu.miProgress->trigger();
    QVERIFY(form.Progress());
    QWidget* window = form.Progress()->window();
    QVERIFY(window && window->isVisible());
    window->close();
    form.Menu.miProgress->trigger();
    QCOMPARE(form.Progress()->window(), window);
    QVERIFY(window->isVisible());
    QVERIFY(m_boxes->informations.isEmpty());
}

// A change of language makes the open window afresh in the new language.
void TestProgress::windowFollowsTheLanguage() {
    RandomSource random;
    TFormQuavelet form(Services{*m_boxes, *m_help, random, m_modules, m_settings, m_startup, m_devices});
    form.Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, m_folder->path(), SqliteRecord::open);
    form.Menu.miProgress->trigger();
    QCOMPARE(form.Progress()->window()->windowTitle(), QStringLiteral("Quavelet Progress"));
    form.SetLanguage(QStringLiteral("de"));
    QCoreApplication::processEvents();
    QWidget* window = form.Progress()->window();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QCoreApplication::translate("ProgressWindow", "Quavelet Progress"));
    QVERIFY(window->windowTitle() != QStringLiteral("Quavelet Progress"));
    form.SetLanguage(QString());
    QCoreApplication::processEvents();
    QCOMPARE(form.Progress()->window()->windowTitle(), QStringLiteral("Quavelet Progress"));
}

// Each opening of the window shows the quizzes of the time per note the
// player uses now; a time chosen in the window stands while it stays open.
void TestProgress::timeFilterOpensOnTheTimeInUse() {
    openRecord();
    std::vector<KnownQuiz> history = KnownHistory;
    KnownQuiz slow = KnownHistory[0];
    slow.secondsPerNote = 30;
    history.push_back(slow);
    Fill(*m_record, history);
    int inUse = 30;
    service().setTimeLimitSource([&inUse] { return inUse; });
    QWidget* window = openWindow();
    QVERIFY(window);
    auto* time = child<QComboBox>("cbxTime");
    auto* chart = child<QChartView>("chartScores");
    // Every mark of a quiz: the kinds' lines and their rings of quizzes
    // ended early, not the marks of the bests.
    auto quizzesShown = [chart] {
        qsizetype marks = 0;
        for (QAbstractSeries* series : chart->chart()->series())
            if (series->objectName() != QLatin1String("bests"))
                marks += static_cast<QXYSeries*>(series)->points().size();
        return marks;
    };
    QCOMPARE(time->currentData().toInt(), 30);
    QCOMPARE(quizzesShown(), 1);
    // The slow quiz is the last one, and its time is named with its kind.
    child<QTabWidget>("tabsProgress")->setCurrentIndex(3);
    QVERIFY2(child<QLabel>("lblLastQuiz")->text().contains(QStringLiteral("level 2, 30 seconds a note\n")),
             qPrintable(child<QLabel>("lblLastQuiz")->text()));
    child<QTabWidget>("tabsProgress")->setCurrentIndex(0);
    window->close();

    inUse = NoTimeLimit;
    QCOMPARE(openWindow(), window);
    QCOMPARE(time->currentData().toInt(), NoTimeLimit);
    QCOMPARE(quizzesShown(), 0);
    time->setCurrentIndex(time->findData(SecondsPerNote));
    QCOMPARE(quizzesShown(), 3);
    // Brought forward while open: the player's choice stands.
    QCOMPARE(openWindow(), window);
    QCOMPARE(time->currentData().toInt(), SecondsPerNote);
    window->close();

    // From the program's menu: the time chosen in the Options menu.
    RandomSource random;
    TFormQuavelet form(Services{*m_boxes, *m_help, random, m_modules, m_settings, m_startup, m_devices});
    form.Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, m_folder->path(), SqliteRecord::open);
    form.Menu.miTimeLimit[1]->trigger();
    form.Menu.miProgress->trigger();
    auto* formTime = form.Progress()->window()->findChild<QComboBox*>(QStringLiteral("cbxTime"));
    QVERIFY(formTime);
    QCOMPARE(formTime->currentData().toInt(), 20);
    form.Progress()->window()->close();
}

// The Options menu's entry and the progress window's tick box are one
// remembered setting, each showing what the other set.
void TestProgress::weakNotesInTheOptionsMenu() {
    openRecord();
    Fill(*m_record, KnownHistory);
    RandomSource random;
    TFormQuavelet form(Services{*m_boxes, *m_help, random, m_modules, m_settings, m_startup, m_devices});
    form.Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, m_folder->path(), SqliteRecord::open);
    const QList<QAction*> entries = form.Menu.mnuOptions->actions();
    // In a group of its own between the instruments (the MIDI keyboard and
    // the microphone) and Sound, which ends the menu.
    const qsizetype at = entries.indexOf(form.Menu.miPractiseWeakNotes);
    QVERIFY(at > 0);
    QVERIFY(entries.at(at - 1)->isSeparator());
    QCOMPARE(entries.at(at - 2), form.Menu.miMicrophone);
    QCOMPARE(entries.at(at - 3), form.Menu.miMidiKeyboard);
    QVERIFY(entries.at(at + 1)->isSeparator());
    QCOMPARE(entries.at(at + 2), form.Menu.miSound);
    QCOMPARE(form.Menu.miPractiseWeakNotes->text(), QStringLiteral("Practise &Weak Notes"));
    QVERIFY(form.Menu.miPractiseWeakNotes->isCheckable());
    QCOMPARE(HintOf(form.Menu.miPractiseWeakNotes), QStringLiteral("Ask the notes you miss more often"));
    QCOMPARE(HelpTopicOf(form.Menu.miPractiseWeakNotes), int(HelpTopic::WeakNotes));

    Q_EMIT form.Menu.mnuOptions->aboutToShow();
    QVERIFY(!form.Menu.miPractiseWeakNotes->isChecked());
    form.Menu.miPractiseWeakNotes->trigger();
    QVERIFY(m_settings.PracticeWeakNotes);
    m_settings.PracticeWeakNotes = false;
    LoadSettings(m_settings);
    QVERIFY(m_settings.PracticeWeakNotes);

    form.Menu.miProgress->trigger();
    QWidget* window = form.Progress()->window();
    QVERIFY(window);
    auto* tick = window->findChild<QCheckBox*>(QStringLiteral("chkPractice"));
    QVERIFY(tick->isChecked());
    tick->click();
    QVERIFY(!m_settings.PracticeWeakNotes);
    Q_EMIT form.Menu.mnuOptions->aboutToShow();
    QVERIFY(!form.Menu.miPractiseWeakNotes->isChecked());
    // Set from the menu while the window is open: the box follows when the
    // window is brought forward.
    form.Menu.miPractiseWeakNotes->trigger();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    QVERIFY(tick->isChecked());
    window->close();
}

// On a dark window the notes' names, the figures under them and the last
// quiz's numbers are written in inks that read there; on the usual light
// window they stay black and dark grey.
void TestProgress::labelsReadOnADarkWindow() {
    openRecord();
    Fill(*m_record, {EachVerdict});
    const std::optional<QuizWithAnswers> last = m_record->lastQuiz();
    QVERIFY(last);
    const std::vector<NoteTally> tallies = {{TInputType::itNoteButtons, 0, 12, 0, -1, 4, 3, 2000}};
    const auto labels = [&] {
        std::vector<PictureLabel> all;
        for (const LabelledPicture& picture : {service().notePicture(NotePicture::Staves, tallies),
                                               service().notePicture(NotePicture::GuitarStaff, tallies),
                                               service().lastQuizPicture(*last)})
            all.insert(all.end(), picture.labels.begin(), picture.labels.end());
        return all;
    };
    for (const PictureLabel& label : labels())
        QVERIFY(label.colour == qRgb(0, 0, 0) || label.colour == qRgb(60, 60, 60));

    const QPalette light = QApplication::palette();
    for (const QColor& window : {QColor(45, 45, 48), QColor(16, 16, 20), QColor(30, 40, 70)}) {
        QPalette dark = light;
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        for (const PictureLabel& label : labels())
            QVERIFY2(Contrast::ratio(QColor(label.colour), window) >= Contrast::Legible,
                     qPrintable(QStringLiteral("%1 on %2").arg(label.text, window.name())));
    }
    QApplication::setPalette(light);
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
