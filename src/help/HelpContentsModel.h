#pragma once

#include <QAbstractListModel>
#include <QIcon>

class HelpFile;

// The contents of the help window: one row per section of the help file, in
// the order of the file, its title beside a page icon. The rows are read from
// the file's sections as the view asks for them, so a file of any length is
// listed at once and nothing is copied.
class HelpContentsModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The section id of a row.
    static constexpr int SectionRole = Qt::UserRole;

    explicit HelpContentsModel(QObject* parent = nullptr);

    // Lists the sections of `file`, or none for nullptr. The model reads the
    // file's sections until it is given another: a file must be taken away
    // before it is read again.
    void setFile(const HelpFile* file);
    void setIcon(const QIcon& icon) { m_icon = icon; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const HelpFile* m_file = nullptr;
    QIcon m_icon;
};
