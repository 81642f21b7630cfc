#include "help/HelpFile.h"

#include "shell/RegularFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <string>
#include <string_view>

namespace {
QStringList splitKeywords(QStringView text) {
    QStringList keywords;
    for (const QStringView part : text.split(u';')) {
        const QString keyword = part.trimmed().toString();
        if (!keyword.isEmpty())
            keywords << keyword;
    }
    return keywords;
}

// Writes markup the way QXmlStreamWriter does without auto-formatting, into
// one string per section: a start tag is closed only when something follows
// it, so an element without content ends as "<name/>". A writer object per
// section costs more than the section itself, and QXmlStreamWriter copies
// every name, attribute and text into a QString of its own; this appends what
// the reader hands out as it is, into a plain buffer of UTF-16 units whose
// appends are cheap enough for the many short pieces of a section.
class MarkupWriter {
public:
    explicit MarkupWriter(std::u16string& out) : m_out(out) {}

    void startElement(QStringView name, const QXmlStreamAttributes& attributes) {
        closeStartTag();
        m_out += u'<';
        append(name);
        for (const QXmlStreamAttribute& attribute : attributes) {
            m_out += u' ';
            append(attribute.qualifiedName());
            m_out += u"=\"";
            escape(attribute.value(), true);
            m_out += u'"';
        }
        m_startOpen = true;
    }

    // The reader checks that an end tag names the element it ends.
    void endElement(QStringView name) {
        if (m_startOpen) {
            m_out += u"/>";
            m_startOpen = false;
        } else {
            m_out += u"</";
            append(name);
            m_out += u'>';
        }
    }

    void characters(QStringView text) {
        closeStartTag();
        escape(text, false);
    }

private:
    void append(QStringView text) { m_out.append(text.utf16(), std::size_t(text.size())); }

    void closeStartTag() {
        if (m_startOpen) {
            m_out += u'>';
            m_startOpen = false;
        }
    }

    // The reader has resolved every reference, so the text holds the
    // characters themselves; those that would read as markup are written as
    // references again, and in attribute values so is white space other than
    // a plain space, which an attribute would otherwise lose.
    void escape(QStringView text, bool attribute) {
        qsizetype plain = 0; // start of the run not yet written
        for (qsizetype i = 0; i < text.size(); ++i) {
            std::u16string_view reference;
            switch (text[i].unicode()) {
            case u'<': reference = u"&lt;"; break;
            case u'>': reference = u"&gt;"; break;
            case u'&': reference = u"&amp;"; break;
            case u'"': reference = u"&quot;"; break;
            case u'\t': if (attribute) reference = u"&#9;"; break;
            case u'\n': if (attribute) reference = u"&#10;"; break;
            case u'\r': if (attribute) reference = u"&#13;"; break;
            default: break;
            }
            if (reference.empty())
                continue;
            append(text.sliced(plain, i - plain));
            m_out += reference;
            plain = i + 1;
        }
        append(text.sliced(plain));
    }

    std::u16string& m_out;
    bool m_startOpen = false; // a start tag still waits for its ">"
};

// Copies the content of the <section> the reader stands on into markup of its
// own, and picks up the title on the way. Elements are written without their
// namespace, so the page reads as plain HTML whatever the file declares.
// The markup is written into `scratch`, which keeps its capacity from one
// section to the next, and copied once at its full length: grown in place,
// each section's string would be reallocated several times over.
HelpFile::Section readSection(QXmlStreamReader& xml, const QXmlStreamAttributes& attributes,
                             std::u16string& scratch) {
    HelpFile::Section section;
    section.id = attributes.value(QLatin1String("id")).toString();
    section.keywords = splitKeywords(attributes.value(QLatin1String("data-keywords")));

    scratch.clear(); // keeps the capacity
    MarkupWriter out(scratch);
    int depth = 0;
    int titleDepth = -1; // depth of the first <h2> while inside it
    bool titleDone = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++depth > HelpFile::MaxDepth) {
                xml.raiseError(QCoreApplication::translate("HelpFile", "its markup is nested more than %1 levels deep").arg(HelpFile::MaxDepth));
                return section;
            }
            const QStringView name = xml.name();
            if (!titleDone && titleDepth < 0 && name == u"h2")
                titleDepth = depth;
            out.startElement(name, xml.attributes());
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 0) { // the section's own end
                section.title = section.title.simplified();
                section.html = QString::fromUtf16(scratch.data(), qsizetype(scratch.size()));
                return section;
            }
            if (depth == titleDepth) {
                titleDone = true;
                titleDepth = -1;
            }
            --depth;
            out.endElement(xml.name());
            break;
        case QXmlStreamReader::Characters:
            if (titleDepth > 0)
                section.title += xml.text();
            out.characters(xml.text());
            break;
        default:
            break;
        }
    }
    return section; // the reader reports the missing end
}
} // namespace

