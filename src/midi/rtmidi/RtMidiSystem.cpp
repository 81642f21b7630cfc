// The MIDI module: inputs of the ALSA sequencer, or of a JACK server when the
// machine has no sequencer, read through RtMidi. RtMidi does not try another
// system when the first one fails, so the module tries the sequencer itself
// and turns to JACK when it cannot be opened.
#include "midi/MidiSystem.h"
#include "modules/ModuleInterface.h"

#include <RtMidi.h>
#include <jack/jack.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

const std::string ClientName = "Quavelet";
const std::string InputPortName = "MIDI in";
// How often the inputs are looked at: a keyboard plugged in shows in the
// MIDI dialog, and one pulled out is noticed, within this time.
constexpr auto WatchInterval = std::chrono::milliseconds(500);

std::int64_t SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// JACK reports on standard error whatever it cannot reach; the player learns
// of a server that ended from the program's own status line instead.
void QuietJack(const char*) {}

// How the inputs of one system are listed. Runs on the watch thread only.
class InputLister {
public:
    virtual ~InputLister() = default;
    // The inputs now; nothing when the system cannot be asked at present.
    virtual std::vector<std::string> list() = 0;
    // How many times the system has ended so far. A client made before the
    // last ending belongs to a server that is gone.
    virtual int endings() const { return 0; }
};

// The sequencer's inputs, through an RtMidi client of their own.
class AlsaLister final : public InputLister {
public:
    explicit AlsaLister(std::unique_ptr<RtMidiIn> client) : m_client(std::move(client)) {}
    std::vector<std::string> list() override {
        std::vector<std::string> inputs;
        const unsigned count = m_client->getPortCount();
        for (unsigned i = 0; i < count; ++i)
            inputs.push_back(m_client->getPortName(i));
        return inputs;
    }

private:
    std::unique_ptr<RtMidiIn> m_client;
};

// A JACK server's MIDI outputs, which are this program's inputs, through a
// client that is told when the server ends and that reconnects when a server
// runs again.
class JackLister final : public InputLister {
public:
    ~JackLister() override { drop(); }
    // Whether a server can be reached now.
    bool connect() {
        if (m_client && !m_ended)
            return true;
        drop();
        m_client = jack_client_open((ClientName + " watch").c_str(), JackNoStartServer, nullptr);
        if (!m_client)
            return false;
        m_ended = false;
        jack_on_shutdown(
            m_client,
            [](void* self) {
                auto* lister = static_cast<JackLister*>(self);
                lister->m_ended = true;
                ++lister->m_endings;
            },
            this);
        if (jack_activate(m_client) != 0) {
            drop();
            return false;
        }
        return true;
    }
    std::vector<std::string> list() override {
        std::vector<std::string> inputs;
        if (!connect())
            return inputs;
        const char** ports = jack_get_ports(m_client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
        for (const char** port = ports; port && *port; ++port)
            inputs.emplace_back(*port);
        if (ports)
            jack_free(ports);
        return inputs;
    }
    int endings() const override { return m_endings; }

private:
    void drop() {
        // Closing a client whose server ended crashes inside JACK's library:
        // it is left as it is, stopped, until the program ends.
        if (m_client && !m_ended)
            jack_client_close(m_client);
        m_client = nullptr;
    }

    jack_client_t* m_client = nullptr;
    std::atomic<bool> m_ended = false;
    std::atomic<int> m_endings = 0;
};

// RtMidi clients of a JACK server that ended. Closing one unregisters its
// port with a server that is gone, which crashes inside JACK's library; so
// they are kept, stopped, until the program ends. One per server ending.
std::vector<RtMidiIn*>& AbandonedClients() {
    static auto* clients = new std::vector<RtMidiIn*>;
    return *clients;
}

class RtMidiSystem final : public MidiSystem {
public:
    RtMidiSystem(RtMidi::Api api, std::unique_ptr<InputLister> lister, MidiListener* listener)
        : m_api(api), m_lister(std::move(lister)), m_listener(listener) {
        m_inputs = m_lister->list();
        m_watch = std::thread([this] { watch(); });
    }

    ~RtMidiSystem() override {
        close();
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_watch.join();
    }

