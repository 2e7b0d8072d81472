// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "document/textintake.h"

#include <QTextDocument>

#include <algorithm>

namespace {

// How long the first piece may take to come: reading a file's first bytes. Past it
// the window is shown without them, and they come with the next slices.
constexpr int FirstPieceWaitMs = 1000;

} // namespace

TextIntake::TextIntake(NoteDocument &document) : m_document(document)
{
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &TextIntake::slice);
}

TextIntake::~TextIntake() = default;

void TextIntake::start(NoteDocument::Intake how, TextFeed::Giver give, qsizetype size, Done done)
{
    run(how, QTextCursor(), std::move(give), size, std::move(done));
}

void TextIntake::run(NoteDocument::Intake how, const QTextCursor &at, TextFeed::Giver give, qsizetype size, Done done)
{
    while (busy())
        slice();
    m_how = how;
    m_at = at;
    if (size < m_pace.inOneGoBelow) {
        QString problem;
        m_document.beginIntake(how, m_at);
        m_document.beginSlice();
        try {
            give([this](QStringView text) { m_document.takeIn(text); });
        } catch (const TextFeed::Failed &failed) {
            problem = failed.problem;
        }
        m_document.endSlice();
        m_document.endIntake();
        m_at = QTextCursor();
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
    m_document.beginIntake(how, m_at);
    emit busyChanged(true);
    // The first piece of a note first, alone, so that the first screen is painted
    // before the rest goes in. A paste's file is read before its first piece: the
    // window does not wait for it.
    if (std::optional<QString> piece = m_feed->next(how == NoteDocument::Intake::Paste ? 0 : FirstPieceWaitMs)) {
        m_document.beginSlice();
        m_document.takeIn(*piece);
        m_document.endSlice();
        m_taken += piece->size();
    }
    showProgress();
    emit said(doingWords(-1));
    m_next.start();
}

void TextIntake::start(NoteDocument::Intake how, QString text, Done done)
{
    const qsizetype size = text.size();
    start(how, inPieces(std::move(text)), size, std::move(done));
}

void TextIntake::paste(const QTextCursor &at, TextFeed::Giver give, qsizetype size, Done done)
{
    run(NoteDocument::Intake::Paste, at, std::move(give), size, std::move(done));
}

void TextIntake::paste(const QTextCursor &at, QString text)
{
    const qsizetype size = text.size();
    paste(at, inPieces(std::move(text)), size);
}

TextFeed::Giver TextIntake::inPieces(QString text)
{
    return [text = std::move(text)](const NoteDocument::PieceTaker &take) {
        for (qsizetype from = 0; from < text.size();) {
            qsizetype to = std::min(text.size(), from + NoteDocument::PieceSize);
            if (to < text.size() && text[to - 1].isHighSurrogate())
                ++to;
            take(QStringView(text).sliced(from, to - from));
            from = to;
        }
    };
}

void TextIntake::slice()
{
    if (!m_feed)
        return;
    QElapsedTimer spent;
    spent.start();
    // At least a piece a slice, however short the slice.
    m_document.beginSlice();
    do {
        std::optional<QString> piece = m_feed->next(int(std::max<qint64>(1, m_pace.sliceMs - spent.elapsed())));
        if (!piece)
            break;
        m_document.takeIn(*piece);
        m_taken += piece->size();
    } while (spent.elapsed() < m_pace.sliceMs);
    m_document.endSlice();
    if (m_feed->atEnd()) {
        finish();
        return;
    }
    showProgress();
    m_next.start();
}

void TextIntake::stop()
{
    if (!busy() || m_how != NoteDocument::Intake::Paste)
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
    m_document.endIntake();
    m_at = QTextCursor();
    emit busyChanged(false);
    emit progressChanged(QString());
}

void TextIntake::finish()
{
    const QString problem = m_feed->atEnd() ? m_feed->problem() : QString();
    end();
    if (m_done)
        std::exchange(m_done, {})(problem);
    if (m_how != NoteDocument::Intake::Paste)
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
    if (m_how == NoteDocument::Intake::Paste)
        return percent < 0 ? tr("Putting the text in… Escape stops it.")
                           : tr("Putting the text in… %1%. Escape stops it.").arg(percent);
    return percent < 0 ? tr("The note is still loading…") : tr("The note is still loading… %1%").arg(percent);
}

void TextIntake::showProgress()
{
    QString words = doingWords(int(std::min<qsizetype>(99, m_taken * 100 / m_size)));
    if (!m_reminder.isEmpty())
        words += u'\n' + m_reminder;
    emit progressChanged(words);
}
