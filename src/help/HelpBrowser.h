#pragma once

#include <QByteArray>
#include <QString>
#include <QTextBrowser>

#include <optional>

// The page view of the help window. A page may name pictures and style
// sheets; they are read only from regular files inside the help file's own
// folder, each up to a size limit, and without ever blocking. Anything else
// (a device, a named pipe, a file elsewhere, a web address) is shown as a
// missing picture.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr qint64 MaxResourceSize = 4 * 1024 * 1024;

    explicit HelpBrowser(QWidget* parent = nullptr);

    // The folder resources come from; none at all while it is empty.
    void setResourceFolder(const QString& folder);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    // The bytes of a file of the folder, or nothing when it is refused.
    std::optional<QByteArray> readResource(const QUrl& name) const;
    // A small picture, as PNG, shown in place of one that is refused.
    QByteArray missingPicture();

    QString m_folder; // canonical
    QByteArray m_missingPicture;
};
