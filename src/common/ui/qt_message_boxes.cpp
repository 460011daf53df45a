/*
 * Every kind of message goes through one helper. It runs a modal QMessageBox titled with the
 * application's display name, and each public call maps the button pressed to a TAnswer or ignores
 * it.
 */
#include "qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The default button is Yes when Yes is offered, otherwise Ok; `escape` is the answer for Escape
// or closing the box.
QMessageBox::StandardButton ask(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape)
{
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setEscapeButton(escape);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    // exec() returns the pressed standard button as an int, so it casts straight back.
    const int result = box.exec();
    return static_cast<QMessageBox::StandardButton>(result);
}

} // namespace

void TQtMessageBoxes::showError(const QString &text)
{
    // The error and information boxes offer Cancel besides Ok, but either answer is dropped.
    ask(m_parent, QMessageBox::Critical, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
}

void TQtMessageBoxes::showInformation(const QString &text)
{
    ask(m_parent, QMessageBox::Information, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
}

void TQtMessageBoxes::showMessage(const QString &text)
{
    ask(m_parent, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

TAnswer TQtMessageBoxes::askYesNoCancel(const QString &text)
{
    switch (ask(m_parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    // Cancel, Escape and closing the box all end here.
    default:
        return TAnswer::Cancel;
    }
}

TAnswer TQtMessageBoxes::askOkCancel(const QString &text)
{
    // Any answer but Ok, Escape included, counts as Cancel.
    return ask(m_parent, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
            == QMessageBox::Ok
        ? TAnswer::Ok
        : TAnswer::Cancel;
}
