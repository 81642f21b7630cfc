/*
 * Reads a help file into sections that can be looked up by id, along with the text of its style
 * elements. load clears all earlier state and checks the path with QFileInfo before reading at
 * most MaxFileSize bytes. It then streams the XML and passes each section element with a non-empty
 * id to readSection, which copies that section's inner markup and title and returns at the
 * section's own end tag. Any parse error, including the nesting limit that readSection raises,
 * leaves no sections, index or style sheet behind. isStale tells a caller whether the path, the
 * modification time or a failed load calls for loading again.
 */
#include "platform/HelpFile.h"

#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
// Splits on semicolons, trims each part and drops empty ones, so "tempo; ; beat;" gives "tempo"
// and "beat"; duplicates are kept.
QStringList splitKeywords(QStringView text) {
    QStringList keywords;
    for (const QStringView part : text.split(u';')) {
        const QString keyword = part.trimmed().toString();
        if (!keyword.isEmpty())
            keywords << keyword;
    }
    return keywords;
}

// Copies the content of the <section> the reader stands on into markup of its
// own, and picks up the title on the way. Elements are written without their
// namespace, so the page reads as plain HTML whatever the file declares.
HelpFile::Section readSection(QXmlStreamReader& xml) {
    HelpFile::Section section;
    const QXmlStreamAttributes attributes = xml.attributes();
    section.id = attributes.value(QLatin1String("id")).toString();
    section.keywords = splitKeywords(attributes.value(QLatin1String("data-keywords")));

    QXmlStreamWriter out(&section.html);
    // Counts elements open inside the section. The section's own start tag was already consumed,
    // so an end tag met at depth 0 is the section's own end.
    int depth = 0;
    int titleDepth = -1; // depth of the first <h2> while inside it
    bool titleDone = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // raiseError makes atEnd true, so the loop in load stops too and its hasError check
            // empties everything.
            if (++depth > HelpFile::MaxDepth) {
                xml.raiseError(QStringLiteral("its markup is nested more than %1 levels deep").arg(HelpFile::MaxDepth));
                return section;
            }
            // Only the first h2 gives the title: titleDone blocks later ones, and an h2 nested in
            // the title h2 is ignored because titleDepth is already set.
            if (!titleDone && titleDepth < 0 && xml.name() == u"h2")
                titleDepth = depth;
            out.writeStartElement(xml.name().toString());
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                out.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 0) { // the section's own end
                // Collapses the whitespace the markup carried, so "  Tempo\n  marks " becomes
                // "Tempo marks".
                section.title = section.title.simplified();
                return section;
            }
            // Compared before the decrement, since titleDepth was recorded after the increment.
            if (depth == titleDepth) {
                titleDone = true;
                titleDepth = -1;
            }
            --depth;
            out.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // Text of elements inside the h2 counts as well, so <h2>Tempo <b>marks</b></h2> gives
            // "Tempo marks".
            if (titleDepth > 0)
                section.title += xml.text();
            out.writeCharacters(xml.text().toString());
            break;
        default:
            break;
        }
    }
    // Reached only when the input ends inside the section.
    return section; // the reader reports the missing end
}
} // namespace

// Everything is cleared first, so a failed load never leaves sections of the previous file behind.
HelpFile::Status HelpFile::load(const QString& path) {
    m_path = path;
    m_error.clear();
    m_styleSheet.clear();
    m_sections.clear();

    m_byId.clear();

    const QFileInfo info(path);
    m_modified = info.lastModified();
    // A dangling symbolic link counts as present, so it goes on to the isFile check and is
    // reported as unreadable rather than missing.
    if (path.isEmpty() || (!info.exists() && !info.isSymLink())) {
        m_status = Status::Missing;
        return m_status;
    }
    // Looked at before it is opened: a named pipe or a device in its place
    // would never end.
    if (!info.isFile()) {
        m_error = QStringLiteral("it is not a regular file");
        m_status = Status::Unreadable;
        return m_status;
    }
    if (info.size() > MaxFileSize) {
        // Integer division, so a limit of 8388608 bytes reads as "8 MB".
        m_error = QStringLiteral("it is larger than %1 MB").arg(MaxFileSize / (1024 * 1024));
        m_status = Status::Unreadable;
        return m_status;
    }
    const std::optional<QByteArray> bytes = ReadRegularFile(path, MaxFileSize);
    if (!bytes) {
        m_error = QStringLiteral("it could not be opened");
        m_status = Status::Unreadable;
        return m_status;
    }

    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"style") {
            // The text of every style element anywhere in the file is appended in order.
            m_styleSheet += xml.readElementText();
        } else if (xml.name() == u"section" && !xml.attributes().value(QLatin1String("id")).isEmpty()) {
            Section section = readSection(xml);
            // The first of two sections with one id wins, as an anchor would.
            if (!m_byId.contains(section.id)) {
                // The size before the push is the index the section will have in m_sections.
                m_byId.insert(section.id, m_sections.size());
                m_sections.push_back(std::move(section));
            }
        }
    }
    // A parse error discards the whole file, not just the sections after the error.
    if (xml.hasError()) {
        m_error = QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
        m_sections.clear();
        m_byId.clear();
        m_styleSheet.clear();
        m_status = Status::Unreadable;
    } else if (m_sections.empty()) {
        m_error = QStringLiteral("it holds no sections of help");
        m_status = Status::Unreadable;
    } else {
        m_status = Status::Loaded;
    }
    return m_status;
}

const HelpFile::Section* HelpFile::find(const QString& id) const {
    const auto found = m_byId.constFind(id);
    // The pointer points into m_sections and stays valid only until the next load.
    return found == m_byId.cend() ? nullptr : &m_sections[*found];
}

bool HelpFile::isStale(const QString& path) const {
    // A failed load always counts as stale, so every request tries the file again.
    return m_status != Status::Loaded || path != m_path || QFileInfo(path).lastModified() != m_modified;
}

// For example, topic 12 gives "topic-12".
QString HelpFile::topicId(int topic) { return QStringLiteral("topic-%1").arg(topic); }

QString HelpFile::usingHelpId() { return QStringLiteral("using-help"); }
