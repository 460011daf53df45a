/*
 * Declares the IMessageBoxes implementation that shows each box over a parent window, which can be
 * changed after construction.
 */
#pragma once

#include "common/message_boxes.h"

class QWidget;

// Message boxes shown with QMessageBox, over the given parent window.
class TQtMessageBoxes final : public IMessageBoxes
{
public:
    explicit TQtMessageBoxes(QWidget *parent = nullptr) : m_parent(parent) {}
    // Boxes shown after this call sit over the new parent; a null parent gives boxes with no owner
    // window.
    void setParent(QWidget *parent) { m_parent = parent; }

    void showError(const QString &text) override;
    void showInformation(const QString &text) override;
    void showMessage(const QString &text) override;
    TAnswer askYesNoCancel(const QString &text) override;
    TAnswer askOkCancel(const QString &text) override;

private:
    QWidget *m_parent;
};
