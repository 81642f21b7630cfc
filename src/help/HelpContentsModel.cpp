/*
 * Lists a HelpFile's sections as rows, reading title and id from the file on every data call;
 * setFile resets the model so views drop the previous file's rows.
 */
#include "help/HelpContentsModel.h"

#include "help/HelpFile.h"

HelpContentsModel::HelpContentsModel(QObject* parent) : QAbstractListModel(parent) {}

void HelpContentsModel::setFile(const HelpFile* file) {
    beginResetModel();
    m_file = file;
    endResetModel();
}

int HelpContentsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_file ? 0 : int(m_file->sections().size());
}

QVariant HelpContentsModel::data(const QModelIndex& index, int role) const {
    // Rejects out-of-range rows and child indexes, so the section lookup below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HelpFile::Section& section = m_file->sections()[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return section.title;
    case Qt::DecorationRole:
        return m_icon;
    case SectionRole:
        return section.id;
    default:
        return {};
    }
}
