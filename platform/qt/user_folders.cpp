/*
 * Gives Qt's home folder and a program subfolder of the generic cache location as std::string
 * paths.
 */
#include "platform/qt/user_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace zx::platform {

std::string UserHomeFolder()
{
    return QDir::homePath().toStdString();
}

std::string UserCacheFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // If there is no writable cache location, the result is empty rather than a bare relative
    // folder name.
    return cache.isEmpty() ? std::string() : QDir(cache).filePath(QStringLiteral("zemetrax")).toStdString();
}

} // namespace zx::platform
