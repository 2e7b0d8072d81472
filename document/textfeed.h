// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// A text made on a thread of its own (a file read and decoded) and handed to the
// window's thread in pieces, so that the window never waits for the reading. Only a
// few pieces wait at a time: the text is never whole in memory on its way.
class TextFeed
{
public:
    using PieceTaker = std::function<void(QStringView)>;
    using Giver = std::function<void(const PieceTaker &)>;
    // What a giver throws to end the feed with a reason for the user.
    struct Failed
    {
        QString problem;
    };

    // Starts `give` on the feed's thread at once.
    explicit TextFeed(Giver give, int waitingPieces = 8);
    // Stops the giver (its next piece throws inside it) and waits for its thread.
    ~TextFeed();
    TextFeed(const TextFeed &) = delete;
    TextFeed &operator=(const TextFeed &) = delete;

    // The next piece, waiting at most `waitMs` for it; nothing when none came in that
    // time or when every piece has been taken (then atEnd()).
    std::optional<QString> next(int waitMs);
    bool atEnd() const;
    // Why the giver ended early; empty when it gave its whole text.
    QString problem() const;

private:
    struct Stopped
    {
    };
    void run(const Giver &give);

    const std::size_t m_waitingPieces;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QString> m_pieces;
    bool m_given = false; // the giver has returned or thrown
    bool m_stopped = false;
    QString m_problem;
    std::thread m_thread; // last: starts once the rest is made
};
