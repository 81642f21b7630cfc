#include "settings/SettingsStore.h"

#include "settings/IniValueEdit.h"
#include "shell/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>

#include <sys/stat.h>

namespace {
const QString Organization = QStringLiteral("Oblimo Software");
const QString Program = QStringLiteral("Quavelet");

// An optional sign and one or more ASCII digits, nothing else. Checked by
// hand: a regular expression would load and compile the PCRE engine at
// start-up for this one test, and its "$" would also let a final newline
// through.
bool IsIntegerText(QStringView text) {
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        text = text.sliced(1);
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// QSettings reads INI files leniently: it skips lines it does not
// understand, and rewrites the whole file from what it understood when a
// value is set. So before trusting a file for reading or writing we check
// every line ourselves.
struct FileCheck {
    bool readable = false;   // every line understood: values can be read
    bool rewritable = false; // and a rewrite would keep all of it
};

struct ValueScan {
    bool openQuote = false; // an odd number of unescaped double quotes: a value cut short
    bool comment = false;   // a semicolon outside quotes: QSettings reads the rest as a comment
};

ValueScan scanValue(QStringView value) {
    ValueScan scan;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\')
            ++i;
        else if (value[i] == u'"')
            scan.openQuote = !scan.openQuote;
        else if (value[i] == u';' && !scan.openQuote)
            scan.comment = true;
    }
    return scan;
}

FileCheck checkIniText(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError() || text.contains(QChar(u'\0')))
        return {};
    bool comments = false;
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u';')) {
            comments = true;
            continue;
        }
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']') || line.size() < 3)
                return {};
            continue;
        }
        // A line that ends in a backslash continues on the next one in
        // QSettings' reading; we never write such lines, so it is damage.
        if (line.endsWith(u'\\'))
            return {};
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || line.first(equals).trimmed().isEmpty())
            return {};
        const ValueScan value = scanValue(line.sliced(equals + 1));
        if (value.openQuote)
            return {};
        // A rewrite would keep the value only up to the comment, and drop
        // the comment ("Path=/opt/a;b" would become "Path=/opt/a").
        if (value.comment || line.first(equals).contains(u';'))
            comments = true;
    }
    return {true, !comments};
}

// Settings files are a few hundred bytes; one far larger than this is not
// the program's and is not read into memory.
constexpr qint64 SettingsFileLimit = 64 * 1024 * 1024;

QString configFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

// The part of a path that stops it from being followed: the nearest existing
// ancestor, which is not a folder.
QString firstNonFolder(const QString& fileName) {
    for (QFileInfo ancestor(QFileInfo(fileName).absolutePath());; ancestor.setFile(ancestor.absolutePath())) {
        if (ancestor.exists())
            return ancestor.isDir() ? fileName : ancestor.filePath();
        if (ancestor.isRoot() || ancestor.absolutePath() == ancestor.absoluteFilePath())
            return fileName;
    }
}

enum class Found { Nothing, RegularFile, Other };
struct Look {
    Found found = Found::Nothing;
    QString obstacle; // for Other: what is in the way
};

// What lies at a settings file's path, seen without opening it: QSettings
// opens and reads its file as it is constructed, and opening a named pipe
// waits for a writer that never comes.
Look lookAt(const QString& fileName) {
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status {};
    if (::stat(path.constData(), &status) == 0)
        return S_ISREG(status.st_mode) ? Look{Found::RegularFile, {}} : Look{Found::Other, fileName};
    switch (errno) {
    case ENOENT:
        // A symbolic link that leads nowhere is in the way of a new file.
        if (::lstat(path.constData(), &status) == 0)
            return {Found::Other, fileName};
        return {};
    case ENOTDIR:
        return {Found::Other, firstNonFolder(fileName)};
    default: // a loop of links, a folder that cannot be searched
        return {Found::Other, fileName};
    }
}

bool createEmptyFile(const QString& fileName) {
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    QFile file(fileName);
    // NewOnly: another copy may create it at the same moment; then it exists.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || QFileInfo::exists(fileName);
}
} // namespace