    std::string name() const override { return m_api == RtMidi::LINUX_ALSA ? "ALSA" : "JACK"; }

    std::vector<std::string> inputs() const override {
        const std::lock_guard lock(m_mutex);
        return m_inputs;
    }

    bool open(const std::string& input, std::string* whyNot) override {
        close();
        try {
            // A client of its own for each opening: after a JACK server
            // ended, only a new client reaches the next one.
            auto client = std::make_unique<RtMidiIn>(m_api, ClientName);
            // Errors of the input thread are reported here rather than
            // thrown on a thread that cannot catch them.
            client->setErrorCallback([](RtMidiError::Type, const std::string&, void*) {}, nullptr);
            // Everything is passed on: the program reads the stream itself,
            // and a system exclusive block left open must not swallow what
            // follows it unseen.
            client->ignoreTypes(false, false, false);
            client->setCallback(&RtMidiSystem::received, this);
            std::optional<unsigned> port;
            const unsigned count = client->getPortCount();
            for (unsigned i = 0; i < count && !port; ++i)
                if (client->getPortName(i) == input)
                    port = i;
            if (!port) {
                if (whyNot)
                    *whyNot = "it is not there";
                return false;
            }
            client->openPort(*port, InputPortName);
            if (!client->isPortOpen()) {
                if (whyNot)
                    *whyNot = "it could not be opened";
                return false;
            }
            m_input = std::move(client);
            m_inputEndings = m_lister->endings();
            return true;
        } catch (const RtMidiError& error) {
            if (whyNot)
                *whyNot = error.getMessage();
            return false;
        }
    }

    void close() override {
        if (m_input && m_lister->endings() != m_inputEndings) {
            // Its server ended: nothing reaches the callback any more.
            AbandonedClients().push_back(m_input.release());
            return;
        }
        // Destroying the client stops its thread before the callback's
        // receiver could go away.
        m_input.reset();
    }

private:
    static void received(double, std::vector<unsigned char>* message, void* self) {
        if (message && !message->empty())
            static_cast<RtMidiSystem*>(self)->m_listener->midiReceived(message->data(), message->size(), SteadyNowNs());
    }

    void watch() {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, WatchInterval, [this] { return m_stop; });
            if (m_stop)
                break;
            lock.unlock();
            std::vector<std::string> inputs = m_lister->list();
            lock.lock();
            if (inputs == m_inputs)
                continue;
            m_inputs = inputs;
            lock.unlock();
            m_listener->midiInputsChanged(inputs);
            lock.lock();
        }
    }

    RtMidi::Api m_api;
    std::unique_ptr<InputLister> m_lister;
    MidiListener* m_listener;
    std::unique_ptr<RtMidiIn> m_input;
    int m_inputEndings = 0; // the lister's endings when the input was opened
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::string> m_inputs;
    bool m_stop = false;
    std::thread m_watch;
};

// The sequencer's lister, or nothing when the machine has no sequencer.
std::unique_ptr<InputLister> OpenAlsa(std::string* whyNot) {
    try {
        auto client = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, ClientName + " watch");
        return std::make_unique<AlsaLister>(std::move(client));
    } catch (const RtMidiError& error) {
        *whyNot = error.getMessage();
        return nullptr;
    }
}

} // namespace

QUAVELET_MODULE_INTERFACE(MidiInterface);

extern "C" __attribute__((visibility("default"))) MidiSystem* quavelet_open_midi_system(MidiListener* listener,
                                                                                        std::string* whyNot) {
    std::string reason;
    if (!listener) {
        reason = "no listener was given";
    } else {
        std::string alsaReason;
        if (std::unique_ptr<InputLister> alsa = OpenAlsa(&alsaReason))
            return new RtMidiSystem(RtMidi::LINUX_ALSA, std::move(alsa), listener);
        jack_set_error_function(QuietJack);
        jack_set_info_function(QuietJack);
        auto jack = std::make_unique<JackLister>();
        if (jack->connect())
            return new RtMidiSystem(RtMidi::UNIX_JACK, std::move(jack), listener);
        reason = "neither the ALSA sequencer nor a JACK server can be reached";
    }
    if (whyNot)
        *whyNot = reason;
    return nullptr;
}
