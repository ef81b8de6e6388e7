#pragma once

// Titled frames and radio-button groups of the program's dialogs.

#include <QGroupBox>

#include <initializer_list>

class QLayout;
class QRadioButton;

namespace zx {

QGroupBox* Group(const QString& title, QLayout* layout);

// A frame around one control that fills it.
QGroupBox* Group(const QString& title, QWidget* content);

// Radio buttons that exclude only each other, for groups sharing one parent.
void Exclusive(QObject* owner, std::initializer_list<QRadioButton*> buttons);

} // namespace zx
