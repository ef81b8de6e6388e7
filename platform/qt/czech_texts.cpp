/*
 * Makes Qt's own dialogs speak Czech. CzechFileTexts sits as a proxy over the file dialog's file
 * system model and rewrites only the displayed size, type and date of each row from the file's
 * information with the Czech locale; names and every other role come from the source model
 * unchanged. InstallQtTranslations loads Qt's Czech translator once and names it, so that a later
 * call finds it among the application's children instead of loading another.
 */
#include "platform/qt/czech_texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QTranslator>

namespace zx::platform {
namespace {

// Columns of Qt's file system model.
enum FileColumn { kNameColumn, kSizeColumn, kTypeColumn, kDateColumn };

class CzechFileTexts : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Other roles, such as those used for sorting, and any source that is not a file system
        // model pass through untouched.
        if (role != Qt::DisplayRole || !files || index.column() == kNameColumn)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        const QLocale czech = CzechLocale();
        switch (index.column()) {
        // Folders show no size.
        case kSizeColumn: return info.isDir() ? QString() : czech.formattedDataSize(info.size());
        case kTypeColumn: return info.isDir() ? QStringLiteral("Složka") : TypeOf(info);
        // Day, month and hour without leading zeros, minutes with two digits.
        case kDateColumn: return czech.toString(info.lastModified(), QStringLiteral("d.M.yyyy H:mm"));
        default: return QIdentityProxyModel::data(index, role);
        }
    }

private:
    // The type's description in Czech; the MIME database answers in the
    // language of the default locale, which the program keeps at C.
    static QString TypeOf(const QFileInfo& info)
    {
        // A default-constructed QLocale is the current default, kept here so that the default can
        // be put back after the lookup.
        const QLocale kept;
        QLocale::setDefault(CzechLocale());
        const QString comment = QMimeDatabase().mimeTypeForFile(info).comment();
        QLocale::setDefault(kept);
        return comment;
    }
};

} // namespace

QLocale CzechLocale() { return QLocale(QLocale::Czech, QLocale::CzechRepublic); }

bool InstallQtTranslations()
{
    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("zx_qt_translations");
    if (!application)
        return false;
    // Found by its object name among the application's direct children, so repeated calls install
    // one translator.
    if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return true;
    // Owned by the application; deleted at once when the translation file is not found.
    auto* translator = new QTranslator(application);
    translator->setObjectName(name);
    // Looks in Qt's translations folder for "qtbase_" followed by the Czech locale's names, such
    // as qtbase_cs.
    if (!translator->load(CzechLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void UseCzechFileTexts(QFileDialog& dialog)
{
    dialog.setLocale(CzechLocale());
    // The proxy is owned by the dialog and dies with it.
    dialog.setProxyModel(new CzechFileTexts(&dialog));
}

} // namespace zx::platform
