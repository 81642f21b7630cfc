#include "help/HelpIndexModel.h"

#include "help/HelpFile.h"

#include <QChar>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace {
// A string that sorts, compared unit by unit, where `text` sorts by
// QString::compare(..., Qt::CaseInsensitive): each character replaced by its
// simple case folding, as that comparison folds them one at a time. Made once
// per entry, so that sorting compares plain strings instead of folding both
// sides again at every comparison.
QString caseInsensitiveKey(const QString& text) {
    QString key(text.size(), Qt::Uninitialized);
    QChar* out = key.data();
    char16_t previous = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous))
            // The pair's character folded; its high half stays as it was.
            out[i] = QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(previous, unit)));
        else
            out[i] = char16_t(QChar::toCaseFolded(char32_t(unit)));
        previous = unit;
    }
    return key;
}
} // namespace

HelpIndexModel::HelpIndexModel(QObject* parent) : QAbstractListModel(parent) {}

void HelpIndexModel::setFile(const HelpFile* file) {
    beginResetModel();
    m_entries.clear();
    if (file) {
        const std::vector<HelpFile::Section>& sections = file->sections();
        // How many sections each word leads to, whatever its case.
        std::vector<QString> folded;
        QHash<QString, int> uses;
        for (const HelpFile::Section& section : sections)
            for (const QString& keyword : section.keywords) {
                folded.push_back(keyword.toCaseFolded());
                ++uses[folded.back()];
            }
        std::vector<Entry> entries;
        std::vector<QString> keys;
        entries.reserve(folded.size());
        keys.reserve(folded.size());
        std::size_t word = 0;
        for (const HelpFile::Section& section : sections)
            for (const QString& keyword : section.keywords) {
                const bool shared = uses.value(folded[word++]) > 1;
                entries.push_back({shared ? QStringLiteral("%1 (%2)").arg(keyword, section.title) : keyword,
                                   section.id});
                keys.push_back(caseInsensitiveKey(entries.back().text));
            }
        // The places are sorted rather than the entries, which would be moved
        // about many times. Stable: entries that differ in case only stay in
        // the order of the file.
        std::vector<std::size_t> order(entries.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        m_entries.reserve(entries.size());
        for (const std::size_t place : order)
            m_entries.push_back(std::move(entries[place]));
    }
    applyFilter();
    endResetModel();
}

void HelpIndexModel::setFilter(const QString& text) {
    beginResetModel();
    m_filter = text;
    applyFilter();
    endResetModel();
}

void HelpIndexModel::applyFilter() {
    m_shown.clear();
    m_shown.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_filter.isEmpty() || m_entries[i].text.contains(m_filter, Qt::CaseInsensitive))
            m_shown.push_back(int(i));
}

QString HelpIndexModel::target(const QString& entry) const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&entry](const Entry& candidate) { return candidate.text == entry; });
    return found == m_entries.end() ? QString() : found->section;
}

int HelpIndexModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant HelpIndexModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& entry = m_entries[std::size_t(m_shown[std::size_t(index.row())])];
    switch (role) {
    case Qt::DisplayRole:
        return entry.text;
    case SectionRole:
        return entry.section;
    default:
        return {};
    }
}
