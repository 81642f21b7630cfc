#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Sound for the tests that listen, rendered by sox (installed with the
// build's other tools): notes, plucks, noise and sweeps as mono floats.
namespace Sox {

// Why sox cannot be used here; empty when it can.
QString unavailable();

// What `sox -n` makes with these effects (such as "synth 0.5 pluck 82.41"),
// mono at this rate. Empty, with the reason in *error, when sox failed.
std::vector<float> render(const QStringList& effects, int sampleRate, QString* error = nullptr);

// Writes samples (mono floats at this rate) into a 16-bit WAV file.
bool writeWav(const QString& path, const std::vector<float>& samples, int sampleRate, QString* error = nullptr);

// The frequency of a MIDI note with A4 at reference Hz, moved by cents.
double frequencyOf(int midiNote, double cents = 0, double reference = 440.0);

} // namespace Sox