const QString SettingsStore::MakerKeyName = QStringLiteral("Software\\Oblimo Software");
const QString SettingsStore::ProgramKeyName = QStringLiteral("Software\\Oblimo Software\\Quavelet");

SettingsKey::SettingsKey(const QString& fileName, const QString& unreadablePath)
    : m_fileName(fileName), m_unreadablePath(unreadablePath) {}

SettingsKey::SettingsKey(const QString& fileName, std::unique_ptr<QSettings> settings, bool readable,
                         bool rewritable)
    : m_fileName(fileName), m_unreadablePath(readable ? QString() : fileName), m_settings(std::move(settings)),
      m_readable(readable), m_rewritable(rewritable) {}

SettingsKey::SettingsKey(SettingsKey&&) noexcept = default;
SettingsKey& SettingsKey::operator=(SettingsKey&&) noexcept = default;
SettingsKey::~SettingsKey() = default;

std::optional<QString> SettingsKey::readString(const QString& name) const {
    if (!m_readable)
        return std::nullopt;
    const QVariant value = m_settings->value(name);
    // An unquoted comma makes QSettings read a list: another type.
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<int> SettingsKey::readInteger(const QString& name) const {
    const std::optional<QString> text = readString(name);
    if (!text || !IsIntegerText(*text))
        return std::nullopt;
    bool fits = false;
    const int value = text->toInt(&fits);
    if (!fits)
        return std::nullopt;
    return value;
}

// An integer is written by editing its own line of the file, so a file that
// QSettings could read but not rewrite whole (comments, an unquoted ";")
// still takes it, and no other byte of the file changes.
bool SettingsKey::writeInteger(const QString& name, int value) {
    if (!m_readable)
        return false;
    return SetRootValueInFile(fileName(), name.toUtf8(), QByteArray::number(value), SettingsFileLimit);
}

bool SettingsKey::writeString(const QString& name, const QString& value) { return write(name, value); }

bool SettingsKey::write(const QString& name, const QString& text) {
    if (!m_rewritable)
        return false;
    m_settings->setValue(name, text);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString SettingsStore::makerFileName() const { return configFolder() + u'/' + Organization + QStringLiteral(".conf"); }

QString SettingsStore::programFileName() const {
    return configFolder() + u'/' + Organization + u'/' + Program + QStringLiteral(".conf");
}

// Read by us first and checked line by line, then handed to QSettings, which
// reads only this one file.
SettingsKey SettingsStore::openFound(const QString& fileName, const QString& obstacle) {
    if (!obstacle.isEmpty())
        return SettingsKey(fileName, obstacle);
    const std::optional<QByteArray> bytes = ReadRegularFile(fileName, SettingsFileLimit);
    if (!bytes)
        return SettingsKey(fileName, fileName);
    const FileCheck check = checkIniText(*bytes);
    auto settings = std::make_unique<QSettings>(fileName, QSettings::NativeFormat);
    settings->setFallbacksEnabled(false);
    if (settings->status() != QSettings::NoError)
        return SettingsKey(fileName, fileName);
    return SettingsKey(fileName, std::move(settings), check.readable, check.rewritable);
}

std::optional<SettingsKey> SettingsStore::openMakerKey() const {
    const QString fileName = makerFileName();
    const Look look = lookAt(fileName);
    if (look.found == Found::Nothing)
        return std::nullopt;
    return openFound(fileName, look.obstacle);
}

std::optional<SettingsKey> SettingsStore::openProgramKey() const {
    const QString fileName = programFileName();
    Look look = lookAt(fileName);
    if (look.found == Found::Nothing) {
        if (!createEmptyFile(fileName))
            return std::nullopt;
        // Looked at again: another program may have put anything there.
        look = lookAt(fileName);
        if (look.found == Found::Nothing)
            return std::nullopt;
    }
    return openFound(fileName, look.obstacle);
}
