#pragma once

#include "common/message_boxes.h"
#include "common/result.h"

#include <QList>
#include <QString>

#include <optional>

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

// The value of a result, after showing its problem as a window does; nothing
// when there was one.
template <typename T>
std::optional<T> valueShownIn(IMessageBoxes &messages, const TResult<T> &result)
{
    if (!ShowIfProblem(messages, result))
        return std::nullopt;
    return result.value();
}