HelpFile::Status HelpFile::load(const QString& path) {
    m_path = path;
    m_error.clear();
    m_styleSheet.clear();
    m_sections.clear();

    m_byId.clear();

    const QFileInfo info(path);
    m_modified = info.lastModified();
    if (path.isEmpty() || (!info.exists() && !info.isSymLink())) {
        m_status = Status::Missing;
        return m_status;
    }
    // Looked at before it is opened: a named pipe or a device in its place
    // would never end.
    if (!info.isFile()) {
        m_error = QCoreApplication::translate("HelpFile", "it is not a regular file");
        m_status = Status::Unreadable;
        return m_status;
    }
    if (info.size() > MaxFileSize) {
        m_error = QCoreApplication::translate("HelpFile", "it is larger than %1 MB").arg(MaxFileSize / (1024 * 1024));
        m_status = Status::Unreadable;
        return m_status;
    }
    const std::optional<QByteArray> bytes = ReadRegularFile(path, MaxFileSize);
    if (!bytes) {
        m_error = QCoreApplication::translate("HelpFile", "it could not be opened");
        m_status = Status::Unreadable;
        return m_status;
    }

    // Room for the sections made at once: grown step by step, the list and
    // the index by id would move and rehash everything read so far, again
    // and again. Only a hint, so it is capped by what a file of this size
    // could hold, whatever it says.
    const qsizetype expected = std::min(bytes->count("<section"), bytes->size() / 32);
    m_sections.reserve(std::size_t(expected));
    m_byId.reserve(expected);

    QXmlStreamReader xml(*bytes);
    std::u16string scratch;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"style") {
            m_styleSheet += xml.readElementText();
        } else if (xml.name() == u"section") {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.value(QLatin1String("id")).isEmpty())
                continue;
            Section section = readSection(xml, attributes, scratch);
            // The first of two sections with one id wins, as an anchor would.
            if (!m_byId.contains(section.id)) {
                m_byId.insert(section.id, m_sections.size());
                m_sections.push_back(std::move(section));
            }
        }
    }
    if (xml.hasError()) {
        m_error = QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
        m_sections.clear();
        m_byId.clear();
        m_styleSheet.clear();
        m_status = Status::Unreadable;
    } else if (m_sections.empty()) {
        m_error = QCoreApplication::translate("HelpFile", "it holds no sections of help");
        m_status = Status::Unreadable;
    } else {
        m_status = Status::Loaded;
    }
    return m_status;
}

const HelpFile::Section* HelpFile::find(const QString& id) const {
    const auto found = m_byId.constFind(id);
    return found == m_byId.cend() ? nullptr : &m_sections[*found];
}

bool HelpFile::isStale(const QString& path) const {
    return m_status != Status::Loaded || path != m_path || QFileInfo(path).lastModified() != m_modified;
}

QString HelpFile::topicId(int topic) { return QStringLiteral("topic-%1").arg(topic); }

QString HelpFile::usingHelpId() { return QStringLiteral("using-help"); }
