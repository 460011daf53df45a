#pragma once

#include "common/message_boxes.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What went wrong, in the words the user is shown. Most problems are errors;
// a notice (a command that cannot go on just now, say) is shown as
// information instead.
struct TProblem
{
    enum class Kind { Error, Notice };

    QString text;
    Kind kind = Kind::Error;

    static TProblem error(QString text) { return {std::move(text), Kind::Error}; }
    static TProblem notice(QString text) { return {std::move(text), Kind::Notice}; }
};

// Problems met on the way that did not stop the work (a file passed over,
// say). They are shown before the problem that did stop it, if there is one.
class TWarnings
{
public:
    const QList<TProblem> &warnings() const { return m_warnings; }
    void addWarning(TProblem warning) { m_warnings.append(std::move(warning)); }
    void addWarnings(const QList<TProblem> &warnings) { m_warnings.append(warnings); }

private:
    QList<TProblem> m_warnings;
};

// A value, or the problem that kept it from being made: the logic returns
// this and the window or the command line shows the problem. (C++20 has no
// std::expected; this is the little of it we need.)
template <typename T>
class [[nodiscard]] TResult : public TWarnings
{
public:
    TResult(T value) : m_value(std::move(value)) {}
    TResult(TProblem problem) : m_problem(std::move(problem)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    T &value() { return *m_value; }
    const T &value() const { return *m_value; }
    T &operator*() { return *m_value; }
    const T &operator*() const { return *m_value; }
    T *operator->() { return &*m_value; }
    const T *operator->() const { return &*m_value; }

    // Meaningful only when there is no value.
    const TProblem &problem() const { return m_problem; }

private:
    std::optional<T> m_value;
    TProblem m_problem;
};

// Done, or the problem that stopped it.
class [[nodiscard]] TStatus : public TWarnings
{
public:
    TStatus() = default;
    TStatus(TProblem problem) : m_problem(std::move(problem)) {}

    static TStatus done() { return {}; }

    bool ok() const { return !m_problem.has_value(); }
    explicit operator bool() const { return ok(); }
    // Meaningful only when not ok().
    const TProblem &problem() const { return *m_problem; }

private:
    std::optional<TProblem> m_problem;
};

// Shows a problem in the box its kind calls for.
inline void ShowProblem(IMessageBoxes &messages, const TProblem &problem)
{
    if (problem.kind == TProblem::Kind::Notice)
        messages.showInformation(problem.text);
    else
        messages.showError(problem.text);
}

// Shows each of several problems in turn, as a command that goes on past
// each one meets them.
inline void ShowProblems(IMessageBoxes &messages, const QList<TProblem> &problems)
{
    for (const TProblem &problem : problems)
        ShowProblem(messages, problem);
}

// What a window or the command line does with what the logic gives back: a
// problem is shown. Gives whether there was none.
template <typename TOutcome>
bool ShowIfProblem(IMessageBoxes &messages, const TOutcome &outcome)
{
    ShowProblems(messages, outcome.warnings());
    if (!outcome.ok())
        ShowProblem(messages, outcome.problem());
    return outcome.ok();
}

// `to` with the warnings of `from` before its own: what a step gives back
// after a lower step that went on past something.
template <typename TOutcome>
TOutcome WithWarningsOf(const TWarnings &from, TOutcome to)
{
    QList<TProblem> warnings = from.warnings();
    warnings.append(to.warnings());
    static_cast<TWarnings &>(to) = TWarnings();
    to.addWarnings(warnings);
    return to;
}

inline bool ShowIfProblem(IMessageBoxes &messages, const QList<TProblem> &problems)
{
    ShowProblems(messages, problems);
    return problems.isEmpty();
}
