#pragma once

#include "common/message_boxes.h"

#include <QList>
#include <QString>

// Records every message and question, and answers questions from a queue
// (Cancel when the queue is empty).
class FakeMessageBoxes final : public IMessageBoxes
{
public:
    enum class Kind { Error, Information, Message, YesNoCancel, OkCancel };
    struct Shown
    {
        Kind kind;
        QString text;
    };

    void showError(const QString &text) override { m_shown.append({Kind::Error, text}); }
    void showInformation(const QString &text) override { m_shown.append({Kind::Information, text}); }
    void showMessage(const QString &text) override { m_shown.append({Kind::Message, text}); }
    TAnswer askYesNoCancel(const QString &text) override;
    TAnswer askOkCancel(const QString &text) override;

    void answerNext(TAnswer answer) { m_answers.append(answer); }

    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    QStringList textsOf(Kind kind) const;
    void clear() { m_shown.clear(); }

private:
    TAnswer nextAnswer();

    QList<Shown> m_shown;
    QList<TAnswer> m_answers;
};
