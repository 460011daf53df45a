/*
 * Both questions record their kind and text, then take the next queued answer; texts() and
 * textsOf() return the recorded texts in showing order.
 */
#include "fake_message_boxes.h"

TAnswer FakeMessageBoxes::nextAnswer()
{
    return m_answers.isEmpty() ? TAnswer::Cancel : m_answers.takeFirst();
}

TAnswer FakeMessageBoxes::askYesNoCancel(const QString &text)
{
    m_shown.append({Kind::YesNoCancel, text});
    return nextAnswer();
}

TAnswer FakeMessageBoxes::askOkCancel(const QString &text)
{
    m_shown.append({Kind::OkCancel, text});
    return nextAnswer();
}

QStringList FakeMessageBoxes::texts() const
{
    QStringList all;
    for (const Shown &s : m_shown)
        all.append(s.text);
    return all;
}

QStringList FakeMessageBoxes::textsOf(Kind kind) const
{
    QStringList found;
    for (const Shown &s : m_shown) {
        // Filtering keeps the order, so questions of one kind come back as asked.
        if (s.kind == kind)
            found.append(s.text);
    }
    return found;
}
