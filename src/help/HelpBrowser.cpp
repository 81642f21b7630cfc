#include "help/HelpBrowser.h"

#include "shell/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

void HelpBrowser::setResourceFolder(const QString& folder) {
    m_folder = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
}

QByteArray HelpBrowser::missingPicture() {
    if (m_missingPicture.isEmpty()) {
        QImage picture = style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16).toImage();
        if (picture.isNull()) { // a style without the icon: a grey square
            picture = QImage(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::lightGray);
        }
        QBuffer buffer(&m_missingPicture);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    return m_missingPicture;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // What is returned here is final only when it is not empty: Qt reads the
    // file itself, by its name as written in the page, when a picture could
    // not be made of what was returned. So a picture that is refused comes
    // back as a picture too, one that shows it missing.
    const bool picture = type == QTextDocument::ImageResource;
    const std::optional<QByteArray> bytes = readResource(name);
    if (!picture)
        return bytes.value_or(QByteArray());
    if (!bytes || QImage::fromData(*bytes).isNull())
        return missingPicture();
    return *bytes;
}

std::optional<QByteArray> HelpBrowser::readResource(const QUrl& name) const {
    if (m_folder.isEmpty())
        return std::nullopt;
    QString path;
    if (name.scheme().isEmpty() && !name.path().isEmpty())
        path = QDir(m_folder).absoluteFilePath(name.path());
    else if (name.isLocalFile())
        path = name.toLocalFile();
    else
        return std::nullopt;
    // Links and ".." resolved, the file must still lie in the folder.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(m_folder + u'/'))
        return std::nullopt;
    return ReadRegularFile(canonical, MaxResourceSize);
}
