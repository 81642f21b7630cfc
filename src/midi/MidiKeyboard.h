#pragma once

#include "midi/MidiStream.h"
#include "midi/MidiSystem.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The program's side of MIDI input: it loads the MIDI module when first
// started, keeps the input the player chose open while it is there (and
// opens it again when it comes back), and brings what the input plays over
// from the MIDI system's threads to its own, as key events in the order
// played. Made and used on the user-interface thread.
class ModuleLoader;

class MidiKeyboard : public QObject, private MidiListener {
    Q_OBJECT
public:
    // The module is loaded through `modules`, which must outlive this.
    explicit MidiKeyboard(ModuleLoader& modules, QObject* parent = nullptr);
    ~MidiKeyboard() override;

    // Loads the module and reaches a MIDI system, unless done already; false
    // when there is none, with the reason in unavailableReason(). Asked
    // again after a failure, it tries again (a JACK server started since).
    bool start();
    bool started() const { return m_system != nullptr; }
    // "ALSA" or "JACK" once started.
    QString systemName() const;
    // Why start() found no MIDI system, in the player's words: a clause
    // without a capital or a full stop.
    QString unavailableReason() const { return m_unavailable; }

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
    // One line of news for the status bar: the input went away, or came back.
    void status(const QString& line);

private:
    // --- MidiListener: the MIDI system's threads -------------------------
    void midiReceived(const unsigned char* bytes, std::size_t size, std::int64_t arrivalNs) override;
    void midiInputsChanged(const std::vector<std::string>& inputs) override;
    // Asks this object's thread to take what came, once per batch.
    void wakeLocked();

    // --- This object's thread -----------------------------------------------
    void takeOver();
    void applyInputs(const std::vector<std::string>& inputs);
    bool openChosen();
    void closeInput();

    ModuleLoader& m_modules;
    std::unique_ptr<MidiSystem> m_system;
    QString m_unavailable;
    QStringList m_inputs;
    QString m_chosen;
    bool m_connected = false;

    // Shared with the MIDI system's threads.
    std::mutex m_mutex;
    MidiStream m_stream;
    std::vector<MidiNoteEvent> m_events;
    std::optional<std::vector<std::string>> m_newInputs;
    bool m_wakePending = false;
};
