// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/textintake.h"

#include <QTextDocument>

#include <algorithm>

namespace {

// How long the first piece may take to come: reading a file's first bytes. Past it
// the window is shown without them, and they come with the next slices.
constexpr int FirstPieceWaitMs = 1000;

} // namespace

TextIntake::TextIntake(TextBox &box) : QObject(&box), m_box(box)
{
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &TextIntake::slice);
}

TextIntake::~TextIntake() = default;

void TextIntake::start(TextBox::Intake how, TextFeed::Giver give, qsizetype size, Done done)
{
    while (busy())
        slice();
    m_how = how;
    if (size < m_pace.inOneGoBelow) {
        QString problem;
        m_box.beginIntake(how);
        m_box.beginSlice();
        try {
            give([this](QStringView text) { m_box.takeIn(text); });
        } catch (const TextFeed::Failed &failed) {
            problem = failed.problem;
        }
        m_box.endSlice();
        m_box.endIntake();
        if (done)
            done(problem);
        emit finished();
        return;
    }
    m_done = std::move(done);
    m_size = std::max<qsizetype>(size, 1);
    m_taken = 0;
    m_reminder.clear();
    m_feed = std::make_unique<TextFeed>(std::move(give));
    m_box.beginIntake(how);
    m_wasReadOnly = m_box.isReadOnly();
    m_cursorWas = m_box.viewport()->cursor();
    m_box.setReadOnly(true);
    m_box.viewport()->setCursor(Qt::BusyCursor);
    // The first piece of a note first, alone, so that the first screen is painted
    // before the rest goes in. A paste's file is read before its first piece: the
    // window does not wait for it.
    if (std::optional<QString> piece = m_feed->next(how == TextBox::Intake::Paste ? 0 : FirstPieceWaitMs)) {
        m_box.beginSlice();
        m_box.takeIn(*piece);
        m_box.endSlice();
        m_taken += piece->size();
    }
    showProgress();
    emit said(doingWords(-1));
    m_next.start();
}

void TextIntake::start(TextBox::Intake how, QString text, Done done)
{
    const qsizetype size = text.size();
    start(
        how,
        [text = std::move(text)](const TextBox::PieceTaker &take) {
            for (qsizetype from = 0; from < text.size();) {
                qsizetype to = std::min(text.size(), from + TextBox::PieceSize);
                if (to < text.size() && text[to - 1].isHighSurrogate())
                    ++to;
                take(QStringView(text).sliced(from, to - from));
                from = to;
            }
        },
        size, std::move(done));
}

void TextIntake::slice()
{
    if (!m_feed)
        return;
    QElapsedTimer spent;
    spent.start();
    // At least a piece a slice, however short the slice.
    m_box.beginSlice();
    do {
        std::optional<QString> piece = m_feed->next(int(std::max<qint64>(1, m_pace.sliceMs - spent.elapsed())));
        if (!piece)
            break;
        m_box.takeIn(*piece);
        m_taken += piece->size();
    } while (spent.elapsed() < m_pace.sliceMs);
    m_box.endSlice();
    if (m_feed->atEnd()) {
        finish();
        return;
    }
    showProgress();
    m_next.start();
}

void TextIntake::stop()
{
    if (!busy() || m_how != TextBox::Intake::Paste)
        return;
    finish();
    emit said(tr("Stopped. What was put in is one edit, which Ctrl+Z takes back."));
}

void TextIntake::abandon()
{
    if (!busy())
        return;
    m_done = {};
    end();
    emit finished();
    for (const std::function<void()> &step : std::exchange(m_whenDone, {}))
        step();
}

// The text area as it was before the intake, the giver stopped.
void TextIntake::end()
{
    m_next.stop();
    m_feed.reset(); // stops the giver, if it is still at work
    m_box.endIntake();
    m_box.setReadOnly(m_wasReadOnly);
    m_box.viewport()->setCursor(m_cursorWas);
    m_box.setBusyWords(QString());
}

void TextIntake::finish()
{
    const QString problem = m_feed->atEnd() ? m_feed->problem() : QString();
    end();
    if (m_done)
        std::exchange(m_done, {})(problem);
    if (m_how != TextBox::Intake::Paste)
        emit said(tr("The note is loaded."));
    emit finished();
    for (const std::function<void()> &step : std::exchange(m_whenDone, {}))
        step();
}

void TextIntake::whenDone(std::function<void()> step)
{
    if (busy())
        m_whenDone.push_back(std::move(step));
    else
        step();
}

void TextIntake::remind(const QString &words)
{
    m_reminder = words;
    showProgress();
    emit said(words);
}

// With how far it is, in percent, when `percent` is not negative.
QString TextIntake::doingWords(int percent) const
{
    if (m_how == TextBox::Intake::Paste)
        return percent < 0 ? tr("Putting the text in… Escape stops it.")
                           : tr("Putting the text in… %1%. Escape stops it.").arg(percent);
    return percent < 0 ? tr("The note is still loading…") : tr("The note is still loading… %1%").arg(percent);
}

void TextIntake::showProgress()
{
    QString words = doingWords(int(std::min<qsizetype>(99, m_taken * 100 / m_size)));
    if (!m_reminder.isEmpty())
        words += u'\n' + m_reminder;
    m_box.setBusyWords(words);
}
