// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "document/textfeed.h"

#include <chrono>

TextFeed::TextFeed(Giver give, int waitingPieces)
    : m_waitingPieces(std::size_t(std::max(1, waitingPieces))), m_thread([this, give = std::move(give)] { run(give); })
{
}

TextFeed::~TextFeed()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void TextFeed::run(const Giver &give)
{
    QString problem;
    try {
        give([this](QStringView piece) {
            if (piece.isEmpty())
                return;
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopped || m_pieces.size() < m_waitingPieces; });
            if (m_stopped)
                throw Stopped();
            m_pieces.emplace_back(piece.toString());
            lock.unlock();
            m_changed.notify_all();
        });
    } catch (const Stopped &) {
    } catch (const Failed &failed) {
        problem = failed.problem;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_given = true;
        m_problem = problem;
    }
    m_changed.notify_all();
}

std::optional<QString> TextFeed::next(int waitMs)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(std::max(0, waitMs)),
                       [this] { return m_given || !m_pieces.empty(); });
    if (m_pieces.empty())
        return std::nullopt;
    QString piece = std::move(m_pieces.front());
    m_pieces.pop_front();
    lock.unlock();
    m_changed.notify_all();
    return piece;
}

bool TextFeed::atEnd() const
{
    const std::lock_guard lock(m_mutex);
    return m_given && m_pieces.empty();
}

QString TextFeed::problem() const
{
    const std::lock_guard lock(m_mutex);
    return m_problem;
}
