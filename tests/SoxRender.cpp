/*
 * Runs the sox command line tool as a child process, exchanging raw 32-bit float mono samples with
 * it over its standard input and output. render() has sox make sound from nothing with the given
 * effects, and writeWav() feeds samples in for sox to write to a file. frequencyOf() is plain
 * equal-temperament arithmetic.
 */
#include "SoxRender.h"

#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstring>

namespace Sox {

QString unavailable() {
    return QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty() ? QStringLiteral("sox is not installed")
                                                                           : QString();
}

std::vector<float> render(const QStringList& effects, int sampleRate, QString* error) {
    QProcess sox;
    // -n is the null input, so the effects alone make the sound; the options before "-" describe
    // the raw float stream sox writes to standard output.
    QStringList arguments = {QStringLiteral("-q"), QStringLiteral("-n"), QStringLiteral("-r"),
                             QString::number(sampleRate), QStringLiteral("-c"), QStringLiteral("1"),
                             QStringLiteral("-b"), QStringLiteral("32"), QStringLiteral("-e"),
                             QStringLiteral("floating-point"), QStringLiteral("-t"), QStringLiteral("raw"),
                             QStringLiteral("-")};
    // Effects follow the output file, as sox expects.
    arguments += effects;
    sox.start(QStringLiteral("sox"), arguments);
    // On a timeout or failure, *error holds the whole command and sox's stderr, and a hung sox is
    // killed.
    if (!sox.waitForFinished(30000) || sox.exitStatus() != QProcess::NormalExit || sox.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("sox %1: %2").arg(arguments.join(u' '), QString::fromLocal8Bit(sox.readAllStandardError()));
        sox.kill();
        sox.waitForFinished();
        return {};
    }
    const QByteArray bytes = sox.readAllStandardOutput();
    // Integer division drops a trailing partial float.
    std::vector<float> samples(std::size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

bool writeWav(const QString& path, const std::vector<float>& samples, int sampleRate, QString* error) {
    QProcess sox;
    // The options before "-" describe the raw floats arriving on stdin; "-b 16" before path sets
    // the output depth, and sox takes the file type from path's extension.
    sox.start(QStringLiteral("sox"), {QStringLiteral("-q"), QStringLiteral("-r"), QString::number(sampleRate),
                                      QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                                      QStringLiteral("32"), QStringLiteral("-e"), QStringLiteral("floating-point"),
                                      QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-"),
                                      QStringLiteral("-b"), QStringLiteral("16"), path});
    if (!sox.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("sox did not start");
        return false;
    }
    sox.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(float)));
    // Closing stdin marks the end of input; without it sox would keep waiting.
    sox.closeWriteChannel();
    const bool ok = sox.waitForFinished(30000) && sox.exitStatus() == QProcess::NormalExit && sox.exitCode() == 0;
    if (!ok && error)
        *error = QString::fromLocal8Bit(sox.readAllStandardError());
    return ok;
}

double frequencyOf(int midiNote, double cents, double reference) {
    // Note 69 gives the reference itself, 81 gives 880 Hz, and 40 gives 440 * 2^(-29/12) ≈ 82.41
    // Hz; 50 cents moves a quarter tone.
    return reference * std::exp2((midiNote - 69 + cents / 100.0) / 12.0);
}

} // namespace Sox
