#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

class HelpFile;

// The keyword index of the help window: every keyword of every section,
// sorted alphabetically without regard to case, each leading to its section.
// A keyword that leads to several sections names, in each entry, the section
// it opens. A filter shows only the entries that contain a piece of text.
class HelpIndexModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The section id of a row.
    static constexpr int SectionRole = Qt::UserRole;

    explicit HelpIndexModel(QObject* parent = nullptr);

    // Lists the keywords of `file`, or none for nullptr, through the filter
    // in use. The entries are copied: the file may be read again afterwards.
    void setFile(const HelpFile* file);
    // Shows only the entries that contain `text`, in any case; all of them
    // for an empty text.
    void setFilter(const QString& text);

    // The section the first entry of exactly this text leads to, shown or
    // not, or an empty string.
    QString target(const QString& entry) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Entry {
        QString text;
        QString section;
    };

    // Which entries the filter lets through, without telling the views.
    void applyFilter();

    std::vector<Entry> m_entries; // in index order
    QString m_filter;
    std::vector<int> m_shown; // places in m_entries, in order
};
