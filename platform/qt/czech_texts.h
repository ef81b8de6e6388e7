#pragma once

// Qt's own dialogs in Czech like the rest of the program: Qt's translations
// for its captions, and the file lists of the file and folder dialogs, whose
// sizes, types and dates Qt writes in the system's locale or in English.

class QFileDialog;
class QLocale;

namespace zx::platform {

// The locale of every date, size and type the dialogs show.
QLocale CzechLocale();

// Loads Qt's Czech translations into the application (once; false when they
// are not installed).
bool InstallQtTranslations();

// The dialog's file list shows sizes, types ("Složka") and dates the Czech
// way; the dialog itself takes the Czech locale.  Call before it is shown.
void UseCzechFileTexts(QFileDialog& dialog);

} // namespace zx::platform
