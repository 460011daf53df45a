#pragma once

#include <QString>

// How the user closed a question.
enum class TAnswer { Ok, Cancel, Yes, No };

// Message boxes and questions. The logic asks through this; the windows hand in
// one that shows real boxes, tests one that records what was asked.
class IMessageBoxes
{
public:
    virtual ~IMessageBoxes() = default;

    // Error icon, buttons OK and Cancel; either only closes the box.
    virtual void showError(const QString &text) = 0;
    // Information icon, buttons OK and Cancel; either only closes the box.
    virtual void showInformation(const QString &text) = 0;
    // A plain notice with an OK button.
    virtual void showMessage(const QString &text) = 0;
    // Confirmation icon, buttons Yes, No and Cancel. Closing the box answers Cancel.
    virtual TAnswer askYesNoCancel(const QString &text) = 0;
    // Confirmation icon, buttons OK and Cancel. Closing the box answers Cancel.
    virtual TAnswer askOkCancel(const QString &text) = 0;
};
