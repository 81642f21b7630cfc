#pragma once

#include "devices/Handover.h"
#include "midi/MidiStream.h"
#include "midi/MidiSystem.h"
#include "quiz/AnswerRules.h"
#include "quiz/AnswerSource.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

// The program's side of MIDI input: it loads the MIDI module when first
// opened, keeps the input the player chose open while it is there (and
// opens it again when it comes back), and brings what the input plays over
// from the MIDI system's threads to its own, as key events in the order
// played. Started as an answer source, it judges each key pressed by the
// answer rules and hands the sink those that answer. Made and used on the
// user-interface thread.
class ModuleLoader;

class MidiKeyboard : public QObject, public AnswerSource, private MidiListener {
    Q_OBJECT
public:
    // The module is loaded through `modules`, which must outlive this.
    explicit MidiKeyboard(ModuleLoader& modules, QObject* parent = nullptr);
    ~MidiKeyboard() override;

    // Loads the module and reaches a MIDI system, unless done already; false
    // when there is none, with the reason in unavailableReason(). Asked
    // again after a failure, it tries again (a JACK server started since).
    bool open();
    bool isOpen() const { return m_system != nullptr; }
    // Chooses the input remembered from the last run and opens it with the
    // MIDI system; says through status() when there is no MIDI system or the
    // input is not there.
    void reopen(const QString& input);
    // "ALSA" or "JACK" once open.
    QString systemName() const;
    // Why open() found no MIDI system, in the player's words: a clause
    // without a capital or a full stop.
    QString unavailableReason() const { return m_unavailable; }

    // --- AnswerSource ---------------------------------------------------------
    // Keys pressed from now on answer through sink whenever an input is
    // open, the MIDI system reached before or after; never fails.
    bool start(AnswerSink& sink, QString* whyNot) override;
    void stop() override { m_sink = nullptr; }

    // The inputs found at the last look, as their systems name them.
    QStringList inputs() const { return m_inputs; }
    // The input chosen (empty for none) and whether it is open now.
    QString chosen() const { return m_chosen; }
    bool connected() const { return m_connected; }
    // Chooses the input to play on, empty for none, and opens it now when it
    // is there. False when it is there and cannot be opened, with the reason
    // told through status().
    bool choose(const QString& input);

    // The module's file name, which the loader finds (tests point it at the
    // one they built).
    static QString moduleFile();

Q_SIGNALS:
    // A key pressed (velocity above 0) or let go on the open input.
    void notePressed(int note, qint64 arrivalNs);
    void noteReleased(int note);
    void inputsChanged();
    // The chosen input was opened or went away.
    void connectionChanged();
    // One line of news for the status bar, in the program's words: no MIDI
    // system, the input not found, lost, back or not to be opened.
    void status(const QString& line);

private:
    // A key, or the inputs found after one came or went.
    using MidiNews = std::variant<MidiNoteEvent, std::vector<std::string>>;

    // --- MidiListener: the MIDI system's threads -------------------------
    void midiReceived(const unsigned char* bytes, std::size_t size, std::int64_t arrivalNs) override;
    void midiInputsChanged(const std::vector<std::string>& inputs) override;

    // --- This object's thread -----------------------------------------------
    void takeOver(std::vector<MidiNews>& news);
    void answer(int note, std::int64_t arrivalNs);
    void applyInputs(const std::vector<std::string>& inputs);
    bool openChosen();
    void closeInput();

    ModuleLoader& m_modules;
    std::unique_ptr<MidiSystem> m_system;
    QString m_unavailable;
    QStringList m_inputs;
    QString m_chosen;
    bool m_connected = false;
    AnswerSink* m_sink = nullptr;
    AnswerGate m_gate{AnswerGate::MidiChordWindowNs};

    // The stream is read on the MIDI system's threads and begun anew on this
    // one; the keys it completes are handed over from there.
    std::mutex m_streamMutex;
    MidiStream m_stream;
    std::vector<MidiNoteEvent> m_read;
    Handover<MidiNews> m_handover;
};
