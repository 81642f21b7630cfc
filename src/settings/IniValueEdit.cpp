#include "settings/IniValueEdit.h"

#include "shell/RegularFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace {

constexpr QByteArrayView Utf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

QByteArrayView Trimmed(QByteArrayView text) {
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

// Where the value of a "key=value" line starts and ends, as offsets in the
// line: after the blanks that follow "=", up to an unquoted ";" (a comment)
// or the end, without the blanks before it.
struct ValueSpan {
    qsizetype begin;
    qsizetype end;
};

ValueSpan ValueSpanOf(QByteArrayView line, qsizetype equals) {
    qsizetype begin = equals + 1;
    while (begin < line.size() && (line[begin] == ' ' || line[begin] == '\t'))
        ++begin;
    qsizetype end = line.size();
    bool quoted = false;
    for (qsizetype i = begin; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ';' && !quoted) {
            end = i;
            break;
        }
    }
    while (end > begin && IsBlank(line[end - 1]))
        --end;
    return {begin, end};
}

// The name of a section header line "[name]", or nothing for another line.
std::optional<QByteArrayView> SectionOf(QByteArrayView trimmedLine) {
    if (!trimmedLine.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmedLine.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return Trimmed(trimmedLine.sliced(1, close - 1));
}

bool IsRootSection(QByteArrayView name) { return QByteArrayView("general").compare(name, Qt::CaseInsensitive) == 0; }

} // namespace

QByteArray WithRootValue(const QByteArray& text, QByteArrayView key, QByteArrayView value) {
    const qsizetype start = text.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
    const QByteArray newline = text.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    QByteArray result = text.first(start);
    bool inRoot = true;
    bool found = false;
    // Where a missing line goes: after the last value line of the first
    // block of the root group that has one (the lines before the first
    // section, or a "[General]" section), else just after the first
    // "[General]" header.
    int block = 0; // counts section headers
    std::optional<int> rootBlock;
    std::optional<qsizetype> insertAt;
    bool insertAtEndOfFile = false;
    for (qsizetype position = start; position < text.size();) {
        qsizetype end = text.indexOf('\n', position);
        const bool lastLine = end < 0;
        if (lastLine)
            end = text.size();
        QByteArrayView line = QByteArrayView(text).sliced(position, end - position);
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArrayView trimmed = Trimmed(line);
        const std::optional<QByteArrayView> section = SectionOf(trimmed);
        const qsizetype equals = line.indexOf('=');
        const bool valueLine = !section && !trimmed.isEmpty() && !trimmed.startsWith(';') && equals > 0;
        // The bytes of the line not yet copied, from here to its end.
        qsizetype copyFrom = position;
        if (section) {
            ++block;
            inRoot = IsRootSection(*section);
        } else if (inRoot && valueLine && Trimmed(line.first(equals)) == key) {
            const ValueSpan span = ValueSpanOf(line, equals);
            result += line.first(span.begin);
            result += value;
            copyFrom = position + span.end;
            found = true;
        }
        // The rest of the line and its own ending ("\r\n" or "\n") as they were.
        result += QByteArrayView(text).sliced(copyFrom, end - copyFrom);
        if (!lastLine)
            result += '\n';
        const bool claims = inRoot && (valueLine || (section && !rootBlock));
        if (claims && (!rootBlock || *rootBlock == block)) {
            rootBlock = block;
            insertAt = result.size();
            insertAtEndOfFile = lastLine;
        }
        position = end + 1;
    }
    if (found)
        return result;
    const QByteArray entry = key.toByteArray() + '=' + value.toByteArray() + newline;
    if (insertAt)
        result.insert(*insertAt, (insertAtEndOfFile ? newline : QByteArray()) + entry);
    else
        result.insert(start, "[General]" + newline + entry);
    return result;
}

bool SetRootValueInFile(const QString& fileName, QByteArrayView key, QByteArrayView value, qint64 limit) {
    // Read without blocking: something other than a regular file may have
    // taken the file's place since the program read it.
    const std::optional<QByteArray> read = ReadRegularFile(fileName, limit);
    if (!read)
        return false;
    const QByteArray& text = *read;
    const QByteArray edited = WithRootValue(text, key, value);
    if (edited == text)
        return true;
    const QDateTime before = QFileInfo(fileName).lastModified().toUTC();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(edited);
    // A reader that keeps the file parsed (QSettings does, once per process)
    // takes it as unchanged while its size and modification time are the
    // same, and the file system's clock moves in ticks of milliseconds: an
    // edit of the same length within one tick would go unseen. The new
    // file's time is set past the old one's.
    if (!file.flush())
        return false;
    if (before.isValid())
        file.setFileTime(std::max(QDateTime::currentDateTimeUtc(), before.addMSecs(1)),
                         QFileDevice::FileModificationTime);
    return file.commit();
}
